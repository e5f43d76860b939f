// The mouse on the week. A press goes to the ruler of the row under it, in that ruler's pixels,
// and the ruler decides what it does (a new range, an edge drag, a move, a removal), as on one
// day. A press that starts a new range may spread: while the button is down, every row between
// the press's row and the pointer's has a press of its own at the press's column, and follows the
// pointer's column, and the release stores on each of them. So each day does exactly the day's
// gesture; nothing of a selection is worked out here. Edits of a stored range stay on its day.
//
// The rows a drag covers change as the pointer goes up and down: a row it leaves has its press
// cancelled, as Escape cancels one, and shows what it showed before.
#include "platform/qt/GraphicHost.h"
#include "platform/qt/SurfaceView.h"
#include "widget/Pointer.h"
#include "widget/PointerShape.h"
#include "widget/week/WeekPrivate.h"
#include "widget/week/WeekTexts.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QToolTip>
#include <algorithm>
#include <optional>

namespace {

// A row of a ruler where a press starts a new range whatever lies under it: below the date band
// and above the selection band, where the hour labels stand. The other days of a drag are pressed
// there, so that their own blocks, which an editing press would take, do not turn the new range
// into an edit.
int NewRangeRow(const vcl::TDayrule& ruler) {
    const vcl::RulerGeometry g = ruler.Geometry();
    return g.Height() - g.BandHeight() - 1;
}

void Escape(vcl::TDayrule& ruler) {
    vcl::Word key = vcl::VK_ESCAPE;
    ruler.KeyDown(key, 0);
}

} // namespace

// ---- the private side ----------------------------------------------------------------------

QPoint DayruleWeekWidgetPrivate::RulerPoint(int row, QPointF at) const {
    const vcl::TPoint p =
        vcl::ClientPixelAt(RulerOfRow(row).Surface().Scale(), at - QPointF(Layout().Origin(row)));
    return {p.X, p.Y};
}

bool DayruleWeekWidgetPrivate::Dragging() const {
    return FDrag.PressRow >= 0;
}

bool DayruleWeekWidgetPrivate::Press(const QMouseEvent& event) {
    const auto button = vcl::MouseButtonOf(event.button());
    if (!button) return false;
    const dayrule_week::WeekLayout layout = Layout();
    const int row = layout.RowAt(static_cast<int>(event.position().y()));
    if (row < 0 || row >= static_cast<int>(FRows.size())) return false;
    const bool onBand = layout.Band(row).contains(event.pos());
    // The hour axis, and the spare columns beside the rows, take no press.
    if (!onBand && !layout.NameCell(row).contains(event.pos())) return false;
    // A second button during a drag starts again, as on one day.
    CancelDrag();
    SetCurrentRow(row);
    // On a day's name the caret's day is all a press changes.
    if (!onBand) return true;
    const QPoint at = RulerPoint(row, event.position());
    vcl::TDayrule& ruler = RulerOfRow(row);
    // The right button is the context menu's, but where it removes a block (editing in place).
    if (*button == vcl::mbRight &&
        ruler.PressAt(at.x(), at.y(), vcl::mbRight).Action != vcl::TPressAction::Remove)
        return true;
    FDrag = {};
    FDrag.Before = Lists();
    FDrag.PressRow = row;
    FDrag.PressX = FDrag.LastX = at.x();
    FDrag.First = FDrag.Last = row;
    ruler.MouseDown(*button, vcl::ShiftStateOf(event.modifiers(), event.buttons()), at.x(), at.y());
    // A press that selects a new range spreads. So does one in the day's blocked time, which
    // starts nothing on its own day: each day holds the drag to its own blocked time, and the
    // others may take it.
    const bool blocked = !ruler.Dragging() && ruler.BlockedAt(at.x()).End > 0;
    FDrag.Spreads =
        *button == vcl::mbLeft &&
        (blocked || (ruler.Dragging() && ruler.Gesture().Action == vcl::TPressAction::NewRange));
    Present();
    FollowPointer(row, at);
    return true;
}

// Every row the drag covers now has the press and has followed the pointer to the column the
// press's row last went to, so that each release stores what the press's row stores.
void DayruleWeekWidgetPrivate::Cover(int first, int last) {
    for (int row = FDrag.First; row <= FDrag.Last; ++row)
        if (row < first || row > last) Escape(RulerOfRow(row));
    for (int row = first; row <= last; ++row) {
        if (row >= FDrag.First && row <= FDrag.Last) continue;
        vcl::TDayrule& ruler = RulerOfRow(row);
        const int y = NewRangeRow(ruler);
        ruler.MouseDown(vcl::mbLeft, vcl::ssLeft, FDrag.PressX, y);
        ruler.MouseMove(vcl::ssLeft, FDrag.LastX, y);
    }
    FDrag.First = first;
    FDrag.Last = last;
}

