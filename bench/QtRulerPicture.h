#pragma once
// The demo ruler's picture drawn with Qt's QPainter, the way a QPainter user would draw it fast:
// every axis-aligned line a fillRect, the label strings built once, no antialiasing, texts in
// QFont as Qt draws them; the ranges as QTime values parsed once. The peers of the benchmark
// programs draw with it (qpainter_bench, widget_bench, memory_bench), and qpainter_bench checks
// that what it draws is the ruler's picture outside the text cells.

#include "bench/DemoRuler.h"
#include "platform/canvas/Canvas.h"

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QTime>
#include <algorithm>
#include <string>
#include <vector>

namespace vcl::bench {

constexpr int kBand = kHeight / 3;           // 19
constexpr int kBottom = kHeight - kBand;     // 39
constexpr int kSlot = (kWidth - 4) / kSlots; // 64
constexpr int kQuarter = kSlot / 4;          // 16
constexpr int kQuarterCount = 4 * kSlots;    // 48
constexpr int kLastQuarterMs = (23 * 60 + 45) * 60'000;
constexpr int kLabelTop = kBottom - 8 - kHeight / 6; // 22

// The classic colours the ruler paints with.
const QColor kFace(0xC0, 0xC0, 0xC0);
const QColor kShadow(0x80, 0x80, 0x80);
const QColor kHighlight(0xFF, 0xFF, 0xFF);
const QColor kDateBox(0x00, 0x00, 0x80);
const QColor kSelectLine(0x80, 0x80, 0x80);
const QColor kSelected(0x00, 0x00, 0x80);
const QColor kLine(0x00, 0x00, 0x00);

// Quarters counted from 0:00 up to the time, as the ruler counts them: 0 for no time or one
// after 23:45.
inline int QuarterOf(const QTime& t) {
    if (!t.isValid()) return 0;
    const int ms = t.msecsSinceStartOfDay();
    if (ms <= 0 || ms > kLastQuarterMs) return 0;
    return (ms + 899'999) / 900'000;
}

struct TQtRuler {
    QImage Image;
    QImage Layer; // the static picture, for the peer that keeps one
    QFont Labels{"Small Fonts"};
    QFont Caption{"Arial"};
    QString Date = QStringLiteral("6/27/96");
    std::vector<QString> LabelTexts;
    std::vector<QTime> Starts, Ends; // the parsed peer
    TRanges Texts;                   // the peer that reads texts

    // With `withLayer`, the static picture is drawn into a layer of its own too.
    TQtRuler(int ranges, qreal scale, bool withLayer = true)
        : Image(static_cast<int>(kWidth * scale), static_cast<int>(kHeight * scale),
                QImage::Format_RGB32),
          Texts(RangeMix(ranges)) {
        Image.setDevicePixelRatio(scale);
        Labels.setPixelSize(8);
        Caption.setPixelSize(11);
        Caption.setBold(true);
        for (int k = 0; k < kSlots; ++k) LabelTexts.push_back(QString::number(k) + ":00");
        for (int i = 0; i < ranges; ++i) {
            Starts.push_back(QTime::fromString(QString::fromStdString(Texts.Starts[i]), "hh:mm"));
            Ends.push_back(QTime::fromString(QString::fromStdString(Texts.Ends[i]), "hh:mm"));
        }
        if (!withLayer) return;
        Layer = QImage(Image.size(), QImage::Format_RGB32);
        Layer.setDevicePixelRatio(scale);
        QPainter p(&Layer);
        Static(p);
        BandTicks(p);
    }

    // A vertical line from top down to bottom (left out), `width` pixels wide and centred.
    static void VLine(QPainter& p, int x, int top, int bottom, const QColor& c, int width = 1) {
        p.fillRect(x - (width - 1) / 2, top, width, bottom - top, c);
    }
    static void HLine(QPainter& p, int x0, int x1, int y, const QColor& c) {
        p.fillRect(x0, y, x1 - x0, 1, c);
    }

    void Static(QPainter& p) {
        p.fillRect(0, 0, kWidth, kHeight, kFace);
        HLine(p, 2, kWidth - 1, 1, Qt::black); // the frame
        HLine(p, 2, kWidth - 1, kHeight - 2, Qt::black);
        VLine(p, 2, 2, kHeight - 2, Qt::black);
        VLine(p, kWidth - 2, 2, kHeight - 2, Qt::black);
        p.setFont(Labels);
        const QFontMetrics labels = p.fontMetrics();
        p.setPen(Qt::black);
        for (int k = 0, x = 2; k < kSlots; ++k, x += kSlot) {
            VLine(p, x, kBand, kBottom, kLine);
            VLine(p, x + kQuarter, kBand + kHeight / 4, kBottom, kLine);
            VLine(p, x + kSlot / 2, kBand + kHeight / 6, kBottom, kLine);
            VLine(p, x + kQuarter + kSlot / 2, kBand + kHeight / 4, kBottom, kLine);
            const QString& label = LabelTexts[k];
            p.fillRect(x + 2, kLabelTop, labels.horizontalAdvance(label), labels.height(), kFace);
            p.drawText(x + 2, kLabelTop + labels.ascent(), label);
            for (int t : {x, x + kQuarter, x + kSlot / 2, x + kQuarter + kSlot / 2})
                VLine(p, t, kBottom, kHeight - 2, kSelectLine);
        }
        p.fillRect(3, 2, kWidth - 3, kBand - 2, kDateBox);
        p.setFont(Caption);
        const QFontMetrics caption = p.fontMetrics();
        const int cw = caption.horizontalAdvance(Date);
        const int left = kWidth / 2 - cw / 2;
        p.fillRect(left, 4, cw, caption.height(), kDateBox);
        p.setPen(Qt::yellow);
        p.drawText(left, 4 + caption.ascent(), Date);
        HLine(p, 1, kWidth - 2, kBand, kShadow);
        HLine(p, 1, kWidth - 2, kBand - 1, kLine);
        HLine(p, 1, kWidth - 2, kBottom, kLine);
        VLine(p, kWidth - 1, 1, kHeight - 1, kHighlight);
        HLine(p, 2, kWidth, kHeight - 1, kHighlight);
        HLine(p, 0, kWidth - 1, 0, kShadow);
        VLine(p, 1, 1, kHeight - 1, kShadow);
    }

    // The band's ticks, each in a 3-pixel gap of background, then its edge lines.
    static void BandTicks(QPainter& p) {
        for (int k = 0, x = 2; k <= kSlots; ++k, x += kSlot) {
            const int ticks[4] = {x, x + kQuarter, x + kSlot / 2, x + kQuarter + kSlot / 2};
            for (int t : ticks) VLine(p, t, kBottom + 1, kHeight - 4, kFace, 3);
            for (int t : ticks) VLine(p, t, kBottom, kHeight - 2, kSelectLine);
        }
        VLine(p, 1, kBottom, kHeight, kShadow);
        HLine(p, 1, kWidth - 2, kBottom, kLine);
    }

    // A block as the ruler places it: an end before the start runs to the ruler's end; a range
    // right of the end, or empty, shows nothing.
    static void Block(QPainter& p, int s, int e) {
        if (s > e) e = kQuarterCount;
        if (s > kQuarterCount || s >= e) return;
        p.fillRect(2 + s * kQuarter, kBottom + 2, (e - s) * kQuarter, kHeight - 3 - (kBottom + 2),
                   kSelected);
    }

    void Blocks(QPainter& p, bool readTexts) {
        if (readTexts) {
            for (std::size_t i = 0; i < Texts.Starts.size(); ++i)
                Block(
                    p,
                    QuarterOf(QTime::fromString(QString::fromStdString(Texts.Starts[i]), "hh:mm")),
                    QuarterOf(QTime::fromString(QString::fromStdString(Texts.Ends[i]), "hh:mm")));
        } else {
            for (std::size_t i = 0; i < Starts.size(); ++i)
                Block(p, QuarterOf(Starts[i]), QuarterOf(Ends[i]));
        }
    }

    void Paint(bool readTexts) {
        QPainter p(&Image);
        Static(p);
        Blocks(p, readTexts);
        BandTicks(p);
    }

    void PaintOverLayer() {
        QPainter p(&Image);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.drawImage(0, 0, Layer);
        Blocks(p, false);
        BandTicks(p);
    }
};

// The text cells of both pictures (the ruler's and the peer's metrics may differ), widened by
// two pixels for glyphs that overhang them.
inline std::vector<QRect> TextCells(const TQtRuler& peer, const vcl::TDayrule& ruler) {
    vcl::TSurface scratch(1, 1);
    vcl::TCanvas c(scratch);
    const QFontMetrics labels(peer.Labels), caption(peer.Caption);
    std::vector<QRect> cells;
    c.Font.Assign(ruler.Font());
    for (int k = 0, x = 2; k < kSlots; ++k, x += kSlot) {
        const std::string text = std::to_string(k) + ":00";
        const int w = std::max(c.TextWidth(text), labels.horizontalAdvance(peer.LabelTexts[k]));
        const int h = std::max(c.TextHeight(text), labels.height());
        cells.emplace_back(x + 2 - 2, kLabelTop - 2, w + 4, h + 4);
    }
    c.Font.Assign(ruler.DateTextFont());
    const int cw = std::max(c.TextWidth(ruler.Date()), caption.horizontalAdvance(peer.Date));
    const int ch = std::max(c.TextHeight(ruler.Date()), caption.height());
    cells.emplace_back(kWidth / 2 - cw / 2 - 2, 4 - 2, cw + 4, ch + 4);
    return cells;
}

// Pixels of two pictures of the same physical size that differ outside the text cells (logical,
// mapped onto the pictures' pixels by `m`); -1 when the sizes differ.
inline long DifferencesOutsideText(const QImage& a, const QImage& b,
                                   const std::vector<QRect>& cells, const vcl::TPixelScale& m) {
    if (a.size() != b.size()) return -1;
    long differ = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QPoint logical(static_cast<int>(m.PixelOf(x)), static_cast<int>(m.PixelOf(y)));
            if (std::any_of(cells.begin(), cells.end(),
                            [&](const QRect& r) { return r.contains(logical); }))
                continue;
            if ((a.pixel(x, y) & 0xFFFFFF) != (b.pixel(x, y) & 0xFFFFFF)) ++differ;
        }
    return differ;
}

} // namespace vcl::bench
