/*
 * Works out on sets of quarters what a cut, blocked time and a minimum length leave of a range.
 * Cutting and checking count quarters of the clock, wrapping at midnight; the holds count quarters
 * of the ruler, so blocked time goes through BlockedOnRuler before it reaches them. Each hold
 * finds the free run around the place a gesture began, trims it to whole steps and clamps the
 * gesture into it.
 */
#include "Dayrule/Rules.h"

#include "Dayrule/Snap.h"

#include <algorithm>

namespace vcl::dayrule_detail {

std::vector<TPiece> CutAway(TClockArc range, TClockArc cut) {
    const TDayQuarters gone = QuartersOf(cut);
    std::vector<TPiece> pieces;
    // Walk the range from its start; every run of quarters the cut leaves is a piece.
    for (int i = 0; i < range.Length;) {
        if (gone[static_cast<std::size_t>((range.Start + i) % kDayQuarters)]) {
            ++i;
            continue;
        }
        int j = i;
        while (j < range.Length &&
               !gone[static_cast<std::size_t>((range.Start + j) % kDayQuarters)])
            ++j;
        // A range of 16 quarters from 32, cut by 36 to 40, leaves 4 quarters from 32 with its own
        // start and 8 from 40 with its own end.
        pieces.push_back({{(range.Start + i) % kDayQuarters, j - i}, i == 0, j == range.Length});
        i = j;
    }
    return pieces;
}

TRuleVerdict CheckPlaced(const TRangeRules& rules, TClockArc placed) {
    if ((QuartersOf(placed) & rules.Blocked).any()) return TRuleVerdict::InBlockedTime;
    // A whole day reads as no time at all (its texts are the same); the minimum is not asked of
    // what the ruler stores for one without a minimum.
    if (rules.MinimumQuarters > 1 && placed.Length < rules.MinimumQuarters)
        return TRuleVerdict::TooShort;
    return TRuleVerdict::Stored;
}

TRulerQuarters BlockedOnRuler(const TDayQuarters& blocked, int startHour) {
    TRulerQuarters on;
    if (blocked.none()) return on;
    for (std::size_t q = 0; q < on.size(); ++q)
        on.set(q,
               blocked[static_cast<std::size_t>(ClockQuarterOf(startHour, static_cast<int>(q)))]);
    return on;
}

std::optional<TQuarterSpan> FreeAround(const TRulerQuarters& blocked, TQuarterSpan within) {
    const int count = static_cast<int>(blocked.size());
    auto isBlocked = [&](int q) { return blocked[static_cast<std::size_t>(q)]; };
    // The lower bound of the second clamp is from, so a span off the ruler turns empty rather than
    // reversed.
    const int from = std::clamp(within.Start, 0, count), to = std::clamp(within.End, from, count);
    for (int q = from; q < to; ++q)
        if (isBlocked(q)) return std::nullopt;
    TQuarterSpan free{from, to};
    while (free.Start > 0 && !isBlocked(free.Start - 1)) --free.Start;
    while (free.End < count && !isBlocked(free.End)) ++free.End;
    return free;
}

// No span of the ruler reaches beyond its quarters (RangeQuarters, a selection, an edit), so
// the run's ends there hold nothing back.
std::optional<TQuarterSpan> FreeSteps(const TRulerQuarters& blocked, TQuarterSpan within,
                                      int step) {
    const std::optional<TQuarterSpan> free = FreeAround(blocked, within);
    if (!free) return std::nullopt;
    // Rounds inward: with a step of 2, a free run of 3 to 9 gives 4 to 8.
    return TQuarterSpan{CeilToStep(free->Start, step), FloorToStep(free->End, step)};
}

TQuarterSpan HoldSelection(const TRulerQuarters& blocked, TQuarterSpan selection, int anchor,
                           int step) {
    if (blocked.none()) return selection;
    const std::optional<TQuarterSpan> free = FreeSteps(blocked, {anchor, anchor + step}, step);
    // An empty span tells SelectionOnAxis that the press itself lies in blocked time.
    if (!free) return {};
    return {std::max(selection.Start, free->Start), std::min(selection.End, free->End)};
}

TQuarterSpan HoldEdit(const TRulerQuarters& blocked, TPressAction action, TQuarterSpan was,
                      TQuarterSpan now, int step) {
    TQuarterSpan held = now;
    const std::optional<TQuarterSpan> free = FreeSteps(blocked, was, step);
    if (now == was || !free || blocked.none()) return held;
    switch (action) {
    case TPressAction::ResizeLeft:
        // A range stored off the step grid may start before the rounded run does; taking the
        // smaller start keeps a drag from pushing that edge inward.
        held.Start = std::max(held.Start, std::min(free->Start, was.Start));
        break;
    case TPressAction::ResizeRight:
        held.End = std::min(held.End, std::max(free->End, was.End));
        break;
    case TPressAction::Move: {
        const int length = was.End - was.Start;
        // The max keeps lo <= hi, which std::clamp requires. A block at 8 to 12 in a free run of 0
        // to 18, moved to 16, stops at 14 to 18.
        const int lo = std::min(free->Start, was.Start), hi = std::max(free->End - length, lo);
        held.Start = std::clamp(held.Start, lo, hi);
        held.End = held.Start + length;
        break;
    }
    default:
        break;
    }
    return held;
}

int HoldCaret(const TRulerQuarters& blocked, int anchor, int caret, int step) {
    if (blocked.none()) return caret;
    const std::optional<TQuarterSpan> free = FreeSteps(blocked, {anchor, anchor + step}, step);
    if (!free) return caret;
    // The caret names the first quarter of its step, so the last place for it is one step before
    // the run's end: 10 in a run of 4 to 12 with a step of 2.
    return std::clamp(caret, free->Start, free->End - step);
}

} // namespace vcl::dayrule_detail
