// The week's context menu, for the day under the pointer (or, from the keyboard, the caret's
// day): copy the day to another day or to every day, copy, cut and paste it through the
// clipboard, clear it, clear every day. Read only, it offers the copy to the clipboard alone.
//
// The menu pops up and returns at once (it deletes itself once closed), so the widget's event
// handler never waits in a menu's loop; each action finds the widget through a guard, since a
// slot of an earlier change may have deleted it meanwhile.
#include "widget/week/WeekPrivate.h"
#include "widget/week/WeekTexts.h"

#include <QContextMenuEvent>
#include <QKeySequence>
#include <QMenu>

namespace {

// Shift+Delete clears a day, Ctrl+Shift+Delete every day (WeekClipboard.cpp).
const QKeySequence kClearDay(Qt::SHIFT | Qt::Key_Delete);
const QKeySequence kClearAll(Qt::CTRL | Qt::SHIFT | Qt::Key_Delete);

} // namespace

void DayruleWeekWidgetPrivate::ContextMenu(const QContextMenuEvent& event) {
    // A right press the ruler took (a removal of a block) finishes at its release; no menu then.
    if (Dragging()) return;
    int row = FCurrentRow;
    if (event.reason() == QContextMenuEvent::Mouse) {
        const int under = Layout().RowAt(event.pos().y());
        if (under >= 0 && under < static_cast<int>(FRows.size())) row = under;
    }
    SetCurrentRow(row);
    const int day = FRows[static_cast<std::size_t>(row)];
    const bool editable = !Ruler(day).ReadOnly();
    const QPointer<DayruleWeekWidget> widget(&q);
    // Each action runs on the widget if it is still there.
    auto act = [widget](auto&& what) {
        return [widget, what] {
            if (widget) what(DayruleWeekWidgetPrivate::Of(*widget));
        };
    };

    auto* menu = new QMenu(&q);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const QString name = dayrule_week::LongDayName(q, day);
    //: The context menu's submenu: copy a day's ranges (%1, "Monday") to the days chosen in it.
    QMenu* copyTo = menu->addMenu(DayruleWeekWidget::tr("Copy %1 &to").arg(name));
    copyTo->setEnabled(editable);
    std::vector<int> others;
    for (const int other : FRows) {
        if (other == day) continue;
        others.push_back(other);
        QAction* a = copyTo->addAction(dayrule_week::LongDayName(q, other));
        QObject::connect(a, &QAction::triggered, menu,
                         act([day, other](auto& p) { p.CopyDayAsUser(day, {other}); }));
    }
    copyTo->addSeparator();
    //: In the submenu "Copy Monday to": every other day shown.
    QAction* every = copyTo->addAction(DayruleWeekWidget::tr("&Every other day"));
    every->setEnabled(!others.empty());
    QObject::connect(every, &QAction::triggered, menu,
                     act([day, others](auto& p) { p.CopyDayAsUser(day, others); }));
    menu->addSeparator();

    //: The context menu: copy the day's ranges to the clipboard.
    QAction* copy = menu->addAction(DayruleWeekWidget::tr("&Copy"));
    copy->setShortcut(QKeySequence::Copy);
    QObject::connect(copy, &QAction::triggered, menu,
                     act([day](auto& p) { p.CopyToClipboard(day); }));
    //: The context menu: copy the day's ranges to the clipboard, then remove them.
    QAction* cut = menu->addAction(DayruleWeekWidget::tr("Cu&t"));
    cut->setShortcut(QKeySequence::Cut);
    cut->setEnabled(editable);
    QObject::connect(cut, &QAction::triggered, menu, act([day](auto& p) {
                         p.CopyToClipboard(day);
                         p.ClearDayAsUser(day);
                     }));
    //: The context menu: the copied day's ranges in place of this day's.
    QAction* paste = menu->addAction(DayruleWeekWidget::tr("&Paste"));
    paste->setShortcut(QKeySequence::Paste);
    paste->setEnabled(editable && CanPaste());
    QObject::connect(paste, &QAction::triggered, menu,
                     act([day](auto& p) { p.PasteFromClipboard(day); }));
    menu->addSeparator();
    //: The context menu: remove every range of the day (%1, "Monday").
    QAction* clear = menu->addAction(DayruleWeekWidget::tr("C&lear %1").arg(name));
    clear->setShortcut(kClearDay);
    clear->setEnabled(editable);
    QObject::connect(clear, &QAction::triggered, menu,
                     act([day](auto& p) { p.ClearDayAsUser(day); }));
    //: The context menu: remove every range of every day.
    QAction* clearAll = menu->addAction(DayruleWeekWidget::tr("Clear &every day"));
    clearAll->setShortcut(kClearAll);
    clearAll->setEnabled(editable);
    QObject::connect(clearAll, &QAction::triggered, menu, act([](auto& p) { p.ClearAllAsUser(); }));

    QPoint at = event.globalPos();
    if (event.reason() != QContextMenuEvent::Mouse) {
        // From the keyboard: at the caret.
        const vcl::TRect caret = RulerOfRow(row).CaretRect();
        at = q.mapToGlobal(Layout().Origin(row) + QPoint(caret.Left, caret.Bottom));
    }
    menu->popup(at);
}

void DayruleWeekWidget::contextMenuEvent(QContextMenuEvent* event) {
    d->ContextMenu(*event);
    event->accept();
}
