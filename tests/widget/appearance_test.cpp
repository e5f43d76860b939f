// How the widget looks: it follows the application's palette at run time, asks for a size that
// holds its labels and caption, and starts the platform only once however many widgets there are.

#include "WidgetTesting.h"
#include "platform/components/Beep.h"
#include "platform/text/FormatSettings.h"
#include "support/CaseName.h"

#include <QApplication>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

using vcl::testing::RulerWindow;

QRgb Rgb(const QColor& c) {
    return c.rgb() & 0xFFFFFF;
}

// A dark palette, and the light one back when the test ends.
class DarkPalette : public ::testing::Test {
protected:
    void SetUp() override {
        FLight = QApplication::palette();
        dark = FLight;
        dark.setColor(QPalette::Button, QColor(40, 40, 48));
        dark.setColor(QPalette::ButtonText, QColor(230, 230, 230));
        dark.setColor(QPalette::Text, QColor(220, 220, 200));
        dark.setColor(QPalette::Dark, QColor(20, 20, 20));
        dark.setColor(QPalette::Light, QColor(90, 90, 90));
        dark.setColor(QPalette::Highlight, QColor(0, 90, 160));
        dark.setColor(QPalette::HighlightedText, QColor(250, 250, 250));
    }
    void TearDown() override {
        QApplication::setPalette(FLight);
        vcl::testing::Pump();
    }
    QPalette dark;

private:
    QPalette FLight;
};

TEST_F(DarkPalette, EveryRulerRepaintsInTheNewColours) {
    RulerWindow first(772), second(500);
    second.Ruler().setLineColor(Qt::red);
    QSignalSpy background(&first.Ruler(), &DayruleWidget::colorChanged);
    QSignalSpy text(&first.Ruler(), &DayruleWidget::textColorChanged);
    QSignalSpy line(&second.Ruler(), &DayruleWidget::lineColorChanged);
    ASSERT_NE(Rgb(first.Ruler().color()), 0x282830u);

    QApplication::setPalette(dark);
    vcl::testing::Pump();

    EXPECT_EQ(first.Ruler().color(), QColor(40, 40, 48));
    EXPECT_EQ(background.count(), 1);
    // The labels follow the palette's text colour, so they stay readable on the dark face.
    EXPECT_EQ(first.Ruler().textColor(), QColor(220, 220, 200));
    EXPECT_EQ(text.count(), 1);
    // A colour set by hand stays as it is.
    EXPECT_EQ(second.Ruler().lineColor(), QColor(Qt::red));
    EXPECT_EQ(line.count(), 0);
    // Both rulers show the new face colour in the selection band, and the highlight on the right.
    for (RulerWindow* w : {&first, &second}) {
        const QImage shown = w->Shown();
        const QPoint band = w->At(w->Ruler().width() / 2 + 5, 48);
        EXPECT_EQ(shown.pixel(band) & 0xFFFFFF, 0x282830u);
    }
    const QImage shown = first.Shown();
    EXPECT_EQ(shown.pixel(first.At(771, 30)) & 0xFFFFFF, 0x5A5A5Au);
    // The date band takes the selection colour of the palette.
    EXPECT_EQ(shown.pixel(first.At(10, 10)) & 0xFFFFFF, 0x005AA0u);
}

// The caption repaints in a new date text colour at once: its pixels in the date band (rows 2
// to 17) take the colour.
TEST(WidgetColors, TheCaptionRepaintsInANewDateTextColour) {
    RulerWindow window(772);
    window.Ruler().setDateText("12/31/99");
    window.Shown(); // painted with the date, before the colour changes
    window.Ruler().setDateTextColor(QColor(0, 255, 0));
    const QImage shown = window.Shown();
    int green = 0;
    for (int y = 2; y < 18; ++y)
        for (int x = 0; x < 772; ++x) green += Rgb(shown.pixel(window.At(x, y))) == 0x00FF00u;
    EXPECT_GT(green, 20);
}

// The hint is the ruler's classic size: 400 x 58 narrowed by the width rule to 388, with labels
// such as "10:00" (27 pixels in the default font) inside 32-pixel slots. The minimum is the
// narrowest ruler whose grid shows, one pixel a quarter: 4 + 4 x 12 = 52, and 4 + 4 x 24 = 100.
TEST(WidgetSize, TheHintIsTheClassicRulerAndTheMinimumTheNarrowestGrid) {
    DayruleWidget w;
    vcl::testing::UseClassicFont(w);
    EXPECT_EQ(w.sizeHint(), QSize(388, 58));
    EXPECT_EQ(w.minimumSizeHint(), QSize(52, 58));
    w.setTimeSlots(24);
    EXPECT_EQ(w.sizeHint(), QSize(772, 58));
    EXPECT_EQ(w.minimumSizeHint(), QSize(100, 58));
}

