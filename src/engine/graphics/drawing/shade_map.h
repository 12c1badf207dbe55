#pragma once

#include "engine/scene/math.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

/// The shade that the scene's static models throw on a rectangle of ground, worked out once. Hidden ones count too,
/// since rooms and woods are switched on and off as the player goes about.
class ShadeMap {
public:
    struct Surface {
        /// The rectangle of x and z.
        Vec2 corner{0};
        Vec2 size{1};
        std::function<float(Vec2 place)> heightAt;
        Vec3 towardsLight = worldUp;
        /// Whatever is higher above the surface throws no shade.
        float ceiling = 1000;
        /// Whether flecks of light come through tall things, as the sun does through trees.
        bool isDappled = false;
    };

    /// With a name, such as its scene's, the map is taken from the build's bake when it matches, and kept there by the
    /// baker.
    explicit ShadeMap(Surface surface, const std::string& bakedAs = "");

    /// Differs whenever the map would.
    std::uint64_t Key() const { return key; }

    int Width() const { return width; }
    int Height() const { return height; }
    /// The middle of a texel in the world.
    Vec2 PlaceOf(int x, int y) const { return surface.corner + (Vec2(x, y) + 0.5f) * texelSize; }
    /// From 0 to 1: how much of the light is kept from a texel.
    float ShadowAt(int x, int y) const;
    /// From 0 to 1: how closely things crowd over a texel, darkening it whatever the light.
    float ContactAt(int x, int y) const { return contact[y * width + x] / 255.0f; }
    /// The share of the light that tall things let through to a place. Small ones would only shade themselves.
    float SunlightAt(Vec2 place) const;

private:
    using Layer = std::vector<std::uint8_t>;

    /// The rows from `first` up to `end`, which one core has to itself.
    struct Band {
        int first, end;
    };
    struct Caster;

    std::vector<Caster> Casters() const;
    std::uint64_t KeyOf(const std::vector<Caster>& casters) const;
    void Work(const std::vector<Caster>& casters);
    std::string Packed() const;
    bool Unpack(std::string_view bytes);
    /// How many texels a shadow falls aside for each unit of height.
    Vec2 Slant() const;
    void Cast(const Caster& caster, Band band);
    void Fill(Layer& layer, Band band, Vec2 a, Vec2 b, Vec2 c) const;
    void Dapple();
    void Blur(Layer& layer, float distance) const;

    Surface surface;
    int width = 0;
    int height = 0;
    Vec2 texelSize{1};
    std::uint64_t key = 0;
    // Shadows grow softer with the height they fall from, so low and tall things are kept apart.
    Layer low;
    Layer tall;
    Layer contact;
};
