#include "widget/Pointer.h"

#include "dayrule/DayruleWidget.h"
#include "widget/PointerShape.h"

#include <QCoreApplication>
#include <QHelpEvent>
#include <QToolTip>
#include <QWidget>

namespace dayrule_widget {

PointerFeedback::PointerFeedback(DayruleWidget& widget, vcl::TDayrule& ruler, QWidget& host)
    : FWidget(widget), FRuler(ruler), FHost(host) {}

void PointerFeedback::Follow(int x, int y) {
    FLast = QPoint(x, y);
    FollowShape(x, y);
    if (FRuler.Dragging()) {
        FollowDrag(x, y);
    } else if (FTip == Tip::Drag) {
        // Released: what the tip said is stored now.
        HideTip();
    }
}

bool PointerFeedback::ShowTip(const QHelpEvent& event) {
    const QPoint at = event.pos() - FHost.pos();
    if (FRuler.Dragging() || !FRuler.InSelectionBand(at.x(), at.y())) return false;
    if (ShowScheduleTip(event, at)) return true;
    const std::string text = FRuler.PressText(at.x(), at.y());
    if (text.empty()) return false;
    // The step under the pointer, in the band's rows: the tip goes when the pointer leaves it,
    // and the next request shows the next step's time.
    const vcl::TSelection step = FRuler.SelectionBetween(at.x(), at.x());
    const vcl::RulerGeometry g = FRuler.Geometry();
    const QRect area(QPoint(step.Left, g.Height() - g.BandHeight()),
                     QPoint(step.Right - 1, g.DragBottom() - 1));
    QToolTip::showText(event.globalPos(), QString::fromStdString(text), &FHost, area);
    FTip = Tip::Press;
    return true;
}

// Over blocked time the tip says so and which span it is; over a block whose kind has a name,
// it names the range and its kind.
bool PointerFeedback::ShowScheduleTip(const QHelpEvent& event, QPoint at) {
    const vcl::RulerGeometry g = FRuler.Geometry();
    const int top = g.Height() - g.BandHeight(), bottom = g.DragBottom() - 1;
    auto clock = [&](int q) {
        return QString::fromStdString(FRuler.QuarterToTimeText(static_cast<std::int16_t>(q)));
    };
    QString text;
    QRect area;
    if (const vcl::TQuarterSpan blocked = FRuler.BlockedAt(at.x()); blocked.End > 0) {
        //: A tooltip over time where no range may lie: its first and last time.
        text = QCoreApplication::translate("DayruleWidget", "Blocked %1 - %2")
                   .arg(clock(blocked.Start), clock(blocked.End));
        const vcl::TRect run =
            g.ScreenRect({g.QuarterX(blocked.Start), top, g.QuarterX(blocked.End), bottom + 1});
        area = QRect(QPoint(run.Left, run.Top), QPoint(run.Right - 1, run.Bottom - 1));
    } else if (const int range = FRuler.PressAt(at.x(), at.y()).Index;
               range >= 0 && !FRuler.Kinds().empty()) {
        text = QString::fromStdString(FRuler.RangeName(range));
        const vcl::TRect block = FRuler.RangeRect(range);
        area = QRect(QPoint(block.Left, top), QPoint(block.Right - 1, bottom));
    } else {
        return false;
    }
    QToolTip::showText(event.globalPos(), text, &FHost, area);
    FTip = Tip::Press;
    return true;
}

void PointerFeedback::AfterKey() {
    if (FTip == Tip::Drag && !FRuler.Dragging()) HideTip();
    Refresh();
}

void PointerFeedback::Refresh() {
    if (FHost.underMouse()) FollowShape(FLast.x(), FLast.y());
}

// A cursor set on the widget (QWidget::setCursor) wins over the shapes the ruler would show.
void PointerFeedback::FollowShape(int x, int y) {
    std::optional<Qt::CursorShape> shape = PointerShapeAt(FRuler, x, y);
    if (FRuler.Cursor() == vcl::crDefault && FWidget.testAttribute(Qt::WA_SetCursor)) shape.reset();
    if (!shape) {
        if (FHost.testAttribute(Qt::WA_SetCursor)) FHost.unsetCursor();
        return;
    }
    if (!FHost.testAttribute(Qt::WA_SetCursor) || FHost.cursor().shape() != *shape)
        FHost.setCursor(*shape);
}

// What a release here would store, from the function the release stores from.
void PointerFeedback::FollowDrag(int x, int y) {
    const std::string text = FRuler.DragText(x);
    if (text.empty()) {
        if (FTip == Tip::Drag) HideTip();
        return;
    }
    QToolTip::showText(FHost.mapToGlobal(QPoint(x, y)), QString::fromStdString(text), &FHost);
    FTip = Tip::Drag;
}

void PointerFeedback::HideTip() {
    QToolTip::hideText();
    FTip = Tip::None;
}

} // namespace dayrule_widget