// Squeezed to its minimum in a layout, the widget shows every quarter's tick (in the tick band's
// lowest rows, where the ticks of all four quarters reach, one pixel apart: a solid run) and
// only the first hour's label, "0:00" from column 4 (21 pixels), which no tick crosses.
TEST(WidgetSize, AtItsMinimumTheGridShowsAndTheFirstLabel) {
    RulerWindow window(388);
    DayruleWidget& w = window.Ruler();
    vcl::testing::UseClassicFont(w);
    w.setTextColor(Qt::red);
    window.Resize(w.minimumSizeHint().width());
    ASSERT_EQ(w.width(), 52);
    const QImage shown = window.Shown();
    const QRgb tick = w.lineColor().rgb() & 0xFFFFFF;
    for (int x = 2; x <= 50; ++x)
        EXPECT_EQ(shown.pixel(window.At(x, 36)) & 0xFFFFFF, tick) << "tick at " << x;
    int left = 52, right = 0;
    for (int y = 20; y < 39; ++y)
        for (int x = 0; x < 52; ++x) {
            const QColor p(shown.pixel(window.At(x, y)));
            if (p.red() > 200 && p.green() < 80 && p.blue() < 80) {
                left = std::min(left, x);
                right = std::max(right, x + 1);
            }
        }
    EXPECT_GE(left, 4);
    EXPECT_LE(right, 4 + 21);
    EXPECT_GT(right, 4 + 10) << "the label is there";
}

// A label's top row is H - H div 3 + Font.Height - H div 6; with 20-pixel labels it first reaches
// the tick band's top row H div 3 at H = 107 (row 35 of 35; 106 gives row 34 above row 35).
TEST(WidgetSize, LargerLabelsMakeItTaller) {
    DayruleWidget w;
    QFont label("DejaVu Sans");
    label.setPixelSize(20);
    w.setFont(label);
    EXPECT_EQ(w.sizeHint().height(), 107);
    EXPECT_EQ(w.minimumSizeHint().height(), 107);
}

using vcl::testing::PrintTo;

// The hints for fonts and formats, worked out by hand from the widths of their widest label and
// of the caption in DejaVu Sans: a slot of the hint is the widest label plus 4, rounded up to 4
// pixels, and at least 32; the caption needs twice its text plus 12; the width rule then rounds
// up to 4 + 4 x slots x k. The minimum, with labels that thin out and a caption that gives way,
// is one pixel a quarter: 4 + 4 x slots. The height is the first from 58 at which the labels'
// top row H - H div 3 + Font.Height - H div 6 lies in the tick band (rows H div 3 to
// H - H div 3) with its cell, and the caption's cell from row 4 ends above row H div 3 - 1.
struct HintCase {
    std::string Name;
    int Slots;
    int LabelPixels; // DejaVu Sans
    int DatePixels;  // DejaVu Sans bold; 0 for the widget's own
    const char* Date;
    QSize Minimum;
    QSize Hint;
};

class WidgetHint : public ::testing::TestWithParam<HintCase> {};

TEST_P(WidgetHint, IsWhatTheLabelsAndTheCaptionNeed) {
    const HintCase& c = GetParam();
    DayruleWidget w;
    w.setTimeSlots(c.Slots);
    QFont label("DejaVu Sans");
    label.setPixelSize(c.LabelPixels);
    w.setFont(label);
    if (c.DatePixels > 0) {
        QFont caption("DejaVu Sans");
        caption.setPixelSize(c.DatePixels);
        caption.setBold(true);
        w.setDateTextFont(caption);
    }
    w.setDateText(c.Date);
    EXPECT_EQ(w.minimumSizeHint(), c.Minimum);
    EXPECT_EQ(w.sizeHint(), c.Hint);
}

INSTANTIATE_TEST_SUITE_P(
    Widget, WidgetHint,
    ::testing::Values(
        // 8-pixel labels ("10:00" 23 pixels, cell 10) would fit 57 rows, but the hint keeps the
        // ruler's 58; their slots of 28 are widened to 32 for the hint.
        HintCase{"small fonts", 12, 8, 8, "1/1/00", QSize(52, 58), QSize(388, 58)},
        // "10:00" is 32 pixels at 11: slots of exactly 36, and cells of 14 rows from row 19.
        HintCase{"labels a multiple of 4 wide", 12, 11, 0, "1/1/00", QSize(52, 58), QSize(436, 58)},
        // "10:00" is 41 pixels at 14: 45 rounds up to slots of 48. The labels' top row
        // H - H div 3 - 14 - H div 6 first reaches H div 3 at H = 71 (row 23), their 17-row
        // cell ending at row 40, inside the band's 48.
        HintCase{"labels one past a multiple of 4", 12, 14, 0, "1/1/00", QSize(52, 71),
                 QSize(580, 71)},
        // A 24-pixel bold caption (cell 29) fits from row 4 when 4 + 29 <= H div 3 - 1: H = 102.
        // Its "12/31/99", 120 pixels, needs 2 x 120 + 12 = 252, less than 12 slots of 36 take.
        HintCase{"a tall caption", 12, 11, 24, "12/31/99", QSize(52, 102), QSize(436, 102)},
        // One slot: the caption's 252 pixels are the width, a multiple of 4 the rule keeps.
        HintCase{"a caption wider than the slots", 1, 11, 24, "12/31/99", QSize(8, 102),
                 QSize(252, 102)}),
    vcl::testing::CaseName());

