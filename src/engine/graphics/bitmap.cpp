/*
 * Halves a picture's width and height by averaging blocks of four pixels, each colour weighted by
 * its alpha.
 */
#include "engine/graphics/bitmap.h"

Bitmap Bitmap::Halved() const
{
    Bitmap half(width / 2, height / 2);
    for (int y = 0; y < half.height; ++y) {
        for (int x = 0; x < half.width; ++x) {
            int r = 0, g = 0, b = 0, a = 0;
            for (int corner = 0; corner < 4; ++corner) {
                const Pixel& pixel = At(2 * x + corner % 2, 2 * y + corner / 2);
                r += pixel.r * pixel.a;
                g += pixel.g * pixel.a;
                b += pixel.b * pixel.a;
                a += pixel.a;
            }
            // Four clear pixels would divide by zero; they keep the clear black the new picture
            // starts with.
            if (a > 0)
                half.At(x, y) = {std::uint8_t(r / a), std::uint8_t(g / a), std::uint8_t(b / a), std::uint8_t(a / 4)};
        }
    }
    return half;
}
