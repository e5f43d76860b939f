// The week's ranges: each day's in its ruler's lists, read as typed ranges and the schedule, and
// every change of them, by the user or by a call, through the one path that pushes its undo
// command and raises its signals (WeekPrivate.h).
#include "widget/RangeTexts.h"
#include "widget/ScheduleRules.h"
#include "widget/ScheduleTexts.h"
#include "widget/week/WeekPrivate.h"
#include "widget/week/WeekTexts.h"

#include <QUndoCommand>
#include <QtGlobal>

using dayrule_week::DayAt;
using dayrule_week::DayChange;
using dayrule_week::DayLists;
using dayrule_week::IndexOf;
using dayrule_week::kDays;
using dayrule_week::Snapshot;
using namespace dayrule_widget;

namespace {

// One change of the week: the lists of every day it changed, before and after.
class WeekCommand : public QUndoCommand {
public:
    // The command owns copies of the lists and holds the widget weakly, so it may wait on a stack
    // that outlives the widget.
    WeekCommand(DayruleWeekWidget& widget, std::vector<DayChange> changes,
                std::optional<dayrule_week::KindsChange> kinds, const QString& text)
        : QUndoCommand(text), FWidget(&widget), FChanges(std::move(changes)),
          FKinds(std::move(kinds)) {}

    void undo() override { Put(false); }
    // The change is made when the command is pushed; a later redo makes it again.
    void redo() override {
        // QUndoStack::push calls redo() at once, when the rulers already hold the change, so the
        // first call only sets the flag. Putting the lists back there would run Restore in the
        // middle of the Finish that pushed the command.
        if (FMade) Put(true);
        FMade = true;
    }

private:
    // A widget gone since leaves nothing to put back.
    void Put(bool after) {
        // Restore ends in Finish with undoable false, so undoing or redoing raises the signals
        // without pushing another command.
        if (FWidget) DayruleWeekWidgetPrivate::Of(*FWidget).Restore(FChanges, FKinds, after);
    }

    QPointer<DayruleWeekWidget> FWidget;
    std::vector<DayChange> FChanges;
    // Empty when the change left the table of kinds as it was; Restore then leaves the table
    // alone.
    std::optional<dayrule_week::KindsChange> FKinds;
    bool FMade = false;
};

} // namespace

QList<DayruleRange> dayrule_week::RangesOf(const DayLists& lists) {
    // The shorter of the two lists decides: three starts and two ends read as two ranges.
    const std::size_t n = std::min(lists.Starts.size(), lists.Ends.size());
    QList<DayruleRange> out;
    out.reserve(static_cast<qsizetype>(n));
    for (std::size_t i = 0; i < n; ++i) {
        DayruleRange range = RangeOfTexts(lists.Starts[i], lists.Ends[i]);
        // The kinds may be fewer than the ranges; a range past their end has kind 0.
        range.kind = i < lists.Kinds.size() ? vcl::KindOfLine(lists.Kinds[i]) : 0;
        out.append(range);
    }
    return out;
}

// ---- the private side ----------------------------------------------------------------------

Snapshot DayruleWeekWidgetPrivate::Lists() const {
    Snapshot out;
    for (int day = 0; day < kDays; ++day) out[static_cast<std::size_t>(day)] = Ruler(day).Lists();
    return out;
}

QList<DayruleRange> DayruleWeekWidgetPrivate::Ranges(int day) const {
    return dayrule_week::RangesOf(Ruler(day).Lists());
}

void DayruleWeekWidgetPrivate::PutLists(int day, const DayLists& lists) {
    // No verdict comes back from this path, unlike StoreOn. It serves lists that were stored
    // before, a removal and a clear.
    Ruler(day).SetLists(lists);
}

DayruleResult DayruleWeekWidgetPrivate::StoreOn(int day, const DayLists& ranges, bool append) {
    // With append false the ranges replace the day's own; with true they join them.
    const vcl::TStoreResult stored = Ruler(day).StoreRanges(ranges, append);
    if (stored.Verdict == vcl::TRuleVerdict::Stored) return {};
    return DayruleResult(ErrorOf(stored.Verdict), stored.Index);
}