// Labels so large that no ruler up to 2048 rows holds them end the search there.
TEST(WidgetHint, StopsGrowingAt2048Rows) {
    DayruleWidget w;
    w.setTimeSlots(1);
    QFont label("DejaVu Sans");
    label.setPixelSize(400);
    w.setFont(label);
    EXPECT_EQ(w.sizeHint().height(), 2048);
    EXPECT_EQ(w.minimumSizeHint().height(), 2048);
}

struct FitCase {
    std::string Name;
    int Slots;
    bool AmPm;
    bool Centre;
    int LabelPixels;
    int DatePixels;
};

class WidgetFit : public ::testing::TestWithParam<FitCase> {};

// At its preferred size, every label stays inside the tick band and ends before the next slot's
// hour line, and the caption stays inside the date band. Labels are drawn in pure red and the
// caption in pure green, so their pixels can be told from everything else.
TEST_P(WidgetFit, LabelsAndCaptionFitAtThePreferredSize) {
    const FitCase& c = GetParam();
    RulerWindow window(100);
    DayruleWidget& w = window.Ruler();
    w.setTimeSlots(c.Slots);
    w.setAmpmFormat(c.AmPm);
    w.setCenterTime(c.Centre);
    QFont label("DejaVu Sans"), caption("DejaVu Sans");
    label.setPixelSize(c.LabelPixels);
    caption.setPixelSize(c.DatePixels);
    caption.setBold(true);
    w.setFont(label);
    w.setDateTextFont(caption);
    w.setDateText("12/31/99");
    w.setTextColor(Qt::red);
    w.setDateTextColor(Qt::green);
    w.setColor(Qt::white);
    w.setDateBoxColor(Qt::white);

    const QSize size = w.sizeHint();
    ASSERT_LE(w.minimumSizeHint().width(), size.width());
    window.Resize(size.width());
    ASSERT_EQ(w.size(), size);
    const QImage shown = window.Shown();
    const int h = size.height(), band = h / 3, slot = (size.width() - 4) / c.Slots;
    int red = 0, green = 0;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < size.width(); ++x) {
            const QColor p(shown.pixel(window.At(x, y)));
            if (p.red() > 200 && p.green() < 80 && p.blue() < 80) {
                ++red;
                ASSERT_TRUE(y >= band && y < h - band) << "label pixel at row " << y;
                ASSERT_NE((x - 2) % slot, slot - 1)
                    << "label pixel at column " << x << ", just before an hour line";
            }
            if (p.green() > 200 && p.red() < 80 && p.blue() < 80) {
                ++green;
                ASSERT_TRUE(y >= 2 && y < band - 1) << "caption pixel at row " << y;
            }
        }
    }
    EXPECT_GT(red, 0) << "no label was drawn";
    EXPECT_GT(green, 0) << "no caption was drawn";
}

INSTANTIATE_TEST_SUITE_P(Widget, WidgetFit,
                         ::testing::Values(FitCase{"classic", 12, false, false, 11, 11},
                                           FitCase{"am pm", 12, true, false, 11, 11},
                                           FitCase{"centred am pm", 12, true, true, 11, 11},
                                           FitCase{"24 slots", 24, false, false, 11, 11},
                                           FitCase{"large labels", 12, false, false, 20, 11},
                                           FitCase{"large caption", 6, true, false, 11, 24}),
                         vcl::testing::CaseName());

// The first widget started the platform; later ones find it started and leave alone what was
// set meanwhile: a beep sink, the international settings.
TEST(WidgetStart, OnlyTheFirstWidgetStartsThePlatform) {
    DayruleWidget first;
    int beeps = 0;
    vcl::BeepSink previous = vcl::SetBeepSink([&](unsigned) { ++beeps; });
    vcl::FormatSettings.TimeSeparator = '.';
    DayruleWidget second;
    vcl::MessageBeep(0);
    EXPECT_EQ(beeps, 1);
    EXPECT_EQ(vcl::FormatSettings.TimeSeparator, '.');
    ASSERT_TRUE(second.addRange(QTime(9, 0), QTime(9, 30)));
    EXPECT_EQ(second.startTexts(), QStringList{"09.00"});
    vcl::SetBeepSink(std::move(previous));
    vcl::ResetFormatSettings();
}

} // namespace
