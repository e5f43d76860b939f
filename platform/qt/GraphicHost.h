#pragma once
// The piece of screen of a windowless control: a QWidget that shows the control's surface and
// forwards the mouse to it.
//
// Presenting is not painting. The host copies the surface into an image whenever its Generation
// moved (after the paint pump ran, or after a mouse handler drew between paints), only the area
// the surface says changed, and asks Qt to redraw just that area; an expose only draws that image
// again and never asks the control to paint.
//
// High density: the control is drawn at the widget's device pixel ratio, so its surface has the
// physical size and the image is shown one surface pixel per device pixel. The ratio is followed
// when the window moves to a screen of another ratio. Mouse positions, which Qt gives in logical
// pixels, are mapped back to the logical pixel drawn under the pointer. Paint requests are
// coalesced: the first mark after an empty queue posts one queued call that runs
// ProcessPaintMessages and then presents every surface that changed.
//
// The mouse reaches the control in its client coordinates with the button and Ctrl/Shift/Alt.
// While the left button is down the control has the capture and sees moves and the release
// anywhere; with only the right or middle button down, moves outside the control are not
// forwarded (and neither is a release outside it).

#include "platform/components/Control.h"
#include "platform/qt/SurfaceView.h"

#include <QImage>
#include <QWidget>
#include <optional>

namespace vcl {

class TGraphicHost : public QWidget, public TSurfaceView {
public:
    TGraphicHost(TGraphicControl& control, QWidget* parent);
    ~TGraphicHost() override;

    TGraphicControl& Control() const override { return *FControl; }

    // Copies the surface when it changed since the last present and schedules a redraw of what
    // changed; returns whether it copied.
    bool Present() override;
    // What the host shows: the surface as it was last presented.
    const QImage& Presented() const { return FImage.Image(); }
    // Follows the control's bounds and visibility.
    void SyncGeometry();

    // Draws the control at the widget's device pixel ratio from now on (marking it when that is
    // a change); the host calls it when the window may have moved to another screen.
    void FollowPixelRatio();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void Press(QMouseEvent* event, TShiftState extra);
    // The logical client pixel under a position Qt gives in logical coordinates.
    TPoint ClientPixel(const QPointF& position) const;

    TGraphicControl* FControl;
    TSurfaceImage FImage;
    // A left press on the control waits for its release to become a click.
    bool FClickPending = false;
};

// The control's button for a Qt button: left, right or middle; nothing for the others.
std::optional<TMouseButton> MouseButtonOf(Qt::MouseButton button);
// The shift state of a mouse or key event: Ctrl, Shift and Alt, and the buttons held.
TShiftState ShiftStateOf(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons);

// Installs the paint request hook on the Qt event loop (and serves marks already waiting);
// RemovePaintPump takes it off again.
void InstallPaintPump();
void RemovePaintPump();

} // namespace vcl