// Raises no signal and pushes no undo step. The caller takes its own snapshot first and calls
// Finish after success.
DayruleResult DayruleWeekWidgetPrivate::StoreOnDays(const std::vector<int>& days,
                                                    const DayLists& ranges, int* refused) {
    const Snapshot before = Lists();
    for (const int day : days) {
        if (const DayruleResult r = StoreOn(day, ranges, false); !r) {
            // Every day asked for is put back, not just those already changed. With days 0, 2 and
            // 4 and a refusal on 2, day 0 gets its old ranges again, while 2 and 4 are given the
            // lists they still hold.
            for (const int done : days) PutLists(done, before[static_cast<std::size_t>(done)]);
            if (refused) *refused = day;
            return r;
        }
    }
    return {};
}

void DayruleWeekWidgetPrivate::Finish(const Snapshot& before, const QString& undoText,
                                      bool undoable,
                                      const std::optional<dayrule_week::KindsChange>& kinds) {
    // The change is found by comparing, so a caller need not say which days it touched, and a call
    // that changed nothing pushes no command.
    const Snapshot now = Lists();
    std::vector<DayChange> changes;
    for (int day = 0; day < kDays; ++day) {
        const auto i = static_cast<std::size_t>(day);
        if (now[i] != before[i]) changes.push_back({day, before[i], now[i]});
    }
    const bool kindsChanged = kinds && kinds->Before != kinds->After;
    // The stack is a QPointer, null once the stack is deleted, and then nothing is recorded. A new
    // table of kinds is worth a step even when no day's lists differ.
    if (undoable && FUndoStack && (!changes.empty() || kindsChanged))
        FUndoStack->push(
            new WeekCommand(q, std::move(changes), kindsChanged ? kinds : std::nullopt, undoText));
    Present();
    SyncAccessible();
    std::vector<dayrule_week::Refusal> refusals;
    // Taken into locals so that a slot which changes the week again runs its own Finish with empty
    // lists, and so that they can still be read if a slot deletes the widget.
    refusals.swap(FRefusals);
    // Every day's ranges are stored, and known, before the first signal: a slot sees the week as
    // it is, and may delete the widget. The rows' days first, top to bottom, then the others.
    std::vector<dayrule_week::Selection> selections;
    selections.swap(FSelections);
    // A copy, which also outlives the widget. With rows showing days 2 and 0 the order becomes 2,
    // 0, 1, 3, 4, 5, 6.
    std::vector<int> order = FRows;
    for (int day = 0; day < kDays; ++day)
        if (RowOf(day) < 0) order.push_back(day);
    std::array<bool, kDays> changed{};
    bool any = false;
    for (const int day : order) {
        QList<DayruleRange> ranges = Ranges(day);
        auto& known = FKnown[static_cast<std::size_t>(day)];
        // The signals compare typed ranges with those last reported, while the undo step compares
        // the stored lists with the snapshot. The two tests are separate, so one may find a change
        // where the other finds none.
        if (ranges == known) continue;
        known = std::move(ranges);
        changed[static_cast<std::size_t>(day)] = any = true;
    }
    // After each signal only locals may be used until this pointer has been tested, since a slot
    // may have deleted the widget and this object with it.
    const QPointer<DayruleWeekWidget> alive(&q);
    if (kindsChanged) {
        emit q.kindsChanged();
        // PutKinds moves the current kind only to 0, when the new table lacks it, so 0 is the
        // value to report.
        if (alive && q.currentKind() != kinds->CurrentBefore) emit q.currentKindChanged(0);
        if (!alive) return;
    }
    for (const int day : order) {
        if (changed[static_cast<std::size_t>(day)]) emit q.rangesChanged(DayAt(day));
        if (!alive) return;
        for (const dayrule_week::Selection& s : selections) {
            if (s.Day != day) continue;
            emit q.rangeSelected(DayAt(day), s.Range.start, s.Range.end, s.Appended);
            if (!alive) return;
        }
    }
    // Once for the whole change, after the signals of the single days. The loop's last test has
    // shown that the widget is still there.
    if (any) emit q.scheduleChanged();
    if (alive && !refusals.empty()) ReportRefusals(refusals);
}

void DayruleWeekWidgetPrivate::Restore(const std::vector<DayChange>& changes,
                                       const std::optional<dayrule_week::KindsChange>& kinds,
                                       bool after) {
    // A gesture in progress was made on the ranges being replaced: it goes first.
    CancelDrag();
    // CancelDrag reaches only the rows of the week's own mouse drag; this ends a gesture on any
    // other ruler.
    ForEachRuler([](vcl::TDayrule& r) { r.CancelGesture(); });
    const Snapshot before = Lists();
    std::optional<dayrule_week::KindsChange> table;
    // The table is described in the direction of this step: undoing a change from A to B gives
    // Finish B as the table before and A as the one after.
    if (kinds) {
        // The table first, so that every range put back has its kind.
        table = dayrule_week::KindsChange{FKinds, after ? kinds->After : kinds->Before,
                                          q.currentKind()};
        PutKinds(table->After);
    }
    for (const DayChange& change : changes)
        PutLists(change.Day, after ? change.After : change.Before);
    // Not undoable, because the stack is already moving over this command; a push here would
    // record the undo itself as a new change.
    Finish(before, {}, false, table);
}

