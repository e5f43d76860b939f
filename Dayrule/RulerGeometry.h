#pragma once
// The one mapping between quarter indices and pixel columns of the ruler, shared by painting and
// the mouse. Pure: computed from Width, Height and TimeSlots whenever needed, never stored.
//
// The ruler runs from x = 2 to x = Width - 2 in TimeSlots slots of SlotWidth pixels; quarter q
// starts at QuarterX(q). Three bands stack from the top: the date band (rows 2 to BandHeight),
// the tick band (BandHeight to Height - BandHeight) and the selection band (Height - BandHeight
// to Height - 2). Divisions truncate toward zero.
//
// Right to left, the time axis is mirrored: columns on the axis are counted as above, from its
// left end as a left-to-right ruler shows them, and ScreenColumn gives the control's column that
// shows one. The paint, the mouse, the keys, the marks and the hit-testing all go through it.

#include "../platform/pixels/Geometry.h"

#include <algorithm>
#include <cstdint>

namespace vcl {

class RulerGeometry {
public:
    constexpr RulerGeometry(std::int16_t width, std::int16_t height, std::int16_t timeSlots,
                            bool mirrored = false)
        : FWidth(width), FHeight(height), FTimeSlots(timeSlots < 1 ? 1 : timeSlots),
          FMirrored(mirrored) {}

    constexpr int Width() const { return FWidth; }
    constexpr int Height() const { return FHeight; }
    constexpr int TimeSlots() const { return FTimeSlots; }
    constexpr bool Mirrored() const { return FMirrored; }

    // The column that shows axis column x: x itself, or mirrored Width - x, so that the axis'
    // ends (columns 2 and Width - 2, where the frame's edges stand) trade places and the frame
    // stays where it is. Time then runs from the right: quarter q's tick is the rightmost column
    // of its block. The mapping is its own inverse: it takes a control column to the axis too.
    constexpr int ScreenColumn(int x) const { return FMirrored ? FWidth - x : x; }
    constexpr int AxisColumn(int x) const { return ScreenColumn(x); }
    // Columns [Left, Right) of the axis as the control shows them, column by column as
    // ScreenColumn maps them (and back).
    constexpr TRect ScreenRect(const TRect& r) const {
        return FMirrored ? TRect{FWidth + 1 - r.Right, r.Top, FWidth + 1 - r.Left, r.Bottom} : r;
    }

    // Pixel width of one hour slot; negative widths (Width below 4) count as 0.
    constexpr int SlotWidth() const { return std::max((FWidth - 4) / FTimeSlots, 0); }
    constexpr int QuarterWidth() const { return SlotWidth() / 4; }
    constexpr int HalfWidth() const { return SlotWidth() / 2; }
    constexpr int BandHeight() const { return FHeight / 3; }

    // x of the left edge of quarter q, formed in 32 bits so that an index far right of the ruler
    // cannot overflow; the canvas clips what lies outside.
    constexpr int QuarterX(int q) const {
        return 2 + static_cast<int>((static_cast<std::int64_t>(SlotWidth()) * q) / 4);
    }
    // Quarter index of the quarter that contains x; 0 on a ruler too narrow for one pixel per
    // quarter.
    constexpr int QuarterAt(int x) const {
        const int qw = QuarterWidth();
        return qw > 0 ? (x - 2) / qw : 0;
    }
    // Quarters across the ruler; 0 on a ruler too narrow for one pixel per quarter.
    constexpr int QuarterCount() const {
        const int qw = QuarterWidth();
        return qw > 0 ? std::max(FWidth - 4, 0) / qw : 0;
    }
    // The grid is usable (ticks, blocks, snapping) only with at least one pixel per quarter.
    constexpr bool HasGrid() const { return QuarterWidth() > 0; }

    // The slots drawn, those whose left edge lies left of Width - 2 (one more than TimeSlots
    // while the width rule has not yet narrowed the ruler), and the left edge of slot k.
    constexpr int SlotCount() const {
        const int slot = SlotWidth();
        return slot > 0 && FWidth > 4 ? (FWidth - 4 + slot - 1) / slot : 0;
    }
    constexpr int SlotX(int k) const { return 2 + k * SlotWidth(); }

    // Tick columns of the slot whose left edge is x: hour, first quarter, half hour, third
    // quarter (that is x + QuarterWidth + SlotWidth div 2, not 3 x QuarterWidth).
    constexpr int FirstQuarterTick(int x) const { return x + QuarterWidth(); }
    constexpr int HalfHourTick(int x) const { return x + HalfWidth(); }
    constexpr int ThirdQuarterTick(int x) const { return x + QuarterWidth() + HalfWidth(); }

    // Rows of the selection band's drag rectangle.
    constexpr int DragTop() const { return FHeight - BandHeight() + 1; }
    constexpr int DragBottom() const { return FHeight - 2; }
    // The rows a block fills: inside the rubber band's first and last rows.
    constexpr int BlockTop() const { return DragTop() + 1; }
    constexpr int BlockBottom() const { return DragBottom() - 1; }
    // Columns [left, right) over the selection band's rows, those where the pointer selects:
    // where a tip about what those columns show in the band stays while the pointer does.
    constexpr TRect BandArea(int left, int right) const {
        return {left, FHeight - BandHeight(), right, DragBottom()};
    }

    // The width rule: the widest Width = 4 + 4 x TimeSlots x k (k >= 0) not wider than `width`,
    // so every slot holds four equal quarters. A width below 4 + 4 x TimeSlots collapses to 4, a
    // width below 4 to 0; a width of 0 or less stays as it is.
    static constexpr int WidthRule(int width, int timeSlots) {
        const int n = 4 * std::max(timeSlots, 1);
        if (width <= 0) return width;
        if (width < 4) return 0;
        return 4 + ((width - 4) / n) * n;
    }

private:
    std::int16_t FWidth;
    std::int16_t FHeight;
    std::int16_t FTimeSlots;
    bool FMirrored;
};

} // namespace vcl
