#pragma once

#include "engine/graphics/model.h"
#include "engine/scene/fields.h"

/// A way to dress any model, from data/materials.
struct Material {
    static constexpr std::string_view catalogue = "materials";

    Material() = default;
    explicit Material(const Node& description);

    /// Multiplies the model's colours; an alpha below 1 lets what is behind show through.
    Color tint;
    /// Replaces those of the model's named colours that it has.
    Palette colors;
    /// 0 is lit by the scene, 1 shines in its own colour.
    float glow = 0;
    /// The strength of a highlight, for metal and wet things.
    float shine = 0;
    /// How much snow lies on faces that look upwards.
    float snowCover = 0;
    /// How much of the whole surface is flecked with snow, as fur is.
    float snowDecal = 0;
    /// How far the wind moves the model's top, in units.
    float sway = 0;
    /// How strongly brush strokes show on a large static model; 0 leaves it smooth.
    float brushwork = 0.3f;
    /// Drawn as light that fades towards its outline: a halo, a sunbeam.
    bool halo = false;
    /// The share of the usual range at which a model is still drawn: undergrowth is lost in itself sooner.
    float sight = 1;
    /// A model that stands nearer than this to the camera fades, so that it does not hide what the camera follows.
    float fadesWithin = 0;

    FIELDS(tint, colors, glow, shine, snowCover, snowDecal, sway, brushwork, halo, sight, fadesWithin)
};