// ---- the widget ----------------------------------------------------------------------------

QList<DayruleRange> DayruleWeekWidget::ranges(Qt::DayOfWeek day) const {
    const int index = IndexOf(day);
    return index < 0 ? QList<DayruleRange>() : d->Ranges(index);
}

DayruleResult DayruleWeekWidget::setRanges(Qt::DayOfWeek day, const QList<DayruleRange>& ranges) {
    const int index = IndexOf(day);
    if (index < 0) return DayruleResult(DayruleResult::NoSuchDay);
    DayLists lists;
    // The ranges are checked and turned into lists before a ruler is touched, so a failure here
    // leaves the week as it was.
    if (const DayruleResult r = ListsOf(ranges, d->Kinds(), ampmFormat(), &lists); !r) return r;
    const Snapshot before = d->Lists();
    if (const DayruleResult r = d->StoreOn(index, lists, false); !r) return r;
    // Finish comes last, since a slot it calls may delete the widget; nothing after it uses a
    // member.
    d->Finish(before, dayrule_week::SetDayText(*this, index), d->UndoableCalls());
    return {};
}

DayruleResult DayruleWeekWidget::addRange(Qt::DayOfWeek day, const DayruleRange& range) {
    const int index = IndexOf(day);
    if (index < 0) return DayruleResult(DayruleResult::NoSuchDay);
    // The new range's index is the number already stored, and errors are reported against it. With
    // three ranges on the day, a bad fourth is reported at index 3.
    const int count = static_cast<int>(d->Ranges(index).size());
    DayLists lists;
    if (const DayruleResult r = ListsOf({range}, d->Kinds(), ampmFormat(), &lists, count); !r)
        return r;
    const Snapshot before = d->Lists();
    // StoreOn counts its index within the one range passed, so the day's count replaces it.
    if (const DayruleResult r = d->StoreOn(index, lists, true); !r)
        return DayruleResult(r.error(), count);
    d->Finish(before, dayrule_week::AddText(*this, index, range), d->UndoableCalls());
    return {};
}

DayruleResult DayruleWeekWidget::removeRange(Qt::DayOfWeek day, int index) {
    const int dayIndex = IndexOf(day);
    if (dayIndex < 0) return DayruleResult(DayruleResult::NoSuchDay);
    DayLists lists = d->Lists()[static_cast<std::size_t>(dayIndex)];
    if (index < 0 || index >= static_cast<int>(lists.Starts.size()))
        return DayruleResult(DayruleResult::NoSuchRange, index);
    // The text names the range, so it is made while the day still holds it.
    const QString text = dayrule_week::RemoveText(*this, dayIndex, ranges(day).at(index));
    lists.Starts.erase(lists.Starts.begin() + index);
    lists.Ends.erase(lists.Ends.begin() + index);
    // The kinds may be the shorter list. With three ranges and one kind, removing index 2 leaves
    // the kinds alone, and the other ranges keep theirs.
    if (index < static_cast<int>(lists.Kinds.size()))
        lists.Kinds.erase(lists.Kinds.begin() + index);
    const Snapshot before = d->Lists();
    d->PutLists(dayIndex, lists);
    d->Finish(before, text, d->UndoableCalls());
    return {};
}

DayruleSchedule DayruleWeekWidget::schedule() const {
    DayruleSchedule out;
    // The rulers hold what a schedule takes: a table it takes, ranges on the quarter grid of
    // kinds in the table, at most as many as a day of it keeps.
    [[maybe_unused]] const DayruleResult kinds = out.setKinds(d->Kinds());
    Q_ASSERT(kinds.ok());
    for (int day = 0; day < kDays; ++day) {
        [[maybe_unused]] const DayruleResult stored = out.setRanges(DayAt(day), d->Ranges(day));
        Q_ASSERT(stored.ok());
    }
    return out;
}

