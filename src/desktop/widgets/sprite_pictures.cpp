#include "desktop/widgets/sprite_pictures.h"

#include "desktop/render/renderer.h"
#include "engine/graphics/material.h"
#include "engine/graphics/terrain/terrain.h"
#include "engine/scene/asset.h"
#include "engine/scene/scenes.h"
#include "engine/widgets/image.h"
#include "engine/widgets/painting/draw_list.h"

#include <algorithm>
#include <bit>
#include <chrono>

namespace {

constexpr std::chrono::milliseconds timePerFrame(8);
constexpr int largestSize = 1024;
/// Pictures of this size are kept only while they are shown.
constexpr int bulkySize = 512;

int SizeFor(const Sprite& sprite, int pixels)
{
    // Stretching a picture a little does not show, and may save three quarters of its pixels.
    return sprite.overhead ? largestSize
                           : std::bit_ceil(static_cast<unsigned>(std::clamp(pixels * 7 / 8, 32, largestSize)));
}

std::string SceneFor(const Sprite& sprite)
{
    return sprite.overhead ? Scenes::ActiveName() : "";
}

} // namespace

void SpritePictures::DrawMissing(const DrawList& list, Patience patience)
{
    // A map of the land takes several frames' time, so it is drawn with the scene's first picture.
    if (std::exchange(lastScene, Scenes::ActiveName()) != Scenes::ActiveName() && Terrain::Active()) {
        entries.remove_if([](const Entry& entry) { return entry.sprite.overhead.has_value(); });
        for (const Image* image : Scenes::FindComponents<Image>(Inactive::Include)) {
            if (image->sprite.overhead)
                Require(image->sprite, largestSize);
        }
    }
    entries.remove_if([&](const Entry& entry) {
        const auto shows = [&](const DrawList::Batch& batch) {
            return batch.source.sprite && *batch.source.sprite == entry.sprite;
        };
        return entry.size >= bulkySize && !entry.sprite.overhead && std::ranges::none_of(list.batches, shows);
    });
    const auto deadline = std::chrono::steady_clock::now() + timePerFrame;
    for (const DrawList::Batch& batch : list.batches) {
        if (batch.source.sprite && (patience == Patience::Endless || std::chrono::steady_clock::now() < deadline))
            Require(*batch.source.sprite, batch.source.pixels);
    }
}

const Texture* SpritePictures::Find(const Sprite& sprite, int pixels) const
{
    const int size = SizeFor(sprite, pixels);
    for (const Entry& entry : entries)
        if (entry.size == size && entry.sprite == sprite && entry.scene == SceneFor(sprite))
            return &entry.texture;
    return nullptr;
}

void SpritePictures::Require(const Sprite& sprite, int pixels)
{
    const int size = SizeFor(sprite, pixels);
    if (!Find(sprite, pixels))
        entries.push_back({sprite, SceneFor(sprite), size, Texture(Draw(sprite, size))});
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
