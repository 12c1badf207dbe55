#pragma once

#include "desktop/render/gl.h"
#include "engine/graphics/terrain/ground_picture.h"
#include "engine/graphics/terrain/land_tile.h"
#include "engine/scene/ref.h"

#include <array>
#include <functional>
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
    /// The ground at one coarseness, or the water, whose vertices the graphics driver keeps.
    struct Surface {
        /// Hands the vertices to the driver.
        static Surface Of(LandTile::Surface parts);

        GpuMesh mesh;
        LandTile::Surface parts;
    };
    /// Its meshes are made when first seen.
    struct Tile {
        LandTile shape;
        std::array<std::optional<Surface>, 3> lands;
        std::optional<Surface> water;
    };

    /// With their distances, the nearest first.
    std::vector<std::pair<float, Tile*>> Visible(const Viewpoint& view, float viewDistance);
    /// Draws, through `runs`, the indices that `add` puts in them for each tile at its distance, of the surface that
    /// it gives, with the program for that distance.
    void DrawParts(IndexRuns& runs, const std::vector<std::pair<float, Tile*>>& visible,
                   const std::function<const Surface&(float distance, Tile& tile)>& add,
                   const std::function<const ShaderProgram&(float distance)>& programAt);
    void Use(const ShaderProgram& program) const;

    Ref<Terrain> terrain;
    GroundPicture picture;
    std::vector<Tile> tiles;
    /// What is drawn, tile after tile. Ground and water have runs of their own, since the software driver would finish
    /// the ground's pictures before it let the water's indices replace the ground's.
    IndexRuns landRuns;
    IndexRuns waterRuns;
    Texture ground;
    const Texture& strokes;
    Texture ripples;
    ShaderProgram nearLand;
    ShaderProgram farLand;
    ShaderProgram water;
};
