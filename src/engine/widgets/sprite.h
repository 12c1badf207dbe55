#pragma once

#include "engine/scene/math.h"

#include <optional>
#include <string>
#include <string_view>

class Node;

/// What an image shows: an icon, a few characters, a picture of a model or the scene from above.
/// Data writes an icon's name, a name from data/sprites, or a description like the ones there.
struct Sprite {
    static constexpr std::string_view catalogue = "sprites";

    /// Throws when there is no such sprite or icon.
    static Sprite Named(std::string_view name);

    explicit operator bool() const { return icon != 0 || !text.empty() || IsPicture(); }
    bool operator==(const Sprite&) const = default;
    bool IsPicture() const { return !model.empty() || overhead.has_value(); }

    std::string name;

    char32_t icon = 0;
    std::string text;
    /// Of the icon or the characters; without one they take the image's.
    std::optional<Color> color;

    std::string model;
    std::string material;
    /// Where the eye is: yaw 0 is in front of the model, and pitch is the angle above it.
    float yaw = 35;
    float pitch = 20;

    /// The least x and z, then the greatest, of the ground that is seen from above.
    std::optional<Vec4> overhead;
    /// From above, models of a smaller radius are left out, and the others are drawn to this scale.
    float smallest = 2.5f;
    float modelScale = 1;
};

void ReadField(Sprite& sprite, const Node& node);
Node WriteField(const Sprite& sprite);
