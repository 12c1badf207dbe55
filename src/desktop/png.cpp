/*
 * Writes a bitmap as a four-channel PNG, its rows following one another without gaps.
 */
#include "desktop/png.h"

#include "engine/graphics/bitmap.h"
#include "engine/system/error.h"

#include <stb_image_write.h>

void SavePng(const Bitmap& picture, const std::string& path)
{
    if (!stbi_write_png(path.c_str(), picture.width, picture.height, 4, picture.pixels.data(), picture.width * 4))
        throw Error("cannot write " + path);
}
