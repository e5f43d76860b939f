#pragma once
// The slot's tick columns and the vertical lines that ticks and the band's edges are drawn
// with, where the time axis puts them on the screen; shared by the paint and the band.

#include "Dayrule/RulerGeometry.h"
#include "platform/canvas/Canvas.h"
#include "platform/pixels/Geometry.h"

#include <array>
#include <cstdint>

namespace vcl::dayrule_detail {

// The tick columns of the slot whose left edge is x, in drawing order; the two quarter ticks
// are left out with half-hour increments.
struct SlotTicks {
    std::array<int, 4> X{};
    int Count = 0;
};
inline SlotTicks TicksOf(const RulerGeometry& g, int x, bool halfHours) {
    SlotTicks t;
    t.X[t.Count++] = x;
    if (!halfHours) t.X[t.Count++] = g.FirstQuarterTick(x);
    t.X[t.Count++] = g.HalfHourTick(x);
    if (!halfHours) t.X[t.Count++] = g.ThirdQuarterTick(x);
    return t;
}

inline void VLine(TCanvas& c, int x, int top, int bottom) {
    c.MoveTo(x, top);
    c.LineTo(x, bottom);
}

// A vertical line at column x of the time axis, where the screen shows it. The ticks of the
// last slot that run past the ruler's end are drawn off the control from left to right; so
// they stay when mirrored, and do not come back on its left edge.
inline void AxisVLine(TCanvas& c, const RulerGeometry& g, int x, int top, int bottom) {
    if (x < 0 || x >= g.Width()) return;
    VLine(c, g.ScreenColumn(x), top, bottom);
}

} // namespace vcl::dayrule_detail
