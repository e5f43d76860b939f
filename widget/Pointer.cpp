#include "Pointer.h"

#include "PointerShape.h"
#include "dayrule/DayruleWidget.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QToolTip>
#include <QWidget>
#include <cmath>

namespace dayrule_widget {

namespace {

QPoint Floor(const QPointF& p) {
    return {static_cast<int>(std::floor(p.x())), static_cast<int>(std::floor(p.y()))};
}

} // namespace

PointerFeedback::PointerFeedback(DayruleWidget& widget, vcl::TDayrule& ruler, QWidget& host)
    : FWidget(widget), FRuler(ruler), FHost(host) {
    FHost.installEventFilter(this);
}

bool PointerFeedback::ShowTip(const QHelpEvent& event) {
    const QPoint at = event.pos() - FHost.pos();
    if (FRuler.Dragging() || PressActionAt(FRuler, at.x(), at.y()) != PressAction::Select)
        return false;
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

void PointerFeedback::AfterKey() {
    if (FTip == Tip::Drag && !FRuler.Dragging()) HideTip();
}

bool PointerFeedback::eventFilter(QObject* watched, QEvent* event) {
    // The host has not handled the event yet: the ruler is as the press before it left it.
    if (watched == &FHost) {
        switch (event->type()) {
        case QEvent::MouseMove: {
            const auto* move = static_cast<QMouseEvent*>(event);
            const QPoint at = Floor(move->position());
            FollowShape(at);
            if (FRuler.Dragging()) FollowDrag(at, Floor(move->globalPosition()));
            break;
        }
        case QEvent::MouseButtonRelease:
            if (FTip == Tip::Drag) HideTip();
            break;
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}

// A cursor set on the widget (QWidget::setCursor) wins over the shapes the ruler would show.
void PointerFeedback::FollowShape(QPoint at) {
    std::optional<Qt::CursorShape> shape = PointerShapeAt(FRuler, at.x(), at.y());
    if (FRuler.Cursor() == vcl::crDefault && FWidget.testAttribute(Qt::WA_SetCursor)) shape.reset();
    if (!shape) {
        if (FHost.testAttribute(Qt::WA_SetCursor)) FHost.unsetCursor();
        return;
    }
    if (!FHost.testAttribute(Qt::WA_SetCursor) || FHost.cursor().shape() != *shape)
        FHost.setCursor(*shape);
}

// What a release here would store, from the function the release stores from.
void PointerFeedback::FollowDrag(QPoint at, QPoint global) {
    const std::string text = FRuler.DragText(at.x());
    if (text.empty()) {
        if (FTip == Tip::Drag) HideTip();
        return;
    }
    QToolTip::showText(global, QString::fromStdString(text), &FHost);
    FTip = Tip::Drag;
}

void PointerFeedback::HideTip() {
    QToolTip::hideText();
    FTip = Tip::None;
}

} // namespace dayrule_widget
