/*
 * Loads baked tiles into a Detour mesh and answers queries on it: the nearest ground, paths,
 * sliding along the surface and the links on a path. Loading numbers the islands, sets of
 * connected polygons, and hides those that are too small; FindPath then looks for goals only on
 * the island it starts from. The tables islands and firstOfTile must match the order in which
 * tiles were added. The queries share one dtNavMeshQuery with its working memory, so even const
 * methods must not run on two threads at once.
 */
#include "engine/navigation/nav_mesh.h"

#include "engine/navigation/bake.h"
#include "engine/system/error.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <array>
#include <cstring>
#include <span>
#include <utility>

namespace {

// A search that runs out of nodes, or a route of more polygons than fit, ends early and comes back
// as a partial path. The limit on corners holds for each stretch between links.
constexpr int searchNodes = 32768;
constexpr int mostPolygons = 2048;
constexpr int mostCorners = 512;

// A goal this near to the ground counts as on it: someone in mid-jump, or pressed against a wall.
constexpr float goalReachAcross = 1.5f;
constexpr float goalReachUp = 3.5f;

dtQueryFilter FilterFor(NavAbilities abilities)
{
    // A polygon passes when it shares at least one flag with the mask, so one whose flags are 0 is
    // invisible to every query.
    dtQueryFilter filter;
    filter.setIncludeFlags(OpenGround | (abilities.fitsLowPassages ? LowPassage : 0)
                           | (abilities.jumpsLinks ? JumpLink : 0));
    return filter;
}

Vec3 Vertex(const dtMeshTile& tile, const dtPoly& polygon, int index)
{
    const float* vertex = &tile.verts[polygon.verts[index] * 3];
    return {vertex[0], vertex[1], vertex[2]};
}

float Area(const dtMeshTile& tile, const dtPoly& polygon)
{
    // The polygon is convex, so a fan of triangles from its first corner covers it. A link has
    // only two vertices and adds nothing.
    const Vec3 first = Vertex(tile, polygon, 0);
    float area = 0;
    for (int i = 2; i < polygon.vertCount; ++i)
        area += glm::length(glm::cross(Vertex(tile, polygon, i - 1) - first, Vertex(tile, polygon, i) - first)) / 2;
    return area;
}

// Lets a lambda receive the polygons that Detour hands over in batches.
template <class Visit>
class PolygonVisitor : public dtPolyQuery {
public:
    explicit PolygonVisitor(Visit visit)
        : visit(visit)
    {
    }

    void process(const dtMeshTile*, dtPoly**, dtPolyRef* polygons, int count) override
    {
        for (const dtPolyRef polygon : std::span(polygons, count))
            visit(polygon);
    }

private:
    Visit visit;
};

} // namespace

NavMesh::NavMesh(const BakedTiles& baked, float smallestIsland)
    : mesh(std::make_unique<dtNavMesh>())
    , query(std::make_unique<dtNavMeshQuery>())
{
    // Detour needs room for at least one tile. Tile and polygon numbers share a 32-bit reference,
    // of which 1024 polygons take 10 bits, so init fails when there are too many tiles.
    const int tileCount = std::max(1, static_cast<int>(baked.tiles.size()));
    const dtNavMeshParams params{
        {baked.origin.x, baked.origin.y, baked.origin.z}, baked.tileWidth, baked.tileWidth, tileCount, 1024};
    if (dtStatusFailed(mesh->init(&params)) || dtStatusFailed(query->init(mesh.get(), searchNodes)))
        throw Error("the scene is too large for a navigation mesh");
    for (const std::string& tile : baked.tiles) {
        auto* data = static_cast<unsigned char*>(dtAlloc(tile.size(), DT_ALLOC_PERM));
        std::memcpy(data, tile.data(), tile.size());
        // Only a tile that was added belongs to the mesh, which frees it later; after a failure
        // the block is still ours to free.
        if (dtStatusFailed(mesh->addTile(data, static_cast<int>(tile.size()), DT_TILE_FREE_DATA, 0, nullptr))) {
            dtFree(data);
            throw Error("a navigation tile could not be loaded");
        }
        // A fresh mesh fills its slots in order, so this table can be indexed by slot. After tiles
        // of 5 and 7 polygons it holds 0 and 5, and polygon 3 of the second tile is entry 8 of
        // islands.
        firstOfTile.push_back(islands.size());
        islands.resize(islands.size() + reinterpret_cast<const dtMeshHeader*>(data)->polyCount, anyIsland);
    }
    FindIslands(smallestIsland);
}

