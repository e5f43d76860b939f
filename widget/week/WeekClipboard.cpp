// Whole days by the user: copy, cut and paste through the clipboard, clear one day or every day,
// copy a day to others; with the keys, the context menu (WeekMenu.cpp) or an application's
// actions. Each is one undo step.
//
// A copied day goes to the clipboard as a schedule in the JSON of the schedule files, the
// ranges on the day they were copied from, so a paste into another week widget, or another
// program, keeps every range as it was; and as plain text, one line per range ("Mon
// 09:00-17:00"), for anything that takes text.
#include "dayrule/DayruleScheduleFile.h"
#include "platform/components/Beep.h"
#include "widget/ScheduleRules.h"
#include "widget/week/WeekPrivate.h"
#include "widget/week/WeekTexts.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMimeData>
#include <algorithm>

using dayrule_week::DayAt;
using dayrule_week::kDays;

namespace {

constexpr auto kDayMime = "application/x-dayrule-schedule+json";

bool ClearsDay(const QKeyEvent& event) {
    return event.key() == Qt::Key_Delete && event.modifiers() == Qt::ShiftModifier;
}

bool ClearsAll(const QKeyEvent& event) {
    return event.key() == Qt::Key_Delete &&
           event.modifiers() == (Qt::ShiftModifier | Qt::ControlModifier);
}

// The ranges of the first day of a copied schedule that has any: the one that was copied. Their
// kinds go by name into the table they are pasted under; a name it lacks is refused there
// (NoSuchKind), since its ranges would lose what they are.
QList<DayruleRange> CopiedRanges(const DayruleSchedule& schedule, const QList<DayruleKind>& kinds) {
    const QList<DayruleKind> copied = schedule.kinds();
    for (int day = 0; day < kDays; ++day) {
        if (schedule.rangeCount(DayAt(day)) == 0) continue;
        QList<DayruleRange> ranges = schedule.ranges(DayAt(day));
        for (DayruleRange& range : ranges) {
            if (range.kind == 0) continue;
            const QString name = copied.at(range.kind).name;
            const auto named = std::find_if(kinds.begin(), kinds.end(),
                                            [&](const DayruleKind& k) { return k.name == name; });
            range.kind = named == kinds.end() ? -1 : static_cast<int>(named - kinds.begin());
        }
        return ranges;
    }
    return {};
}

} // namespace

// ---- the private side ----------------------------------------------------------------------

void DayruleWeekWidgetPrivate::CopyToClipboard(int day) const {
    DayruleSchedule copied;
    const QList<DayruleRange> ranges = Ranges(day);
    // The week's table and ranges are ones a schedule takes.
    (void)copied.setKinds(FKinds);
    (void)copied.setRanges(DayAt(day), ranges);
    QString text;
    const QString name = QLocale::c().dayName(static_cast<int>(DayAt(day)), QLocale::ShortFormat);
    for (const DayruleRange& range : ranges) text += name + ' ' + range.toString() + '\n';
    auto* data = new QMimeData;
    data->setData(kDayMime, DayruleScheduleFile::toJson(copied));
    data->setText(text);
    QGuiApplication::clipboard()->setMimeData(data);
}

bool DayruleWeekWidgetPrivate::CanPaste() const {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    return data && data->hasFormat(kDayMime);
}

void DayruleWeekWidgetPrivate::PasteFromClipboard(int day) {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (!data || !data->hasFormat(kDayMime)) return;
    DayruleSchedule copied;
    // What another program put there under our format may be anything: what does not read as a
    // schedule pastes nothing.
    if (!DayruleScheduleFile::fromJson(data->data(kDayMime), &copied)) return;
    const dayrule_week::Snapshot before = Lists();
    dayrule_week::DayLists lists;
    DayruleResult stored = dayrule_widget::ListsOf(CopiedRanges(copied, FKinds), FKinds,
                                                   Ruler(day).AMPMFormat(), &lists);
    if (stored) stored = StoreOn(day, lists, false);
    if (!stored) {
        // Refused by the rules or for a kind: the day keeps its ranges, and the user hears why.
        vcl::MessageBeep(0);
        Refused(day, stored);
    }
    Finish(before, dayrule_week::PasteText(q, day), true);
}

void DayruleWeekWidgetPrivate::ClearDayAsUser(int day) {
    const dayrule_week::Snapshot before = Lists();
    PutLists(day, {});
    Finish(before, dayrule_week::ClearText(q, day), true);
}

void DayruleWeekWidgetPrivate::ClearAllAsUser() {
    const dayrule_week::Snapshot before = Lists();
    for (int day = 0; day < kDays; ++day) PutLists(day, {});
    Finish(before, dayrule_week::ClearAllText(), true);
}

// All the days or none, as copyDay: a day whose rules refuse the ranges keeps every day as it
// was, and the user hears which and why.
void DayruleWeekWidgetPrivate::CopyDayAsUser(int from, const std::vector<int>& to) {
    const dayrule_week::Snapshot before = Lists();
    std::vector<int> targets;
    for (const int day : to)
        if (day != from) targets.push_back(day);
    int refused = -1;
    if (const DayruleResult r =
            StoreOnDays(targets, before[static_cast<std::size_t>(from)], &refused);
        !r) {
        vcl::MessageBeep(0);
        Refused(refused, r);
    }
    Finish(before, dayrule_week::CopyText(q, from, targets), true);
}

bool DayruleWeekWidgetPrivate::WouldTakeDayKey(const QKeyEvent& event) const {
    if (event.matches(QKeySequence::Copy)) return true;
    const bool changes = ClearsDay(event) || ClearsAll(event) || event.matches(QKeySequence::Cut) ||
                         event.matches(QKeySequence::Paste);
    const bool undo = event.matches(QKeySequence::Undo) || event.matches(QKeySequence::Redo);
    // Read only, the user changes nothing, by undoing neither; without a stack there is nothing
    // to undo: those keys go on to the window.
    if (Ruler(0).ReadOnly()) return false;
    return changes || (undo && FUndoStack);
}

bool DayruleWeekWidgetPrivate::DayKey(const QKeyEvent& event) {
    if (!WouldTakeDayKey(event)) return false;
    const int day = FRows[static_cast<std::size_t>(FCurrentRow)];
    if (ClearsAll(event)) {
        ClearAllAsUser();
    } else if (ClearsDay(event)) {
        ClearDayAsUser(day);
    } else if (event.matches(QKeySequence::Copy)) {
        CopyToClipboard(day);
    } else if (event.matches(QKeySequence::Cut)) {
        CopyToClipboard(day);
        ClearDayAsUser(day);
    } else if (event.matches(QKeySequence::Paste)) {
        PasteFromClipboard(day);
    } else if (event.matches(QKeySequence::Undo)) {
        FUndoStack->undo();
    } else {
        FUndoStack->redo();
    }
    return true;
}
