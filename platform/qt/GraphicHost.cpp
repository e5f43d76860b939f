#include "platform/qt/GraphicHost.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>

namespace vcl {

TGraphicHost::TGraphicHost(TGraphicControl& control, QWidget* parent)
    : QWidget(parent), FView(*this, control) {
    // A windowless control takes no part in the focus chain.
    setFocusPolicy(Qt::NoFocus);
    // Moves without a button reach the control too, as they do on the classic platform.
    setMouseTracking(true);
    // The surface covers the widget; nothing behind it needs drawing first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    SyncGeometry();
    FollowPixelRatio();
    // This class's own present: a view derived from it is not made yet.
    TGraphicHost::Present();
}

TGraphicHost::~TGraphicHost() = default;

QImage TGraphicHost::Presented() const {
    const TSurface& s = Control().Surface();
    if (s.Empty()) return {};
    QImage image(reinterpret_cast<const uchar*>(s.Data()), s.Width(), s.Height(),
                 static_cast<qsizetype>(s.Width()) * 4, QImage::Format_RGB32);
    image.setDevicePixelRatio(s.Scale().Ratio());
    return image;
}

void TGraphicHost::SyncGeometry() {
    const TGraphicControl& c = Control();
    setGeometry(c.Left(), c.Top(), std::max(c.Width(), 0), std::max(c.Height(), 0));
    setVisible(c.Visible());
}

bool TGraphicHost::event(QEvent* event) {
    // A window is shown on a screen, and moves between screens (Qt sends every widget of it a
    // screen change).
    if (event->type() == QEvent::ScreenChangeInternal || event->type() == QEvent::Show)
        FollowPixelRatio();
    return QWidget::event(event);
}

void TGraphicHost::paintEvent(QPaintEvent* event) {
    // A ratio that changed without a screen change (a desktop setting) shows here first.
    if (devicePixelRatioF() != Control().Surface().Scale().Ratio()) FollowPixelRatio();
    QPainter p(this);
    FView.Paint(p, event->rect());
}

void TGraphicHost::mousePressEvent(QMouseEvent* event) {
    FView.Press(*event);
}

void TGraphicHost::mouseDoubleClickEvent(QMouseEvent* event) {
    FView.DoubleClick(*event);
}

void TGraphicHost::mouseMoveEvent(QMouseEvent* event) {
    FView.Move(*event);
}

void TGraphicHost::mouseReleaseEvent(QMouseEvent* event) {
    FView.Release(*event);
}

// ---- the paint pump ------------------------------------------------------------------------

namespace {
void ServePaints() {
    ProcessPaintMessages();
    TSurfaceView::PresentAll();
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
