#pragma once

#include "engine/navigation/nav_path.h"

#include <memory>
#include <optional>
#include <span>

class dtNavMesh;
class dtNavMeshQuery;
struct BakedTiles;

/// The walkable ground of a scene, ready for questions.
class NavMesh {
public:
    /// How far from the ground a traveller may be and still set out.
    static constexpr float startReach = 5;

    /// Patches of ground that are cut off from the rest and smaller than `smallestIsland` are left out: they are the
    /// insides of trunks and the tops of things.
    NavMesh(const BakedTiles& baked, float smallestIsland);
    ~NavMesh();

    std::optional<NavSpot> Nearest(Vec3 point, float radius, NavAbilities abilities = {}) const;
    void FindPath(const NavSpot& from, Vec3 to, NavAbilities abilities, NavPath& path) const;

    /// Moves a spot straight towards a point, sliding along the edges of the ground.
    NavSpot Slide(const NavSpot& from, Vec3 to, NavAbilities abilities) const;

    /// The far end of the link that a path takes from one of its corners, if it takes one there.
    std::optional<NavSpot> LinkFrom(const NavPath& path, size_t corner) const;

private:
    static constexpr int anyIsland = -1;

    void FindIslands(float smallestIsland);
    float FloodIsland(uint32_t first, int island, std::vector<uint32_t>& members);
    size_t IndexOf(uint32_t polygon) const;
    std::optional<NavSpot> NearestOn(int island, Vec3 point, float radius, NavAbilities abilities) const;
    void TraceCorners(std::span<const uint32_t> corridor, Vec3 from, Vec3 to, NavPath& path) const;
    void TraceStretch(std::span<const uint32_t> corridor, Vec3 from, Vec3 to, NavPath& path) const;

    std::unique_ptr<dtNavMesh> mesh;
    std::unique_ptr<dtNavMeshQuery> query;
    std::vector<size_t> firstOfTile;
    std::vector<int> islands; ///< For each polygon, by IndexOf: polygons of one island can be reached from each other.
};
