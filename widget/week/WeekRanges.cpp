// The week's ranges: each day's in its ruler's lists, read as typed ranges and the schedule, and
// every change of them, by the user or by a call, through the one path that pushes its undo
// command and raises its signals (WeekPrivate.h).
#include "widget/RangeTexts.h"
#include "widget/week/WeekPrivate.h"
#include "widget/week/WeekTexts.h"

#include <QUndoCommand>
#include <QtGlobal>

using dayrule_week::DayAt;
using dayrule_week::DayChange;
using dayrule_week::DayLists;
using dayrule_week::IndexOf;
using dayrule_week::kDays;
using dayrule_week::ListsOf;
using dayrule_week::Snapshot;
using namespace dayrule_widget;

namespace {

// One change of the week: the lists of every day it changed, before and after.
class WeekCommand : public QUndoCommand {
public:
    WeekCommand(DayruleWeekWidget& widget, std::vector<DayChange> changes, const QString& text)
        : QUndoCommand(text), FWidget(&widget), FChanges(std::move(changes)) {}

    void undo() override { Put(false); }
    // The change is made when the command is pushed; a later redo makes it again.
    void redo() override {
        if (FMade) Put(true);
        FMade = true;
    }

private:
    // A widget gone since leaves nothing to put back.
    void Put(bool after) {
        if (FWidget) DayruleWeekWidgetPrivate::Of(*FWidget).Restore(FChanges, after);
    }

    QPointer<DayruleWeekWidget> FWidget;
    std::vector<DayChange> FChanges;
    bool FMade = false;
};

vcl::TStringList ToList(const std::vector<std::string>& lines) {
    vcl::TStringList list;
    for (const std::string& line : lines) list.Add(line);
    return list;
}

} // namespace

DayruleResult dayrule_week::ListsOf(const QList<DayruleRange>& ranges, bool ampm, DayLists* lists,
                                    int first) {
    for (int i = 0; i < ranges.size(); ++i) {
        const int start = QuarterMinute(ranges[i].start), end = QuarterMinute(ranges[i].end);
        const auto error = CheckRange(start, end, DayruleResult::InvalidTime);
        if (error != DayruleResult::NoError) return DayruleResult(error, first + i);
        lists->Starts.push_back(ClockText(start, ampm));
        lists->Ends.push_back(ClockText(end, ampm));
    }
    return {};
}

// ---- the private side ----------------------------------------------------------------------

Snapshot DayruleWeekWidgetPrivate::Lists() const {
    Snapshot out;
    for (int day = 0; day < kDays; ++day)
        out[static_cast<std::size_t>(day)] = {Ruler(day).SelectedStart()->Lines(),
                                              Ruler(day).SelectedEnd()->Lines()};
    return out;
}

QList<DayruleRange> DayruleWeekWidgetPrivate::Ranges(int day) const {
    const vcl::TTimeList& starts = *Ruler(day).SelectedStart();
    const vcl::TTimeList& ends = *Ruler(day).SelectedEnd();
    const int n = std::min(starts.Count(), ends.Count());
    QList<DayruleRange> out;
    out.reserve(n);
    for (int i = 0; i < n; ++i) out.append(RangeOfTexts(starts[i], ends[i]));
    return out;
}

void DayruleWeekWidgetPrivate::PutLists(int day, const DayLists& lists) {
    vcl::TDayrule& ruler = Ruler(day);
    if (lists.Starts == ruler.SelectedStart()->Lines() &&
        lists.Ends == ruler.SelectedEnd()->Lines())
        return;
    const vcl::TStringList starts = ToList(lists.Starts), ends = ToList(lists.Ends);
    ruler.SetSelectedStart(&starts);
    ruler.SetSelectedEnd(&ends);
}

void DayruleWeekWidgetPrivate::Finish(const Snapshot& before, const QString& undoText,
                                      bool undoable) {
    const Snapshot now = Lists();
    std::vector<DayChange> changes;
    for (int day = 0; day < kDays; ++day) {
        const auto i = static_cast<std::size_t>(day);
        if (now[i] != before[i]) changes.push_back({day, before[i], now[i]});
    }
    if (undoable && FUndoStack && !changes.empty())
        FUndoStack->push(new WeekCommand(q, std::move(changes), undoText));
    Present();
    SyncAccessible();
    // Every day's ranges are stored, and known, before the first signal: a slot sees the week as
    // it is, and may delete the widget. The rows' days first, top to bottom, then the others.
    std::vector<dayrule_week::Selection> selections;
    selections.swap(FSelections);
    std::vector<int> order = FRows;
    for (int day = 0; day < kDays; ++day)
        if (RowOf(day) < 0) order.push_back(day);
    std::array<bool, kDays> changed{};
    bool any = false;
    for (const int day : order) {
        QList<DayruleRange> ranges = Ranges(day);
        auto& known = FKnown[static_cast<std::size_t>(day)];
        if (ranges == known) continue;
        known = std::move(ranges);
        changed[static_cast<std::size_t>(day)] = any = true;
    }
    const QPointer<DayruleWeekWidget> alive(&q);
    for (const int day : order) {
        if (changed[static_cast<std::size_t>(day)]) emit q.rangesChanged(DayAt(day));
        if (!alive) return;
        for (const dayrule_week::Selection& s : selections) {
            if (s.Day != day) continue;
            emit q.rangeSelected(DayAt(day), s.Range.start, s.Range.end, s.Appended);
            if (!alive) return;
        }
    }
    if (any) emit q.scheduleChanged();
}

