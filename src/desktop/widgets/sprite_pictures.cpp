#include "desktop/widgets/sprite_pictures.h"

#include "desktop/render/renderer.h"
#include "engine/graphics/material.h"
#include "engine/graphics/terrain/terrain.h"
#include "engine/scene/asset.h"
#include "engine/scene/baked.h"
#include "engine/scene/scenes.h"
#include "engine/widgets/image.h"
#include "engine/widgets/painting/draw_list.h"

#include <algorithm>
#include <bit>
#include <chrono>
#include <cstring>

#include <fmt/format.h>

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

/// Raise it with every change to how maps are drawn or kept.
constexpr std::uint64_t mapFormatVersion = 1;

/// Differs with the map's ground, its style and size, and the graphics driver, whose pictures differ a little.
std::uint64_t MapKey(const Sprite& sprite, int size)
{
    using Baked::Mix;
    const std::string_view device = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const std::uint64_t hash = Mix(Mix(Mix(mapFormatVersion, *sprite.overhead), sprite.smallest), sprite.modelScale);
    return Mix(Mix(hash, size), device.data(), device.size());
}

std::string MapName(std::uint64_t key)
{
    return fmt::format("{}.{:016x}.map", Scenes::ActiveName(), key);
}

/// The map that the build drew of the scene, or none.
std::optional<Bitmap> BakedMap(const Sprite& sprite)
{
    const std::uint64_t key = MapKey(sprite, largestSize);
    Bitmap map(largestSize, largestSize);
    const std::size_t bytes = map.pixels.size() * sizeof(Bitmap::Pixel);
    const std::optional<std::string> baked = Baked::Find(MapName(key), key);
    if (!baked || baked->size() != bytes)
        return {};
    std::memcpy(map.pixels.data(), baked->data(), bytes);
    return map;
}

} // namespace

void SpritePictures::DrawMissing(const DrawList& list, Patience patience)
{
    if (std::exchange(lastScene, Scenes::ActiveName()) != Scenes::ActiveName()) {
        entries.remove_if([](const Entry& entry) { return entry.sprite.overhead.has_value(); });
        // A map of the land takes several frames' time to draw, so the baker draws it with the scene's first picture
        // and keeps it. A game takes it from there with the first picture, or draws it when the map is first shown.
        if (Terrain::Active()) {
            for (const Image* image : Scenes::FindComponents<Image>(Inactive::Include)) {
                if (!image->sprite.overhead)
                    continue;
                if (Baked::IsKeeping())
                    Require(image->sprite, largestSize);
                else if (const std::optional<Bitmap> map = BakedMap(image->sprite); map && !Find(image->sprite, 0))
                    entries.push_back({image->sprite, SceneFor(image->sprite), largestSize, Texture(*map)});
            }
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
    if (const std::optional<Vec4>& area = sprite.overhead) {
        const Bitmap map =
            renderer.Overhead({area->x, area->y}, {area->z, area->w}, size, {sprite.smallest, sprite.modelScale});
        const std::uint64_t key = MapKey(sprite, size);
        Baked::Keep(MapName(key), key,
                    {reinterpret_cast<const char*>(map.pixels.data()), map.pixels.size() * sizeof(Bitmap::Pixel)});
        return map;
    }
    return renderer.Portrait(
        {.model = Asset<Model>::Named(sprite.model).Get(),
         .material = sprite.material.empty() ? nullptr : Asset<Material>::Named(sprite.material).Get(),
         .yaw = sprite.yaw,
         .pitch = sprite.pitch,
         .size = size});
}
