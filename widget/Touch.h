#pragma once
// Touch on the ruler: the first finger on the widget drives the ruler's own gestures, as the
// mouse's left button does.
//
// - A finger drag selects: the press where the finger went down, moves as it moves, the release
//   where it lifts, so the range stored is the one a mouse drag between those points stores.
//   With editRanges a drag from a block's edge resizes it and one from inside it moves it.
// - A tap commits nothing: a finger that lifts before it moved the system's drag distance
//   cancels the press (as Escape does), so no one-step range appears under a touch meant to
//   do nothing, and no edit either.
// - A long press on a block removes it where editRanges is on: a finger held still on a block
//   for the system's press-and-hold time gives up its press and clicks the block with the right
//   button, the ruler's own gesture for removal; the rest of that touch does nothing. Held on
//   the empty band it does nothing, and the finger may still drag.
// - Other fingers are ignored; a touch the system cancels cancels the press.

#include <QPointF>

class QTouchEvent;
class QWidget;

namespace vcl {
class TDayrule;
class TWidgetSurface;
} // namespace vcl

namespace dayrule_widget {

class TouchGestures {
public:
    TouchGestures(QWidget& widget, vcl::TDayrule& ruler, vcl::TWidgetSurface& view);

    // Handles a touch event sent to the widget; true when it was one (it is then accepted, and
    // Qt makes no mouse events of that touch).
    bool Event(QTouchEvent& event);

private:
    void Begin(int id, const QPointF& at);
    void Track(const QPointF& at);
    void Lift(const QPointF& at);
    // The finger's press goes, nothing stored: what Escape does to a press in progress.
    void CancelPress();
    void Held();

    QWidget& FWidget;
    vcl::TDayrule& FRuler;
    vcl::TWidgetSurface& FView;
    // The finger followed (-1: none), where it went down and where it is, in the widget's
    // coordinates; whether it moved past the drag distance, and whether the ruler has its press.
    int FFinger = -1;
    QPointF FStart;
    QPointF FAt;
    bool FMoved = false;
    bool FPressed = false;
    // The long press under way: a timer made only while a finger is down on an editable ruler,
    // which counts the press it was made for, so that a lift or a move makes it do nothing.
    unsigned FHold = 0;
};

} // namespace dayrule_widget
