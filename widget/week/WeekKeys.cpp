// The week's keyboard: Up and Down move the caret from day to day; the keys of a whole day
// (WeekClipboard.cpp) and undo come next; every other key goes to the caret's day's ruler, as
// the day widget hands its keys to its ruler. A key none of them takes goes on to QWidget, so
// Tab, a dialog's Escape and the window's shortcuts keep working.
#include "platform/qt/KeyCodes.h"
#include "widget/RangeTexts.h"
#include "widget/week/WeekPrivate.h"
#include "widget/week/WeekTexts.h"

#include <QContextMenuEvent>
#include <QKeyEvent>

using namespace dayrule_widget;

namespace {

// Up and Down, on the main keys or the keypad, without Alt (whose keys go to the window).
int RowStep(const QKeyEvent& event) {
    if (event.modifiers() & Qt::AltModifier) return 0;
    if (event.key() == Qt::Key_Up) return -1;
    if (event.key() == Qt::Key_Down) return 1;
    return 0;
}

// Shift+F10, the keyboard's way to a context menu where the keyboard has no menu key (which Qt
// turns into a context menu event itself).
bool AsksForMenu(const QKeyEvent& event) {
    return event.key() == Qt::Key_F10 && event.modifiers() == Qt::ShiftModifier;
}

} // namespace

// ---- the private side ----------------------------------------------------------------------

bool DayruleWeekWidgetPrivate::WouldTakeKey(const QKeyEvent& event) const {
    if (Dragging() || RowStep(event) != 0 || AsksForMenu(event) || WouldTakeDayKey(event))
        return true;
    const std::optional<vcl::Word> code = vcl::VirtualKeyOf(event.key());
    return code && RulerOfRow(FCurrentRow).WouldTakeKey(*code, vcl::KeyShiftState(event));
}

bool DayruleWeekWidgetPrivate::Key(const QKeyEvent& event) {
    const std::optional<vcl::Word> code = vcl::VirtualKeyOf(event.key());
    // During a drag the keys do nothing but Escape, which cancels it on every day it covers.
    if (Dragging()) {
        if (code == vcl::VK_ESCAPE) CancelDrag();
        return true;
    }
    if (const int step = RowStep(event); step != 0) {
        SetCurrentRow(FCurrentRow + step);
        return true;
    }
    if (AsksForMenu(event)) {
        ContextMenu(
            QContextMenuEvent(QContextMenuEvent::Keyboard, QPoint(), q.mapToGlobal(QPoint())));
        return true;
    }
    if (DayKey(event)) return true;
    if (!code) return false;
    vcl::Word key = *code;
    vcl::TDayrule& ruler = RulerOfRow(FCurrentRow);
    const int day = FRows[static_cast<std::size_t>(FCurrentRow)];
    // What Delete or Backspace would remove, named in the undo step.
    const int under = ruler.RangeUnderCaret();
    const dayrule_week::Snapshot before = Lists();
    ruler.KeyDown(key, vcl::KeyShiftState(event));
    const bool taken = key == 0;
    const dayrule_week::Selection* selected = FSelections.empty() ? nullptr : &FSelections.front();
    const dayrule_week::DayLists& was = before[static_cast<std::size_t>(day)];
    QString text;
    if (selected)
        text = dayrule_week::GestureText(q, {day}, &selected->Range, selected->Appended);
    else if (under >= 0 && under < static_cast<int>(was.Starts.size()))
        text = dayrule_week::RemoveText(q, day, dayrule_week::RangesOf(was).at(under));
    else
        text = dayrule_week::GestureText(q, {day}, nullptr, false);
    Finish(before, text, true);
    return taken;
}

void DayruleWeekWidgetPrivate::FocusChanged(bool focused) {
    RulerOfRow(FCurrentRow).SetFocused(focused);
    Present();
    SyncAccessible();
}

// ---- the widget ----------------------------------------------------------------------------

void DayruleWeekWidget::keyPressEvent(QKeyEvent* event) {
    const QPointer<DayruleWeekWidget> alive(this);
    const bool taken = d->Key(*event);
    // A slot of what the key changed may have deleted the widget: the key was its then.
    if (!alive) return;
    if (!taken) QWidget::keyPressEvent(event);
}

void DayruleWeekWidget::focusInEvent(QFocusEvent* event) {
    d->FocusChanged(true);
    QWidget::focusInEvent(event);
}

void DayruleWeekWidget::focusOutEvent(QFocusEvent* event) {
    d->FocusChanged(false);
    QWidget::focusOutEvent(event);
}
