#include "GraphicHost.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <vector>

namespace vcl {

namespace {

// Every live host, for the paint pump to present after it ran.
std::vector<TGraphicHost*>& Hosts() {
    static std::vector<TGraphicHost*> hosts;
    return hosts;
}

std::optional<TMouseButton> ButtonOf(Qt::MouseButton b) {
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

int Floor(qreal v) {
    return static_cast<int>(std::floor(v));
}

} // namespace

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
    Hosts().push_back(this);
    SyncGeometry();
    Present();
}

TGraphicHost::~TGraphicHost() {
    auto& hosts = Hosts();
    hosts.erase(std::remove(hosts.begin(), hosts.end(), this), hosts.end());
}

bool TGraphicHost::Present() {
    const TSurface& s = FControl->Surface();
    const bool sameSize =
        FImage.width() == std::max(s.Width(), 0) && FImage.height() == std::max(s.Height(), 0);
    if (FPresentedOnce && sameSize && s.Generation() == FGeneration) return false;
    FPresentedOnce = true;
    FGeneration = s.Generation();
    if (s.Empty()) {
        FImage = QImage();
    } else {
        if (!sameSize || FImage.isNull())
            FImage = QImage(s.Width(), s.Height(), QImage::Format_RGB32);
        // Surface pixels are 0x00RRGGBB; the image wants the top byte set.
        for (int y = 0; y < s.Height(); ++y) {
            const std::uint32_t* src = s.Row(y);
            auto* dst = reinterpret_cast<std::uint32_t*>(FImage.scanLine(y));
            for (int x = 0; x < s.Width(); ++x) dst[x] = src[x] | 0xFF000000u;
        }
    }
    update();
    return true;
}

void TGraphicHost::SyncGeometry() {
    setGeometry(FControl->Left(), FControl->Top(), std::max(FControl->Width(), 0),
                std::max(FControl->Height(), 0));
    setVisible(FControl->Visible());
}

void TGraphicHost::PresentAll() {
    // Presenting never adds or removes hosts; copy anyway so that a handler cannot invalidate
    // the walk.
    const std::vector<TGraphicHost*> hosts = Hosts();
    for (TGraphicHost* h : hosts) h->Present();
}

void TGraphicHost::InvalidateAll() {
    for (TGraphicHost* h : Hosts()) h->FControl->Invalidate();
}

void TGraphicHost::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QRect area = rect();
    if (FImage.isNull()) {
        p.fillRect(area, palette().window());
        return;
    }
    // One surface pixel per logical pixel. Under a scale factor the image is stretched without
    // smoothing, so its lines stay sharp.
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
    p.drawImage(QRect(0, 0, FImage.width(), FImage.height()), FImage);
    // A control grown since its last paint shows its new area in the face colour until then.
    if (FImage.width() < area.width())
        p.fillRect(QRect(FImage.width(), 0, area.width() - FImage.width(), area.height()),
                   palette().window());
    if (FImage.height() < area.height())
        p.fillRect(QRect(0, FImage.height(), std::min(FImage.width(), area.width()),
                         area.height() - FImage.height()),
                   palette().window());
}

void TGraphicHost::Press(QMouseEvent* event, TShiftState extra) {
    const auto button = ButtonOf(event->button());
    if (!button || !FControl->Enabled()) return;
    const QPointF pos = event->position();
    if (*button == mbLeft) FClickPending = (extra & ssDouble) == 0;
    FControl->MouseDown(*button, ShiftStateOf(event->modifiers(), event->buttons()) | extra,
                        Floor(pos.x()), Floor(pos.y()));
    Present();
}

void TGraphicHost::mousePressEvent(QMouseEvent* event) {
    Press(event, 0);
}

void TGraphicHost::mouseDoubleClickEvent(QMouseEvent* event) {
    // The second press of a double click: the double-click event first, then the press.
    if (event->button() == Qt::LeftButton && FControl->Enabled() && FControl->OnDblClick)
        FControl->OnDblClick(FControl);
    Press(event, ssDouble);
}

void TGraphicHost::mouseMoveEvent(QMouseEvent* event) {
    if (!FControl->Enabled()) return;
    const QPointF pos = event->position();
    const bool captured = (event->buttons() & Qt::LeftButton) != 0;
    if (!captured && !rect().contains(Floor(pos.x()), Floor(pos.y()))) return;
    FControl->MouseMove(ShiftStateOf(event->modifiers(), event->buttons()), Floor(pos.x()),
                        Floor(pos.y()));
    Present();
}

void TGraphicHost::mouseReleaseEvent(QMouseEvent* event) {
    const auto button = ButtonOf(event->button());
    if (!button || !FControl->Enabled()) return;
    const QPointF pos = event->position();
    const int x = Floor(pos.x()), y = Floor(pos.y());
    const bool inside = rect().contains(x, y);
    const bool captured = ((event->buttons() | event->button()) & Qt::LeftButton) != 0;
    if (!captured && !inside) return;
    // A left press and release on the control is a click, raised before the release.
    if (*button == mbLeft) {
        const bool click = FClickPending && inside;
        FClickPending = false;
        if (click) FControl->Click();
    }
    FControl->MouseUp(*button, ShiftStateOf(event->modifiers(), event->buttons()), x, y);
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
