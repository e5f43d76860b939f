#pragma once
// A windowless control's surface shown on a QWidget, and the mouse of that widget forwarded to
// the control: the view (SurfaceView.h) both widget hosts share, TGraphicHost, a widget of its
// own per control of a form, and a Qt widget that shows a control itself (DayruleWidget).
//
// One copy to the screen: a paint draws the exposed part of the surface straight from its memory
// into Qt's paint device, one surface pixel per device pixel, with the control's client origin on
// the device grid. Presenting is not painting: a present asks Qt to redraw only the area the
// surface says changed (after the paint pump ran, or after a mouse handler drew between paints);
// an expose draws the surface as it is and never asks the control to paint.
//
// High density: the control is drawn at the widget's device pixel ratio, so its surface has the
// physical size; the ratio is followed when the window moves to a screen of another ratio. Qt
// gives pointer positions in logical pixels; they are mapped to the device pixel under the
// pointer and from there to the logical pixel the control drew it for, the same way the paint
// places the surface.
//
// The mouse reaches the control in its client coordinates with the button and Ctrl/Shift/Alt.
// While the left button is down the control has the capture and sees moves and the release
// anywhere; with only the right or middle button down, moves outside the control are not
// forwarded (and neither is a release outside it). A press outside the control is not forwarded.

#include "platform/components/Control.h"
#include "platform/qt/SurfaceView.h"

#include <QImage>
#include <QPoint>
#include <QRect>
#include <Qt>
#include <cstdint>
#include <memory>
#include <optional>

class QMouseEvent;
class QPainter;
class QWidget;

namespace vcl {

class TWidgetSurface : public TSurfaceView {
public:
    // Shows `control` on `widget`, the control's client origin at the widget's (0, 0) until
    // SetOrigin says otherwise. Neither is owned; the view must go before either does.
    TWidgetSurface(QWidget& widget, TGraphicControl& control);
    ~TWidgetSurface() override;

    TGraphicControl& Control() const override { return *FControl; }
    // Where the control's client (0, 0) lies in the widget, in its logical coordinates.
    QPoint Origin() const { return FOrigin; }
    // Moves the control in the widget; the old and the new place are redrawn.
    void SetOrigin(QPoint origin);
    // The control's logical rectangle in the widget.
    QRect Area() const;

    // Asks Qt to redraw what changed on the surface since the last present; whether anything
    // had.
    bool Present() override;
    // Draws the part of `exposed` (widget coordinates) that the control covers from the surface.
    // Where the painter's ratio is not yet the surface's (the window just moved to another
    // screen), the surface is stretched over the control's area without smoothing until the
    // control has painted at the new ratio.
    void Paint(QPainter& painter, const QRect& exposed) const;
    // Draws the control at the widget's device pixel ratio from now on (marking it when that is
    // a change). Hosts call it when the widget is shown, moved to another screen and painted.
    void FollowPixelRatio();

    // The logical client pixel of the control under a position in the widget's logical
    // coordinates.
    TPoint ClientPixel(const QPointF& position) const;

    // The mouse, from the widget's handlers. Each returns whether the control was given the
    // event; the view has presented what the control drew then.
    bool Press(const QMouseEvent& event);
    bool DoubleClick(const QMouseEvent& event);
    bool Move(const QMouseEvent& event);
    bool Release(const QMouseEvent& event);
    // The same for a pointer that is no mouse (a finger): the button, the shift state with the
    // buttons held (after a release: without it) and the position in the widget.
    bool Press(TMouseButton button, TShiftState shift, const QPointF& at);
    bool Move(TShiftState shift, const QPointF& at);
    bool Release(TMouseButton button, TShiftState shift, const QPointF& at);

private:
    // The device pixel of the widget's paint device that the control's client (0, 0) lies on.
    QPoint DeviceOrigin() const;
    // The logical area of the widget that shows physical pixels `area` of the surface.
    QRect WidgetArea(const TRect& area) const;
    const QImage& Image() const;
    bool Inside(const TPoint& p) const;
    template <class F> bool BothSurvive(F&& call);

    QWidget* FWidget;
    TGraphicControl* FControl;
    QPoint FOrigin;
    // The surface's memory as Qt sees it: made again when the surface reallocates.
    mutable QImage FImage;
    // A left press on the control waits for its release to become a click.
    bool FClickPending = false;
    // Gone with the view: a control's handler may raise events whose handlers delete the widget
    // and the view with it, and then nothing of either is touched after it (BothSurvive).
    std::shared_ptr<bool> FAlive = std::make_shared<bool>(true);
};

// The column at or left of `column` of the widget (at most seven columns left of it, and not left
// of 0) whose left edge lies on the device grid at the widget's device pixel ratio; `column`
// itself where none does. A control placed there has its logical pixels where the widget's are,
// so the widget's coordinates and the control's differ by whole pixels on the screen too.
int ColumnOnDeviceGrid(const QWidget& widget, int column);

// The shift state of a mouse or key event: Ctrl, Shift and Alt, and the buttons held.
TShiftState ShiftStateOf(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons);
// The control's button for a Qt button; nothing for the others.
std::optional<TMouseButton> MouseButtonOf(Qt::MouseButton button);

} // namespace vcl
