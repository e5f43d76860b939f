#pragma once
// A 32-bit pixel surface (0x00RRGGBB per pixel, rows top to bottom). It is the control's piece of
// screen: what is drawn stays until something draws over it.
//
// The surface holds a logical picture of LogicalWidth x LogicalHeight at a device pixel ratio
// (Scale, 1 unless a host says otherwise): its pixels are physical, Width x Height, and a canvas
// maps every logical edge onto them (TPixelScale). At scale 1 the two sizes are the same.
//
// It remembers which physical pixels changed since a host last took them (DirtyArea), so that a
// host copies only those to the screen.

#include "Geometry.h"
#include "PixelScale.h"

#include <cstdint>
#include <span>
#include <vector>

namespace vcl {

// Columns [Left, Right) of a band of rows, in logical pixels.
struct TColumnRun {
    int Left = 0;
    int Right = 0;
};

class TSurface {
public:
    TSurface() = default;
    TSurface(int width, int height, std::uint32_t fill = 0) { Resize(width, height, fill); }

    // Physical pixels.
    int Width() const { return FWidth; }
    int Height() const { return FHeight; }
    bool Empty() const { return FWidth <= 0 || FHeight <= 0; }

    // The logical picture and the ratio between the two.
    int LogicalWidth() const { return FLogicalWidth; }
    int LogicalHeight() const { return FLogicalHeight; }
    const TPixelScale& Scale() const { return FScale; }

    // Sets the logical size at the current scale. Keeps the pixels that still fit; new pixels get
    // `fill`. Negative sizes count as 0.
    void Resize(int width, int height, std::uint32_t fill = 0);
    // Sets the scale for the same logical size (the physical size follows), as Resize does.
    void SetScale(TPixelScale scale, std::uint32_t fill = 0);

    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < FWidth && y < FHeight; }
    // Callers check Contains.
    std::uint32_t At(int x, int y) const { return FPixels[Index(x, y)]; }
    std::uint32_t& At(int x, int y) { return FPixels[Index(x, y)]; }
    std::uint32_t* Row(int y) { return FPixels.data() + static_cast<std::size_t>(y) * FWidth; }
    const std::uint32_t* Row(int y) const {
        return FPixels.data() + static_cast<std::size_t>(y) * FWidth;
    }
    const std::uint32_t* Data() const { return FPixels.data(); }
    std::size_t Bytes() const { return FPixels.size() * sizeof(std::uint32_t); }

    // Bumped by every drawing call that may have changed pixels, so a host knows when to present.
    std::uint64_t Generation() const { return FGeneration; }
    // Every pixel may have changed.
    void Touch() { Touch(0, 0, FWidth, FHeight); }
    // Physical pixels [x0, x1) x [y0, y1) may have changed; callers clip.
    void Touch(int x0, int y0, int x1, int y1);
    // The physical pixels that changed since the last TakeDirtyArea (empty when none), and
    // forgets them.
    TRect TakeDirtyArea();
    const TRect& DirtyArea() const { return FDirty; }

    // The picture of `base` with the columns of `runs` taken from `band` within logical rows
    // [top, bottom). `base` has this surface's physical size; `band` holds only the physical
    // rows of [top, bottom), as many as they are and as wide as this surface (its own scale
    // does not matter). Each pixel is written once. Runs are sorted, disjoint, and may reach
    // beyond the surface (they are clipped).
    void Compose(const TSurface& base, const TSurface& band, int top, int bottom,
                 std::span<const TColumnRun> runs);

    // Copies the physical pixels of `area` into `dst` (rows `stride` pixels apart, the area's
    // top-left at dst[0]) with `orMask` set in each: a host's image wants an opaque top byte.
    void CopyOut(const TRect& area, std::uint32_t* dst, std::ptrdiff_t stride,
                 std::uint32_t orMask) const;

private:
    std::size_t Index(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(FWidth) +
               static_cast<std::size_t>(x);
    }
    void Reallocate(int width, int height, std::uint32_t fill);

    int FWidth = 0;
    int FHeight = 0;
    int FLogicalWidth = 0;
    int FLogicalHeight = 0;
    TPixelScale FScale;
    std::vector<std::uint32_t> FPixels;
    std::uint64_t FGeneration = 0;
    TRect FDirty;
};

} // namespace vcl
