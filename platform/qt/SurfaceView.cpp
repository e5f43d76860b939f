#include "platform/qt/SurfaceView.h"

#include <algorithm>
#include <climits>
#include <vector>

namespace vcl {

namespace {

// Every live view, for the paint pump to present after it ran.
std::vector<TSurfaceView*>& Views() {
    static std::vector<TSurfaceView*> views;
    return views;
}

} // namespace

TSurfaceView::TSurfaceView() {
    Views().push_back(this);
}

TSurfaceView::~TSurfaceView() {
    auto& views = Views();
    views.erase(std::remove(views.begin(), views.end(), this), views.end());
}

void TSurfaceView::SystemColorsChanged() {
    Control().Invalidate();
}

void TSurfaceView::PresentAll() {
    // Presenting never adds or removes views; copy anyway so that a handler cannot invalidate
    // the walk.
    const std::vector<TSurfaceView*> views = Views();
    for (TSurfaceView* v : views) v->Present();
}

void TSurfaceView::NotifySystemColors() {
    const std::vector<TSurfaceView*> views = Views();
    for (TSurfaceView* v : views) v->SystemColorsChanged();
}

// Surface pixels are 0x00RRGGBB; the image wants the top byte set.
bool TSurfaceImage::Follow(const TSurface& s) {
    const bool sameSize =
        FImage.width() == std::max(s.Width(), 0) && FImage.height() == std::max(s.Height(), 0);
    if (FFollowedOnce && sameSize && s.Generation() == FGeneration) return false;
    FFollowedOnce = true;
    FGeneration = s.Generation();
    FChanged = {};
    // What changed is the views' bookkeeping of the surface: taking it changes no pixel.
    const TRect dirty = const_cast<TSurface&>(s).TakeDirtyArea();
    if (s.Empty()) {
        FImage = QImage();
        return true;
    }
    const bool fresh = !sameSize || FImage.isNull();
    if (fresh) FImage = QImage(s.Width(), s.Height(), QImage::Format_RGB32);
    FImage.setDevicePixelRatio(s.Scale().Ratio());
    const TRect area = fresh ? TRect{0, 0, s.Width(), s.Height()} : dirty;
    if (area.Left >= area.Right || area.Top >= area.Bottom) return true;
    auto* bits = reinterpret_cast<std::uint32_t*>(FImage.bits());
    const std::ptrdiff_t stride = FImage.bytesPerLine() / 4;
    s.CopyOut(area, bits + area.Top * stride + area.Left, stride, 0xFF000000u);
    FChanged = area;
    return true;
}

// Qt gives positions in logical pixels, a physical pixel p at p / r: the logical pixel drawn
// there, by the scale's own rule (TPixelScale::PixelUnder).
TPoint ClientPixelAt(const TPixelScale& scale, const QPointF& position) {
    auto logical = [&](qreal v) {
        return static_cast<int>(std::clamp<std::int64_t>(scale.PixelUnder(v), INT_MIN, INT_MAX));
    };
    return {logical(position.x()), logical(position.y())};
}

} // namespace vcl
