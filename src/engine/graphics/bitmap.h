#pragma once

#include "engine/scene/math.h"

#include <cstddef>
#include <cstdint>
#include <vector>

/// A picture in memory: eight bits a channel, top row first, colours not multiplied by alpha.
struct Bitmap {
    struct Pixel {
        /// From parts between 0 and 1.
        static Pixel Of(Vec4 color)
        {
            const auto byte = [](float part) { return static_cast<std::uint8_t>(Clamp01(part) * 255 + 0.5f); };
            return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
        }

        std::uint8_t r = 0, g = 0, b = 0, a = 0;
    };

    Bitmap() = default;
    Bitmap(int width, int height)
        : width(width)
        , height(height)
        , pixels(std::size_t(width) * height)
    {
    }

    Pixel& At(int x, int y) { return pixels[std::size_t(y) * width + x]; }
    const Pixel& At(int x, int y) const { return pixels[std::size_t(y) * width + x]; }

    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;
};
