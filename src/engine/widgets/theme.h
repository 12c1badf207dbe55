#pragma once

#include "engine/scene/fields.h"
#include "engine/scene/math.h"

#include <optional>
#include <string>
#include <string_view>

class Node;

/// The shape of a panel, from data/looks. Its colour is the image's; lengths are in canvas units.
struct Look {
    static constexpr std::string_view catalogue = "looks";

    explicit Look(const Node& description);

    float radius = 0;
    float border = 0;
    /// The border is the panel's colour darkened by `borderShade`, unless it has a colour of its own.
    float borderShade = 0.25f;
    Color borderColor{0, 0, 0, 0};
    /// More border along the bottom, which makes a button stand out.
    float lip = 0;
    float shadow = 0;
    /// How much lighter the top is.
    float sheen = 0;
    /// The distance over which the border blends into the inside.
    float softness = 0;
    /// Only the border is drawn.
    bool hollow = false;
    FIELDS(radius, border, borderShade, borderColor, lip, shadow, sheen, softness, hollow)
};

/// What all widgets have in common, from data/theme.yaml.
struct Theme {
    struct Fonts {
        std::string regular, bold, fallback, icons;
        /// The icon font's style sheet, which names its characters.
        std::string iconNames;
        FIELDS(regular, bold, fallback, icons, iconNames)
    };

    static const Theme& Get();

    std::optional<char32_t> FindIcon(std::string_view name) const;

    Fonts fonts;
    Color ink, shadow;
    float textSize = 24;
    float pressedScale = 1;
    float pressedBrightness = 1;
    float disabledOpacity = 1;
    float disabledSaturation = 1;
    FIELDS(fonts, ink, shadow, textSize, pressedScale, pressedBrightness, disabledOpacity, disabledSaturation)
};