void DayruleWeekWidgetPrivate::Restore(const std::vector<DayChange>& changes, bool after) {
    // A gesture in progress was made on the ranges being replaced: it goes first.
    CancelDrag();
    const Snapshot before = Lists();
    for (const DayChange& change : changes)
        PutLists(change.Day, after ? change.After : change.Before);
    Finish(before, {}, false);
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
    if (const DayruleResult r = ListsOf(ranges, ampmFormat(), &lists); !r) return r;
    const Snapshot before = d->Lists();
    d->PutLists(index, lists);
    d->Finish(before, dayrule_week::SetDayText(*this, index), d->UndoableCalls());
    return {};
}

DayruleResult DayruleWeekWidget::addRange(Qt::DayOfWeek day, const DayruleRange& range) {
    const int index = IndexOf(day);
    if (index < 0) return DayruleResult(DayruleResult::NoSuchDay);
    DayLists lists = d->Lists()[static_cast<std::size_t>(index)];
    if (const DayruleResult r =
            ListsOf({range}, ampmFormat(), &lists, static_cast<int>(lists.Starts.size()));
        !r)
        return r;
    const Snapshot before = d->Lists();
    d->PutLists(index, lists);
    d->Finish(before, dayrule_week::AddText(*this, index, range), d->UndoableCalls());
    return {};
}

DayruleResult DayruleWeekWidget::removeRange(Qt::DayOfWeek day, int index) {
    const int dayIndex = IndexOf(day);
    if (dayIndex < 0) return DayruleResult(DayruleResult::NoSuchDay);
    DayLists lists = d->Lists()[static_cast<std::size_t>(dayIndex)];
    if (index < 0 || index >= static_cast<int>(lists.Starts.size()))
        return DayruleResult(DayruleResult::NoSuchRange, index);
    const QString text = dayrule_week::RemoveText(*this, dayIndex, ranges(day).at(index));
    lists.Starts.erase(lists.Starts.begin() + index);
    lists.Ends.erase(lists.Ends.begin() + index);
    const Snapshot before = d->Lists();
    d->PutLists(dayIndex, lists);
    d->Finish(before, text, d->UndoableCalls());
    return {};
}

DayruleSchedule DayruleWeekWidget::schedule() const {
    DayruleSchedule out;
    for (int day = 0; day < kDays; ++day) {
        // The rulers hold what a schedule takes: ranges on the quarter grid, at most as many as a
        // day of it keeps.
        const DayruleResult stored = out.setRanges(DayAt(day), d->Ranges(day));
        Q_ASSERT(stored.ok());
        (void)stored;
    }
    return out;
}

DayruleResult DayruleWeekWidget::setSchedule(const DayruleSchedule& schedule) {
    Snapshot lists;
    for (int day = 0; day < kDays; ++day)
        if (const DayruleResult r = ListsOf(schedule.ranges(DayAt(day)), ampmFormat(),
                                            &lists[static_cast<std::size_t>(day)]);
            !r)
            return r;
    const Snapshot before = d->Lists();
    for (int day = 0; day < kDays; ++day) d->PutLists(day, lists[static_cast<std::size_t>(day)]);
    d->Finish(before, dayrule_week::SetWeekText(), d->UndoableCalls());
    return {};
}

void DayruleWeekWidget::replaceSchedule(const DayruleSchedule& schedule) {
    if (const DayruleResult result = setSchedule(schedule); !result)
        qWarning("DayruleWeekWidget: the schedule was not set: %s",
                 qUtf8Printable(result.message()));
}

DayruleResult DayruleWeekWidget::copyDay(Qt::DayOfWeek from, const QList<Qt::DayOfWeek>& to) {
    const int source = IndexOf(from);
    if (source < 0) return DayruleResult(DayruleResult::NoSuchDay);
    std::vector<int> targets;
    for (const Qt::DayOfWeek day : to) {
        const int index = IndexOf(day);
        if (index < 0) return DayruleResult(DayruleResult::NoSuchDay);
        targets.push_back(index);
    }
    const Snapshot before = d->Lists();
    for (const int target : targets) d->PutLists(target, before[static_cast<std::size_t>(source)]);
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
    for (int day = 0; day < kDays; ++day) d->PutLists(day, {});
    d->Finish(before, dayrule_week::ClearAllText(), d->UndoableCalls());
}

QUndoStack* DayruleWeekWidget::undoStack() const {
    return d->UndoStack();
}

void DayruleWeekWidget::setUndoStack(QUndoStack* stack) {
    d->SetUndoStack(stack);
}

bool DayruleWeekWidget::undoableCalls() const {
    return d->UndoableCalls();
}

void DayruleWeekWidget::setUndoableCalls(bool on) {
    if (on == undoableCalls()) return;
    d->SetUndoableCalls(on);
    emit undoableCallsChanged(on);
}
