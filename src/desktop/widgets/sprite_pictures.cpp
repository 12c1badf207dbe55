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

namespace {

using Clock = std::chrono::steady_clock;
using TimePoint = Clock::time_point;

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

/// The map is looked for with the scene's first picture, and drawn and kept when the baker first shows it.
constexpr Baked::Kind bakedMaps{".map", 1};

/// Differs with the map's ground, its style and size, and the graphics driver, whose pictures differ a little.
std::uint64_t MapKey(const Sprite& sprite, int size)
{
    using Baked::Mix;
    const std::string_view device = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const std::uint64_t hash = Mix(Mix(Mix(bakedMaps.version, *sprite.overhead), sprite.smallest), sprite.modelScale);
    return Mix(Mix(hash, size), device.data(), device.size());
}

std::string MapName(std::uint64_t key)
{
    return bakedMaps.KeyedName(key, Scenes::ActiveName() + ".");
}

/// The map that the build drew of the scene, or none.
std::optional<Bitmap> BakedMap(const Sprite& sprite)
{
    const std::uint64_t key = MapKey(sprite, largestSize);
    const std::optional<std::string> baked = Baked::Find(MapName(key), key);
    return baked ? Bitmap::FromBytes(largestSize, largestSize, *baked) : std::nullopt;
}

PortraitRequest RequestFor(const Sprite& sprite, int size)
{
    return {.model = Asset<Model>::Named(sprite.model).Get(),
            .material = sprite.material.empty() ? nullptr : Asset<Material>::Named(sprite.material).Get(),
            .yaw = sprite.yaw,
            .pitch = sprite.pitch,
            .size = size};
}

bool IsReady(const std::future<PackedMesh>& mesh)
{
    return mesh.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

} // namespace

void SpritePictures::Foresee(const DrawList& list)
{
    for (const DrawList::Batch& batch : list.batches) {
        const Sprite* sprite = batch.source.sprite;
        if (!sprite || sprite->overhead || Find(*sprite, batch.source.pixels)
            || std::ranges::any_of(building, [&](const Building& model) { return model.sprite == *sprite; }))
            continue;
        building.push_back({*sprite, std::async(std::launch::async, Renderer::PortraitMesh, RequestFor(*sprite, 0))});
    }
}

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
                    Require(image->sprite, largestSize, TimePoint::max());
                else if (const std::optional<Bitmap> map = BakedMap(image->sprite); map && !Find(image->sprite, 0))
                    entries.push_back({image->sprite, SceneFor(image->sprite), largestSize, Texture(*map)});
            }
        }
    }
    const auto shows = [&](const Sprite& sprite) {
        return std::ranges::any_of(list.batches, [&](const DrawList::Batch& batch) {
            return batch.source.sprite && *batch.source.sprite == sprite;
        });
    };
    entries.remove_if(
        [&](const Entry& entry) { return entry.size >= bulkySize && !entry.sprite.overhead && !shows(entry.sprite); });
    const TimePoint start = Clock::now();
    const TimePoint deadline = patience == Patience::Endless ? TimePoint::max() : start + timePerFrame;
    for (const DrawList::Batch& batch : list.batches) {
        if (batch.source.sprite && Clock::now() < deadline)
            Require(*batch.source.sprite, batch.source.pixels, deadline);
    }
    // A model whose picture is no longer wanted would only hold memory.
    building.remove_if([&](const Building& model) { return !shows(model.sprite) && IsReady(model.mesh); });
}

const Texture* SpritePictures::Find(const Sprite& sprite, int pixels) const
{
    const int size = SizeFor(sprite, pixels);
    for (const Entry& entry : entries)
        if (entry.size == size && entry.sprite == sprite && entry.scene == SceneFor(sprite))
            return &entry.texture;
    return nullptr;
}

void SpritePictures::Require(const Sprite& sprite, int pixels, TimePoint deadline)
{
    if (Find(sprite, pixels))
        return;
    const auto started = std::ranges::find_if(building, [&](const Building& model) { return model.sprite == sprite; });
    std::optional<PackedMesh> mesh;
    if (started != building.end()) {
        if (deadline == TimePoint::max())
            started->mesh.wait();
        else if (started->mesh.wait_until(deadline) != std::future_status::ready)
            return;
        // Off the list first, so that a model that failed to be put together is not waited on again.
        std::future<PackedMesh> built = std::move(started->mesh);
        building.erase(started);
        mesh = built.get();
    }
    const int size = SizeFor(sprite, pixels);
    entries.push_back({sprite, SceneFor(sprite), size, Texture(Draw(sprite, size, mesh ? &*mesh : nullptr))});
}

Bitmap SpritePictures::Draw(const Sprite& sprite, int size, const PackedMesh* mesh) const
{
    if (const std::optional<Vec4>& area = sprite.overhead) {
        const Bitmap map =
            renderer.Overhead({area->x, area->y}, {area->z, area->w}, size, {sprite.smallest, sprite.modelScale});
        const std::uint64_t key = MapKey(sprite, size);
        Baked::Keep(MapName(key), key, map.Bytes());
        return map;
    }
    const PortraitRequest request = RequestFor(sprite, size);
    return mesh ? renderer.Portrait(request, *mesh) : renderer.Portrait(request);
}
