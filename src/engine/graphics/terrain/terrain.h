#pragma once

#include "engine/graphics/terrain/landscape.h"
#include "engine/scene/asset.h"
#include "engine/scene/component.h"

/// The colours of ponds and streams.
struct WaterLook {
    Color shallow{0.56f, 0.82f, 0.8f, 0.55f};
    Color deep{0.3f, 0.63f, 0.76f, 0.92f};
    /// How fast the ripples move; ice has 0.
    float flow = 1;
    FIELDS(shallow, deep, flow)
};

/// Lays a landscape out from its object's position, with its grass and water. It neither turns nor scales.
class Terrain : public Component, public Ground {
public:
    /// Null when none is live.
    static Terrain* Active();

    const HeightGrid& Grid() const override { return landscape->Grid(); }
    float HeightAt(float x, float z) const override;
    Vec3 NormalAt(float x, float z) const override;
    /// Besides the landscape's paints there is "water", which is 1 wherever the ground is under water.
    float PaintAt(const Node& paint, float x, float z) const override;

    const Landscape& Land() const { return *landscape; }
    const WaterLook& Water() const { return water; }
    /// How strongly brush strokes show on the ground.
    float Brushwork() const { return brushwork; }
    /// A place in the world as the landscape counts it.
    Vec2 ToLand(float x, float z) const { return {x - Position().x, z - Position().z}; }

    float DetailDensity() const { return detailDensity; }
    /// How much grass is drawn: none at 0, a thick meadow at 0.5.
    void SetDetailDensity(float value) { detailDensity = Clamp01(value); }

private:
    void OnRead(const Node& data) override;
    void OnEnable() override;
    void OnDisable() override;

    Asset<Landscape> landscape;
    WaterLook water;
    float detailDensity = 0.18f;
    float brushwork = 0.42f;
    FIELDS(landscape, water, brushwork, detailDensity)
};
