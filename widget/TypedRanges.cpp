// The widget's typed ranges over the ruler's two lists of clock texts.
#include "widget/Pointer.h"
#include "widget/RangeTexts.h"
#include "widget/ScheduleRules.h"
#include "widget/ScheduleTexts.h"
#include "widget/WidgetPrivate.h"
#include "widget/schedule/KindTable.h"

#include <QtGlobal>

using namespace dayrule_widget;

namespace {

// Reads and writes the ruler's clock texts as typed ranges. Reads rebuild the ranges from the
// texts on each call, so the ruler's lists stay the one source. Calls that set or add ranges check
// their input into separate lists and go through StoreRanges, where the ruler's rules may refuse
// them; removing and clearing go through StoreLists, which asks no rules. Both take the old lists
// first, change the ruler, push the undo step if calls are undoable, and report last, since slots
// run from there may delete the widget.
QStringList ToQStrings(const vcl::TStringList& list) {
    QStringList out;
    out.reserve(list.Count());
    for (const std::string& line : list.Lines()) out.append(QString::fromStdString(line));
    return out;
}

} // namespace

// ---- the private side ----------------------------------------------------------------------

QList<DayruleRange> DayruleWidgetPrivate::Ranges() const {
    const vcl::TTimeList& starts = *FRuler->SelectedStart();
    const vcl::TTimeList& ends = *FRuler->SelectedEnd();
    // A start without an end names no range, so the shorter list sets the count.
    const int n = std::min(starts.Count(), ends.Count());
    QList<DayruleRange> out;
    out.reserve(n);
    for (int i = 0; i < n; ++i) {
        DayruleRange range = RangeOfTexts(starts[i], ends[i]);
        range.kind = FRuler->RangeKind(i);
        out.append(range);
    }
    return out;
}

void DayruleWidgetPrivate::StoreLists(const vcl::TRangeLists& lists, const QString& undoText) {
    const vcl::TRangeLists before = FRuler->Lists();
    // Clearing an empty ruler, for one, ends here, with no undo step and no signal.
    if (lists == before) return;
    FRuler->SetLists(lists);
    // Pushing onto the undo stack makes the stack signal, and a slot may delete the widget; the
    // report would then touch a dead object.
    const QPointer<DayruleWidget> alive(&q);
    if (FUndoableCalls) PushUndo(before, undoText);
    if (alive) ReportRanges();
}

DayruleResult DayruleWidgetPrivate::StoreRanges(const vcl::TRangeLists& ranges, bool append,
                                                const QString& undoText) {
    const vcl::TRangeLists before = FRuler->Lists();
    const vcl::TStoreResult stored = FRuler->StoreRanges(ranges, append);
    // The ruler's index counts within the ranges passed in. When appending, the number stored
    // before is added, so with three stored a refused first one is reported at 3, as ListsOf does.
    if (stored.Verdict != vcl::TRuleVerdict::Stored)
        return DayruleResult(ErrorOf(stored.Verdict),
                             stored.Index + (append ? static_cast<int>(before.Starts.size()) : 0));
    const QPointer<DayruleWidget> alive(&q);
    // Tested against the lists as they now stand, because a successful store may leave them as
    // they were.
    if (FUndoableCalls && FRuler->Lists() != before) PushUndo(before, undoText);
    if (alive) ReportRanges();
    return {};
}

void DayruleWidgetPrivate::ReportRanges() {
    // Updated even when no signal follows: RecordUserChange takes these lists as the state before
    // the user's next change, so outdated texts here would make undo restore the wrong ones.
    FKnownLists = FRuler->Lists();
    // The accessible value follows the texts, also where the ranges they name stay the same.
    SyncAccessible();
    QList<DayruleRange> now = Ranges();
    if (now == FKnownRanges) return;
    if (FPointer) FPointer->Refresh();
    // Set before the signal, so that a slot which changes the ranges again is compared with these
    // and not with older ones.
    FKnownRanges = std::move(now);
    emit q.rangesChanged();
}

// ---- the widget ----------------------------------------------------------------------------

QList<DayruleRange> DayruleWidget::ranges() const {
    return d->Ranges();
}
int DayruleWidget::rangeCount() const {
    return d->Ruler().SelectedStart()->Count();
}
QStringList DayruleWidget::startTexts() const {
    return ToQStrings(*d->Ruler().SelectedStart());
}
QStringList DayruleWidget::endTexts() const {
    return ToQStrings(*d->Ruler().SelectedEnd());
}

DayruleResult DayruleWidget::setRanges(const QList<DayruleRange>& ranges) {
    vcl::TRangeLists lists;
    // Bad times and unknown kinds are refused here, before the ruler is asked, so its lists stay
    // untouched.
    if (const DayruleResult r = ListsOf(ranges, d->Kinds(), ampmFormat(), &lists); !r) return r;
    //: An undo step: the application replaced all ranges.
    return d->StoreRanges(lists, false, tr("Set ranges"));
}

// For callers that take no result: a refusal leaves the stored ranges alone and goes to the log.
void DayruleWidget::replaceRanges(const QList<DayruleRange>& ranges) {
    if (const DayruleResult result = setRanges(ranges); !result)
        qWarning("DayruleWidget: the ranges were not set: %s", qUtf8Printable(result.message()));
}

DayruleResult DayruleWidget::addRange(const DayruleRange& range) {
    vcl::TRangeLists lists;
    // The present count is the position the new range would take, so an error names that index.
    if (const DayruleResult r = ListsOf({range}, d->Kinds(), ampmFormat(), &lists, rangeCount());
        !r)
        return r;
    return d->StoreRanges(lists, true, tr("Add %1").arg(RangeText(range, d->Kinds())));
}

DayruleResult DayruleWidget::removeRange(int index) {
    if (index < 0 || index >= rangeCount()) return DayruleResult(DayruleResult::NoSuchRange, index);
    vcl::TRangeLists lists = d->Ruler().Lists();
    // Worded while the range is still stored; after StoreLists the index would name the next range
    // or none.
    const QString text = tr("Remove %1").arg(RangeText(ranges().at(index), d->Kinds()));
    lists.Starts.erase(lists.Starts.begin() + index);
    lists.Ends.erase(lists.Ends.begin() + index);
    // The kinds may be fewer than the ranges, as setRangeTexts fills none, and erasing past their
    // end would be undefined.
    if (index < static_cast<int>(lists.Kinds.size()))
        lists.Kinds.erase(lists.Kinds.begin() + index);
    d->StoreLists(lists, text);
    return {};
}

void DayruleWidget::clearRanges() {
    //: An undo step: the application removed all ranges.
    d->StoreLists({}, tr("Clear ranges"));
}

DayruleResult DayruleWidget::setRangeTexts(const QStringList& starts, const QStringList& ends) {
    if (starts.size() != ends.size()) return DayruleResult(DayruleResult::UnequalLists);
    vcl::TRangeLists lists;
    for (int i = 0; i < starts.size(); ++i) {
        // The texts are passed on as written, not put into the ruler's clock form as ListsOf does,
        // and no kinds go with them.
        lists.Starts.push_back(starts[i].toStdString());
        lists.Ends.push_back(ends[i].toStdString());
        const auto error =
            CheckRange(QuarterMinute(lists.Starts.back()), QuarterMinute(lists.Ends.back()),
                       DayruleResult::UnreadableText);
        // The first bad pair ends the call at its own index, with nothing stored.
        if (error != DayruleResult::NoError) return DayruleResult(error, i);
    }
    //: An undo step: the application replaced all ranges.
    return d->StoreRanges(lists, false, tr("Set ranges"));
}
