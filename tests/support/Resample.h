#pragma once
// High-density pictures against the 1x picture: a surface of scale r shows the same logical
// picture as a 1x surface when every physical pixel has the colour of the logical pixel it
// belongs to (TPixelScale::PixelOf). Areas given in logical pixels can be left out (text).

#include "platform/pixels/Geometry.h"
#include "platform/pixels/Surface.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace vcl::testing {

inline bool InAny(const std::vector<TRect>& areas, int x, int y) {
    for (const TRect& a : areas)
        if (x >= a.Left && x < a.Right && y >= a.Top && y < a.Bottom) return true;
    return false;
}

// Every physical pixel of `scaled` outside `skip` (logical areas) equals the 1x pixel it
// enlarges; the sizes must be the mapped 1x size.
inline ::testing::AssertionResult SameAsEnlarged(const TSurface& scaled, const TSurface& one,
                                                 const std::vector<TRect>& skip = {}) {
    const TPixelScale& m = scaled.Scale();
    if (scaled.Width() != m.Edge(one.Width()) || scaled.Height() != m.Edge(one.Height()))
        return ::testing::AssertionFailure()
               << "a " << scaled.Width() << "x" << scaled.Height() << " surface at scale "
               << m.Ratio() << " does not enlarge a " << one.Width() << "x" << one.Height()
               << " one";
    long wrong = 0;
    std::string first;
    for (int py = 0; py < scaled.Height(); ++py)
        for (int px = 0; px < scaled.Width(); ++px) {
            const int x = static_cast<int>(m.PixelOf(px)), y = static_cast<int>(m.PixelOf(py));
            if (InAny(skip, x, y) || scaled.At(px, py) == one.At(x, y)) continue;
            if (wrong++ == 0)
                first = "physical (" + std::to_string(px) + "," + std::to_string(py) +
                        ") of logical (" + std::to_string(x) + "," + std::to_string(y) + ")";
        }
    if (wrong == 0) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << wrong << " physical pixels differ; first " << first;
}

// Whether every r x r block of the area (physical pixels, r a whole number) is of one colour,
// as in a picture enlarged by pixel doubling.
inline bool BlocksUniform(const TSurface& s, const TRect& area, int r) {
    for (int y = area.Top; y + r <= area.Bottom; y += r)
        for (int x = area.Left; x + r <= area.Right; x += r)
            for (int dy = 0; dy < r; ++dy)
                for (int dx = 0; dx < r; ++dx)
                    if (s.At(x + dx, y + dy) != s.At(x, y)) return false;
    return true;
}

} // namespace vcl::testing