NavMesh::~NavMesh() = default;

size_t NavMesh::IndexOf(uint32_t polygon) const
{
    return firstOfTile[mesh->decodePolyIdTile(polygon)] + mesh->decodePolyIdPoly(polygon);
}

void NavMesh::FindIslands(float smallestIsland)
{
    std::vector<uint32_t> members;
    int island = 0;
    for (size_t t = 0; t < firstOfTile.size(); ++t) {
        const dtMeshTile* tile = std::as_const(*mesh).getTile(static_cast<int>(t));
        // Links are stored after the ground polygons and start no island of their own; the flood
        // reaches them through their neighbours.
        for (int i = 0; i < tile->header->offMeshBase; ++i) {
            const dtPolyRef first = mesh->getPolyRefBase(tile) | i;
            // The flood runs, and the number advances, only for a polygon that has no island yet.
            // With a smallestIsland of 0 nothing is hidden.
            if (islands[IndexOf(first)] != anyIsland || FloodIsland(first, island++, members) >= smallestIsland)
                continue;
            for (const dtPolyRef member : members)
                mesh->setPolyFlags(member, 0);
        }
    }
}

/// Marks and lists everything that can be reached from a polygon, and returns its area.
float NavMesh::FloodIsland(uint32_t first, int island, std::vector<uint32_t>& members)
{
    // The list serves as the queue of the flood as well as its result.
    members = {first};
    islands[IndexOf(first)] = island;
    float area = 0;
    for (size_t next = 0; next < members.size(); ++next) {
        const dtMeshTile* tile = nullptr;
        const dtPoly* polygon = nullptr;
        mesh->getTileAndPolyByRefUnsafe(members[next], &tile, &polygon);
        area += Area(*tile, *polygon);
        for (unsigned link = polygon->firstLink; link != DT_NULL_LINK; link = tile->links[link].next) {
            const dtPolyRef neighbour = tile->links[link].ref;
            // Marking and testing in one go lets each polygon in only once. Abilities play no part
            // here: an island can hang together by a jump or a low passage that some agents cannot
            // use.
            if (std::exchange(islands[IndexOf(neighbour)], island) != island)
                members.push_back(neighbour);
        }
    }
    return area;
}

std::optional<NavSpot> NavMesh::Nearest(Vec3 point, float radius, NavAbilities abilities) const
{
    return NearestOn(anyIsland, point, radius, abilities);
}

std::optional<NavSpot> NavMesh::NearestOn(int island, Vec3 point, float radius, NavAbilities abilities) const
{
    std::optional<NavSpot> nearest;
    float least = radius;
    PolygonVisitor visitor([&](dtPolyRef polygon) {
        if (island != anyIsland && islands[IndexOf(polygon)] != island)
            return;
        Vec3 closest{};
        query->closestPointOnPoly(polygon, &point.x, &closest.x, nullptr);
        // The query picks polygons by a box, so the true distance decides here. A point at exactly
        // the radius still counts.
        if (const float distance = glm::distance(point, closest); distance <= least) {
            least = distance;
            nearest = NavSpot{polygon, closest};
        }
    });
    const dtQueryFilter filter = FilterFor(abilities);
    // Most points lie on the ground or close to it, so a small search usually settles the matter.
    for (const float reach : {std::min(radius, 2.f), radius}) {
        const Vec3 extents(reach);
        query->queryPolygons(&point.x, &extents.x, &filter, &visitor);
        // Whatever lies outside the box is farther away than reach, so a find within reach cannot
        // be beaten. With a radius of 4, a find at 1.5 ends the search, but one at 3 in a corner
        // of the first box does not, as something at 2.5 may lie outside.
        if (least <= reach)
            break;
    }
    return nearest;
}

