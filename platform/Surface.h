#pragma once
// A 32-bit pixel surface (0x00RRGGBB per pixel, rows top to bottom). It is the control's piece of
// screen: what is drawn stays until something draws over it.

#include <cstdint>
#include <vector>

namespace vcl {

class TSurface {
public:
    TSurface() = default;
    TSurface(int width, int height, std::uint32_t fill = 0) { Resize(width, height, fill); }

    int Width() const { return FWidth; }
    int Height() const { return FHeight; }
    bool Empty() const { return FWidth <= 0 || FHeight <= 0; }

    // Keeps the pixels that still fit; new pixels get `fill`. Negative sizes count as 0.
    void Resize(int width, int height, std::uint32_t fill = 0);

    bool Contains(int x, int y) const {
        return x >= 0 && y >= 0 && x < FWidth && y < FHeight;
    }
    // Callers check Contains.
    std::uint32_t At(int x, int y) const { return FPixels[Index(x, y)]; }
    std::uint32_t& At(int x, int y) { return FPixels[Index(x, y)]; }
    std::uint32_t* Row(int y) { return FPixels.data() + static_cast<std::size_t>(y) * FWidth; }
    const std::uint32_t* Row(int y) const {
        return FPixels.data() + static_cast<std::size_t>(y) * FWidth;
    }
    const std::uint32_t* Data() const { return FPixels.data(); }

    // Bumped by every drawing call that may have changed pixels, so a host knows when to present.
    std::uint64_t Generation() const { return FGeneration; }
    void Touch() { ++FGeneration; }

private:
    std::size_t Index(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(FWidth) +
               static_cast<std::size_t>(x);
    }

    int FWidth = 0;
    int FHeight = 0;
    std::vector<std::uint32_t> FPixels;
    std::uint64_t FGeneration = 0;
};

} // namespace vcl
