#pragma once
// The rules of editing a stored range with the mouse: which part of a block a press takes, and
// where a dragged edge or a moved block lands. Pure, computed from the geometry like the
// snapping of a new range, so they are tested without a surface.

#include "Dayrule/ClockArcs.h"
#include "Dayrule/Dayrule.h"
#include "Dayrule/Snap.h"

#include <algorithm>
#include <optional>

namespace vcl::dayrule_detail {

// Which edges of a range's block are the range's own. The block of a range that runs on past
// the ruler's end stops there, and that of one that began before the ruler's start starts
// there: those edges are the ruler's. A range whose texts say no time has both (the ruler reads
// such a text as its start, and that is all there is of it).
struct TOwnEdges {
    bool Left = true;
    bool Right = true;
    constexpr bool Both() const { return Left && Right; }
};

constexpr TOwnEdges OwnEdgesOf(int startHour, TQuarterSpan shown,
                               const std::optional<TClockArc>& arc) {
    if (!arc) return {};
    return {ClockQuarterOf(startHour, shown.Start) == arc->Start,
            ClockQuarterOf(startHour, shown.End) == arc->End()};
}

// Whether a range the ruler shows at `shown` shows over all of `block` that lies on a ruler of
// `quarterCount` quarters: where an edit put the block, or the blocks that joined.
constexpr bool ShowsOver(TQuarterSpan shown, TQuarterSpan block, int quarterCount) {
    return shown.Start < shown.End && shown.Start <= block.Start &&
           shown.End >= std::min(block.End, quarterCount);
}

// Columns either side of a block's edge tick that take the edge: a quarter of a quarter's width,
// at least one and at most three, so a block of one step keeps a middle to move it by wherever
// a quarter has the pixels for one.
constexpr int GrabWidth(const RulerGeometry& g) {
    return std::clamp(g.QuarterWidth() / 4, 1, 3);
}

// What a press at column x takes of the block whose columns are [left, right): an edge when x
// lies within `grab` columns of its tick (the nearer edge, the right one on a tie, so a block
// too narrow for both can still be lengthened), else the block's middle, else nothing. An edge
// that is not the range's own takes the block instead: dragging it would cut off the time the
// ruler does not show.
constexpr TPressAction PartOfBlock(int grab, int left, int right, int x, TOwnEdges own = {}) {
    const int toLeft = x < left ? left - x : x - left;
    const int toRight = x < right ? right - x : x - right;
    if (toRight <= grab && toRight <= toLeft)
        return own.Right ? TPressAction::ResizeRight : TPressAction::Move;
    if (toLeft <= grab) return own.Left ? TPressAction::ResizeLeft : TPressAction::Move;
    if (left < x && x < right) return TPressAction::Move;
    return TPressAction::None;
}

// The grid point nearest to column x, as a quarter index; half a step rounds to the right.
// Not held on the ruler.
constexpr int NearestGridQuarter(const RulerGeometry& g, bool halfHours, int x) {
    const int width = GridStepWidth(g, halfHours);
    return FloorDiv(x - 2 + width / 2, width) * GridStepQuarters(halfHours);
}

// Where an edit takes the range that showed `was` at the press, once the pointer has travelled
// dx columns from it. The dragged edge, or for a move the block's left edge, lands on the grid
// point nearest to where the travel takes it; a move keeps the length. Everything stays on the
// ruler: a start at 0 or later, an end at the ruler's last grid point or before (an end that
// already lay beyond it may stay there but goes no further; so may a moved block's start), and
// an edge stops one step short of the other, or `minimum` quarters short (the rules' shortest
// range, in whole steps). Without travel, or where no such range fits, the range stays as it
// was.
constexpr TQuarterSpan EditedSpanOf(TPressAction action, TQuarterSpan was, int dx,
                                    const RulerGeometry& g, bool halfHours, int minimum = 1) {
    if (dx == 0 || !g.HasGrid()) return was;
    const int step = GridStepQuarters(halfHours);
    const int last = FloorToStep(g.QuarterCount(), step);
    const int shortest = CeilToStep(std::max(minimum, step), step);
    switch (action) {
    case TPressAction::ResizeLeft: {
        const int hi = FloorToStep(was.End - shortest, step);
        if (hi < 0) return was;
        const int start = NearestGridQuarter(g, halfHours, g.QuarterX(was.Start) + dx);
        return {std::clamp(start, 0, hi), was.End};
    }
    case TPressAction::ResizeRight: {
        const int lo = CeilToStep(was.Start + shortest, step);
        const int hi = std::max(last, was.End);
        if (lo > hi) return was;
        const int end = NearestGridQuarter(g, halfHours, g.QuarterX(was.End) + dx);
        return {was.Start, std::clamp(end, lo, hi)};
    }
    case TPressAction::Move: {
        const int length = was.End - was.Start;
        const int hi = std::max(FloorToStep(last - length, step), was.Start);
        const int start =
            std::clamp(NearestGridQuarter(g, halfHours, g.QuarterX(was.Start) + dx), 0, hi);
        return {start, start + length};
    }
    default:
        return was;
    }
}

} // namespace vcl::dayrule_detail
