// The peer a user would pick instead of the ruler's canvas: the same picture drawn with Qt's
// QPainter into a QImage of the ruler's size, with the same number of ticks, blocks and texts.
// Lines are not antialiased; texts are drawn with QFont as Qt draws them by default. The ruler's
// own paint runs in this program too, so the two can be compared from one run.
//
// Two peers: one keeps the ranges as QTime values parsed once (the drawing alone), one reads the
// same "hh:mm" texts the ruler stores at every paint, as the ruler does.

#include "DemoRuler.h"
#include "platform/Png.h"

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QTime>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <string>
#include <vector>

using namespace vcl::bench;

namespace {

constexpr int kBand = kHeight / 3;           // 19
constexpr int kBottom = kHeight - kBand;     // 39
constexpr int kSlot = (kWidth - 4) / kSlots; // 64
constexpr int kQuarter = kSlot / 4;          // 16
constexpr int kQuarterCount = 4 * kSlots;    // 48
constexpr int kLastQuarterMs = (23 * 60 + 45) * 60'000;

// The classic colours the ruler paints with.
const QColor kFace(0xC0, 0xC0, 0xC0);
const QColor kShadow(0x80, 0x80, 0x80);
const QColor kHighlight(0xFF, 0xFF, 0xFF);
const QColor kDateBox(0x00, 0x00, 0x80);
const QColor kSelectLine(0x80, 0x80, 0x80);
const QColor kSelected(0x00, 0x00, 0x80);

// Quarters counted from 0:00 up to the time, as the ruler counts them: 0 for no time or one
// after 23:45.
int QuarterOf(const QTime& t) {
    if (!t.isValid()) return 0;
    const int ms = t.msecsSinceStartOfDay();
    if (ms <= 0 || ms > kLastQuarterMs) return 0;
    return (ms + 899'999) / 900'000;
}

struct TQtRuler {
    QImage Image{kWidth, kHeight, QImage::Format_RGB32};
    QFont Labels{"Small Fonts"};
    QFont Caption{"Arial"};
    QString Date = QStringLiteral("6/27/96");
    std::vector<QTime> Starts, Ends; // the parsed peer
    TRanges Texts;                   // the peer that reads texts

    explicit TQtRuler(int ranges) : Texts(RangeMix(ranges)) {
        Labels.setPixelSize(8);
        Caption.setPixelSize(11);
        Caption.setBold(true);
        for (int i = 0; i < ranges; ++i) {
            Starts.push_back(QTime::fromString(QString::fromStdString(Texts.Starts[i]), "hh:mm"));
            Ends.push_back(QTime::fromString(QString::fromStdString(Texts.Ends[i]), "hh:mm"));
        }
    }

    static void VLine(QPainter& p, int x, int top, int bottom) {
        p.drawLine(x, top, x, bottom - 1);
    }

    void Block(QPainter& p, int s, int e) {
        if (s > e) e = kQuarterCount;
        if (e > s) p.fillRect(2 + s * kQuarter, kBottom + 2, (e - s) * kQuarter, 13, kSelected);
    }

    void Paint(bool readTexts) {
        QPainter p(&Image);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.fillRect(0, 0, kWidth, kHeight, kFace);
        p.setPen(Qt::black);
        p.setBrush(kFace);
        p.drawRect(2, 1, kWidth - 4, kHeight - 3);
        p.setBrush(Qt::NoBrush);

        p.setFont(Labels);
        const QFontMetrics labels = p.fontMetrics();
        const int labelTop = kBottom - 8 - kHeight / 6;
        for (int k = 0, x = 2; k < kSlots; ++k, x += kSlot) {
            const int ticks[4] = {x, x + kQuarter, x + kSlot / 2, x + kQuarter + kSlot / 2};
            p.setPen(Qt::black);
            VLine(p, ticks[0], kBand, kBottom);
            VLine(p, ticks[1], kBand + kHeight / 4, kBottom);
            VLine(p, ticks[2], kBand + kHeight / 6, kBottom);
            VLine(p, ticks[3], kBand + kHeight / 4, kBottom);
            const QString label = QString::number(k) + QStringLiteral(":00");
            const int width = labels.horizontalAdvance(label);
            p.fillRect(x + 2, labelTop, width, labels.height(), kFace);
            p.drawText(x + 2, labelTop + labels.ascent(), label);
            p.setPen(kSelectLine);
            for (int t : ticks) VLine(p, t, kBottom, kHeight - 2);
        }

        p.fillRect(3, 2, kWidth - 3, kBand - 2, kDateBox);
        p.setFont(Caption);
        const QFontMetrics caption = p.fontMetrics();
        const int cw = caption.horizontalAdvance(Date);
        const int left = kWidth / 2 - cw / 2;
        p.fillRect(left, 4, cw, caption.height(), kDateBox);
        p.setPen(Qt::yellow);
        p.drawText(left, 4 + caption.ascent(), Date);

        p.setPen(kShadow);
        p.drawLine(1, kBand, kWidth - 3, kBand);
        p.setPen(Qt::black);
        p.drawLine(1, kBand - 1, kWidth - 3, kBand - 1);
        p.drawLine(1, kBottom, kWidth - 3, kBottom);
        p.setPen(kHighlight);
        p.drawLine(kWidth - 1, 1, kWidth - 1, kHeight - 2);
        p.drawLine(kWidth - 1, kHeight - 1, 2, kHeight - 1);
        p.setPen(kShadow);
        p.drawLine(0, 0, kWidth - 2, 0);
        p.drawLine(1, 1, 1, kHeight - 2);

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
        // The band's ticks, each in a 3-pixel gap of background, then its edge lines.
        for (int k = 0, x = 2; k <= kSlots; ++k, x += kSlot) {
            const int ticks[4] = {x, x + kQuarter, x + kSlot / 2, x + kQuarter + kSlot / 2};
            for (int t : ticks) p.fillRect(t - 1, kBottom + 1, 3, kHeight - 4 - kBottom - 1, kFace);
            p.setPen(kSelectLine);
            for (int t : ticks) VLine(p, t, kBottom, kHeight - 2);
        }
        p.setPen(kShadow);
        VLine(p, 1, kBottom, kHeight);
        p.setPen(Qt::black);
        p.drawLine(1, kBottom, kWidth - 3, kBottom);
    }
};

void BM_QPainterPaint(benchmark::State& state) {
    TQtRuler ruler(static_cast<int>(state.range(0)));
    ruler.Paint(false); // fonts and glyphs into Qt's caches
    for (auto _ : state) {
        ruler.Paint(false);
        benchmark::DoNotOptimize(ruler.Image.constBits());
    }
}
BENCHMARK(BM_QPainterPaint)
    ->Arg(0)
    ->Arg(48)
    ->Arg(10'000)
    ->Arg(100'000)
    ->Unit(benchmark::kMicrosecond);

void BM_QPainterPaintReadingTexts(benchmark::State& state) {
    TQtRuler ruler(static_cast<int>(state.range(0)));
    ruler.Paint(true);
    for (auto _ : state) {
        ruler.Paint(true);
        benchmark::DoNotOptimize(ruler.Image.constBits());
    }
}
BENCHMARK(BM_QPainterPaintReadingTexts)
    ->Arg(0)
    ->Arg(48)
    ->Arg(10'000)
    ->Arg(100'000)
    ->Unit(benchmark::kMicrosecond);

// The ruler's own paint, as in ruler_bench, for a comparison within one run.
void BM_Paint(benchmark::State& state) {
    const auto ruler = DemoRuler(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        PaintOnce(*ruler);
        benchmark::DoNotOptimize(ruler->Surface().Data());
    }
}
BENCHMARK(BM_Paint)->Arg(0)->Arg(48)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMicrosecond);

} // namespace

// With DAYRULE_BENCH_PICTURES set to a folder, both pictures of 48 ranges are saved there to
// be compared by eye.
void SavePictures(const char* folder) {
    TQtRuler peer(48);
    peer.Paint(true);
    peer.Image.save(QString::fromUtf8(folder) + "/qpainter.png");
    const auto ruler = DemoRuler(48);
    vcl::SavePng(ruler->Surface(), std::string(folder) + "/ruler.png");
}

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QGuiApplication app(argc, argv);
    if (const char* folder = std::getenv("DAYRULE_BENCH_PICTURES")) SavePictures(folder);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
