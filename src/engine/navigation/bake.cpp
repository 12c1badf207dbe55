/*
 * Turns a triangle soup into Detour navigation tiles with Recast. Baker's constructor sorts the
 * triangles into square tiles and traces walkable polygons for each tile in parallel; Pack then
 * only reads those polygons, so it can run again with other links. Bake uses this to pack twice:
 * first without links, to find the ground that link ends snap to, then with the snapped links.
 * BakedTiles writes the result as bytes and reads it back.
 */
#include "engine/navigation/bake.h"

#include "engine/navigation/nav_mesh.h"
#include "engine/system/error.h"
#include "engine/system/parallel.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>
#include <fmt/format.h>

#include <span>

namespace {

constexpr int tileCells = 64;
constexpr float cellHeight = 0.15f;
constexpr float linkSnapRadius = 4;
constexpr unsigned char lowArea = 1;

void Require(bool succeeded)
{
    if (!succeeded)
        throw Error("a navigation tile could not be baked");
}

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

/// One square of the world on its way from triangles to walkable polygons.
struct Tile {
    int x = 0, z = 0;
    std::vector<Vec3> corners;
    Owned<rcPolyMesh> polygons{rcAllocPolyMesh(), rcFreePolyMesh};
    Owned<rcPolyMeshDetail> detail{rcAllocPolyMeshDetail(), rcFreePolyMeshDetail};
};

// The constructor does all the costly work and leaves the tiles finished; Pack changes nothing.
class Baker {
public:
    explicit Baker(const BakeInput& input);

    BakedTiles Pack(std::span<const LinkEnds> links) const;

private:
    void SortIntoTiles(std::span<const Vec3> corners);
    Owned<rcCompactHeightfield> FindWalkableCells(rcContext& context, const Tile& tile) const;
    void TracePolygons(rcContext& context, rcCompactHeightfield& cells, Tile& tile) const;
    std::string PackTile(const Tile& tile, std::span<const LinkEnds> links) const;

    static int CellsUp(float height) { return static_cast<int>(std::ceil(height / cellHeight)); }

