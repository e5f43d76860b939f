/*
 * Resizes by filling a new buffer, copying the top-left area both sizes share and replacing the
 * old one.
 */
#include "Surface.h"

#include <algorithm>

namespace vcl {

void TSurface::Resize(int width, int height, std::uint32_t fill) {
    width = std::max(width, 0);
    height = std::max(height, 0);
    if (width == FWidth && height == FHeight) return;
    std::vector<std::uint32_t> next(static_cast<std::size_t>(width) * height, fill);
    const int keepW = std::min(width, FWidth);
    const int keepH = std::min(height, FHeight);
    for (int y = 0; y < keepH; ++y)
        std::copy_n(Row(y), keepW, next.begin() + static_cast<std::ptrdiff_t>(y) * width);
    // Row() steps by the old FWidth, so the copy must finish before these members change.
    FPixels = std::move(next);
    FWidth = width;
    FHeight = height;
    Touch();
}

} // namespace vcl
