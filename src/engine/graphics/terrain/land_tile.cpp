#include "engine/graphics/terrain/land_tile.h"

#include "engine/graphics/terrain/landscape.h"

#include <algorithm>

namespace {

constexpr int cellsPerSide = 24;
constexpr float hemDrop = 3;

/// The two triangles of a cell, split as the height grid's are.
void AddCell(LandTile::Surface& surface, std::uint32_t corner, std::uint32_t rowLength)
{
    const std::uint32_t above = corner + rowLength;
    surface.indices.insert(surface.indices.end(), {corner, above, corner + 1, corner + 1, above, above + 1});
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
    Surface surface;
    // The hem is one more ring of points, hanging straight below the outermost.
    for (int z = -1; z <= cells + 1; ++z) {
        for (int x = -1; x <= cells + 1; ++x) {
            const glm::ivec2 point = glm::clamp(glm::ivec2(x, z), 0, cells);
            Vertex vertex = VertexAt(point * step);
            if (point != glm::ivec2(x, z))
                vertex.position.y -= hemDrop;
            if (x <= cells && z <= cells)
                AddCell(surface, surface.vertices.size(), cells + 3);
            surface.vertices.push_back(vertex);
        }
    }
    return surface;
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
