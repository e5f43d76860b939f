#pragma once
// What shows a windowless control's surface through Qt: a host widget (TGraphicHost) or a Qt
// Quick item. Every live view is known to the paint pump, which presents each one after it
// served the paints, and to the palette watch, which tells each one that the system colours
// changed. Views share the one copy of a surface into an image and the one mapping of Qt's
// positions onto the surface's logical pixels, so every host shows and hit-tests alike.

#include "platform/components/Control.h"

#include <QImage>
#include <QPointF>
#include <cstdint>

namespace vcl {

class TSurfaceView {
public:
    TSurfaceView(const TSurfaceView&) = delete;
    TSurfaceView& operator=(const TSurfaceView&) = delete;

    virtual TGraphicControl& Control() const = 0;
    // Copies the surface when it changed since the last present and schedules a redraw; returns
    // whether it copied.
    virtual bool Present() = 0;
    // The system colour table was loaded again: by default the control is asked for a paint.
    virtual void SystemColorsChanged();

    // Presents every view whose surface changed.
    static void PresentAll();
    // Tells every view that the system colours changed.
    static void NotifySystemColors();

protected:
    TSurfaceView();
    virtual ~TSurfaceView();
};

// The surface as a view last presented it, in a QImage of the surface's physical size and
// device pixel ratio. Follow copies only what changed since the last call: a drag move changes
// the band's rows, not the surface.
class TSurfaceImage {
public:
    // Whether the surface changed since the last call (its pixels, size or ratio). The image
    // then shows it, and ChangedArea says which physical pixels were copied (all of them after
    // a change of size); an empty surface leaves a null image.
    bool Follow(const TSurface& surface);
    const QImage& Image() const { return FImage; }
    const TRect& ChangedArea() const { return FChanged; }

private:
    QImage FImage;
    TRect FChanged;
    std::uint64_t FGeneration = 0;
    bool FFollowedOnce = false;
};

// The logical client pixel of a control drawn at `scale` under a position Qt gives in logical
// coordinates: the one drawn on the physical pixel under it.
TPoint ClientPixelAt(const TPixelScale& scale, const QPointF& position);

} // namespace vcl
