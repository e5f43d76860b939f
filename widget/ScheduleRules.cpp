// The schedule's properties of the widget: the kinds of range and the kind new ranges take,
// blocked time, the rules of storing (minimum length, maximum number, overlap rule), and what the
// user is shown when the rules refuse a gesture. The rules themselves are the ruler's
// (Dayrule/Rules.h); the widget checks its typed input and hands them on.
#include "widget/ScheduleRules.h"

#include "platform/qt/GraphicHost.h"
#include "platform/qt/QtFont.h"
#include "widget/Pointer.h"
#include "widget/RangeTexts.h"
#include "widget/ScheduleTexts.h"
#include "widget/WidgetPrivate.h"
#include "widget/schedule/KindTable.h"

#include <QCursor>
#include <QToolTip>

namespace dayrule_widget {

// Converts the widget's typed schedule values to the ruler's text lists, quarter set and rule
// record, and carries the schedule setters. A kind is a position in the table of kinds, so the
// table and the stored ranges must agree: ranges are checked against the table before they are
// stored, and setKinds refuses a table that a stored range no longer fits. The rule setters read
// the ruler's whole rule record, change one field and write it back, which keeps the other rules.
// Signals go out after the new state is in place, because a slot may read the widget or delete it.
DayruleResult ListsOf(const QList<DayruleRange>& ranges, const QList<DayruleKind>& kinds, bool ampm,
                      vcl::TRangeLists* lists, int first) {
    for (int i = 0; i < ranges.size(); ++i) {
        const int start = QuarterMinute(ranges[i].start), end = QuarterMinute(ranges[i].end);
        const auto error = CheckRange(start, end, DayruleResult::InvalidTime);
        // The caller's offset makes the index count from the ranges already stored: with three
        // stored, a bad added range is reported at 3. Lists may hold earlier ranges by then, so a
        // caller must drop them on an error.
        if (error != DayruleResult::NoError) return DayruleResult(error, first + i);
        if (!dayrule_schedule::HasKind(kinds, ranges[i].kind))
            return DayruleResult(DayruleResult::NoSuchKind, first + i);
        lists->Starts.push_back(ClockText(start, ampm));
        lists->Ends.push_back(ClockText(end, ampm));
        // The three lists grow together, so entry i of each describes the same range.
        lists->Kinds.push_back(std::to_string(ranges[i].kind));
    }
    return {};
}

// Stops at the first range refused, with the earlier ones already appended; setBlockedRanges
// therefore rounds into a local list.
DayruleResult RoundBlocked(const QList<DayruleRange>& ranges, QList<DayruleRange>* rounded) {
    for (int i = 0; i < ranges.size(); ++i) {
        DayruleRange range;
        const DayruleResult::Error error = dayrule_schedule::RoundRange(ranges[i], &range);
        if (error != DayruleResult::NoError) return DayruleResult(error, i);
        range.kind = 0;
        rounded->append(range);
    }
    return {};
}

// Expects times already on the quarter grid, since dividing by 15 drops any remainder.
vcl::TDayQuarters QuartersOf(const QList<DayruleRange>& ranges) {
    vcl::TDayQuarters quarters;
    for (const DayruleRange& range : ranges) {
        const int start = QuarterMinute(range.start) / 15;
        const int end = QuarterMinute(range.end) / 15;
        // The end is exclusive, and the test is for inequality because the end may lie before the
        // start. 23:00-01:00 gives 92 and 4, which sets 92 to 95 and then 0 to 3. Equal ends set
        // nothing. Both must lie within 0 to 95, or the loop would not meet its end.
        for (int q = start; q != end; q = (q + 1) % 96) quarters.set(static_cast<std::size_t>(q));
    }
    return quarters;
}

// Keeps the order of the table, because a range refers to its kind by position.
std::vector<vcl::TRangeKind> RulerKinds(const QList<DayruleKind>& kinds) {
    std::vector<vcl::TRangeKind> out;
    for (const DayruleKind& kind : kinds) {
        vcl::TRangeKind k{kind.name.toStdString(), {}};
        // A kind without a valid colour leaves Color as initialised, so no colour is made from an
        // invalid QColor.
        if (kind.color.isValid()) k.Color = vcl::FromQColor(kind.color);
        out.push_back(std::move(k));
    }
    return out;
}

// Allow shares the final return, so a value outside the enumerators also becomes Allow.
vcl::TOverlapRule RulerOverlap(DayruleWidget::OverlapRule rule) {
    switch (rule) {
    case DayruleWidget::OverlapRule::Allow:
        break;
    case DayruleWidget::OverlapRule::Merge:
        return vcl::TOverlapRule::Merge;
    case DayruleWidget::OverlapRule::Trim:
        return vcl::TOverlapRule::Trim;
    case DayruleWidget::OverlapRule::Forbid:
        return vcl::TOverlapRule::Forbid;
    }
    return vcl::TOverlapRule::Allow;
}

// The inverse of RulerOverlap. The two must stay in step: setOverlapRule compares its argument
// with what this reads back, and a rule mapped one way only would look changed on every call.
DayruleWidget::OverlapRule WidgetOverlap(vcl::TOverlapRule rule) {
    switch (rule) {
    case vcl::TOverlapRule::Allow:
        break;
    case vcl::TOverlapRule::Merge:
        return DayruleWidget::OverlapRule::Merge;
    case vcl::TOverlapRule::Trim:
        return DayruleWidget::OverlapRule::Trim;
    case vcl::TOverlapRule::Forbid:
        return DayruleWidget::OverlapRule::Forbid;
    }
    return DayruleWidget::OverlapRule::Allow;
}

} // namespace dayrule_widget

