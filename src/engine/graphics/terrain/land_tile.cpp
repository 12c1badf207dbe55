#include "engine/graphics/terrain/land_tile.h"

#include "engine/graphics/terrain/landscape.h"
#include "engine/graphics/viewpoint.h"

#include <algorithm>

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

/// A piece of the cells from `first` up to `end`, with the grid's points in rows of `rowLength` from `origin`.
LandTile::Piece AddCells(LandTile::Surface& surface, glm::ivec2 first, glm::ivec2 end, glm::ivec2 origin, int rowLength)
{
    LandTile::Piece piece{static_cast<std::uint32_t>(surface.indices.size()), 0, Vec3(0), Vec3(0)};
    piece.low = piece.high = surface.vertices[(first.y - origin.y) * rowLength + first.x - origin.x].position;
    for (int z = first.y; z < end.y; ++z) {
        for (int x = first.x; x < end.x; ++x) {
            const auto corner = static_cast<std::uint32_t>((z - origin.y) * rowLength + x - origin.x);
            AddCell(surface, corner, rowLength);
            for (const std::uint32_t point : {corner, corner + 1, corner + rowLength, corner + rowLength + 1}) {
                piece.low = glm::min(piece.low, surface.vertices[point].position);
                piece.high = glm::max(piece.high, surface.vertices[point].position);
            }
        }
    }
    piece.indexCount = static_cast<std::uint32_t>(surface.indices.size()) - piece.firstIndex;
    return piece;
}

} // namespace

int LandTile::Across(const Landscape& land)
{
    return (land.Grid().columns - 2) / cellsPerSide + 1;
}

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

glm::ivec2 LandTile::Spot() const
{
    return firstCell / cellsPerSide;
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
    const glm::ivec2 origin(-1);
    const int blocks = std::max(cells / cellsPerBlock, 1);
    for (int z = 0; z < blocks; ++z) {
        for (int x = 0; x < blocks; ++x) {
            const glm::ivec2 first = glm::ivec2(x, z) * cells / blocks;
            surface.blocks.push_back(AddCells(surface, first, (glm::ivec2(x, z) + 1) * cells / blocks, origin, rowLength));
        }
    }
    surface.hems[West] = AddCells(surface, {-1, 0}, {0, cells}, origin, rowLength);
    surface.hems[East] = AddCells(surface, {cells, 0}, {cells + 1, cells}, origin, rowLength);
    surface.hems[South] = AddCells(surface, {0, -1}, {cells, 0}, origin, rowLength);
    surface.hems[North] = AddCells(surface, {0, cells}, {cells, cells + 1}, origin, rowLength);
    return surface;
}

void LandTile::Surface::AddShown(const Viewpoint& view, Vec3 origin, std::array<bool, 4> hemmed,
                                 std::vector<std::uint32_t>& shown) const
{
    const auto add = [&](const Piece& piece) {
        if (view.SeesBox(origin + piece.low, origin + piece.high)) {
            const auto first = indices.begin() + piece.firstIndex;
            shown.insert(shown.end(), first, first + piece.indexCount);
        }
    };
    std::ranges::for_each(blocks, add);
    for (std::size_t side = 0; side < hems.size(); ++side) {
        if (hemmed[side])
            add(hems[side]);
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
    for (int cell = 0; cell < cellsPerSide * cellsPerSide; ++cell) {
        const int corner = cell + cell / cellsPerSide;
        const auto isWet = [&](int offset) { return surface.vertices[corner + offset].depth > 0; };
        if (isWet(0) || isWet(1) || isWet(rowLength) || isWet(rowLength + 1))
            AddCell(surface, corner, rowLength);
    }
    return surface.indices.empty() ? Surface() : surface;
}
