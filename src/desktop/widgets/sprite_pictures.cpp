#include "desktop/widgets/sprite_pictures.h"

#include "desktop/render/renderer.h"
#include "engine/graphics/material.h"
#include "engine/scene/asset.h"
#include "engine/scene/scenes.h"

#include <algorithm>
#include <bit>

const Texture& SpritePictures::Of(const Sprite& sprite, int pixels)
{
    const int size = std::bit_ceil(static_cast<unsigned>(std::clamp(pixels, 32, 1024)));
    const std::string scene = sprite.overhead ? Scenes::ActiveName() : "";
    for (const Entry& entry : entries)
        if (entry.size == size && entry.sprite == sprite && entry.scene == scene)
            return entry.texture;
    return entries.emplace_back(sprite, scene, size, Texture(Draw(sprite, size))).texture;
}

Bitmap SpritePictures::Draw(const Sprite& sprite, int size) const
{
    if (const std::optional<Vec4>& area = sprite.overhead)
        return renderer.Overhead({area->x, area->y}, {area->z, area->w}, size, {sprite.smallest, sprite.modelScale});
    return renderer.Portrait(
        {.model = Asset<Model>::Named(sprite.model).Get(),
         .material = sprite.material.empty() ? nullptr : Asset<Material>::Named(sprite.material).Get(),
         .yaw = sprite.yaw,
         .pitch = sprite.pitch,
         .size = size});
}
