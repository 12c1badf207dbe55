#include "engine/graphics/terrain/land_tile.h"

#include "engine/graphics/terrain/landscape.h"
#include "engine/graphics/viewpoint.h"

#include <algorithm>
#include <functional>

namespace {

constexpr int cellsPerSide = 24;
constexpr float hemDrop = 3;
/// Blocks of so many cells or more are tested against the view on their own.
constexpr int cellsPerBlock = 4;

/// The two triangles of a cell, split as the height grid's are.
void AddCell(LandTile::Surface& surface, std::uint32_t corner, std::uint32_t rowLength)
{
    const std::uint32_t above = corner + rowLength;
    surface.indices.insert(surface.indices.end(), {corner, above, corner + 1, corner + 1, above, above + 1});
}

/// Where the grid's points lie in a surface's vertices: in rows of `rowLength`, from the point `origin`.
struct Rows {
    glm::ivec2 origin;
    int rowLength;
    /// Whether the cell at a corner has any ground or water.
    std::function<bool(std::uint32_t corner)> isWanted = [](std::uint32_t) { return true; };
};

/// Adds the wanted cells from `first` up to `end` to a piece that ends where the indices do.
void AddCells(LandTile::Surface& surface, LandTile::Piece& piece, glm::ivec2 first, glm::ivec2 end, const Rows& rows)
{
    const auto& [origin, rowLength, isWanted] = rows;
    for (int z = first.y; z < end.y; ++z) {
        for (int x = first.x; x < end.x; ++x) {
            const auto corner = static_cast<std::uint32_t>((z - origin.y) * rowLength + x - origin.x);
            if (!isWanted(corner))
                continue;
            AddCell(surface, corner, rowLength);
            for (const std::uint32_t point : {corner, corner + 1, corner + rowLength, corner + rowLength + 1}) {
                piece.low = glm::min(piece.low, surface.vertices[point].position);
                piece.high = glm::max(piece.high, surface.vertices[point].position);
            }
        }
    }
    piece.indexCount = static_cast<std::uint32_t>(surface.indices.size()) - piece.firstIndex;
}

/// Cuts the cells from the point (0, 0) on, `cells` across, into blocks. With `isHemmed`, each block at the edge
/// takes the cells beyond it, between the edge and the points that hang below it.
void AddBlocks(LandTile::Surface& surface, int cells, const Rows& rows, bool isHemmed)
{
    const int blocks = std::max(cells / cellsPerBlock, 1);
    for (int z = 0; z < blocks; ++z) {
        for (int x = 0; x < blocks; ++x) {
            const glm::ivec2 first = glm::ivec2(x, z) * cells / blocks;
            const glm::ivec2 end = (glm::ivec2(x, z) + 1) * cells / blocks;
            const Vec3 someCorner =
                surface.vertices[(first.y - rows.origin.y) * rows.rowLength + first.x - rows.origin.x].position;
            LandTile::Piece& block = surface.blocks.emplace_back(
                LandTile::Piece{static_cast<std::uint32_t>(surface.indices.size()), 0, someCorner, someCorner});
            AddCells(surface, block, first, end, rows);
            if (!isHemmed)
                continue;
            if (x == 0)
                AddCells(surface, block, {-1, first.y}, {0, end.y}, rows);
            if (x == blocks - 1)
                AddCells(surface, block, {cells, first.y}, {cells + 1, end.y}, rows);
            if (z == 0)
                AddCells(surface, block, {first.x, -1}, {end.x, 0}, rows);
            if (z == blocks - 1)
                AddCells(surface, block, {first.x, cells}, {end.x, cells + 1}, rows);
        }
    }
}

} // namespace

std::vector<LandTile> LandTile::Cut(const Landscape& land)
{
    std::vector<LandTile> tiles;
    for (int z = 0; z < land.Grid().rows - 1; z += cellsPerSide) {
        for (int x = 0; x < land.Grid().columns - 1; x += cellsPerSide)
            tiles.push_back(LandTile(land, {x, z}));
    }
    return tiles;
}

LandTile::LandTile(const Landscape& land, glm::ivec2 firstCell)
    : land(&land)
    , firstCell(firstCell)
{
    low = high = VertexAt({0, 0}).position;
    for (int z = 0; z <= cellsPerSide; ++z) {
        for (int x = 0; x <= cellsPerSide; ++x) {
            const Vertex vertex = VertexAt({x, z});
            low = glm::min(low, vertex.position);
            high = glm::max(high, vertex.position + worldUp * std::max(vertex.depth, 0.0f));
        }
    }
}

LandTile::Vertex LandTile::VertexAt(glm::ivec2 point) const
{
    const Vec2 place = glm::min(Vec2(firstCell + point) * land->Grid().spacing, land->Size());
    return {{place.x, land->HeightAt(place), place.y}, land->NormalAt(place), land->WaterDepthAt(place)};
}

LandTile::Surface LandTile::Land(int step) const
{
    const int cells = cellsPerSide / step;
    const int rowLength = cells + 3;
    Surface surface;
    // The hem is one more ring of points, hanging straight below the outermost.
    for (int z = -1; z <= cells + 1; ++z) {
        for (int x = -1; x <= cells + 1; ++x) {
            const glm::ivec2 point = glm::clamp(glm::ivec2(x, z), 0, cells);
            Vertex vertex = VertexAt(point * step);
            if (point != glm::ivec2(x, z))
                vertex.position.y -= hemDrop;
            surface.vertices.push_back(vertex);
        }
    }
    AddBlocks(surface, cells, {glm::ivec2(-1), rowLength}, true);
    return surface;
}

void LandTile::Surface::AddShown(const Viewpoint& view, Vec3 origin, std::vector<std::uint32_t>& shown) const
{
    for (const Piece& block : blocks) {
        if (view.SeesBox(origin + block.low, origin + block.high)) {
            const auto first = indices.begin() + block.firstIndex;
            shown.insert(shown.end(), first, first + block.indexCount);
        }
    }
}

LandTile::Surface LandTile::Water() const
{
    constexpr int rowLength = cellsPerSide + 1;
    Surface surface;
    for (int point = 0; point < rowLength * rowLength; ++point) {
        Vertex vertex = VertexAt({point % rowLength, point / rowLength});
        vertex.position.y += vertex.depth;
        surface.vertices.push_back(vertex);
    }
    const auto isWet = [&](std::uint32_t corner) {
        return std::ranges::any_of(std::array{corner, corner + 1, corner + rowLength, corner + rowLength + 1},
                                   [&](std::uint32_t point) { return surface.vertices[point].depth > 0; });
    };
    AddBlocks(surface, cellsPerSide, {glm::ivec2(0), rowLength, isWet}, false);
    std::erase_if(surface.blocks, [](const Piece& block) { return block.indexCount == 0; });
    return surface.indices.empty() ? Surface() : surface;
}
