// The week's schedule properties, the day widget's on every day: the table of kinds and the kind
// new ranges take, blocked time (each day's own, or the same on every day), the rules of storing
// (minimum length, maximum number, overlap rule), and what the user is shown when the rules
// refuse a change. Each day's ruler holds its rules and applies them to the day's gestures, so
// a drag over several days is held to them on each day it covers.
#include "widget/ScheduleRules.h"
#include "widget/ScheduleTexts.h"
#include "widget/schedule/KindTable.h"
#include "widget/week/WeekPrivate.h"
#include "widget/week/WeekTexts.h"

#include <QCursor>
#include <QToolTip>

using dayrule_week::DayAt;
using dayrule_week::IndexOf;
using dayrule_week::kDays;
using namespace dayrule_widget;

// ---- the private side ----------------------------------------------------------------------

void DayruleWeekWidgetPrivate::PutKinds(const QList<DayruleKind>& kinds) {
    FKinds = kinds;
    const std::vector<vcl::TRangeKind> table = RulerKinds(kinds);
    const bool currentGoes = !dayrule_schedule::HasKind(kinds, q.currentKind());
    ForEachRuler([&](vcl::TDayrule& r) {
        r.SetKinds(table);
        if (currentGoes) r.SetCurrentKind(0);
    });
}

void DayruleWeekWidgetPrivate::SetBlocked(int day, const QList<DayruleRange>& blocked) {
    FBlocked[static_cast<std::size_t>(day)] = blocked;
    vcl::TRangeRules rules = Ruler(day).Rules();
    rules.Blocked = QuartersOf(blocked);
    Ruler(day).SetRules(rules);
}

// The beep came from the rulers; the tooltip says why where the user looks: at the pointer
// after a drag, at the caret after a key. A drag the rules refused on several days names the
// first of them.
void DayruleWeekWidgetPrivate::ReportRefusals(const std::vector<dayrule_week::Refusal>& refusals) {
    const dayrule_week::Refusal& first = refusals.front();
    QPoint at = QCursor::pos();
    if (!q.underMouse()) {
        const vcl::TRect caret = RulerOfRow(FCurrentRow).CaretRect();
        at = q.mapToGlobal(Layout().Origin(FCurrentRow) + QPoint(caret.Left, caret.Bottom));
    }
    QToolTip::showText(at, dayrule_week::RefusalText(q, first.Day, first.Result), &q);
    const QPointer<DayruleWeekWidget> alive(&q);
    for (const dayrule_week::Refusal& refusal : refusals) {
        emit q.rangeRefused(DayAt(refusal.Day), refusal.Result);
        if (!alive) return;
    }
}

// ---- the widget ----------------------------------------------------------------------------

QList<DayruleKind> DayruleWeekWidget::kinds() const {
    return d->Kinds();
}

DayruleResult DayruleWeekWidget::setKinds(const QList<DayruleKind>& kinds) {
    if (const DayruleResult table = dayrule_schedule::CheckKindTable(kinds); !table) return table;
    for (int day = 0; day < kDays; ++day)
        for (const DayruleRange& range : d->Ranges(day))
            if (!dayrule_schedule::HasKind(kinds, range.kind))
                return DayruleResult(DayruleResult::KindInUse, range.kind);
    if (kinds == d->Kinds()) return {};
    const int current = currentKind();
    d->PutKinds(kinds);
    // Names go into the ranges' accessible names.
    d->SyncAccessible();
    // A current kind the table lacks went back to 0 before either signal, so that slots of both
    // see the widget as it now is; a slot of the first may delete it.
    const QPointer<DayruleWeekWidget> alive(this);
    emit kindsChanged();
    if (alive && currentKind() != current) emit currentKindChanged(0);
    return {};
}

int DayruleWeekWidget::currentKind() const {
    return d->Ruler(0).CurrentKind();
}

void DayruleWeekWidget::setCurrentKind(int kind) {
    if (kind == currentKind() || !dayrule_schedule::HasKind(d->Kinds(), kind)) return;
    d->ForEachRuler([kind](vcl::TDayrule& r) { r.SetCurrentKind(kind); });
    emit currentKindChanged(kind);
}

QList<DayruleRange> DayruleWeekWidget::blockedRanges(Qt::DayOfWeek day) const {
    const int index = IndexOf(day);
    return index < 0 ? QList<DayruleRange>() : d->Blocked(index);
}

DayruleResult DayruleWeekWidget::setBlockedRanges(Qt::DayOfWeek day,
                                                  const QList<DayruleRange>& ranges) {
    const int index = IndexOf(day);
    if (index < 0) return DayruleResult(DayruleResult::NoSuchDay);
    QList<DayruleRange> blocked;
    if (const DayruleResult rounded = RoundBlocked(ranges, &blocked); !rounded) return rounded;
    if (const int stored = d->Ruler(index).RangeIn(QuartersOf(blocked)); stored >= 0)
        return DayruleResult(DayruleResult::BlockedTime, stored);
    if (blocked == d->Blocked(index)) return {};
    d->SetBlocked(index, blocked);
    d->Present();
    emit blockedRangesChanged();
    return {};
}

// All days or none: a day with a range in the time to block refuses it for the week.
DayruleResult DayruleWeekWidget::setBlockedRanges(const QList<DayruleRange>& ranges) {
    QList<DayruleRange> blocked;
    if (const DayruleResult rounded = RoundBlocked(ranges, &blocked); !rounded) return rounded;
    const vcl::TDayQuarters quarters = QuartersOf(blocked);
    bool changes = false;
    for (int day = 0; day < kDays; ++day) {
        if (const int stored = d->Ruler(day).RangeIn(quarters); stored >= 0)
            return DayruleResult(DayruleResult::BlockedTime, stored);
        changes = changes || blocked != d->Blocked(day);
    }
    if (!changes) return {};
    for (int day = 0; day < kDays; ++day) d->SetBlocked(day, blocked);
    d->Present();
    emit blockedRangesChanged();
    return {};
}

void DayruleWeekWidget::clearBlockedRanges() {
    (void)setBlockedRanges(QList<DayruleRange>{});
}

int DayruleWeekWidget::minimumLength() const {
    return d->Ruler(0).Rules().MinimumQuarters;
}

void DayruleWeekWidget::setMinimumLength(int quarters) {
    const int before = minimumLength();
    d->ChangeRules([quarters](vcl::TRangeRules& rules) { rules.MinimumQuarters = quarters; });
    if (minimumLength() != before) emit minimumLengthChanged(minimumLength());
}

int DayruleWeekWidget::maximumRanges() const {
    return d->Ruler(0).Rules().MaximumRanges;
}

void DayruleWeekWidget::setMaximumRanges(int count) {
    const int before = maximumRanges();
    d->ChangeRules([count](vcl::TRangeRules& rules) { rules.MaximumRanges = count; });
    if (maximumRanges() != before) emit maximumRangesChanged(maximumRanges());
}

DayruleWidget::OverlapRule DayruleWeekWidget::overlapRule() const {
    return WidgetOverlap(d->Ruler(0).Rules().Overlap);
}

// mergeRanges is the rule Merge, so it follows.
void DayruleWeekWidget::setOverlapRule(DayruleWidget::OverlapRule rule) {
    if (rule == overlapRule()) return;
    const bool merged = mergeRanges();
    d->ChangeRules([rule](vcl::TRangeRules& rules) { rules.Overlap = RulerOverlap(rule); });
    const QPointer<DayruleWeekWidget> alive(this);
    emit overlapRuleChanged(rule);
    if (alive && mergeRanges() != merged) emit mergeRangesChanged(mergeRanges());
}
