#pragma once
// The rules of storing ranges: blocked time, a minimum length, a maximum number of ranges, and
// what a stored range does to the ranges it overlaps (TOverlapRule). Pure: computed on quarters
// of the clock (what a range holds) and of the ruler (where a gesture may go), so the ruler's
// gestures, the widget's calls and a week of rulers take them from the same place, and they are
// tested without a surface.
//
// What a gesture is held to, so that it never reaches blocked time: a drag that selects a new
// range stops at the blocked quarter nearest its press, an edge stops there too, a moved block
// stops against it rather than jumping over it, and a key selection stops there. What is stored
// is then checked as a whole (CheckPlaced, the overlap rule, the count), and a gesture or a call
// that breaks a rule stores nothing.

#include "Dayrule/Dayrule.h"
#include "Dayrule/ClockArcs.h"
#include "Dayrule/RangeRuns.h"

#include <bitset>
#include <cstddef>
#include <optional>
#include <vector>

namespace vcl::dayrule_detail {

// Whether two arcs share a quarter of the clock (touching is no overlap).
inline bool Overlap(TClockArc a, TClockArc b) {
    return (QuartersOf(a) & QuartersOf(b)).any();
}

// A part of a range that a cut leaves, and whether its ends are the range's own (a cut end gets
// the grid's text, an own end keeps the text it was stored with).
struct TPiece {
    TClockArc Arc;
    bool OwnStart = true;
    bool OwnEnd = true;
    friend bool operator==(const TPiece&, const TPiece&) = default;
};

// What is left of `range` once the quarters of `cut` are taken out of it, in clock order from the
// range's start: the range itself when they share no quarter, nothing when the cut covers it,
// else one or two pieces.
std::vector<TPiece> CutAway(TClockArc range, TClockArc cut);

// Why a range that is about to be stored may not be, before the overlap rule is applied: it
// lies in blocked time, or it is shorter than the minimum. Stored when neither.
TRuleVerdict CheckPlaced(const TRangeRules& rules, TClockArc placed);

// Whether storing one more range than `before` leaves more than the maximum; a change that adds
// none (an edit) passes even where the ranges were over it already.
inline bool OverTheMaximum(const TRangeRules& rules, int before, int after) {
    return rules.MaximumRanges > 0 && after > rules.MaximumRanges && after > before;
}

// The quarters of a ruler, from StartHour and as far past its end as a range end is placed, that
// lie in blocked time.
using TRulerQuarters = std::bitset<4 * 24 + kQuartersPastTheEnd>;
TRulerQuarters BlockedOnRuler(const TDayQuarters& blocked, int startHour);

// The widest run of quarters free of blocked time that holds all of `within`, as far as the
// ruler's quarters go (End is the count of them when nothing is blocked to the right); nothing
// when `within` holds a blocked quarter itself.
std::optional<TQuarterSpan> FreeAround(const TRulerQuarters& blocked, TQuarterSpan within);
// The same run with its ends on whole steps: a step that reaches into blocked time is not free.
std::optional<TQuarterSpan> FreeSteps(const TRulerQuarters& blocked, TQuarterSpan within, int step);

// A new range's quarters, selected from the step at `anchor`, held to the free run around that
// step: a selection stops at blocked time on either side. Empty when the anchor's step is
// blocked.
TQuarterSpan HoldSelection(const TRulerQuarters& blocked, TQuarterSpan selection, int anchor,
                           int step);

// Where an edit that would take a range from `was` to `now` (EditedSpanOf, which keeps it the
// minimum long) may go: a dragged edge stops at blocked time, a moved block stops against it. A
// range that lies in blocked time already is not held (what it stores is refused).
TQuarterSpan HoldEdit(const TRulerQuarters& blocked, TPressAction action, TQuarterSpan was,
                      TQuarterSpan now, int step);

// The caret's step while a key selection from the step at `anchor` is extended: held to the free
// run around the anchor's step, so the selection stops at blocked time.
int HoldCaret(const TRulerQuarters& blocked, int anchor, int caret, int step);

} // namespace vcl::dayrule_detail
