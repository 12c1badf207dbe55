#pragma once

#include "engine/scene/baked.h"
#include "engine/scene/math.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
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

    /// A picture of this size from the bytes that `Bytes` gave, or none when there are not as many.
    static std::optional<Bitmap> FromBytes(int width, int height, std::string_view bytes)
    {
        Bitmap picture(width, height);
        if (bytes.size() != picture.Bytes().size() || !Baked::Take(bytes, std::span(picture.pixels)))
            return std::nullopt;
        return picture;
    }

    Pixel& At(int x, int y) { return pixels[std::size_t(y) * width + x]; }
    const Pixel& At(int x, int y) const { return pixels[std::size_t(y) * width + x]; }
    /// The pixels as a file keeps them.
    std::string_view Bytes() const
    {
        return {reinterpret_cast<const char*>(pixels.data()), pixels.size() * sizeof(Pixel)};
    }

    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;
};
