#include "widget/Pointer.h"

#include "platform/qt/WidgetSurface.h"
#include "widget/PointerShape.h"

#include <QCoreApplication>
#include <QHelpEvent>
#include <QToolTip>
#include <QWidget>

namespace dayrule_widget {

PointerFeedback::PointerFeedback(QWidget& widget, vcl::TDayrule& ruler,
                                 const vcl::TWidgetSurface& view)
    : FWidget(widget), FRuler(ruler), FView(view) {}

void PointerFeedback::Follow(int x, int y) {
    FLast = QPoint(x, y);
    FOver = true;
    FollowShape(x, y);
    if (FRuler.Dragging()) {
        FollowDrag(x, y);
    } else if (FTip == Tip::Drag) {
        // Released: what the tip said is stored now.
        HideTip();
    }
}

bool PointerFeedback::ShowTip(const QHelpEvent& event) {
    const vcl::TPoint at = FView.ClientPixel(event.pos());
    if (FRuler.Dragging() || !FRuler.InSelectionBand(at.X, at.Y)) return false;
    if (ShowScheduleTip(event, QPoint(at.X, at.Y))) return true;
    const std::string text = FRuler.PressText(at.X, at.Y);
    if (text.empty()) return false;
    // The step under the pointer, in the band's rows: the tip goes when the pointer leaves it,
    // and the next request shows the next step's time.
    const vcl::TSelection step = FRuler.SelectionBetween(at.X, at.X);
    QToolTip::showText(event.globalPos(), QString::fromStdString(text), &FWidget,
                       BandTipArea(FRuler, step.Left, step.Right).translated(FView.Origin()));
    FTip = Tip::Press;
    return true;
}

// Over blocked time the tip says so and which span it is; over a block whose kind has a name,
// it names the range and its kind.
bool ScheduleTip(const vcl::TDayrule& ruler, QPoint at, QString* text, QRect* area) {
    auto clock = [&](int q) {
        return QString::fromStdString(ruler.QuarterToTimeText(static_cast<std::int16_t>(q)));
    };
    if (const vcl::TQuarterSpan blocked = ruler.BlockedAt(at.x()); blocked.End > 0) {
        //: A tooltip over time where no range may lie: its first and last time.
        *text = QCoreApplication::translate("DayruleWidget", "Blocked %1 - %2")
                    .arg(clock(blocked.Start), clock(blocked.End));
        const vcl::RulerGeometry g = ruler.Geometry();
        const vcl::TRect run =
            g.ScreenRect(g.BandArea(g.QuarterX(blocked.Start), g.QuarterX(blocked.End)));
        *area = BandTipArea(ruler, run.Left, run.Right);
        return true;
    }
    if (const int range = ruler.PressAt(at.x(), at.y()).Index;
        range >= 0 && !ruler.Kinds().empty()) {
        *text = QString::fromStdString(ruler.RangeName(range));
        const vcl::TRect block = ruler.RangeRect(range);
        *area = BandTipArea(ruler, block.Left, block.Right);
        return true;
    }
    return false;
}

QRect BandTipArea(const vcl::TDayrule& ruler, int left, int right) {
    const vcl::TRect r = ruler.Geometry().BandArea(left, right);
    return QRect(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top);
}

bool PointerFeedback::ShowScheduleTip(const QHelpEvent& event, QPoint at) {
    QString text;
    QRect area;
    if (!ScheduleTip(FRuler, at, &text, &area)) return false;
    QToolTip::showText(event.globalPos(), text, &FWidget, area.translated(FView.Origin()));
    FTip = Tip::Press;
    return true;
}

void PointerFeedback::AfterKey() {
    if (FTip == Tip::Drag && !FRuler.Dragging()) HideTip();
    Refresh();
}

void PointerFeedback::Refresh() {
    if (FOver && FWidget.underMouse()) FollowShape(FLast.x(), FLast.y());
}

void PointerFeedback::Outside() {
    FOver = false;
    if (!FUserCursor) ShowShape(std::nullopt);
}

void PointerFeedback::CursorChanged() {
    if (FSettingCursor) return;
    FUserCursor = FWidget.testAttribute(Qt::WA_SetCursor);
    FShape.reset();
}

void PointerFeedback::FollowShape(int x, int y) {
    if (!FUserCursor) ShowShape(PointerShapeAt(FRuler, x, y));
}

// Only a change reaches Qt: setting the same cursor again on every move would be work for
// nothing.
void PointerFeedback::ShowShape(std::optional<Qt::CursorShape> shape) {
    if (shape == FShape) return;
    FSettingCursor = true;
    if (shape)
        FWidget.setCursor(*shape);
    else
        FWidget.unsetCursor();
    FSettingCursor = false;
    FShape = shape;
}

// What a release here would store, from the function the release stores from. The tip is laid
// out again only when that changes, at the step where it changed.
void PointerFeedback::FollowDrag(int x, int y) {
    std::string text = FRuler.DragText(x);
    if (text.empty()) {
        if (FTip == Tip::Drag) HideTip();
        return;
    }
    if (FTip == Tip::Drag && text == FDragText && QToolTip::isVisible()) return;
    QToolTip::showText(FWidget.mapToGlobal(FView.Origin() + QPoint(x, y)),
                       QString::fromStdString(text), &FWidget);
    FDragText = std::move(text);
    FTip = Tip::Drag;
}

void PointerFeedback::HideTip() {
    QToolTip::hideText();
    FTip = Tip::None;
    FDragText.clear();
}

} // namespace dayrule_widget
