#include "engine/graphics/terrain/terrain.h"
#include "engine/scene/reflection.h"

/// Shows ripples on the water's surface while its object wades.
class Wake : public Component {
    void OnLateFrame() override
    {
        const std::optional<float> surface = SurfaceAbove();
        ripples->SetActive(surface.has_value());
        if (surface)
            ripples->SetPose({Position().x, *surface, Position().z}, noRotation);
    }

    std::optional<float> SurfaceAbove() const
    {
        const Terrain* terrain = Terrain::Active();
        if (!terrain)
            return std::nullopt;
        const Vec3 feet = Position();
        const float depth = terrain->Land().WaterDepthAt(terrain->ToLand(feet.x, feet.z));
        const float surface = terrain->HeightAt(feet.x, feet.z) + depth;
        const bool isWading = depth > shallowest && feet.y < surface && feet.y > surface - deepest;
        return isWading ? std::optional(surface) : std::nullopt;
    }

    static constexpr float shallowest = 0.1f;
    /// Anything lower is in a place of its own below the terrain.
    static constexpr float deepest = 3;

    Ref<SceneObject> ripples;
    FIELDS(ripples)
};

REGISTER_COMPONENT(Wake)
