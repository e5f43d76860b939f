// The stored ranges as the screen shows them: their quarters, their blocks and what lies under
// a column or a step. Read from the lists every time, as the paint reads them, and quietly: a
// time after 23:45 reads as quarter 0 without the paint's beep, since these run on every
// pointer move.
#include "Dayrule/Dayrule.h"
#include "Dayrule/Marks.h"
#include "Dayrule/RangeRuns.h"

#include <algorithm>

namespace vcl {

int TDayrule::RangeCount() const {
    const int n = FSelectedStart->Count();
    return n == FSelectedEnd->Count() ? n : 0;
}

TQuarterSpan TDayrule::RangeQuarters(int index) const {
    if (index < 0 || index >= RangeCount()) return {};
    return SpanOfTexts((*FSelectedStart)[index], (*FSelectedEnd)[index]);
}

TQuarterSpan TDayrule::SpanOfTexts(std::string_view start, std::string_view end) const {
    bool late = false;
    // Placed as the band places them (RangeRuns.h): past midnight on the next day; nothing for
    // a range that starts right of the ruler's end.
    auto placed = [&](std::string_view text) {
        return dayrule_detail::PlacedQuarter(QuarterOfText(text, late), text, FStartHour,
                                             FTimeSlots);
    };
    TQuarterSpan span{placed(start), placed(end)};
    const int last = Geometry().QuarterCount();
    if (span.Start > span.End) span.End = last;
    if (span.Start > last) return {};
    return span;
}

TRect TDayrule::RangeRect(int index) const {
    const RulerGeometry g = Geometry();
    const TRect r = AxisRangeRect(index);
    if (r.Left >= r.Right) return r;
    const TRect shown = g.ScreenRect(r);
    return {std::max(shown.Left, 0), shown.Top, std::min(shown.Right, g.Width()), shown.Bottom};
}

TRect TDayrule::AxisRangeRect(int index) const {
    const RulerGeometry g = Geometry();
    if (!g.HasGrid() || index < 0 || index >= RangeCount()) return {};
    const TQuarterSpan span = RangeQuarters(index);
    const int left = std::clamp(g.QuarterX(span.Start), 0, g.Width());
    const int right = std::clamp(g.QuarterX(span.End), 0, g.Width());
    const int top = std::clamp(g.BlockTop(), 0, g.Height());
    const int bottom = std::clamp(g.BlockBottom(), 0, g.Height());
    if (left >= right || top >= bottom) return {};
    return {left, top, right, bottom};
}

int TDayrule::RangeAt(int x) const {
    const int axis = Geometry().AxisColumn(x);
    for (int i = RangeCount() - 1; i >= 0; --i) {
        const TRect r = AxisRangeRect(i);
        if (r.Left <= axis && axis < r.Right) return i;
    }
    return -1;
}

TPressHit TDayrule::PressAt(int x, int y, TMouseButton button) const {
    return PressOnAxis(Geometry().AxisColumn(x), y, button);
}

// The last added range that shares a quarter with [from, to). A range that shows no quarter
// (its texts read as one quarter) shares none, even where that quarter lies inside the step.
int TDayrule::RangeOver(int from, int to) const {
    if (!Geometry().HasGrid()) return -1;
    for (int i = RangeCount() - 1; i >= 0; --i) {
        const TQuarterSpan span = RangeQuarters(i);
        if (span.Start < span.End && span.Start < to && from < span.End) return i;
    }
    return -1;
}

// The same columns on the axis as on the control: 2 to Width - 2 either way.
bool TDayrule::PressStartsDrag(int x, int y) const {
    const RulerGeometry g = Geometry();
    return y > g.BandHeight() && 1 < x && x < g.Width() - 1;
}

bool TDayrule::InBandRows(int y) const {
    const RulerGeometry g = Geometry();
    return g.Height() - g.BandHeight() <= y && y < g.DragBottom();
}

bool TDayrule::InSelectionBand(int x, int y) const {
    const RulerGeometry g = Geometry();
    const int axis = g.AxisColumn(x);
    return InBandRows(y) && 2 <= axis && axis < g.Width() - 2;
}

bool TDayrule::DeleteRange(int index) {
    if (index < 0 || index >= RangeCount()) return true;
    {
        const TMarksOff off(*this);
        FLastChange = {
            TChangeAction::Remove, (*FSelectedStart)[index], (*FSelectedEnd)[index], {}, {},
            RangeKind(index)};
        FSelectedStart->Delete(index);
        FSelectedEnd->Delete(index);
        DeleteKindLine(index);
        RedrawBand();
    }
    return Raise(OnRangesChanged);
}

} // namespace vcl
