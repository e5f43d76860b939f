// Storing under the rules: what every gesture that stores a range, and every call of a host, goes
// through once the lists hold the change. The decisions are the pure rules of Rules.h; here they
// are applied to the three lists: a range in blocked time, a short one, one too many or (with
// Forbid) an overlapping one is refused and the lists are put back; Merge joins (Merging.cpp);
// Trim cuts the others.
//
// Every rule goes by clock time, as the texts say it, the hours a ruler does not show included:
// a trim cuts the hidden part of a range the new one covers, and Forbid refuses a range that
// overlaps a hidden one. Only which ranges a merge joins goes by the blocks shown (Merging.cpp).
#include "Dayrule/Dayrule.h"
#include "Dayrule/Merging.h"
#include "Dayrule/Rules.h"
#include "Dayrule/Snap.h"
#include "platform/components/Beep.h"
#include "platform/text/DateTime.h"

#include <algorithm>
#include <cmath>

namespace vcl {

using namespace dayrule_detail;

namespace {

void SetLines(TStringList& list, const std::vector<std::string>& lines) {
    if (list.Lines() == lines) return;
    list.Clear();
    for (const std::string& line : lines) list.Add(line);
}

// Range i as clock time: as its texts say it, or, where they say none, the block the ruler shows
// for it (the ruler reads such a text as its start).
TClockArc ArcOfRange(const TDayrule& r, int i) {
    if (auto arc = ClockArcOf((*r.SelectedStart())[i], (*r.SelectedEnd())[i])) return *arc;
    const TQuarterSpan s = r.RangeQuarters(i);
    return {ClockQuarterOf(r.StartHour(), s.Start), s.End - s.Start};
}

} // namespace

void TDayrule::SetRules(const TRangeRules& rules) {
    if (rules == FRules) return;
    const bool repaint = rules.Blocked != FRules.Blocked;
    FRules = rules;
    FRules.MinimumQuarters = std::clamp(FRules.MinimumQuarters, 1, kDayQuarters - 1);
    FRules.MaximumRanges = std::max(FRules.MaximumRanges, 0);
    if (repaint) Invalidate();
}

bool TDayrule::QuarterBlocked(int quarter) const {
    return FRules.Blocked[static_cast<std::size_t>(ClockQuarterOf(FStartHour, quarter))];
}

TQuarterSpan TDayrule::BlockedAt(int x) const {
    return BlockedOnAxis(Geometry().AxisColumn(x));
}

TQuarterSpan TDayrule::BlockedOnAxis(int x) const {
    const RulerGeometry g = Geometry();
    if (!g.HasGrid() || FRules.Blocked.none() || x < 2 || x >= g.QuarterX(g.QuarterCount()))
        return {};
    const int q = g.QuarterAt(x);
    if (!QuarterBlocked(q)) return {};
    TQuarterSpan run{q, q};
    while (run.Start > 0 && QuarterBlocked(run.Start - 1)) --run.Start;
    while (run.End < g.QuarterCount() && QuarterBlocked(run.End)) ++run.End;
    return run;
}

// A drag's pointer, held to the free run around the step its press took.
// The press's step is what a click there selects; from one in blocked time, or on a ruler without
// a grid, nothing is stored, and the band may go where the pointer goes.
int TDayrule::HeldDragX(int x) const {
    if (FRules.Blocked.none()) return x;
    const TSelection press = SelectionOnAxis(FDragStartX, FDragStartX);
    if (!press.Valid) return x;
    const RulerGeometry g = Geometry();
    const int anchor = g.QuarterAt(press.Left), step = GridStepQuarters(FHalfHourIncrements);
    const std::optional<TQuarterSpan> free =
        FreeSteps(BlockedOnRuler(FRules.Blocked, FStartHour), {anchor, anchor + step}, step);
    return free ? std::clamp(x, g.QuarterX(free->Start), g.QuarterX(free->End)) : x;
}

int TDayrule::RangeIn(const TDayQuarters& quarters) const {
    for (int i = 0; i < RangeCount(); ++i)
        if ((QuartersOf(ArcOfRange(*this, i)) & quarters).any()) return i;
    return -1;
}

TRangeLists TDayrule::Lists() const {
    return {FSelectedStart->Lines(), FSelectedEnd->Lines(), FSelectedKind->Lines()};
}

void TDayrule::SetLists(const TRangeLists& lists) {
    if (lists == Lists()) return;
    SetLines(*FSelectedStart, lists.Starts);
    SetLines(*FSelectedEnd, lists.Ends);
    SetLines(*FSelectedKind, lists.Kinds);
    Invalidate();
}

void TDayrule::CancelGesture() {
    if (FDragging) CancelDrag();
    CancelKeySelection();
}

bool TDayrule::Refuse(TRuleVerdict why) {
    MessageBeep(0);
    return Raise(OnRangeRefused, why);
}

TDayrule::TRulesApplied TDayrule::ApplyRules(int placed, int before) {
    TRulesApplied out{TRuleVerdict::Stored, placed};
    // Lists of unequal length show no ranges (RangeCount is 0), so there is nothing to hold the
    // new texts against: they are kept as the ruler has always kept them, one line on each list.
    if (FSelectedStart->Count() != FSelectedEnd->Count()) return out;
    const TRangeRules& rules = FRules;
    if (const TRuleVerdict v = CheckPlaced(rules, ArcOfRange(*this, placed));
        v != TRuleVerdict::Stored)
        return {v};
    switch (rules.Overlap) {
    case TOverlapRule::Allow:
        break;
    case TOverlapRule::Merge:
        if (const int joined = MergeAround(placed); joined >= 0) {
            out.Placed = joined;
            out.Merged = true;
        }
        break;
    case TOverlapRule::Trim: {
        const std::optional<int> cut = TrimAround(placed, &out.Placed);
        if (!cut) return {TRuleVerdict::TooShort};
        out.Trimmed = *cut;
        break;
    }
    case TOverlapRule::Forbid: {
        const TClockArc arc = ArcOfRange(*this, placed);
        for (int i = 0; i < RangeCount(); ++i)
            if (i != placed && Overlap(arc, ArcOfRange(*this, i))) return {TRuleVerdict::Overlaps};
        break;
    }
    }
    if (OverTheMaximum(rules, before, RangeCount())) return {TRuleVerdict::TooMany};
    return out;
}

// Takes what range `placed` covers out of every other range the texts of which say clock time;
// a range it covers whole goes, one it cuts in two becomes two, the second after the first. The
// cut ends take the grid's texts, the others keep theirs. Returns how many ranges it cut, or
// nothing when a piece would be shorter than the minimum (nothing is changed then).
std::optional<int> TDayrule::TrimAround(int placed, int* placedAfter) {
    const int n = RangeCount();
    const TClockArc cut = ArcOfRange(*this, placed);
    TRangeLists now;
    int cutCount = 0;
    for (int i = 0; i < n; ++i) {
        const std::string& start = (*FSelectedStart)[i];
        const std::string& end = (*FSelectedEnd)[i];
        const std::string kind = std::to_string(RangeKind(i));
        const std::optional<TClockArc> arc = ClockArcOf(start, end);
        if (i == placed || !arc || !Overlap(*arc, cut)) {
            if (i == placed) *placedAfter = static_cast<int>(now.Starts.size());
            now.Starts.push_back(start);
            now.Ends.push_back(end);
            now.Kinds.push_back(kind);
            continue;
        }
        ++cutCount;
        for (const TPiece& piece : CutAway(*arc, cut)) {
            if (piece.Arc.Length < FRules.MinimumQuarters) return std::nullopt;
            now.Starts.push_back(piece.OwnStart ? start : ClockQuarterText(*this, piece.Arc.Start));
            now.Ends.push_back(piece.OwnEnd ? end : ClockQuarterText(*this, piece.Arc.End()));
            now.Kinds.push_back(kind);
        }
    }
    if (cutCount == 0) return 0;
    SetLines(*FSelectedStart, now.Starts);
    SetLines(*FSelectedEnd, now.Ends);
    SetLines(*FSelectedKind, now.Kinds);
    TidyKinds();
    return cutCount;
}

TStoreResult TDayrule::StoreRanges(const TRangeLists& ranges, bool append) {
    const TRangeLists before = Lists();
    if (!append) {
        FSelectedStart->Clear();
        FSelectedEnd->Clear();
        FSelectedKind->Clear();
    }
    const std::size_t n = std::min(ranges.Starts.size(), ranges.Ends.size());
    for (std::size_t i = 0; i < n; ++i) {
        const int count = RangeCount();
        FSelectedStart->Add(ranges.Starts[i]);
        FSelectedEnd->Add(ranges.Ends[i]);
        AddKindLine(i < ranges.Kinds.size() ? KindOfLine(ranges.Kinds[i]) : 0);
        if (const TRulesApplied applied = ApplyRules(count, count);
            applied.Verdict != TRuleVerdict::Stored) {
            SetLists(before);
            return {applied.Verdict, static_cast<int>(i)};
        }
    }
    TidyKinds();
    if (Lists() != before) Invalidate();
    return {};
}

} // namespace vcl