using namespace dayrule_widget;

// ---- the private side ----------------------------------------------------------------------

// The beep came from the ruler; the tooltip says why where the user looks: at the pointer after
// a drag, at the caret after a key.
void DayruleWidgetPrivate::Refused(vcl::TRuleVerdict why) {
    const DayruleResult result(dayrule_widget::ErrorOf(why));
    const vcl::TRect caret = FRuler->CaretRect();
    // The caret is in the ruler's coordinates, so the view's origin is added before mapping to the
    // screen. Its bottom edge keeps the tooltip from covering it.
    const QPoint at = q.underMouse()
                          ? QCursor::pos()
                          : q.mapToGlobal(FView.Origin() + QPoint(caret.Left, caret.Bottom));
    QToolTip::showText(at, result.message(), &q);
    emit q.rangeRefused(result);
}

// ---- the widget ----------------------------------------------------------------------------

QList<DayruleKind> DayruleWidget::kinds() const {
    return d->Kinds();
}

DayruleResult DayruleWidget::setKinds(const QList<DayruleKind>& kinds) {
    if (const DayruleResult table = dayrule_schedule::CheckKindTable(kinds); !table) return table;
    // The result carries the kind, not the range's index: a range stored with kind 2 refuses a
    // table lacking 2, and the number reported is 2.
    for (const DayruleRange& range : ranges())
        if (!dayrule_schedule::HasKind(kinds, range.kind))
            return DayruleResult(DayruleResult::KindInUse, range.kind);
    if (kinds == d->Kinds()) return {};
    // The widget's table serves its checks and texts, the ruler holds its own converted copy; both
    // change before any slot can run.
    d->SetKindTable(kinds);
    d->Ruler().SetKinds(RulerKinds(kinds));
    // Names go into the ranges' accessible names.
    d->SyncAccessible();
    // A current kind the table lacks goes back to 0 before either signal, so that slots of both
    // see the widget as it now is; a slot of the first may delete it.
    const bool currentGoes = !dayrule_schedule::HasKind(kinds, currentKind());
    if (currentGoes) d->Ruler().SetCurrentKind(0);
    const QPointer<DayruleWidget> alive(this);
    emit kindsChanged();
    if (alive && currentGoes) emit currentKindChanged(0);
    return {};
}

