#pragma once

#include "engine/navigation/bake.h"
#include "engine/navigation/nav_path.h"
#include "engine/scene/component.h"

#include <optional>

class NavMesh;

/// Gives its scene a navigation mesh, baked from the scene's solid colliders on some layers. Colliders that are
/// hidden or switched off count too, so the mesh is the same whatever the state of the game.
class NavSurface : public Component {
public:
    NavSurface();
    ~NavSurface() override;

    LayerMask layers = LayerMask::Of({"Terrain", "Floor"});
    BakeSettings bake;
    float smallestIsland = 200; ///< In square units: smaller patches that lead nowhere are left out.
    FIELDS(layers, bake, smallestIsland)

    /// The loaded scene's surface, or none.
    static Ref<NavSurface> Current();
    /// Taken from the build's bake, or baked on the spot when the bake has none that matches the scene as it is.
    const NavMesh& Mesh();

private:
    void OnRead(const Node& data) override;
    void OnCreate() override { Mesh(); }

    std::unique_ptr<NavMesh> mesh;
};

/// A jump that agents can make, both ways, between its object and `end`. Each end finds the ground within 4 units.
class NavLink : public Component {
public:
    Vec3 end{0}; ///< In the object's own space.
    FIELDS(end)
};

/// Questions about the loaded scene's walkable ground. A scene without a `NavSurface` has none.
namespace Navigation {

std::optional<Vec3> NearestPoint(Vec3 point, float radius, NavAbilities abilities = {});
NavPath FindPath(Vec3 from, Vec3 to, NavAbilities abilities = {});

} // namespace Navigation
