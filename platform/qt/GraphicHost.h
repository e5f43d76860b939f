#pragma once
// The piece of screen of a windowless control of a form: a QWidget at the control's bounds that
// shows the control's surface and forwards the mouse to it, through the view every host of a
// surface shares (WidgetSurface.h: one copy to the screen, presents of the changed area, the
// pointer mapped at the device pixel ratio, the capture while the left button is down).
//
// Paint requests are coalesced: the first mark after an empty queue posts one queued call that
// runs ProcessPaintMessages and then presents every surface that changed.

#include "platform/components/Control.h"
#include "platform/qt/WidgetSurface.h"

#include <QImage>
#include <QWidget>

namespace vcl {

class TGraphicHost : public QWidget {
public:
    TGraphicHost(TGraphicControl& control, QWidget* parent);
    ~TGraphicHost() override;

    TGraphicControl& Control() const { return FView.Control(); }

    // Asks Qt to redraw what changed on the surface since the last present; returns whether
    // anything had.
    bool Present() { return FView.Present(); }
    // What the host shows: the control's surface itself, as an image over its memory (valid
    // until the surface changes size).
    QImage Presented() const;
    // Follows the control's bounds and visibility.
    void SyncGeometry();

    // Draws the control at the widget's device pixel ratio from now on (marking it when that is
    // a change); the host calls it when the window may have moved to another screen.
    void FollowPixelRatio() { FView.FollowPixelRatio(); }

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    TWidgetSurface FView;
};

// Installs the paint request hook on the Qt event loop (and serves marks already waiting);
// RemovePaintPump takes it off again.
void InstallPaintPump();
void RemovePaintPump();

} // namespace vcl
