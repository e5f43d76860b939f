/*
 * Writes a surface to a PNG file as 8-bit RGB, without alpha, and reports whether it worked. An
 * empty surface returns false before any file is touched.
 */
#include "platform/pixels/Png.h"

#include "platform/pixels/Surface.h"

#include <cstdio>
#include <png.h>
#include <vector>

namespace vcl {

bool SavePng(const TSurface& surface, const std::string& path) {
    if (surface.Empty()) return false;
    const int w = surface.Width();
    const int h = surface.Height();
    // Widening the width first makes the whole product size_t, so it cannot overflow int.
    std::vector<png_byte> rgb(static_cast<std::size_t>(w) * h * 3);
    png_byte* out = rgb.data();
    for (int y = 0; y < h; ++y) {
        const std::uint32_t* row = surface.Row(y);
        for (int x = 0; x < w; ++x) {
            *out++ = static_cast<png_byte>(row[x] >> 16);
            *out++ = static_cast<png_byte>(row[x] >> 8);
            *out++ = static_cast<png_byte>(row[x]);
        }
    }
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(w);
    image.height = static_cast<png_uint_32>(h);
    image.format = PNG_FORMAT_RGB;
    const bool ok =
        png_image_write_to_file(&image, path.c_str(), 0, rgb.data(), w * 3, nullptr) != 0;
    png_image_free(&image);
    // A failed write may leave a partial file behind, so the path is removed; a file that stood
    // there before is lost too.
    if (!ok) std::remove(path.c_str());
    return ok;
}

} // namespace vcl