bool DayruleWeekWidgetPrivate::Move(const QMouseEvent& event) {
    const dayrule_week::WeekLayout layout = Layout();
    const vcl::TShiftState shift = vcl::ShiftStateOf(event.modifiers(), event.buttons());
    if (Dragging()) {
        const QPoint at = RulerPoint(FDrag.PressRow, event.position());
        RulerOfRow(FDrag.PressRow).MouseMove(shift, at.x(), at.y());
        FDrag.LastX = at.x();
        if (FDrag.Spreads) {
            for (int row = FDrag.First; row <= FDrag.Last; ++row) {
                vcl::TDayrule& ruler = RulerOfRow(row);
                if (row != FDrag.PressRow) ruler.MouseMove(shift, at.x(), NewRangeRow(ruler));
            }
            const int row = layout.RowNearest(static_cast<int>(event.position().y()));
            Cover(std::min(row, FDrag.PressRow), std::max(row, FDrag.PressRow));
        }
        Present();
        FollowPointer(FDrag.PressRow, at);
        return true;
    }
    const int row = layout.RowAt(static_cast<int>(event.position().y()));
    if (row < 0 || row >= static_cast<int>(FRows.size()) ||
        !layout.Band(row).contains(event.pos())) {
        PointerOutside();
        return false;
    }
    const QPoint at = RulerPoint(row, event.position());
    RulerOfRow(row).MouseMove(shift, at.x(), at.y());
    Present();
    FollowPointer(row, at);
    return true;
}

bool DayruleWeekWidgetPrivate::Release(const QMouseEvent& event) {
    const auto button = vcl::MouseButtonOf(event.button());
    if (!button || !Dragging()) return false;
    const vcl::TShiftState shift = vcl::ShiftStateOf(event.modifiers(), event.buttons());
    const QPoint at = RulerPoint(FDrag.PressRow, event.position());
    int releaseRow = FDrag.PressRow;
    if (FDrag.Spreads && *button == vcl::mbLeft) {
        releaseRow = Layout().RowNearest(static_cast<int>(event.position().y()));
        Cover(std::min(releaseRow, FDrag.PressRow), std::max(releaseRow, FDrag.PressRow));
    }
    const Drag drag = FDrag;
    FDrag = {};
    std::vector<int> days;
    for (int row = drag.First; row <= drag.Last; ++row) {
        vcl::TDayrule& ruler = RulerOfRow(row);
        const int y = row == drag.PressRow ? at.y() : NewRangeRow(ruler);
        ruler.MouseUp(*button, shift, at.x(), y);
        days.push_back(FRows[static_cast<std::size_t>(row)]);
    }
    QToolTip::hideText();
    // The keys go on from the day where the mouse left off.
    SetCurrentRow(releaseRow);
    FollowPointer(drag.PressRow, at);
    const dayrule_week::Selection* selected = FSelections.empty() ? nullptr : &FSelections.front();
    const QString text = dayrule_week::GestureText(q, days, selected ? &selected->Range : nullptr,
                                                   selected && selected->Appended);
    Finish(drag.Before, text, true);
    return true;
}

void DayruleWeekWidgetPrivate::CancelDrag() {
    if (!Dragging()) return;
    const Drag drag = FDrag;
    FDrag = {};
    for (int row = drag.First; row <= drag.Last; ++row) Escape(RulerOfRow(row));
    QToolTip::hideText();
    Present();
}

// ---- the pointer ---------------------------------------------------------------------------

void DayruleWeekWidgetPrivate::FollowPointer(int row, const QPoint& at) {
    const vcl::TDayrule& ruler = RulerOfRow(row);
    const std::optional<Qt::CursorShape> shape =
        dayrule_widget::PointerShapeAt(ruler, at.x(), at.y());
    if (shape)
        q.setCursor(*shape);
    else
        q.unsetCursor();
    if (!ruler.Dragging()) return;
    const std::string text = ruler.DragText(at.x());
    if (text.empty()) return;
    QToolTip::showText(q.mapToGlobal(Layout().Origin(row) + at), QString::fromStdString(text), &q);
}

void DayruleWeekWidgetPrivate::PointerOutside() {
    q.unsetCursor();
}

bool DayruleWeekWidgetPrivate::ShowTip(const QHelpEvent& event) {
    if (Dragging()) return false;
    const dayrule_week::WeekLayout layout = Layout();
    const int row = layout.RowAt(event.pos().y());
    if (row < 0 || row >= static_cast<int>(FRows.size())) return false;
    const QPoint at = RulerPoint(row, event.pos());
    const vcl::TDayrule& ruler = RulerOfRow(row);
    if (!ruler.InSelectionBand(at.x(), at.y())) return false;
    QString schedule;
    QRect held;
    if (dayrule_widget::ScheduleTip(ruler, at, &schedule, &held)) {
        QToolTip::showText(event.globalPos(), schedule, &q, held.translated(layout.Origin(row)));
        return true;
    }
    const std::string text = ruler.PressText(at.x(), at.y());
    if (text.empty()) return false;
    // The step under the pointer, in the row's band: the tip goes when the pointer leaves it.
    const vcl::TSelection step = ruler.SelectionBetween(at.x(), at.x());
    const QRect band = layout.Band(row);
    const QRect area(QPoint(band.left() + step.Left, band.top()),
                     QPoint(band.left() + step.Right - 1, band.bottom()));
    QToolTip::showText(event.globalPos(), QString::fromStdString(text), &q, area);
    return true;
}

// ---- the widget ----------------------------------------------------------------------------

void DayruleWeekWidget::mousePressEvent(QMouseEvent* event) {
    if (!d->Press(*event)) QWidget::mousePressEvent(event);
}

void DayruleWeekWidget::mouseMoveEvent(QMouseEvent* event) {
    if (!d->Move(*event)) QWidget::mouseMoveEvent(event);
}

void DayruleWeekWidget::mouseReleaseEvent(QMouseEvent* event) {
    if (!d->Release(*event)) QWidget::mouseReleaseEvent(event);
}

void DayruleWeekWidget::leaveEvent(QEvent* event) {
    if (!d->Dragging()) d->PointerOutside();
    QWidget::leaveEvent(event);
}