int DayruleWidget::currentKind() const {
    return d->Ruler().CurrentKind();
}

// An unknown kind is ignored without an error, and setting the present one signals nothing.
void DayruleWidget::setCurrentKind(int kind) {
    if (kind == currentKind() || !dayrule_schedule::HasKind(d->Kinds(), kind)) return;
    d->Ruler().SetCurrentKind(kind);
    emit currentKindChanged(kind);
}

QList<DayruleRange> DayruleWidget::blockedRanges() const {
    return d->Blocked();
}

DayruleResult DayruleWidget::setBlockedRanges(const QList<DayruleRange>& ranges) {
    QList<DayruleRange> blocked;
    if (const DayruleResult rounded = RoundBlocked(ranges, &blocked); !rounded) return rounded;
    const vcl::TDayQuarters quarters = QuartersOf(blocked);
    // Stored ranges win over new blocked time: the call is refused with the index of the range in
    // the way, and nothing has changed yet.
    if (const int stored = d->Ruler().RangeIn(quarters); stored >= 0)
        return DayruleResult(DayruleResult::BlockedTime, stored);
    // Compared after rounding, so input that differs only below the quarter grid is no change.
    if (blocked == d->Blocked()) return {};
    vcl::TRangeRules rules = d->Ruler().Rules();
    rules.Blocked = quarters;
    d->Ruler().SetRules(rules);
    // The list is kept beside the quarters because they cannot give it back: 09:00-10:00 with
    // 10:00-11:00 sets the same quarters as 09:00-11:00.
    d->SetBlockedList(blocked);
    d->Pointer().Refresh();
    emit blockedRangesChanged();
    return {};
}

void DayruleWidget::clearBlockedRanges() {
    (void)setBlockedRanges({});
}

int DayruleWidget::minimumLength() const {
    return d->Ruler().Rules().MinimumQuarters;
}

void DayruleWidget::setMinimumLength(int quarters) {
    const int before = minimumLength();
    vcl::TRangeRules rules = d->Ruler().Rules();
    rules.MinimumQuarters = quarters;
    d->Ruler().SetRules(rules);
    // Read back from the ruler, so the signal reports the value it holds rather than the argument.
    if (minimumLength() != before) emit minimumLengthChanged(minimumLength());
}

int DayruleWidget::maximumRanges() const {
    return d->Ruler().Rules().MaximumRanges;
}

void DayruleWidget::setMaximumRanges(int count) {
    const int before = maximumRanges();
    vcl::TRangeRules rules = d->Ruler().Rules();
    rules.MaximumRanges = count;
    d->Ruler().SetRules(rules);
    // As with the minimum length, the ruler's own value decides whether to signal and what to
    // send.
    if (maximumRanges() != before) emit maximumRangesChanged(maximumRanges());
}

DayruleWidget::OverlapRule DayruleWidget::overlapRule() const {
    return WidgetOverlap(d->Ruler().Rules().Overlap);
}

// mergeRanges is the rule Merge, so it follows.
void DayruleWidget::setOverlapRule(OverlapRule rule) {
    if (rule == overlapRule()) return;
    // Taken before the rule changes, to tell whether mergeRanges changes with it: Merge to Trim
    // sends both signals, Allow to Trim only the first.
    const bool merged = mergeRanges();
    vcl::TRangeRules rules = d->Ruler().Rules();
    rules.Overlap = RulerOverlap(rule);
    d->Ruler().SetRules(rules);
    const bool mergedNow = mergeRanges();
    const QPointer<DayruleWidget> alive(this);
    emit overlapRuleChanged(rule);
    if (alive && mergedNow != merged) emit mergeRangesChanged(mergedNow);
}
