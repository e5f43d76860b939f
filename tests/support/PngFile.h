#pragma once
// Reading a PNG file back into a surface, with libpng, so that a written picture can be compared
// with what was drawn.

#include "platform/pixels/Surface.h"

#include <cstdint>
#include <optional>
#include <png.h>
#include <string>
#include <vector>

namespace vcl::testing {

// The file's pixels as 0x00RRGGBB, or nothing when it is no PNG that libpng reads.
inline std::optional<TSurface> LoadPng(const std::string& path) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) return std::nullopt;
    image.format = PNG_FORMAT_RGB;
    std::vector<png_byte> rgb(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr)) {
        png_image_free(&image);
        return std::nullopt;
    }
    TSurface s(static_cast<int>(image.width), static_cast<int>(image.height));
    for (int y = 0; y < s.Height(); ++y)
        for (int x = 0; x < s.Width(); ++x) {
            const png_byte* p = &rgb[(static_cast<std::size_t>(y) * s.Width() + x) * 3];
            s.At(x, y) = std::uint32_t{p[0]} << 16 | std::uint32_t{p[1]} << 8 | p[2];
        }
    return s;
}

} // namespace vcl::testing
