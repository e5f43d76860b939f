/*
 * Keeps a logical picture in a buffer of physical pixels and tracks what changed in it. Resize and
 * SetScale map the logical size through FScale and leave the buffer to Reallocate. Reallocate and
 * Compose finish with Touch, which bumps the generation and grows one dirty rectangle until
 * TakeDirtyArea empties it. CopyOut only reads, so the dirty area survives it.
 */
#include "platform/pixels/Surface.h"

#include <algorithm>
#include <cassert>
#include <cstring>
#include <utility>

namespace vcl {
namespace {

// The present's copy: wide stores where the machine has them (one clone per instruction set,
// chosen when the program loads).
__attribute__((target_clones("avx2", "default"))) void OrCopy(const std::uint32_t* __restrict src,
                                                              std::uint32_t* __restrict dst, int n,
                                                              std::uint32_t orMask) {
    for (int x = 0; x < n; ++x) dst[x] = src[x] | orMask;
}

} // namespace

void TSurface::Resize(int width, int height, std::uint32_t fill) {
    FLogicalWidth = std::max(width, 0);
    FLogicalHeight = std::max(height, 0);
    Reallocate(static_cast<int>(FScale.Edge(FLogicalWidth)),
               static_cast<int>(FScale.Edge(FLogicalHeight)), fill);
}

void TSurface::SetScale(TPixelScale scale, std::uint32_t fill) {
    if (scale == FScale) return;
    FScale = scale;
    Resize(FLogicalWidth, FLogicalHeight, fill);
}

void TSurface::Reallocate(int width, int height, std::uint32_t fill) {
    // A new logical size or scale that maps to the same physical size keeps the buffer: fill goes
    // unused and nothing is marked.
    if (width == FWidth && height == FHeight) return;
    std::vector<std::uint32_t> next(static_cast<std::size_t>(width) * height, fill);
    const int keepW = std::min(width, FWidth);
    const int keepH = std::min(height, FHeight);
    for (int y = 0; y < keepH; ++y)
        std::copy_n(Row(y), keepW, next.begin() + static_cast<std::ptrdiff_t>(y) * width);
    FPixels = std::move(next);
    FWidth = width;
    FHeight = height;
    // The old rectangle may reach outside a smaller buffer, so it is dropped before Touch marks
    // the new extent.
    FDirty = {};
    Touch();
}

void TSurface::Touch(int x0, int y0, int x1, int y1) {
    ++FGeneration;
    if (x0 >= x1 || y0 >= y1) return;
    // An empty rectangle is replaced, not united, or its own corner would stretch the result.
    // Otherwise the bounding box grows: {2, 2, 4, 4} with {10, 1, 12, 3} gives {2, 1, 12, 4}.
    if (FDirty.Left >= FDirty.Right) {
        FDirty = {x0, y0, x1, y1};
        return;
    }
    FDirty = {std::min(FDirty.Left, x0), std::min(FDirty.Top, y0), std::max(FDirty.Right, x1),
              std::max(FDirty.Bottom, y1)};
}

TRect TSurface::TakeDirtyArea() {
    return std::exchange(FDirty, TRect{});
}

void TSurface::Compose(const TSurface& base, const TSurface& band, int top, int bottom,
                       std::span<const TColumnRun> runs) {
    assert(base.FWidth == FWidth && base.FHeight == FHeight);
    if (Empty()) return;
    const std::int64_t y0 = std::clamp<std::int64_t>(FScale.Edge(top), 0, FHeight);
    const std::int64_t y1 = std::clamp<std::int64_t>(FScale.Edge(bottom), y0, FHeight);
    assert(y0 == y1 || (band.FWidth == FWidth && band.FHeight == y1 - y0));
    const std::size_t rowBytes = static_cast<std::size_t>(FWidth) * sizeof(std::uint32_t);
    // Rows outside the band: one copy each of the runs of rows above and below it.
    std::memcpy(Row(0), base.Row(0), rowBytes * static_cast<std::size_t>(y0));
    std::memcpy(Row(static_cast<int>(y1)), base.Row(static_cast<int>(y1)),
                rowBytes * static_cast<std::size_t>(FHeight - y1));
    for (auto y = static_cast<int>(y0); y < y1; ++y) {
        std::uint32_t* dst = Row(y);
        const std::uint32_t* under = base.Row(y);
        const std::uint32_t* over = band.Row(static_cast<int>(y - y0));
        std::int64_t x = 0;
        // x is the first column not yet written; clamping to it keeps the copies from going back
        // over finished pixels. At scale 1 and width 10, runs [2, 4) and [8, 15) take base 0 to 2,
        // band 2 to 4, base 4 to 8 and band 8 to 10, leaving no tail.
        for (const TColumnRun& run : runs) {
            const std::int64_t l = std::clamp<std::int64_t>(FScale.Edge(run.Left), x, FWidth);
            const std::int64_t r = std::clamp<std::int64_t>(FScale.Edge(run.Right), l, FWidth);
            std::copy(under + x, under + l, dst + x);
            std::copy(over + l, over + r, dst + l);
            x = r;
        }
        std::copy(under + x, under + FWidth, dst + x);
    }
    Touch();
}

void TSurface::CopyOut(const TRect& area, std::uint32_t* dst, std::ptrdiff_t stride,
                       std::uint32_t orMask) const {
    // Clipping shifts the target too: with area.Left at -3, x0 is 0 and writing starts at column 3
    // of dst. Pixels of dst outside the surface stay as they were.
    const int x0 = std::max(area.Left, 0), x1 = std::min(area.Right, FWidth);
    const int y0 = std::max(area.Top, 0), y1 = std::min(area.Bottom, FHeight);
    for (int y = y0; y < y1; ++y)
        OrCopy(Row(y) + x0, dst + (y - area.Top) * stride + (x0 - area.Left), x1 - x0, orMask);
}

} // namespace vcl
