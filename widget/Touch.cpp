#include "widget/Touch.h"

#include "Dayrule/Dayrule.h"
#include "platform/qt/WidgetSurface.h"

#include <QGuiApplication>
#include <QLineF>
#include <QPointer>
#include <QStyleHints>
#include <QTimer>
#include <QTouchEvent>
#include <QWidget>

namespace dayrule_widget {

TouchGestures::TouchGestures(QWidget& widget, vcl::TDayrule& ruler, vcl::TWidgetSurface& view)
    : FWidget(widget), FRuler(ruler), FView(view) {}

bool TouchGestures::Event(QTouchEvent& event) {
    switch (event.type()) {
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
        break;
    case QEvent::TouchCancel:
        ++FHold;
        FFinger = -1;
        if (FPressed) CancelPress();
        event.accept();
        return true;
    default:
        return false;
    }
    event.accept();
    // A new touch on the widget: a finger still followed lost its release on the way.
    if (event.type() == QEvent::TouchBegin && FFinger >= 0) {
        ++FHold;
        FFinger = -1;
        if (FPressed) CancelPress();
    }
    for (const QEventPoint& point : event.points()) {
        if (FFinger < 0 && point.state() == QEventPoint::Pressed) {
            Begin(point.id(), point.position());
        } else if (point.id() == FFinger) {
            if (point.state() == QEventPoint::Released)
                Lift(point.position());
            else if (point.state() == QEventPoint::Updated)
                Track(point.position());
        }
    }
    return true;
}

void TouchGestures::Begin(int id, const QPointF& at) {
    FFinger = id;
    FStart = FAt = at;
    FMoved = false;
    FPressed = FView.Press(vcl::mbLeft, vcl::ssLeft, at);
    // Removal is an edit: only then does a finger held still mean anything. The timer goes with
    // the widget, should the widget go first.
    if (FPressed && FRuler.EditRanges())
        QTimer::singleShot(QGuiApplication::styleHints()->mousePressAndHoldInterval(), &FWidget,
                           [this, hold = ++FHold] {
                               if (hold == FHold) Held();
                           });
}

void TouchGestures::Track(const QPointF& at) {
    FAt = at;
    if (!FMoved &&
        QLineF(FStart, at).length() >= QGuiApplication::styleHints()->startDragDistance()) {
        FMoved = true;
        ++FHold;
    }
    if (FPressed) FView.Move(vcl::ssLeft, at);
}

void TouchGestures::Lift(const QPointF& at) {
    ++FHold;
    FFinger = -1;
    if (!FPressed) return;
    FPressed = false;
    if (!FMoved) {
        CancelPress();
        return;
    }
    // The ruler's release may raise signals whose slots delete the widget: it comes last.
    FView.Release(vcl::mbLeft, 0, at);
}

void TouchGestures::CancelPress() {
    FPressed = false;
    vcl::Word key = vcl::VK_ESCAPE;
    FRuler.KeyDown(key, 0);
    FView.Present();
}

void TouchGestures::Held() {
    if (FFinger < 0 || !FPressed || FMoved) return;
    const vcl::TPoint p = FView.ClientPixel(FAt);
    if (FRuler.PressAt(p.X, p.Y, vcl::mbRight).Action != vcl::TPressAction::Remove) return;
    CancelPress();
    // The removal raises signals whose slots may delete the widget: nothing of this object is
    // touched after it.
    const QPointer<QWidget> alive(&FWidget);
    if (FView.Press(vcl::mbRight, vcl::ssRight, FAt) && alive) FView.Release(vcl::mbRight, 0, FAt);
}

} // namespace dayrule_widget
