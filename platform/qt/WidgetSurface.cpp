#include "platform/qt/WidgetSurface.h"

#include <QMouseEvent>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPixmap>
#include <QWidget>
#include <algorithm>
#include <climits>
#include <cmath>
#include <vector>

namespace vcl {

namespace {

int Clamped(double v) {
    return static_cast<int>(std::clamp<double>(v, INT_MIN, INT_MAX));
}
int Floor(double v) {
    return Clamped(std::floor(v));
}
int Ceil(double v) {
    return Clamped(std::ceil(v));
}
// Halves up, as Qt rounds a widget's place onto the device grid.
int Round(double v) {
    return Floor(v + 0.5);
}

// Whether drawing into the painter's device keeps the surface's top byte as alpha: an image or
// pixmap with an alpha channel (a grab of a widget that is not opaque, a translucent window).
// Surface pixels are 0x00RRGGBB, which Qt would copy as transparent there.
bool TargetHasAlpha(QPainter& p) {
    const QPaintEngine* engine = p.paintEngine();
    QPaintDevice* target = engine ? engine->paintDevice() : nullptr;
    if (!target) return false;
    if (target->devType() == QInternal::Image)
        return static_cast<const QImage*>(target)->hasAlphaChannel();
    if (target->devType() == QInternal::Pixmap)
        return static_cast<const QPixmap*>(target)->hasAlphaChannel();
    return false;
}

} // namespace

int ColumnOnDeviceGrid(const QWidget& widget, int column) {
    const double r = widget.devicePixelRatioF();
    if (r == std::floor(r)) return column;
    const int at = widget.mapTo(widget.window(), QPoint(0, 0)).x();
    // 1.25, 1.5 and 1.75 come back to the grid within four columns.
    for (int c = column; c >= 0 && c > column - 8; --c) {
        const double device = (at + c) * r;
        if (std::abs(device - std::round(device)) < 1e-9) return c;
    }
    return column;
}

TShiftState ShiftStateOf(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons) {
    TShiftState s = 0;
    if (modifiers & Qt::ShiftModifier) s |= ssShift;
    if (modifiers & Qt::ControlModifier) s |= ssCtrl;
    if (modifiers & Qt::AltModifier) s |= ssAlt;
    if (buttons & Qt::LeftButton) s |= ssLeft;
    if (buttons & Qt::RightButton) s |= ssRight;
    if (buttons & Qt::MiddleButton) s |= ssMiddle;
    return s;
}

std::optional<TMouseButton> MouseButtonOf(Qt::MouseButton button) {
    switch (button) {
    case Qt::LeftButton:
        return mbLeft;
    case Qt::RightButton:
        return mbRight;
    case Qt::MiddleButton:
        return mbMiddle;
    default:
        return std::nullopt;
    }
}

TWidgetSurface::TWidgetSurface(QWidget& widget, TGraphicControl& control)
    : FWidget(&widget), FControl(&control) {}

TWidgetSurface::~TWidgetSurface() = default;

QRect TWidgetSurface::Area() const {
    return {FOrigin, QSize(std::max(FControl->Width(), 0), std::max(FControl->Height(), 0))};
}

void TWidgetSurface::SetOrigin(QPoint origin) {
    if (origin == FOrigin) return;
    FWidget->update(Area());
    FOrigin = origin;
    FWidget->update(Area());
}

// ---- presenting and painting ---------------------------------------------------------------

QRect TWidgetSurface::WidgetArea(const TRect& a) const {
    const TPixelScale& m = FControl->Surface().Scale();
    if (m.IsUnit())
        return QRect(a.Left, a.Top, a.Right - a.Left, a.Bottom - a.Top).translated(FOrigin);
    // Rounded out, and one logical pixel more on every side: Qt maps the area back onto the
    // device grid by rounding, and the control's origin need not lie on a logical pixel's edge
    // there.
    const double r = m.Ratio();
    const int l = Floor(a.Left / r) - 1, t = Floor(a.Top / r) - 1;
    const int right = Ceil(a.Right / r) + 1, bottom = Ceil(a.Bottom / r) + 1;
    return QRect(l, t, right - l, bottom - t).translated(FOrigin);
}

// Only what changed since the last present: a drag move changes the band's rows, not the
// surface.
bool TWidgetSurface::Present() {
    // The area belongs to the one view of the control; taking it is the present's own business.
    auto& surface = const_cast<TSurface&>(FControl->Surface());
    const TRect dirty = surface.TakeDirtyArea();
    if (dirty.Left >= dirty.Right || dirty.Top >= dirty.Bottom) return false;
    FWidget->update(WidgetArea(dirty));
    return true;
}

const QImage& TWidgetSurface::Image() const {
    const TSurface& s = FControl->Surface();
    const auto* bits = reinterpret_cast<const uchar*>(s.Data());
    if (FImage.constBits() != bits || FImage.width() != s.Width() ||
        FImage.height() != s.Height()) {
        // Over the surface's memory, read only: drawing it copies the pixels once, into Qt's
        // paint device, and nothing ever writes to the image.
        FImage = s.Empty() ? QImage()
                           : QImage(bits, s.Width(), s.Height(),
                                    static_cast<qsizetype>(s.Width()) * 4, QImage::Format_RGB32);
    }
    return FImage;
}

void TWidgetSurface::Paint(QPainter& p, const QRect& exposed) const {
    const TSurface& s = FControl->Surface();
    const QRect area = Area() & exposed;
    if (area.isEmpty() || s.Empty()) return;
    // From the widget's logical coordinates to the device's pixels, whatever the caller did to
    // the painter's own transform.
    const QTransform world = p.worldTransform();
    const bool plain = world.isIdentity();
    const QTransform toDevice =
        plain ? p.deviceTransform() : world.inverted() * p.deviceTransform();
    const double ratio = toDevice.m11();
    if (toDevice.type() > QTransform::TxScale || toDevice.m22() != ratio ||
        std::abs(ratio - s.Scale().Ratio()) > 1e-9) {
        // Not one surface pixel per device pixel (the control has not yet painted at the ratio
        // it is shown at, or a painter of its own scales the widget): stretched without
        // smoothing, so lines stay sharp; opaque where the target keeps alpha.
        p.save();
        p.setRenderHint(QPainter::SmoothPixmapTransform, false);
        p.setClipRect(area, Qt::IntersectClip);
        if (TargetHasAlpha(p))
            p.drawImage(QRectF(Area()),
                        Image().convertToFormat(QImage::Format_ARGB32_Premultiplied));
        else
            p.drawImage(QRectF(Area()), Image());
        p.restore();
        return;
    }
    const QPointF origin = toDevice.map(QPointF(FOrigin));
    const QPoint d(Round(origin.x()), Round(origin.y()));
    const QRectF shown = toDevice.mapRect(QRectF(area));
    const QRect physical =
        QRect(QPoint(Floor(shown.left() + 1e-6) - d.x(), Floor(shown.top() + 1e-6) - d.y()),
              QPoint(Ceil(shown.right() - 1e-6) - d.x() - 1,
                     Ceil(shown.bottom() - 1e-6) - d.y() - 1)) &
        QRect(0, 0, s.Width(), s.Height());
    if (physical.isEmpty()) return;
    const QImage* image = &Image();
    QRectF source(physical);
    QImage opaque;
    if (TargetHasAlpha(p)) {
        opaque = QImage(physical.size(), QImage::Format_RGB32);
        s.CopyOut({physical.left(), physical.top(), physical.right() + 1, physical.bottom() + 1},
                  reinterpret_cast<std::uint32_t*>(opaque.bits()), opaque.bytesPerLine() / 4,
                  0xFF000000u);
        image = &opaque;
        source = QRectF(opaque.rect());
    }
    // A whole image goes to Qt as one, the quickest way it draws one.
    auto draw = [&](QPointF at) {
        if (source == QRectF(image->rect()))
            p.drawImage(at, *image);
        else
            p.drawImage(at, *image, source);
    };
    // One device pixel per logical pixel, the origin on a whole pixel: as it is.
    if (plain && toDevice.type() <= QTransform::TxTranslate && origin == QPointF(d)) {
        draw(QPointF(FOrigin + physical.topLeft()));
        return;
    }
    // Else in device pixels, the surface's (0, 0) at d. A quarter of a pixel in, so that Qt's
    // placement of the picture comes out at d whether it rounds or truncates.
    p.setWorldTransform(QTransform::fromTranslate(d.x() + 0.25, d.y() + 0.25) *
                        toDevice.inverted());
    draw(QPointF(physical.topLeft()));
    p.setWorldTransform(world);
}

void TWidgetSurface::FollowPixelRatio() {
    FControl->SetScale(FWidget->devicePixelRatioF());
}

// ---- the pointer ---------------------------------------------------------------------------

QPoint TWidgetSurface::DeviceOrigin() const {
    const double r = FControl->Surface().Scale().Ratio();
    const QPointF at = FWidget->mapTo(FWidget->window(), QPointF(FOrigin)) * r;
    return {Round(at.x()), Round(at.y())};
}

// Qt gives positions in logical pixels of the window, a device pixel p at p / r: find that
// device pixel, the surface's pixel there (the paint put the surface's (0, 0) at DeviceOrigin)
// and the logical pixel it was drawn for. The window system's positions are whole device
// pixels; a position between them (one an application or a test makes up in logical pixels)
// goes to the nearest, so that the edge x of a logical pixel, at x * r, lands on round(x * r),
// where the canvas puts that edge, and finds that pixel.
TPoint TWidgetSurface::ClientPixel(const QPointF& position) const {
    const TPixelScale& m = FControl->Surface().Scale();
    if (m.IsUnit()) return {Floor(position.x() - FOrigin.x()), Floor(position.y() - FOrigin.y())};
    const QPointF device = FWidget->mapTo(FWidget->window(), position) * m.Ratio();
    const QPoint d = DeviceOrigin();
    auto logical = [&](double v, int origin) {
        const double physical = std::floor(v - origin + 0.5);
        return static_cast<int>(std::clamp<std::int64_t>(
            m.PixelOf(static_cast<std::int64_t>(std::clamp<double>(physical, -1e15, 1e15))),
            INT_MIN, INT_MAX));
    };
    return {logical(device.x(), d.x()), logical(device.y(), d.y())};
}

// Calls into the control; whether the view and the control are both still there afterwards. A
// handler of the control's events may free either (a slot deleting the widget that shows it, a
// form's handler closing the form), and then nothing of them may be touched again.
template <class F> bool TWidgetSurface::BothSurvive(F&& call) {
    const std::weak_ptr<bool> view = FAlive;
    const TComponentWatch control(*FControl);
    call();
    return !view.expired() && control.Alive();
}

bool TWidgetSurface::Inside(const TPoint& p) const {
    return p.X >= 0 && p.Y >= 0 && p.X < FControl->Width() && p.Y < FControl->Height();
}

bool TWidgetSurface::Press(TMouseButton button, TShiftState shift, const QPointF& at) {
    if (!FControl->Enabled()) return false;
    const TPoint p = ClientPixel(at);
    if (!Inside(p)) return false;
    if (button == mbLeft) FClickPending = (shift & ssDouble) == 0;
    if (BothSurvive([&] { FControl->MouseDown(button, shift, p.X, p.Y); })) Present();
    return true;
}

bool TWidgetSurface::Move(TShiftState shift, const QPointF& at) {
    if (!FControl->Enabled()) return false;
    const TPoint p = ClientPixel(at);
    if ((shift & ssLeft) == 0 && !Inside(p)) return false;
    if (BothSurvive([&] { FControl->MouseMove(shift, p.X, p.Y); })) Present();
    return true;
}

bool TWidgetSurface::Release(TMouseButton button, TShiftState shift, const QPointF& at) {
    if (!FControl->Enabled()) return false;
    const TPoint p = ClientPixel(at);
    const bool inside = Inside(p);
    const bool captured = button == mbLeft || (shift & ssLeft) != 0;
    if (!captured && !inside) return false;
    // A left press and release on the control is a click, raised before the release.
    if (button == mbLeft) {
        const bool click = FClickPending && inside;
        FClickPending = false;
        if (click && !BothSurvive([&] { FControl->Click(); })) return true;
    }
    if (BothSurvive([&] { FControl->MouseUp(button, shift, p.X, p.Y); })) Present();
    return true;
}

bool TWidgetSurface::Press(const QMouseEvent& e) {
    const auto button = MouseButtonOf(e.button());
    return button && Press(*button, ShiftStateOf(e.modifiers(), e.buttons()), e.position());
}

bool TWidgetSurface::DoubleClick(const QMouseEvent& e) {
    const auto button = MouseButtonOf(e.button());
    if (!button || !FControl->Enabled() || !Inside(ClientPixel(e.position()))) return false;
    // The second press of a double click: the double-click event first, then the press.
    if (*button == mbLeft && !BothSurvive([&] { FControl->DblClick(); })) return true;
    return Press(*button, ShiftStateOf(e.modifiers(), e.buttons()) | ssDouble, e.position());
}

bool TWidgetSurface::Move(const QMouseEvent& e) {
    return Move(ShiftStateOf(e.modifiers(), e.buttons()), e.position());
}

bool TWidgetSurface::Release(const QMouseEvent& e) {
    const auto button = MouseButtonOf(e.button());
    return button && Release(*button, ShiftStateOf(e.modifiers(), e.buttons()), e.position());
}

} // namespace vcl
