#pragma once

#include "desktop/render/gl.h"
#include "engine/widgets/sprite.h"

#include <list>

class DrawList;
class Renderer;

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

    void Require(const Sprite& sprite, int pixels);
    Bitmap Draw(const Sprite& sprite, int size) const;

    Renderer& renderer;
    std::list<Entry> entries;
    std::string lastScene;
};
