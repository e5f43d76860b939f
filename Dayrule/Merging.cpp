// Merging on request: a range the user stores joins the ranges it overlaps or touches into one,
// so that what the band draws as one block is one range.
//
// Which ranges join goes by the blocks the ruler draws (RangeQuarters), as the user sees them.
// What the joined range holds goes by the texts: all the clock time of the ranges that join,
// the hours the ruler does not show included (a range past midnight on a ruler that ends before
// it, one that began before the ruler's start). The joined range takes the place of the first
// of its ranges in the lists (the others' lines go from both lists) and keeps, as they were
// stored, the texts that gave it its outer ends. A join that no single range can say (the whole
// day), or whose range the ruler would not show over the blocks that joined (the whole of a
// ruler from 21:00 to midnight, whose midnight reads as its start), is not made: nothing
// vanishes.
#include "Dayrule/Merging.h"

#include "Dayrule/Dayrule.h"
#include "Dayrule/Editing.h"

#include <string>
#include <vector>

namespace vcl {

using namespace dayrule_detail;

// The switch is the overlap rule Merge; off, the rule is Allow again.
void TDayrule::SetMergeRanges(bool value) {
    if (value == MergeRanges()) return;
    FRules.Overlap = value ? TOverlapRule::Merge : TOverlapRule::Allow;
    Invalidate();
}

// Returns the joined range's index, or -1 when range `index` joined nothing.
int TDayrule::MergeAround(int index) {
    const int n = RangeCount();
    if (index < 0 || index >= n) return -1;
    // Only ranges of the same kind join: the others take no part, as empty ranges take none.
    const int kind = RangeKind(index);
    std::vector<TQuarterSpan> spans(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i)
        if (RangeKind(i) == kind) spans[static_cast<std::size_t>(i)] = RangeQuarters(i);
    const TJoin join = JoinAround(spans, static_cast<std::size_t>(index));
    if (join.Count < 2) return -1;

    TTimeList& starts = *FSelectedStart;
    TTimeList& ends = *FSelectedEnd;
    // Each range as its texts say; one whose texts say no time as the ruler shows it.
    std::vector<TClockArc> arcs(static_cast<std::size_t>(n));
    TClockQuarters held;
    for (int i = 0; i < n; ++i) {
        const auto at = static_cast<std::size_t>(i);
        if (!join.Member[at]) continue;
        const TQuarterSpan s = spans[at];
        arcs[at] = ClockArcOf(starts[i], ends[i])
                       .value_or(TClockArc{ClockQuarterOf(FStartHour, s.Start),
                                           std::min(s.End - s.Start, kDayQuarters)});
        held |= arcs[at].Length >= kDayQuarters ? TClockQuarters().set() : QuartersOf(arcs[at]);
    }
    const std::optional<TClockArc> joined = OneStretch(held);
    if (!joined) return -1;
    int first = -1;
    std::string start, end;
    bool haveStart = false, haveEnd = false;
    for (int i = 0; i < n; ++i) {
        const auto at = static_cast<std::size_t>(i);
        if (!join.Member[at]) continue;
        if (first < 0) first = i;
        if (!haveStart && arcs[at].Start == joined->Start && ReadsAsTime(starts[i])) {
            start = starts[i];
            haveStart = true;
        }
        if (!haveEnd && arcs[at].End() == joined->End() && ReadsAsTime(ends[i])) {
            end = ends[i];
            haveEnd = true;
        }
    }
    if (!haveStart) start = ClockQuarterText(*this, joined->Start);
    if (!haveEnd) end = ClockQuarterText(*this, joined->End());
    // Ranges whose joined range the ruler would not show over them stay as they are.
    if (!ShowsOver(SpanOfTexts(start, end), join.Hull, Geometry().QuarterCount())) return -1;
    for (int i = n - 1; i > first; --i) {
        if (!join.Member[static_cast<std::size_t>(i)]) continue;
        starts.Delete(i);
        ends.Delete(i);
        DeleteKindLine(i);
    }
    starts.Put(first, start);
    ends.Put(first, end);
    return first;
}

} // namespace vcl
