#pragma once

#include "desktop/render/gl.h"
#include "engine/graphics/drawing/packed_mesh.h"
#include "engine/widgets/sprite.h"

#include <chrono>
#include <future>
#include <list>

class DrawList;
class Renderer;
struct PortraitRequest;

/// The pictures of the sprites that show a model or the scene from above, each drawn when it is first needed, but for
/// maps that the build has drawn.
class SpritePictures {
public:
    /// How long drawing pictures may hold a frame up. Those that do not fit in one come in the next frames.
    enum class Patience { OneFrame, Endless };

    explicit SpritePictures(Renderer& renderer)
        : renderer(renderer)
    {
    }

    /// Starts to put together, on other cores, the models of the pictures that the list shows and that are missing.
    void Foresee(const DrawList& list);
    /// Draws those that the list shows and that are still missing, which disturbs the drawing state.
    void DrawMissing(const DrawList& list, Patience patience);
    /// A picture that is sharp when shown `pixels` wide, or null while there is none.
    const Texture* Find(const Sprite& sprite, int pixels) const;

private:
    struct Entry {
        Sprite sprite;
        /// For a view from above: the scene that it shows.
        std::string scene;
        int size;
        Texture texture;
    };

    /// A model being put together for a picture.
    struct Building {
        Sprite sprite;
        std::future<PackedMesh> mesh;
    };

    /// Leaves it for a later frame when its model is still being put together at the deadline.
    void Require(const Sprite& sprite, int pixels, std::chrono::steady_clock::time_point deadline);
    /// From the model that was put together beforehand, when there is one.
    Bitmap Draw(const Sprite& sprite, int size, const PackedMesh* mesh) const;

    Renderer& renderer;
    std::list<Entry> entries;
    std::list<Building> building;
    std::string lastScene;
};
