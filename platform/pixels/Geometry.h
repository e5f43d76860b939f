#pragma once
// Points and rectangles in client pixels. Rectangles exclude their right column and bottom row.

#include <algorithm>
#include <cstdint>
#include <limits>

namespace vcl {

// Pixel geometry is 16-bit signed: a value outside that range becomes its nearest end.
inline std::int16_t Clamp16(int v) {
    return static_cast<std::int16_t>(std::clamp<int>(v, std::numeric_limits<std::int16_t>::min(),
                                                     std::numeric_limits<std::int16_t>::max()));
}

struct TPoint {
    int X = 0;
    int Y = 0;
    friend bool operator==(const TPoint&, const TPoint&) = default;
};

struct TRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
    friend bool operator==(const TRect&, const TRect&) = default;
};

inline TRect Rect(int left, int top, int right, int bottom) {
    return {left, top, right, bottom};
}

} // namespace vcl