void NavMesh::FindPath(const NavSpot& from, Vec3 to, NavAbilities abilities, NavPath& path) const
{
    // Clearing first means that every early return leaves an invalid, empty path; the vectors keep
    // their memory for the next call.
    path.status = PathStatus::Invalid;
    path.corners.clear();
    path.polygons.clear();

    // A search for a goal that cannot be reached would visit the whole mesh, so aim for the nearest one that can.
    std::optional<NavSpot> goal;
    // The radius goes through 3.5, 14, 56, 224 and 896 before the search gives up.
    for (float radius = goalReachUp; !goal && radius < 1000; radius *= 4)
        goal = NearestOn(islands[IndexOf(from.polygon)], to, radius, abilities);
    if (!goal)
        return;

    const dtQueryFilter filter = FilterFor(abilities);
    std::array<dtPolyRef, mostPolygons> polygons;
    int count = 0;
    query->findPath(from.polygon, goal->polygon, &from.position.x, &goal->position.x, &filter, polygons.data(), &count,
                    mostPolygons);
    if (count == 0)
        return;
    Vec3 end{};
    // When the search stops short of the goal, the last polygon is another one, and the path ends
    // at its point closest to the goal.
    query->closestPointOnPoly(polygons[count - 1], &goal->position.x, &end.x, nullptr);
    TraceCorners(std::span(polygons).first(count), from.position, end, path);

    // The gap is measured to the place that was asked for, not to the goal it was moved to, so a
    // path to a distant substitute is only partial.
    const Vec3 gap = to - path.corners.back();
    const bool arrives = path.polygons.back() == goal->polygon && std::hypot(gap.x, gap.z) <= goalReachAcross
        && std::abs(gap.y) <= goalReachUp;
    path.status = arrives ? PathStatus::Complete : PathStatus::Partial;
}

/// Pulls the path tight. Afterwards it lists one polygon for each corner: the one that is entered there.
void NavMesh::TraceCorners(std::span<const uint32_t> corridor, Vec3 from, Vec3 to, NavPath& path) const
{
    // Each stretch between links is pulled straight by itself: pulled whole, a path loses a link that it starts on.
    size_t first = 0;
    // A link needs a polygon before it to take off from and one after it to land on, so the first
    // and last places are passed over.
    for (size_t i = 1; i + 1 < corridor.size(); ++i) {
        if (!mesh->getOffMeshConnectionByRef(corridor[i]))
            continue;
        Vec3 takeOff{}, landing{};
        mesh->getOffMeshConnectionPolyEndPoints(corridor[i - 1], corridor[i], &takeOff.x, &landing.x);
        TraceStretch(corridor.subspan(first, i - first), from, takeOff, path);
        // The take-off corner lists the link instead of the ground, and the next stretch begins
        // with the landing corner. LinkFrom relies on both.
        path.polygons.back() = corridor[i];
        from = landing;
        first = i + 1;
    }
    TraceStretch(corridor.subspan(first), from, to, path);
}

/// Adds at least two corners, even when they are one point.
void NavMesh::TraceStretch(std::span<const uint32_t> corridor, Vec3 from, Vec3 to, NavPath& path) const
{
    std::array<float, mostCorners * 3> points;
    std::array<dtPolyRef, mostCorners> entered;
    int count = 0;
    query->findStraightPath(&from.x, &to.x, corridor.data(), static_cast<int>(corridor.size()), points.data(), nullptr,
                            entered.data(), &count, mostCorners);
    path.corners.push_back(from);
    path.polygons.push_back(corridor.front());
    // Detour's first point repeats the start, which is already in the list, so it is skipped
    // unless it is the only one. Its last point comes without a polygon, hence the corridor's
    // last.
    for (int i = count > 1 ? 1 : 0; i < count; ++i) {
        path.corners.emplace_back(points[3 * i], points[3 * i + 1], points[3 * i + 2]);
        path.polygons.push_back(i + 1 < count ? entered[i] : corridor.back());
    }
}

NavSpot NavMesh::Slide(const NavSpot& from, Vec3 to, NavAbilities abilities) const
{
    // Sliding must keep to the ground; links are crossed only by way of LinkFrom.
    abilities.jumpsLinks = false;
    const dtQueryFilter filter = FilterFor(abilities);
    std::array<dtPolyRef, 16> visited;
    int count = 0;
    NavSpot spot = from;
    query->moveAlongSurface(from.polygon, &from.position.x, &to.x, &filter, &spot.position.x, visited.data(), &count,
                            visited.size());
    if (count == 0)
        return from;
    spot.polygon = visited[count - 1];
    const Vec3 reached = spot.position;
    // The slide does not follow the surface's height, so the point is put back onto the polygon
    // that was reached last.
    query->closestPointOnPoly(spot.polygon, &reached.x, &spot.position.x, nullptr);
    return spot;
}

std::optional<NavSpot> NavMesh::LinkFrom(const NavPath& path, size_t corner) const
{
    // A link's polygon marks its take-off corner, and the corner after that is the landing.
    if (corner + 1 >= path.corners.size() || !mesh->getOffMeshConnectionByRef(path.polygons[corner]))
        return std::nullopt;
    return NavSpot{path.polygons[corner + 1], path.corners[corner + 1]};
}