    const BakeSettings settings;
    // Members are initialised in the order they are declared, so settings must stay ahead of
    // these. With the default settings a tile is 64 * 0.5 = 32 wide, the radius is 1 cell and the
    // border 4 cells.
    const float tileWidth = tileCells * settings.cellSize;
    const int radiusCells = static_cast<int>(std::ceil(settings.agentRadius / settings.cellSize));
    const int borderCells = radiusCells + 3; // Tiles look past their edges, so that neighbours agree there.
    Vec3 low{}, high{};
    std::vector<Tile> tiles;
};

Baker::Baker(const BakeInput& input)
    : settings(input.settings)
{
    // Without triangles there are no tiles, and Pack returns an empty set at the origin.
    if (input.corners.empty())
        return;
    low = high = input.corners.front();
    for (const Vec3& corner : input.corners) {
        low = glm::min(low, corner);
        high = glm::max(high, corner);
    }
    SortIntoTiles(input.corners);
    // Each job writes to its own tile alone and has its own context, while low, high and the
    // settings no longer change, so no lock is needed.
    OnAllCores(static_cast<int>(tiles.size()), [this](int i) {
        rcContext context(false);
        TracePolygons(context, *FindWalkableCells(context, tiles[i]), tiles[i]);
    });
}

void Baker::SortIntoTiles(std::span<const Vec3> corners)
{
    // The cast rounds down: ground 70 wide with tiles of 32 gives 2 as the last index, and so
    // three columns.
    const glm::ivec3 last((high - low) / tileWidth);
    const int columns = last.x + 1;
    tiles.resize(columns * (last.z + 1));
    const float border = borderCells * settings.cellSize;
    for (size_t i = 0; i < corners.size(); i += 3) {
        const auto triangle = corners.subspan(i, 3);
        // Growing the triangle by the border also puts it into tiles that merely look at it past
        // their edge. With a border of 2 and tiles of 32, a triangle from 33 to 35 becomes 31 to
        // 37 and goes into tiles 0 and 1.
        const Vec3 least = glm::min(triangle[0], glm::min(triangle[1], triangle[2])) - low - border;
        const Vec3 most = glm::max(triangle[0], glm::max(triangle[1], triangle[2])) - low + border;
        // At the rim the grown bounds leave the grid, so they are cut back to the first and last
        // tile.
        const glm::ivec3 from(glm::max(least, 0.f) / tileWidth);
        const glm::ivec3 to = glm::min(glm::ivec3(most / tileWidth), last);
        for (int z = from.z; z <= to.z; ++z) {
            for (int x = from.x; x <= to.x; ++x) {
                Tile& tile = tiles[z * columns + x];
                tile.x = x;
                tile.z = z;
                tile.corners.insert(tile.corners.end(), triangle.begin(), triangle.end());
            }
        }
    }
    // From here on a tile's place in the list says nothing about where it lies; only its own x and
    // z do.
    std::erase_if(tiles, [](const Tile& tile) { return tile.corners.empty(); });
}

Owned<rcCompactHeightfield> Baker::FindWalkableCells(rcContext& context, const Tile& tile) const
{
    const int side = tileCells + 2 * borderCells;
    const float border = borderCells * settings.cellSize;
    // The grid covers the tile and its border on every side, with one unit to spare below the
    // lowest and above the highest corner of the whole world.
    const Vec3 from = low + Vec3(tile.x * tileWidth - border, -1, tile.z * tileWidth - border);
    const Vec3 to(from.x + side * settings.cellSize, high.y + 1, from.z + side * settings.cellSize);
    const Owned<rcHeightfield> solid(rcAllocHeightfield(), rcFreeHeightField);
    Require(rcCreateHeightfield(&context, *solid, side, side, &from.x, &to.x, settings.cellSize, cellHeight));

    // CellsUp rounds up, so a height of 1.4 in cells of 0.15 takes 10 cells, or 1.5, and a step of
    // 0.6 takes 4.
    const int headroom = CellsUp(settings.agentHeight);
    const int step = CellsUp(settings.stepHeight);
    const float leastRise = std::cos(glm::radians(settings.steepestSlope));
    for (size_t i = 0; i < tile.corners.size(); i += 3) {
        const Vec3 &a = tile.corners[i], &b = tile.corners[i + 1], &c = tile.corners[i + 2];
        const Vec3 normal = glm::cross(b - a, c - a);
        // Scaling the limit by the normal's length saves normalising it. At 45 degrees the upward
        // share must exceed about 0.71. Triangles wound to face down fail, and so do those without
        // area, as 0 > 0 is false; they still count as obstacles.
        const unsigned char area = normal.y > leastRise * glm::length(normal) ? RC_WALKABLE_AREA : RC_NULL_AREA;
        Require(rcRasterizeTriangle(&context, &a.x, &b.x, &c.x, area, *solid, step));
    }
    // This makes low obstacles walkable when they can be stepped onto from walkable ground. It has
    // to come before the headroom filter, or it could bring back spans which that one has ruled
    // out.
    rcFilterLowHangingWalkableObstacles(&context, step, *solid);
    rcFilterWalkableLowHeightSpans(&context, headroom, *solid);

    Owned<rcCompactHeightfield> cells(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    Require(rcBuildCompactHeightfield(&context, headroom, step, *solid, *cells));
    // Ground closer to a wall than the agent's radius is taken away, so that later queries can
    // treat the agent as a point.
    Require(rcErodeWalkableArea(&context, radiusCells, *cells));
    // Regions do not cross from one area to another, so each polygon ends up either wholly low or
    // wholly open. With a tallHeight of 4 the limit is 27 cells: 26 cells of free space is low.
    for (int i = 0; i < cells->spanCount; ++i) {
        if (cells->areas[i] != RC_NULL_AREA && cells->spans[i].h < CellsUp(settings.tallHeight))
            cells->areas[i] = lowArea;
    }
    return cells;
}

void Baker::TracePolygons(rcContext& context, rcCompactHeightfield& cells, Tile& tile) const
{
    constexpr int smallestRegion = 8, mergeRegionsBelow = 400, longestEdge = 32; // all in cells
    constexpr float outlineError = 1.1f, heightSampleCells = 6, heightError = 0.3f;
    const Owned<rcContourSet> outlines(rcAllocContourSet(), rcFreeContourSet);
    Require(rcBuildDistanceField(&context, cells));
    // The border cells shape the regions near the edge but get no polygons themselves, so
    // neighbouring tiles do not overlap.
    Require(rcBuildRegions(&context, cells, borderCells, smallestRegion, mergeRegionsBelow));
    Require(rcBuildContours(&context, cells, outlineError, longestEdge, *outlines));
    // The polygon mesh then stays empty, and Pack leaves the tile out.
    if (outlines->nconts == 0)
        return;
    Require(rcBuildPolyMesh(&context, *outlines, DT_VERTS_PER_POLYGON, *tile.polygons));
    Require(rcBuildPolyMeshDetail(&context, *tile.polygons, cells, heightSampleCells * settings.cellSize, heightError,
                                  *tile.detail));
}

std::string Baker::PackTile(const Tile& tile, std::span<const LinkEnds> links) const
{
    const rcPolyMesh& polygons = *tile.polygons;
    std::vector<uint16_t> flags;
    // One flag for each polygon, in polygon order. Query filters go by these flags, not by the
    // areas.
    for (const unsigned char area : std::span(polygons.areas, polygons.npolys))
        flags.push_back(area == lowArea ? LowPassage : OpenGround);
    const std::vector<float> linkRadii(links.size(), settings.cellSize);
    const std::vector<uint16_t> linkFlags(links.size(), JumpLink);
    const std::vector<unsigned char> linkAreas(links.size(), RC_WALKABLE_AREA);
    const std::vector<unsigned char> linkWays(links.size(), DT_OFFMESH_CON_BIDIR);

    dtNavMeshCreateParams params{};
    params.verts = polygons.verts;
    params.vertCount = polygons.nverts;
    params.polys = polygons.polys;
    params.polyFlags = flags.data();
    params.polyAreas = polygons.areas;
    params.polyCount = polygons.npolys;
    params.nvp = polygons.nvp;
    params.detailMeshes = tile.detail->meshes;
    params.detailVerts = tile.detail->verts;
    params.detailVertsCount = tile.detail->nverts;
    params.detailTris = tile.detail->tris;
    params.detailTriCount = tile.detail->ntris;
    // Detour wants six floats for each link, start before end, which is just how LinkEnds lies in
    // memory; another field there would break this. Every tile is offered all links, and Detour
    // stores those that start within it.
    params.offMeshConVerts = reinterpret_cast<const float*>(links.data());
    params.offMeshConRad = linkRadii.data();
    params.offMeshConFlags = linkFlags.data();
    params.offMeshConAreas = linkAreas.data();
    params.offMeshConDir = linkWays.data();
    params.offMeshConCount = static_cast<int>(links.size());
    params.tileX = tile.x;
    params.tileY = tile.z;
    // These bounds no longer include the border, so they match the tile's square in the grid.
    rcVcopy(params.bmin, polygons.bmin);
    rcVcopy(params.bmax, polygons.bmax);
    // Detour takes these three in world units, unlike the cell counts that Recast was given.
    params.walkableHeight = settings.agentHeight;
    params.walkableRadius = settings.agentRadius;
    params.walkableClimb = settings.stepHeight;
    params.cs = settings.cellSize;
    params.ch = cellHeight;
    params.buildBvTree = false; // A tile has few polygons, and the tree misjudges heights unless cells are cubes.

    unsigned char* data = nullptr;
    int size = 0;
    Require(dtCreateNavMeshData(&params, &data, &size));
    // The block comes from Detour's allocator, so it is copied and then given back through dtFree.
    std::string bytes(reinterpret_cast<const char*>(data), size);
    dtFree(data);
    return bytes;
}

BakedTiles Baker::Pack(std::span<const LinkEnds> links) const
{
    BakedTiles baked{low, tileWidth, {}};
    for (const Tile& tile : tiles) {
        if (tile.polygons->npolys > 0)
            baked.tiles.push_back(PackTile(tile, links));
    }
    return baked;
}

Vec3 SnapLinkEnd(const NavMesh& mesh, Vec3 end)
{
    if (const auto spot = mesh.Nearest(end, linkSnapRadius))
        return spot->position;
    throw Error(fmt::format("the jump link's end at ({}, {}, {}) is off the ground", end.x, end.y, end.z));
}

/// What stands at the start of a baked mesh. The tiles follow, each after its size.
struct TilesHeader {
    Vec3 origin;
    float tileWidth;
};

} // namespace

std::string BakedTiles::Serialise() const
{
    std::string bytes;
    Baked::Append(bytes, TilesHeader{origin, tileWidth});
    for (const std::string& tile : tiles) {
        Baked::Append(bytes, static_cast<uint32_t>(tile.size()));
        bytes += tile;
    }
    return bytes;
}

bool BakedTiles::Parse(std::string_view bytes)
{
    TilesHeader header{};
    if (!Baked::Take(bytes, header))
        return false;
    *this = {header.origin, header.tileWidth, {}};
    for (uint32_t size = 0; Baked::Take(bytes, size);) {
        // A size beyond what is left means a block was cut short. The object has been overwritten
        // by then, so its contents are of no use after a false.
        if (size > bytes.size())
            return false;
        tiles.emplace_back(bytes.substr(0, size));
        bytes.remove_prefix(size);
    }
    return bytes.empty();
}

BakedTiles Bake(const BakeInput& input)
{
    const Baker baker(input);
    // Links must start and end exactly on the ground, which is only known once the rest is baked.
    const NavMesh ground(baker.Pack({}), 0);
    std::vector<LinkEnds> links;
    for (const LinkEnds& link : input.links) {
        // Snapping can move each end by up to 4, so the limit keeps the final link within one
        // tile's width, where its end lies in the same or an adjoining tile and Detour can connect
        // it. By default that is 32 - 8 = 24.
        if (glm::distance(link.start, link.end) > tileCells * input.settings.cellSize - 2 * linkSnapRadius)
            throw Error(fmt::format("the jump link at ({}, {}) is too long", link.start.x, link.start.z));
        links.push_back({SnapLinkEnd(ground, link.start), SnapLinkEnd(ground, link.end)});
    }
    return baker.Pack(links);
}
