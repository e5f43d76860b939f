// The commit of a selection, shared by the mouse release and the keys: snapping, the block,
// the stored texts, the band's ticks and the change events.
#include "Dayrule/Dayrule.h"
#include "Dayrule/Marks.h"
#include "Dayrule/Rules.h"
#include "Dayrule/Snap.h"

#include <algorithm>
#include <string>
#include <vector>

namespace vcl {

using namespace dayrule_detail;

// The pointer's columns go to the axis, the block's edges come back: a block of axis columns
// [Left, Right) shows at [Width + 1 - Right, Width + 1 - Left) when mirrored.
TSelection TDayrule::SelectionBetween(int startX, int endX) const {
    const RulerGeometry g = Geometry();
    TSelection s = SelectionOnAxis(g.AxisColumn(startX), g.AxisColumn(endX));
    if (!g.Mirrored() || !s.Valid) return s;
    const TRect block = g.ScreenRect({s.Left, 0, s.Right, 0});
    s.StartX = s.StartX == s.Left ? block.Right : block.Left;
    s.EndX = s.EndX == s.Left ? block.Right : block.Left;
    s.Left = block.Left;
    s.Right = block.Right;
    return s;
}

TSelection TDayrule::SelectionOnAxis(int startX, int endX) const {
    const RulerGeometry g = Geometry();
    // Without one pixel per quarter there is no grid to snap to: nothing is stored.
    if (!g.HasGrid()) return {};
    // Both ends lie on the ruler. A drag's end is held there as the pointer moves, and its start
    // by the press that began it; but a second button pressed during a drag restarts it at that
    // press's x, which may lie off the ruler, and would fill a block over the frame that no paint
    // shows.
    const int last = g.Width() - 2;
    TSelection s;
    s.Valid = true;
    s.StartX = SnapToGrid(g, FHalfHourIncrements, std::clamp(startX, 2, last));
    s.EndX = SnapToGrid(g, FHalfHourIncrements, std::clamp(endX, 2, last));
    // Widen by one step at the right end, so the block covers the steps under both ends; a
    // press and release at one x covers the one step under it.
    const int step = GridStepWidth(g, FHalfHourIncrements);
    if (s.EndX > s.StartX) {
        s.EndX += step;
        s.Left = s.StartX;
        s.Right = s.EndX;
    } else {
        s.StartX += step;
        s.Left = s.EndX;
        s.Right = s.StartX;
    }
    // The step the selection starts from, which the holds below keep.
    const bool rightward = s.EndX > s.StartX;
    const int anchor = g.QuarterAt(rightward ? s.StartX : s.StartX - step);
    // Blocked time stops the selection on either side of the step it starts from (first, so that
    // what it leaves is held to a day from its start, not what the pointer went over).
    if (FRules.Blocked.any()) {
        const TQuarterSpan held = HoldSelection(BlockedOnRuler(FRules.Blocked, FStartHour),
                                                {g.QuarterAt(s.Left), g.QuarterAt(s.Right)}, anchor,
                                                GridStepQuarters(FHalfHourIncrements));
        if (held.Start >= held.End) return {.InBlocked = true};
        s.Left = g.QuarterX(held.Start);
        s.Right = g.QuarterX(held.End);
        (rightward ? s.StartX : s.EndX) = s.Left;
        (rightward ? s.EndX : s.StartX) = s.Right;
    }
    // No pair of texts says a whole day: a selection of a day or more (across a ruler of 24
    // slots) is held one step short of it, rather than stored as a range that shows nothing.
    const int first = g.QuarterAt(s.Left);
    const int most = first + 4 * 24 - GridStepQuarters(FHalfHourIncrements);
    if (g.QuarterAt(s.Right) > most) {
        s.Right = g.QuarterX(most);
        (rightward ? s.EndX : s.StartX) = s.Right;
    }
    s.Start = QuarterToTimeText(Clamp16(g.QuarterAt(s.Left)));
    s.End = QuarterToTimeText(Clamp16(g.QuarterAt(s.Right)));
    return s;
}

bool TDayrule::CommitSelection(int startX, int endX, bool append) {
    TCanvas& c = *Canvas();
    c.Pen.Mode = pmCopy;
    c.Pen.Style = psSolid;
    c.Brush.Style = bsSolid;
    const TSelection pick = SelectionOnAxis(startX, endX);
    if (!pick.Valid) {
        if (!pick.InBlocked) return true;
        // Nothing is drawn, but the caret follows the release as it always does.
        UpdateFocusMarks();
        return Refuse(TRuleVerdict::InBlockedTime);
    }

    TTimeList& starts = *FSelectedStart;
    TTimeList& ends = *FSelectedEnd;
    // Replacing the one stored range by the same texts changes nothing, nor does joining a
    // range into one that holds it already.
    const TRangeLists before = Lists();
    std::string storedStart = pick.Start, storedEnd = pick.End;
    TRulesApplied applied;
    {
        const TMarksOff off(*this);
        if (!append) WipeBand();
        FDragStartX = Clamp16(pick.StartX);
        FDragEndX = Clamp16(pick.EndX);
        // A block past the ruler's end reaches off the control, also when mirrored.
        const int right = std::min(pick.Right, Width());
        const RulerGeometry g = Geometry();
        FillRange(g.ScreenRect({pick.Left, g.BlockTop(), right, g.BlockBottom()}));
        if (!append) {
            starts.Clear();
            ends.Clear();
            FSelectedKind->Clear();
        }
        const int added = starts.Add(pick.Start);
        ends.Add(pick.End);
        AddKindLine(FCurrentKind);
        DrawBandTicks();
        applied = ApplyRules(added, static_cast<int>(before.Starts.size()));
        if (applied.Verdict != TRuleVerdict::Stored) SetLists(before);
        // A join, a trim, a refusal and blocks of other kinds are drawn from the lists, as the
        // paint will draw them.
        if (applied.Verdict == TRuleVerdict::Stored && applied.Placed != added) {
            storedStart = starts[applied.Placed];
            storedEnd = ends[applied.Placed];
        }
        if (applied.Verdict != TRuleVerdict::Stored || applied.Merged || applied.Trimmed > 0 ||
            KindsShown() || FRules.Blocked.any())
            RedrawBand();
    }
    if (applied.Verdict != TRuleVerdict::Stored) return Refuse(applied.Verdict);
    const bool changed = Lists() != before;
    FLastChange = {append ? TChangeAction::Append : TChangeAction::Replace,
                   {},
                   {},
                   pick.Start,
                   pick.End,
                   FCurrentKind,
                   applied.Merged,
                   applied.Merged ? storedStart : std::string(),
                   applied.Merged ? storedEnd : std::string(),
                   applied.Trimmed};
    if (!Raise(OnRangeSelected, storedStart, storedEnd, append)) return false;
    return !changed || Raise(OnRangesChanged);
}

} // namespace vcl
