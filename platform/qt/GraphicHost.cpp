#include "platform/qt/GraphicHost.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <optional>
#include <vector>

namespace vcl {

namespace {

int Floor(qreal v) {
    return static_cast<int>(std::clamp<qreal>(std::floor(v), INT_MIN, INT_MAX));
}

// Calls into the control; whether the host and the control are both still there afterwards. A
// handler of the control's events may free either (a slot deleting the widget that shows it, a
// form's handler closing the form), and then nothing of them may be touched again.
template <class F> bool BothSurvive(TGraphicHost* host, TControl& control, F&& call) {
    const QPointer<TGraphicHost> hostAlive(host);
    const TComponentWatch controlAlive(control);
    call();
    return hostAlive && controlAlive.Alive();
}

// What the image shows of a physical area, in the widget's logical coordinates (rounded out).
QRect LogicalArea(const TRect& physical, qreal ratio) {
    const int l = Floor(physical.Left / ratio), t = Floor(physical.Top / ratio);
    const int r = static_cast<int>(std::ceil(physical.Right / ratio));
    const int b = static_cast<int>(std::ceil(physical.Bottom / ratio));
    return {l, t, r - l, b - t};
}

} // namespace

std::optional<TMouseButton> MouseButtonOf(Qt::MouseButton b) {
    switch (b) {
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

TGraphicHost::TGraphicHost(TGraphicControl& control, QWidget* parent)
    : QWidget(parent), FControl(&control) {
    // A windowless control takes no part in the focus chain.
    setFocusPolicy(Qt::NoFocus);
    // Moves without a button reach the control too, as they do on the classic platform.
    setMouseTracking(true);
    // The image covers the widget; nothing behind it needs drawing first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    SyncGeometry();
    FollowPixelRatio();
    // This class's own present: a view derived from it is not made yet.
    TGraphicHost::Present();
}

TGraphicHost::~TGraphicHost() = default;

bool TGraphicHost::Present() {
    if (!FImage.Follow(FControl->Surface())) return false;
    const TRect& area = FImage.ChangedArea();
    if (FImage.Image().isNull())
        update();
    else if (area.Left < area.Right && area.Top < area.Bottom)
        update(LogicalArea(area, FControl->Surface().Scale().Ratio()));
    return true;
}

void TGraphicHost::SyncGeometry() {
    setGeometry(FControl->Left(), FControl->Top(), std::max(FControl->Width(), 0),
                std::max(FControl->Height(), 0));
    setVisible(FControl->Visible());
}

void TGraphicHost::FollowPixelRatio() {
    FControl->SetScale(devicePixelRatioF());
}

bool TGraphicHost::event(QEvent* event) {
    // A window is shown on a screen, and moves between screens (Qt sends every widget of it a
    // screen change).
    if (event->type() == QEvent::ScreenChangeInternal || event->type() == QEvent::Show)
        FollowPixelRatio();
    return QWidget::event(event);
}

void TGraphicHost::paintEvent(QPaintEvent*) {
    // A ratio that changed without a screen change (a desktop setting) shows here first.
    const TPixelScale& scale = FControl->Surface().Scale();
    if (scale.WithRatio(devicePixelRatioF()) != scale) FollowPixelRatio();
    QPainter p(this);
    const QRect area = rect();
    const QImage& image = FImage.Image();
    if (image.isNull()) {
        p.fillRect(area, palette().window());
        return;
    }
    // One surface pixel per device pixel when the ratios agree; otherwise (until the control has
    // painted at the new ratio) the image is stretched without smoothing, so its lines stay sharp.
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
    const QSizeF shown = image.deviceIndependentSize();
    const int w = static_cast<int>(std::ceil(shown.width()));
    const int h = static_cast<int>(std::ceil(shown.height()));
    p.drawImage(QRectF(QPointF(0, 0), shown), image);
    // A control grown since its last paint shows its new area in the face colour until then.
    if (w < area.width())
        p.fillRect(QRect(w, 0, area.width() - w, area.height()), palette().window());
    if (h < area.height())
        p.fillRect(QRect(0, h, std::min(w, area.width()), area.height() - h), palette().window());
}

TPoint TGraphicHost::ClientPixel(const QPointF& position) const {
    return ClientPixelAt(FControl->Surface().Scale(), position);
}

void TGraphicHost::Press(QMouseEvent* event, TShiftState extra) {
    const auto button = MouseButtonOf(event->button());
    if (!button || !FControl->Enabled()) return;
    const TPoint at = ClientPixel(event->position());
    if (*button == mbLeft) FClickPending = (extra & ssDouble) == 0;
    const TShiftState shift = ShiftStateOf(event->modifiers(), event->buttons()) | extra;
    if (!BothSurvive(this, *FControl, [&] { FControl->MouseDown(*button, shift, at.X, at.Y); }))
        return;
    Present();
}

void TGraphicHost::mousePressEvent(QMouseEvent* event) {
    Press(event, 0);
}

void TGraphicHost::mouseDoubleClickEvent(QMouseEvent* event) {
    // The second press of a double click: the double-click event first, then the press.
    if (event->button() == Qt::LeftButton && FControl->Enabled() &&
        !BothSurvive(this, *FControl, [&] { FControl->DblClick(); }))
        return;
    Press(event, ssDouble);
}

void TGraphicHost::mouseMoveEvent(QMouseEvent* event) {
    if (!FControl->Enabled()) return;
    const TPoint at = ClientPixel(event->position());
    const bool captured = (event->buttons() & Qt::LeftButton) != 0;
    if (!captured && !rect().contains(at.X, at.Y)) return;
    const TShiftState shift = ShiftStateOf(event->modifiers(), event->buttons());
    if (!BothSurvive(this, *FControl, [&] { FControl->MouseMove(shift, at.X, at.Y); })) return;
    Present();
}

void TGraphicHost::mouseReleaseEvent(QMouseEvent* event) {
    const auto button = MouseButtonOf(event->button());
    if (!button || !FControl->Enabled()) return;
    const TPoint at = ClientPixel(event->position());
    const int x = at.X, y = at.Y;
    const bool inside = rect().contains(x, y);
    const bool captured = ((event->buttons() | event->button()) & Qt::LeftButton) != 0;
    if (!captured && !inside) return;
    // A left press and release on the control is a click, raised before the release.
    if (*button == mbLeft) {
        const bool click = FClickPending && inside;
        FClickPending = false;
        if (click && !BothSurvive(this, *FControl, [&] { FControl->Click(); })) return;
    }
    const TShiftState shift = ShiftStateOf(event->modifiers(), event->buttons());
    if (!BothSurvive(this, *FControl, [&] { FControl->MouseUp(*button, shift, x, y); })) return;
    Present();
}

// ---- the paint pump ------------------------------------------------------------------------

namespace {
void ServePaints() {
    ProcessPaintMessages();
    TGraphicHost::PresentAll();
}
} // namespace

void InstallPaintPump() {
    SetPaintRequestHook([] {
        if (QCoreApplication* app = QCoreApplication::instance())
            QMetaObject::invokeMethod(app, &ServePaints, Qt::QueuedConnection);
    });
    // Controls marked before the hook was there are served by the first turn of the loop.
    if (PaintPending())
        QMetaObject::invokeMethod(QCoreApplication::instance(), &ServePaints, Qt::QueuedConnection);
}

void RemovePaintPump() {
    SetPaintRequestHook(nullptr);
}

} // namespace vcl
