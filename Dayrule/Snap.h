#pragma once
// The grid a selection snaps to: the tick positions of every slot (quarter hours, or half hours
// with half-hour increments). Pure, like the geometry it is computed from.

#include "Dayrule/RulerGeometry.h"

namespace vcl::dayrule_detail {

constexpr int FloorDiv(int a, int b) {
    return a / b - (a % b != 0 && (a < 0) != (b < 0) ? 1 : 0);
}

// q rounded down and up to a whole number of steps.
constexpr int FloorToStep(int q, int step) {
    return FloorDiv(q, step) * step;
}
constexpr int CeilToStep(int q, int step) {
    return -FloorToStep(-q, step);
}

// Pixels of one grid step: a quarter, or half a slot with half-hour increments.
constexpr int GridStepWidth(const RulerGeometry& g, bool halfHours) {
    return halfHours ? g.HalfWidth() : g.QuarterWidth();
}

// Quarters in one grid step.
constexpr int GridStepQuarters(bool halfHours) {
    return halfHours ? 2 : 1;
}

// The grid point at or left of v within the slot that holds it. The slots are those whose left
// edge x = 2 + k x SlotWidth lies left of Width - 1, so the end of the last slot (Width - 2)
// is a grid point too; a value in no slot stays as it is. The tick offsets are those of the
// ticks (x + SlotWidth div 4, not a quarter of the slot), so a ruler the width rule has not yet
// narrowed snaps to the ticks it shows.
constexpr int SnapToGrid(const RulerGeometry& g, bool halfHours, int v) {
    const int slot = g.SlotWidth();
    if (slot <= 0 || v < 2) return v;
    const int x = 2 + (v - 2) / slot * slot;
    if (x >= g.Width() - 1) return v;
    const int quarter = g.QuarterWidth(), half = g.HalfWidth();
    if (halfHours) return v < x + half ? x : x + half;
    if (v < x + quarter) return x;
    if (v < x + half) return x + quarter;
    if (v < x + half + quarter) return x + half;
    return x + half + quarter;
}

} // namespace vcl::dayrule_detail
