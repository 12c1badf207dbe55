#pragma once

#include "engine/scene/math.h"

#include <cstdint>
#include <vector>

class Model;
class ModelRenderer;
class ShadeMap;
class Viewpoint;
struct Material;

/// One showing of a model, laid out as the shaders read it.
struct ModelInstance {
    ModelInstance(const Mat4& matrix, Vec4 tint, float snowDecal, float sunlight);

    Vec4 rows[3];
    Vec4 tint;
    float snowDecal;
    float sunlight;
};

/// Showings that differ so little that one call draws them all, the nearest first.
struct ModelBatch {
    const Model* model = nullptr;
    const Material* material = nullptr;
    int detail = 0;
    bool isMirrored = false;
    /// Which of the view's lamps reach it, one bit each.
    std::uint8_t lamps = 0;
    bool isBrushed = false;
    bool isSeeThrough = false;
    /// Empty for a model at rest.
    std::vector<Mat4> pose;
    std::vector<ModelInstance> instances;
    float distance = 0;
};

/// A lamp that lights part of the view.
struct LampLight {
    Vec3 position;
    float range;
    Vec3 light;
};

/// The models that a viewpoint sees, sorted for drawing.
struct VisibleModels {
    static constexpr std::size_t maxLamps = 6;

    /// Models under trees take the shade of `shade`, which may be null.
    VisibleModels(const Viewpoint& view, const ShadeMap* shade);
    VisibleModels() = default;

    /// The nearest first, so that what they hide is never coloured in.
    std::vector<ModelBatch> batches;
    std::vector<LampLight> lamps;
    /// Those near by that can move, and so have no baked shade.
    std::vector<const ModelRenderer*> movers;
};
