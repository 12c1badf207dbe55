#pragma once

#include "engine/graphics/material.h"
#include "engine/scene/asset.h"
#include "engine/scene/component.h"

#include <span>

/// Shows a model where its object is. Disabling the component hides it.
class ModelRenderer : public Component {
public:
    /// Where the model is in the world, and a ball around it.
    struct Placement {
        Mat4 matrix{1};
        Vec3 center{0};
        float radius = 0;
    };

    /// What the culling of views last learnt of a live renderer. They are kept side by side, so that running through
    /// the thousands of a forest touches little memory; a move or a new model or material makes one unknown again.
    struct SightRecord {
        Vec3 center{0};
        /// Out of view when this ball is.
        float viewRadius = 0;
        /// Out of sight when the eye is as far from the center as this.
        float range = 0;
        bool isKnown = false;
    };

    /// Those that are enabled on active objects, in no particular order.
    static std::span<ModelRenderer* const> Live();
    /// The record of each of Live(), in the same order.
    static std::span<SightRecord> LiveSightRecords();

    const Asset<Model>& GetModel() const { return model; }
    void SetModel(Asset<Model> value);
    const Asset<Material>& GetMaterial() const { return material; }
    void SetMaterial(Asset<Material> value);
    /// Its own material, else that of a `GroupMaterial` above it, else a plain one.
    const Material& WornMaterial() const;

    Color Tint() const { return tint; }
    /// Multiplies this one model's colours; an alpha below 1 makes it see-through.
    void SetTint(Color value) { tint = value; }
    /// All that its colours are multiplied by: its tint, its material's, and its own variation.
    Vec4 ShownTint() const;
    float Snow() const { return snow; }
    /// From 0 to 1: how thickly the model is flecked with snow.
    void SetSnow(float value) { snow = value; }
    bool CastsShadow() const { return shadow; }

    /// Only for a renderer that has a model.
    const Placement& Placed() const;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnMoved() override { Forget(); }
    /// The placement and the sight record are to be learnt again.
    void Forget();

    Asset<Model> model;
    Asset<Material> material;
    Color tint;
    float snow = 0;
    bool shadow = true;
    /// How far the colour strays, by the place where the model stands, so that no two plants are quite alike.
    float vary = 0;
    FIELDS(model, material, tint, snow, shadow, vary)

    Asset<Material> groupMaterial;
    std::size_t liveIndex = 0;
    mutable Placement placement;
    mutable bool isPlacementStale = true;
};

/// Dresses every model below it that has no material of its own: a whole forest in its winter look.
class GroupMaterial : public Component {
public:
    Asset<Material> material;
    FIELDS(material)
};