// The schedule's table of kinds comes with it: what a file keeps is what the week shows.
DayruleResult DayruleWeekWidget::setSchedule(const DayruleSchedule& schedule) {
    // The ranges are checked against the schedule's own kinds, not the widget's, because that
    // table comes into force with them. All seven days are converted before anything changes.
    const QList<DayruleKind> kinds = schedule.kinds();
    Snapshot lists;
    for (int day = 0; day < kDays; ++day)
        if (const DayruleResult r = ListsOf(schedule.ranges(DayAt(day)), kinds, ampmFormat(),
                                            &lists[static_cast<std::size_t>(day)]);
            !r)
            return r;
    const Snapshot before = d->Lists();
    const dayrule_week::KindsChange table{d->Kinds(), kinds, currentKind()};
    // The rulers get the new table before the ranges that use its kinds. PutKinds raises nothing,
    // so no slot sees the week half changed.
    d->PutKinds(kinds);
    for (int day = 0; day < kDays; ++day) {
        if (const DayruleResult r = d->StoreOn(day, lists[static_cast<std::size_t>(day)], false);
            !r) {
            d->PutKinds(table.Before);
            // PutKinds may have sent the current kind back to 0, and restoring the old table does
            // not bring it back, so it is set again on every ruler.
            d->ForEachRuler([&](vcl::TDayrule& r) { r.SetCurrentKind(table.CurrentBefore); });
            // The refusing day kept its ranges and the later ones were not reached. If day 3
            // refuses, days 0 to 2 are put back.
            for (int done = 0; done < day; ++done)
                d->PutLists(done, before[static_cast<std::size_t>(done)]);
            return r;
        }
    }
    d->Finish(before, dayrule_week::SetWeekText(), d->UndoableCalls(), table);
    return {};
}

void DayruleWeekWidget::replaceSchedule(const DayruleSchedule& schedule) {
    // The result goes to the log instead of the caller; after a refusal the week stays as it was.
    if (const DayruleResult result = setSchedule(schedule); !result)
        qWarning("DayruleWeekWidget: the schedule was not set: %s",
                 qUtf8Printable(result.message()));
}

// Under each day's own rules: a day whose blocked time the copied ranges would cross refuses
// the copy, and then no day takes it.
DayruleResult DayruleWeekWidget::copyDay(Qt::DayOfWeek from, const QList<Qt::DayOfWeek>& to) {
    const int source = IndexOf(from);
    if (source < 0) return DayruleResult(DayruleResult::NoSuchDay);
    std::vector<int> targets;
    for (const Qt::DayOfWeek day : to) {
        const int index = IndexOf(day);
        if (index < 0) return DayruleResult(DayruleResult::NoSuchDay);
        // The source may be among the targets and is skipped. If no other day is left, Finish
        // finds no change and pushes nothing.
        if (index != source) targets.push_back(index);
    }
    // One snapshot gives both the ranges to copy and the state that Finish compares with.
    const Snapshot before = d->Lists();
    if (const DayruleResult r = d->StoreOnDays(targets, before[static_cast<std::size_t>(source)]);
        !r)
        return r;
    d->Finish(before, dayrule_week::CopyText(*this, source, targets), d->UndoableCalls());
    return {};
}

void DayruleWeekWidget::clearDay(Qt::DayOfWeek day) {
    const int index = IndexOf(day);
    if (index < 0) return;
    const Snapshot before = d->Lists();
    d->PutLists(index, {});
    d->Finish(before, dayrule_week::ClearText(*this, index), d->UndoableCalls());
}

void DayruleWeekWidget::clearAll() {
    const Snapshot before = d->Lists();
    // Days not shown are cleared too, and the single Finish makes it one undo step for all seven.
    for (int day = 0; day < kDays; ++day) d->PutLists(day, {});
    d->Finish(before, dayrule_week::ClearAllText(), d->UndoableCalls());
}

QUndoStack* DayruleWeekWidget::undoStack() const {
    return d->UndoStack();
}

void DayruleWeekWidget::setUndoStack(QUndoStack* stack) {
    // The stack is not owned. Commands already pushed stay on the old stack; null stops recording.
    d->SetUndoStack(stack);
}

bool DayruleWeekWidget::undoableCalls() const {
    return d->UndoableCalls();
}

// Governs calls only: a mouse gesture's release passes true to Finish whatever this says.
void DayruleWeekWidget::setUndoableCalls(bool on) {
    if (on == undoableCalls()) return;
    d->SetUndoableCalls(on);
    emit undoableCallsChanged(on);
}
