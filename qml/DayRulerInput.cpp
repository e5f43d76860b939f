// The Quick item's input: the mouse, fingers, keys and focus, each mapped onto the ruler's own
// handlers, which decide what a press, a drag and a key do.
#include "DayRulerItem.h"
#include "platform/qt/GraphicHost.h"
#include "platform/qt/KeyCodes.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyleHints>
#include <QTouchEvent>
#include <optional>

namespace {

bool Over(const vcl::TControl& control, vcl::TPoint at) {
    return at.X >= 0 && at.Y >= 0 && at.X < control.Width() && at.Y < control.Height();
}

} // namespace

vcl::TPoint DayRulerItem::ClientPixel(const QPointF& position) const {
    return vcl::ClientPixelAt(FRuler->Surface().Scale(),
                              position - QPointF(FRuler->Left(), FRuler->Top()));
}

// ---- the mouse -----------------------------------------------------------------------------

void DayRulerItem::mousePressEvent(QMouseEvent* event) {
    const auto button = vcl::MouseButtonOf(event->button());
    if (!button) {
        event->ignore();
        return;
    }
    forceActiveFocus(Qt::MouseFocusReason);
    const vcl::TPoint at = ClientPixel(event->position());
    FRuler->MouseDown(*button, vcl::ShiftStateOf(event->modifiers(), event->buttons()), at.X, at.Y);
    Present();
    event->accept();
}

// While the left button is down the ruler sees moves and the release anywhere, as a captured
// control does; with only another button down, only those over the ruler.
void DayRulerItem::mouseMoveEvent(QMouseEvent* event) {
    const vcl::TPoint at = ClientPixel(event->position());
    const bool captured = (event->buttons() & Qt::LeftButton) != 0;
    if (!captured && !Over(*FRuler, at)) return;
    FRuler->MouseMove(vcl::ShiftStateOf(event->modifiers(), event->buttons()), at.X, at.Y);
    Present();
}

void DayRulerItem::mouseReleaseEvent(QMouseEvent* event) {
    const auto button = vcl::MouseButtonOf(event->button());
    if (!button) return;
    const vcl::TPoint at = ClientPixel(event->position());
    const bool captured = ((event->buttons() | event->button()) & Qt::LeftButton) != 0;
    if (!captured && !Over(*FRuler, at)) return;
    FRuler->MouseUp(*button, vcl::ShiftStateOf(event->modifiers(), event->buttons()), at.X, at.Y);
    Present();
}

// Qt Quick delivers the second press of a double click as a press, then this: the press did
// what a press does, and the double click adds nothing.
void DayRulerItem::mouseDoubleClickEvent(QMouseEvent* event) {
    event->accept();
}

// Another item took the mouse in the middle of a drag (a flickable that scrolls, say): nothing
// the drag covered is stored.
void DayRulerItem::mouseUngrabEvent() {
    CancelDrag();
}

void DayRulerItem::CancelDrag() {
    if (!FRuler->Dragging()) return;
    vcl::Word key = vcl::VK_ESCAPE;
    FRuler->KeyDown(key, 0);
    Present();
}

// ---- fingers -------------------------------------------------------------------------------

// The first finger down is followed until it lifts; others are ignored. It presses the ruler only
// once it has moved the platform's drag distance from where it went down, and then the press
// goes where it went down: a tap, which never moves that far, stores nothing.
void DayRulerItem::touchEvent(QTouchEvent* event) {
    if (event->type() == QEvent::TouchCancel) {
        CancelTouch();
        event->accept();
        return;
    }
    for (const QEventPoint& point : event->points()) {
        if (FTouch.Id < 0 && point.state() == QEventPoint::Pressed) {
            forceActiveFocus(Qt::MouseFocusReason);
            FTouch = Touch{point.id(), point.position()};
            FHold.start(QGuiApplication::styleHints()->mousePressAndHoldInterval());
        } else if (point.id() == FTouch.Id) {
            FollowTouch(point, event->modifiers());
        }
    }
    event->accept();
}

void DayRulerItem::FollowTouch(const QEventPoint& point, Qt::KeyboardModifiers modifiers) {
    const bool lifted = point.state() == QEventPoint::Released;
    if (!FTouch.Dragging && !FTouch.Held) {
        const qreal moved = (point.position() - FTouch.At).manhattanLength();
        if (!lifted && moved >= QGuiApplication::styleHints()->startDragDistance()) {
            FHold.stop();
            FTouch.Dragging = true;
            const vcl::TPoint from = ClientPixel(FTouch.At);
            FRuler->MouseDown(vcl::mbLeft, vcl::ShiftStateOf(modifiers, Qt::LeftButton), from.X,
                              from.Y);
        }
    }
    if (FTouch.Dragging) {
        const vcl::TPoint at = ClientPixel(point.position());
        if (lifted)
            FRuler->MouseUp(vcl::mbLeft, vcl::ShiftStateOf(modifiers, Qt::NoButton), at.X, at.Y);
        else
            FRuler->MouseMove(vcl::ShiftStateOf(modifiers, Qt::LeftButton), at.X, at.Y);
        Present();
    }
    if (lifted) {
        FHold.stop();
        FTouch = Touch{};
    }
}

// A finger held still on a block while editRanges is on removes it, as a right-button click
// does; held anywhere else it does nothing and may still drag.
void DayRulerItem::HoldTouch() {
    if (FTouch.Id < 0 || FTouch.Dragging) return;
    const vcl::TPoint at = ClientPixel(FTouch.At);
    if (FRuler->PressAt(at.X, at.Y, vcl::mbRight).Action != vcl::TPressAction::Remove) return;
    FTouch.Held = true;
    FRuler->MouseDown(vcl::mbRight, vcl::ssRight, at.X, at.Y);
    FRuler->MouseUp(vcl::mbRight, 0, at.X, at.Y);
    Present();
}

void DayRulerItem::CancelTouch() {
    FHold.stop();
    if (FTouch.Dragging) CancelDrag();
    FTouch = Touch{};
}

void DayRulerItem::touchUngrabEvent() {
    CancelTouch();
}

// ---- keys and focus ------------------------------------------------------------------------

bool DayRulerItem::event(QEvent* event) {
    // The ruler's keys work while it has the focus, also where the window has a shortcut on them.
    if (event->type() == QEvent::ShortcutOverride) {
        auto* key = static_cast<QKeyEvent*>(event);
        const std::optional<vcl::Word> code = vcl::VirtualKeyOf(key->key());
        if (code && FRuler->WouldTakeKey(*code, vcl::KeyShiftState(*key))) {
            key->accept();
            return true;
        }
    }
    return QQuickItem::event(event);
}

// A key the ruler does not take goes on to the item's parents, so Tab, a dialog's Escape and
// the window's shortcuts keep working.
void DayRulerItem::keyPressEvent(QKeyEvent* event) {
    const std::optional<vcl::Word> code = vcl::VirtualKeyOf(event->key());
    if (!code) {
        event->ignore();
        return;
    }
    vcl::Word key = *code;
    FRuler->KeyDown(key, vcl::KeyShiftState(*event));
    Present();
    event->setAccepted(key == 0);
}

void DayRulerItem::focusInEvent(QFocusEvent* event) {
    FRuler->SetFocused(true);
    Present();
    QQuickItem::focusInEvent(event);
}

void DayRulerItem::focusOutEvent(QFocusEvent* event) {
    FRuler->SetFocused(false);
    Present();
    QQuickItem::focusOutEvent(event);
}
