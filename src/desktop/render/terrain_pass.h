#pragma once

#include "desktop/render/gl.h"
#include "engine/graphics/terrain/ground_picture.h"
#include "engine/graphics/terrain/land_tile.h"
#include "engine/scene/ref.h"

#include <array>
#include <optional>

class Viewpoint;

/// Draws the ground and the water of one terrain, which it paints when it is made.
class TerrainPass {
public:
    TerrainPass(Terrain& terrain, const LightSettings& light, const Texture& strokes);

    /// None once the terrain is gone.
    const Terrain* Source() const;
    const GroundPicture& Picture() const { return picture; }

    /// Draws nothing with each program, so that the driver compiles them now.
    void Rehearse() const;
    void DrawLand(const Viewpoint& view, float viewDistance);
    void DrawWater(const Viewpoint& view, float viewDistance);

private:
    /// The ground at one coarseness, whose vertices the graphics driver keeps.
    struct Land {
        GpuMesh mesh;
        LandTile::Surface surface;
    };
    /// Its meshes are made when first seen.
    struct Tile {
        LandTile shape;
        std::array<std::optional<Land>, 3> lands;
        std::optional<GpuMesh> water;
        /// The coarseness at which it is drawn this frame, if it is.
        std::optional<int> coarseness;
    };

    /// With their distances, the nearest first.
    std::vector<std::pair<float, Tile*>> Visible(const Viewpoint& view, float viewDistance);
    /// The sides on which a tile that is drawn this frame meets a neighbour drawn through other points.
    std::array<bool, 4> Parted(const Tile& tile) const;
    void Use(const ShaderProgram& program) const;

    Ref<Terrain> terrain;
    GroundPicture picture;
    std::vector<Tile> tiles;
    int tilesAcross = 0;
    /// The indices of the ground that is drawn this frame, tile after tile.
    std::vector<std::uint32_t> shown;
    IndexStream shownStream;
    Texture ground;
    const Texture& strokes;
    Texture ripples;
    ShaderProgram nearLand;
    ShaderProgram farLand;
    ShaderProgram water;
};
