// The schedule's properties of the widget: the kinds of range and the kind new ranges take,
// blocked time, the rules of storing (minimum length, maximum number, overlap rule), and what the
// user is shown when the rules refuse a gesture. The rules themselves are the ruler's
// (Dayrule/Rules.h); the widget checks its typed input and hands them on.
#include "platform/qt/GraphicHost.h"
#include "platform/qt/QtFont.h"
#include "widget/Pointer.h"
#include "widget/RangeTexts.h"
#include "widget/ScheduleTexts.h"
#include "widget/WidgetPrivate.h"
#include "widget/schedule/KindTable.h"

#include <QCursor>
#include <QToolTip>

namespace {

// The quarters of the clock a blocked range covers; an end before the start runs past midnight.
vcl::TDayQuarters QuartersOf(const QList<DayruleRange>& ranges) {
    vcl::TDayQuarters quarters;
    for (const DayruleRange& range : ranges) {
        const int start = dayrule_widget::QuarterMinute(range.start) / 15;
        const int end = dayrule_widget::QuarterMinute(range.end) / 15;
        for (int q = start; q != end; q = (q + 1) % 96) quarters.set(static_cast<std::size_t>(q));
    }
    return quarters;
}

std::vector<vcl::TRangeKind> RulerKinds(const QList<DayruleKind>& kinds) {
    std::vector<vcl::TRangeKind> out;
    for (const DayruleKind& kind : kinds) {
        vcl::TRangeKind k{kind.name.toStdString(), {}};
        if (kind.color.isValid()) k.Color = vcl::FromQColor(kind.color);
        out.push_back(std::move(k));
    }
    return out;
}

} // namespace

// ---- the private side ----------------------------------------------------------------------

// The beep came from the ruler; the tooltip says why where the user looks: at the pointer after
// a drag, at the caret after a key.
void DayruleWidgetPrivate::Refused(vcl::TRuleVerdict why) {
    const DayruleResult result(dayrule_widget::ErrorOf(why));
    const vcl::TRect caret = FRuler->CaretRect();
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
    for (const DayruleRange& range : ranges())
        if (!dayrule_schedule::HasKind(kinds, range.kind))
            return DayruleResult(DayruleResult::KindInUse, range.kind);
    if (kinds == d->Kinds()) return {};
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
    for (int i = 0; i < ranges.size(); ++i) {
        DayruleRange rounded;
        const DayruleResult::Error error = dayrule_schedule::RoundRange(ranges[i], &rounded);
        if (error != DayruleResult::NoError) return DayruleResult(error, i);
        rounded.kind = 0;
        blocked.append(rounded);
    }
    const vcl::TDayQuarters quarters = QuartersOf(blocked);
    if (const int stored = d->Ruler().RangeIn(quarters); stored >= 0)
        return DayruleResult(DayruleResult::BlockedTime, stored);
    if (blocked == d->Blocked()) return {};
    vcl::TRangeRules rules = d->Ruler().Rules();
    rules.Blocked = quarters;
    d->Ruler().SetRules(rules);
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
    if (maximumRanges() != before) emit maximumRangesChanged(maximumRanges());
}

DayruleWidget::OverlapRule DayruleWidget::overlapRule() const {
    switch (d->Ruler().Rules().Overlap) {
    case vcl::TOverlapRule::Allow:
        break;
    case vcl::TOverlapRule::Merge:
        return OverlapRule::Merge;
    case vcl::TOverlapRule::Trim:
        return OverlapRule::Trim;
    case vcl::TOverlapRule::Forbid:
        return OverlapRule::Forbid;
    }
    return OverlapRule::Allow;
}

// mergeRanges is the rule Merge, so it follows.
void DayruleWidget::setOverlapRule(OverlapRule rule) {
    if (rule == overlapRule()) return;
    const bool merged = mergeRanges();
    vcl::TRangeRules rules = d->Ruler().Rules();
    switch (rule) {
    case OverlapRule::Allow:
        rules.Overlap = vcl::TOverlapRule::Allow;
        break;
    case OverlapRule::Merge:
        rules.Overlap = vcl::TOverlapRule::Merge;
        break;
    case OverlapRule::Trim:
        rules.Overlap = vcl::TOverlapRule::Trim;
        break;
    case OverlapRule::Forbid:
        rules.Overlap = vcl::TOverlapRule::Forbid;
        break;
    }
    d->Ruler().SetRules(rules);
    const bool mergedNow = mergeRanges();
    const QPointer<DayruleWidget> alive(this);
    emit overlapRuleChanged(rule);
    if (alive && mergedNow != merged) emit mergeRangesChanged(mergedNow);
}
