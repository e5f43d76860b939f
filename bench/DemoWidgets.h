#pragma once
// The widgets the Qt benchmark programs put in a window: the DayruleWidget in the demo ruler's
// look, and its headline peer, a QPainter widget that keeps its finished picture in a QImage.
//
// The peer is written as a competent QPainter user writes such a widget: the picture
// (QtRulerPicture.h) is drawn into a QImage of the physical size once, and again only when the
// device pixel ratio or the ranges change; a paint is one drawImage; the widget is opaque.
// During a drag it follows the pointer as the ruler does: the rubber band drawn by inversion
// (a dotted outline and a hatch) over the picture, the ends snapped to the quarters, a tooltip
// with the two times that changes only when they do, and update() of the widget; the release
// stores the range and draws the picture again.

#include "bench/DemoRuler.h"
#include "bench/QtRulerPicture.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QToolTip>
#include <QWidget>
#include <cstdlib>
#include <algorithm>
#include <dayrule/DayruleWidget.h>
#include <memory>

namespace vcl::bench {

// The demo ruler's look on the widget: the classic colours the peer draws with, its fonts and
// caption, and `ranges` ranges of the mix.
inline void UseDemoLook(DayruleWidget& w, int ranges) {
    w.setColor(kFace);
    w.setLineColor(kLine);
    w.setShadowColor(kShadow);
    w.setHighlightColor(kHighlight);
    w.setDateBoxColor(kDateBox);
    w.setLineSelectColor(kSelectLine);
    w.setSelectedColor(kSelected);
    w.setTextColor(Qt::black);
    w.setDateTextColor(Qt::yellow);
    QFont labels("Small Fonts");
    labels.setPixelSize(8);
    w.setFont(labels);
    QFont caption("Arial");
    caption.setPixelSize(11);
    caption.setBold(true);
    w.setDateTextFont(caption);
    w.setDateText("6/27/96");
    const TRanges mix = RangeMix(ranges);
    QStringList starts, ends;
    for (int i = 0; i < ranges; ++i) {
        starts << QString::fromStdString(mix.Starts[i]);
        ends << QString::fromStdString(mix.Ends[i]);
    }
    // The generator writes only texts the widget takes; a refusal would measure an empty ruler.
    if (!w.setRangeTexts(starts, ends)) std::abort();
    w.setFixedSize(kWidth, kHeight);
}

class TCachedPeer : public QWidget {
public:
    explicit TCachedPeer(int ranges) : FRanges(ranges) {
        setAttribute(Qt::WA_OpaquePaintEvent);
        setFixedSize(kWidth, kHeight);
    }
    int Paints() const { return FPaints; }
    const QImage& Picture() const { return FPicture->Image; }

protected:
    void paintEvent(QPaintEvent*) override {
        const qreal ratio = devicePixelRatioF();
        if (!FPicture || FPicture->Image.devicePixelRatio() != ratio) {
            FPicture = std::make_unique<TQtRuler>(FRanges, ratio, false);
            FPicture->Paint(false);
        }
        QPainter p(this);
        p.drawImage(QPointF(0, 0), FPicture->Image);
        if (FDragging) {
            QPen dots(Qt::black, 0, Qt::CustomDashLine);
            dots.setDashPattern({3, 3});
            p.setPen(dots);
            p.setBrush(QBrush(Qt::black, Qt::BDiagPattern));
            p.setCompositionMode(QPainter::RasterOp_NotDestination);
            const int left = std::min(FStart, FEnd), right = std::max(FStart, FEnd) + kQuarter;
            p.drawRect(QRect(QPoint(left, kBottom + 1), QPoint(right - 1, kHeight - 3)));
        }
        ++FPaints;
    }
    void mousePressEvent(QMouseEvent* e) override {
        FDragging = true;
        FStart = FEnd = Snapped(e->position().x());
        update();
    }
    void mouseMoveEvent(QMouseEvent* e) override {
        if (!FDragging) return;
        FEnd = Snapped(e->position().x());
        const int left = std::min(FStart, FEnd), right = std::max(FStart, FEnd) + kQuarter;
        const QString tip = TimeOf(left) + " - " + TimeOf(right);
        if (tip != FTip) {
            FTip = tip;
            QToolTip::showText(e->globalPosition().toPoint(), tip, this);
        }
        update();
    }
    void mouseReleaseEvent(QMouseEvent*) override {
        if (!FDragging) return;
        FDragging = false;
        const int left = std::min(FStart, FEnd), right = std::max(FStart, FEnd) + kQuarter;
        FPicture->Starts.push_back(QTime(0, 0).addSecs(60 * 15 * ((left - 2) / kQuarter)));
        FPicture->Ends.push_back(QTime(0, 0).addSecs(60 * 15 * ((right - 2) / kQuarter)));
        FPicture->Paint(false);
        QToolTip::hideText();
        FTip.clear();
        update();
    }

private:
    // The left column of the quarter under x, on the ruler.
    static int Snapped(qreal x) {
        const int q = std::clamp(static_cast<int>(x - 2) / kQuarter, 0, kQuarterCount - 1);
        return 2 + q * kQuarter;
    }
    static QString TimeOf(int column) {
        return QTime(0, 0).addSecs(60 * 15 * ((column - 2) / kQuarter)).toString("hh:mm");
    }

    int FRanges;
    std::unique_ptr<TQtRuler> FPicture;
    int FPaints = 0;
    bool FDragging = false;
    int FStart = 0, FEnd = 0;
    QString FTip;
};

} // namespace vcl::bench
