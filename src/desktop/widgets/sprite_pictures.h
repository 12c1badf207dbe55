#pragma once

#include "desktop/render/gl.h"
#include "engine/widgets/sprite.h"

#include <list>

class Renderer;

/// The pictures of the sprites that show a model or the scene from above, each drawn when it is first needed.
class SpritePictures {
public:
    explicit SpritePictures(Renderer& renderer)
        : renderer(renderer)
    {
    }

    /// A picture that is sharp when shown `pixels` wide.
    const Texture& Of(const Sprite& sprite, int pixels);

private:
    struct Entry {
        Sprite sprite;
        /// For a view from above: the scene that it shows.
        std::string scene;
        int size;
        Texture texture;
    };

    Bitmap Draw(const Sprite& sprite, int size) const;

    Renderer& renderer;
    std::list<Entry> entries;
};
