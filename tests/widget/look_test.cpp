// The widget looks as Qt's own widgets do: it takes its colours from its own palette (set on it,
// inherited from a parent or given by a style sheet), its Disabled group while disabled, its
// labels' font from its font, and its band ticks keep their contrast on a dark face.
//
// The pictures are read at a few known places of the 772 x 58 ruler of RulerWindow (slots of 64
// pixels from column 2, quarters of 16):
//   (40, 25)  the face, between the half-hour and the third quarter's tick, above both
//   (66, 30)  the second slot's hour line
//   (82, 48)  a tick of the selection band (its quarter tick)
//   (72, 48)  the band's face, or the block of a range from 01:00 to 02:00 (columns 66 to 129)
//   (10, 10)  the date band
//   (771, 30) the highlight edge on the right; (1, 30) the shadow edge on the left

#include "WidgetTesting.h"

#include <QApplication>
#include <QSignalSpy>
#include <cmath>
#include <gtest/gtest.h>

namespace {

using vcl::testing::Pump;
using vcl::testing::RulerWindow;

QRgb Rgb(const QColor& c) {
    return c.rgb() & 0xFFFFFF;
}

struct Place {
    const char* Name;
    QPoint At;
};
const Place kFace{"face", {40, 25}}, kHourLine{"hour line", {66, 30}},
    kBandTick{"band tick", {82, 48}}, kBlock{"block", {72, 48}}, kDateBand{"date band", {10, 10}},
    kHighlight{"highlight edge", {771, 30}}, kShadow{"shadow edge", {1, 30}};

// The pixels the window shows at these places, as 0xRRGGBB.
::testing::AssertionResult Shows(const RulerWindow& window,
                                 std::initializer_list<std::pair<Place, QRgb>> expected) {
    const QImage shown = window.Shown();
    ::testing::AssertionResult result = ::testing::AssertionSuccess();
    bool failed = false;
    for (const auto& [place, rgb] : expected) {
        const QRgb got = shown.pixel(window.At(place.At.x(), place.At.y())) & 0xFFFFFF;
        if (got == rgb) continue;
        if (!failed) result = ::testing::AssertionFailure();
        failed = true;
        result << place.Name << " is " << std::hex << got << ", not " << rgb << std::dec << "; ";
    }
    return result;
}

// Every role in a colour of its own, another set for the Disabled group.
QPalette TwoGroupPalette() {
    QPalette p = QApplication::palette();
    const struct {
        QPalette::ColorRole Role;
        QColor Active, Disabled;
    } roles[] = {
        {QPalette::Button, QColor(0xE0, 0xE8, 0xF0), QColor(0xD0, 0xD0, 0xD0)},
        {QPalette::ButtonText, QColor(0x10, 0x20, 0x30), QColor(0x90, 0x90, 0x90)},
        {QPalette::Dark, QColor(0x40, 0x00, 0x00), QColor(0x50, 0x50, 0x50)},
        {QPalette::Light, QColor(0xF8, 0xF8, 0xF0), QColor(0xF0, 0xF0, 0xF0)},
        {QPalette::Highlight, QColor(0x00, 0x60, 0xC0), QColor(0xA0, 0xA0, 0xB0)},
        {QPalette::Text, QColor(0x00, 0x00, 0x00), QColor(0x80, 0x80, 0x80)},
        {QPalette::HighlightedText, QColor(0xFF, 0xFF, 0xFF), QColor(0xE0, 0xE0, 0xE0)},
    };
    for (const auto& r : roles) {
        p.setColor(QPalette::Active, r.Role, r.Active);
        p.setColor(QPalette::Inactive, r.Role, r.Active);
        p.setColor(QPalette::Disabled, r.Role, r.Disabled);
    }
    return p;
}

// The band ticks lie halfway between the face and the lines: #e0e8f0 and #102030 give #788490
// ((0xE0 + 0x10 + 1) / 2 = 0x78, (0xE8 + 0x20 + 1) / 2 = 0x84, (0xF0 + 0x30 + 1) / 2 = 0x90);
// disabled, #d0d0d0 and #909090 give #b0b0b0.
TEST(WidgetLook, ItsOwnPaletteAndItsDisabledGroup) {
    RulerWindow window(772);
    DayruleWidget& ruler = window.Ruler();
    ASSERT_TRUE(ruler.setRanges({{QTime(1, 0), QTime(2, 0)}}));
    ruler.setPalette(TwoGroupPalette());
    EXPECT_TRUE(Shows(window, {{kFace, 0xE0E8F0},
                               {kHourLine, 0x102030},
                               {kBandTick, 0x788490},
                               {kBlock, 0x0060C0},
                               {kDateBand, 0x0060C0},
                               {kHighlight, 0xF8F8F0},
                               {kShadow, 0x400000}}));
    EXPECT_EQ(ruler.color(), QColor(0xE0, 0xE8, 0xF0));
    EXPECT_EQ(ruler.lineSelectColor(), QColor(0x78, 0x84, 0x90));

    // Disabled through its parent, as a disabled dialog disables what it holds.
    QSignalSpy face(&ruler, &DayruleWidget::colorChanged);
    window.Window().setEnabled(false);
    EXPECT_TRUE(Shows(window, {{kFace, 0xD0D0D0},
                               {kHourLine, 0x909090},
                               {kBandTick, 0xB0B0B0},
                               {kBlock, 0xA0A0B0},
                               {kDateBand, 0xA0A0B0},
                               {kHighlight, 0xF0F0F0},
                               {kShadow, 0x505050}}));
    EXPECT_EQ(ruler.color(), QColor(0xD0, 0xD0, 0xD0)) << "the colours read as they show";
    EXPECT_EQ(face.count(), 1);

    window.Window().setEnabled(true);
    EXPECT_TRUE(Shows(window, {{kFace, 0xE0E8F0}, {kBlock, 0x0060C0}, {kBandTick, 0x788490}}));
    EXPECT_EQ(face.count(), 2);
}

// The labels are drawn in the palette's Text colour, and disabled in its Disabled Text colour:
// the cores of their glyphs show it exactly, and no pixel shows the other group's.
TEST(WidgetLook, DisabledLabelsTakeTheDisabledText) {
    RulerWindow window(772);
    DayruleWidget& ruler = window.Ruler();
    QPalette p = TwoGroupPalette();
    p.setColor(QPalette::Active, QPalette::Text, QColor(0xC0, 0x00, 0x00));
    p.setColor(QPalette::Disabled, QPalette::Text, QColor(0x00, 0xC0, 0x00));
    ruler.setPalette(p);
    // The label cells: from row 58 - 19 - 11 - 9 = 19 of the tick band down.
    auto count = [&](QRgb rgb) {
        const QImage shown = window.Shown();
        int n = 0;
        for (int y = 19; y < 36; ++y)
            for (int x = 0; x < 772; ++x) n += (shown.pixel(window.At(x, y)) & 0xFFFFFF) == rgb;
        return n;
    };
    EXPECT_GT(count(0xC00000), 10);
    EXPECT_EQ(count(0x00C000), 0);
    ruler.setEnabled(false);
    EXPECT_EQ(count(0xC00000), 0);
    EXPECT_GT(count(0x00C000), 10);
}

// A palette set on a parent reaches the ruler, and only the rulers under that parent.
TEST(WidgetLook, AParentsPalette) {
    RulerWindow styled(772), plain(772);
    const QRgb plainFace = Rgb(plain.Ruler().color());
    QSignalSpy lines(&styled.Ruler(), &DayruleWidget::lineColorChanged);
    QPalette p = styled.Window().palette();
    p.setColor(QPalette::Button, QColor(0x30, 0x50, 0x30));
    p.setColor(QPalette::ButtonText, QColor(0xF0, 0xF0, 0xD0));
    styled.Window().setPalette(p);
    // Ticks: ((0x30 + 0xF0 + 1) / 2, (0x50 + 0xF0 + 1) / 2, (0x30 + 0xD0 + 1) / 2).
    EXPECT_TRUE(Shows(styled, {{kFace, 0x305030}, {kHourLine, 0xF0F0D0}, {kBandTick, 0x90A080}}));
    EXPECT_EQ(lines.count(), 1);
    EXPECT_TRUE(Shows(plain, {{kFace, plainFace}}));
}

// A style sheet's background, color and selection colour reach the ruler through the palette it
// sets (Button; ButtonText and Text; Highlight); qproperty- sets a property.
TEST(WidgetLook, AStyleSheet) {
    RulerWindow window(772);
    DayruleWidget& ruler = window.Ruler();
    ASSERT_TRUE(ruler.setRanges({{QTime(1, 0), QTime(2, 0)}}));
    window.Window().setStyleSheet("DayruleWidget { background: #203040; color: #f0e0a0;"
                                  " selection-background-color: #600030;"
                                  " qproperty-selectedColor: #00ff00; }");
    Pump();
    // Ticks: ((0x20 + 0xF0 + 1) / 2, (0x30 + 0xE0 + 1) / 2, (0x40 + 0xA0 + 1) / 2).
    EXPECT_TRUE(Shows(window, {{kFace, 0x203040},
                               {kHourLine, 0xF0E0A0},
                               {kBandTick, 0x888870},
                               {kDateBand, 0x600030},
                               {kBlock, 0x00FF00}}));
    EXPECT_EQ(ruler.textColor(), QColor(0xF0, 0xE0, 0xA0)) << "the labels take color too";
    EXPECT_EQ(ruler.selectedColor(), QColor(0x00, 0xFF, 0x00));
    window.Window().setStyleSheet({});
    Pump();
    EXPECT_NE(Rgb(ruler.color()), 0x203040u) << "without the sheet the palette is back";
}

// A colour set on the widget wins over every palette, in every state.
TEST(WidgetLook, AChosenColourOverridesThePalette) {
    RulerWindow window(772);
    DayruleWidget& ruler = window.Ruler();
    ruler.setColor(QColor(0x11, 0x22, 0x33));
    ruler.setPalette(TwoGroupPalette());
    ruler.setEnabled(false);
    // The ticks still lie halfway to the lines, the disabled ones here.
    EXPECT_TRUE(Shows(window, {{kFace, 0x112233}, {kHourLine, 0x909090}, {kBandTick, 0x515962}}));
    ruler.setColor(QColor());
    EXPECT_TRUE(Shows(window, {{kFace, 0xD0D0D0}}));
}

double Luminance(QRgb rgb) {
    auto channel = [](int v) {
        const double c = v / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(rgb)) + 0.7152 * channel(qGreen(rgb)) +
           0.0722 * channel(qBlue(rgb));
}

double Contrast(QRgb a, QRgb b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// On a dark face (#31363b with #eff0f1 lines, a common dark theme) the ticks are #909396: by hand
// the face's luminance is 0.0361 and the ticks' 0.290, a contrast of (0.290 + 0.05) / (0.0361 +
// 0.05) = 3.95, above the 3 that non-text parts of a user interface need. The classic fixed grey
// #808080 (luminance 0.216) gave 3.09.
TEST(WidgetLook, BandTicksKeepTheirContrastOnADarkPalette) {
    RulerWindow window(772);
    QPalette dark = QApplication::palette();
    dark.setColor(QPalette::Button, QColor(0x31, 0x36, 0x3B));
    dark.setColor(QPalette::ButtonText, QColor(0xEF, 0xF0, 0xF1));
    window.Ruler().setPalette(dark);
    EXPECT_TRUE(Shows(window, {{kFace, 0x31363B}, {kBandTick, 0x909396}}));
    const QImage shown = window.Shown();
    const QRgb face = shown.pixel(window.At(kFace.At.x(), kFace.At.y()));
    const QRgb tick = shown.pixel(window.At(kBandTick.At.x(), kBandTick.At.y()));
    EXPECT_NEAR(Contrast(face, tick), 3.95, 0.01);
    EXPECT_LT(Contrast(face, 0x808080), 3.1) << "the classic grey, for comparison";
}

// The labels take the widget's font, which is the application's unless set: 9 points is 12
// pixels at 96 pixels per inch; the caption's is the same, bold. A parent's font reaches both.
TEST(WidgetLook, TheFontIsTheApplicationsOrTheParents) {
    QWidget parent;
    auto* ruler = new DayruleWidget(&parent);
    EXPECT_EQ(ruler->font(), QApplication::font());
    EXPECT_FALSE(ruler->testAttribute(Qt::WA_SetFont)) << "it sets no font of its own";
    ASSERT_EQ(QApplication::font().pointSize(), 9);
    EXPECT_EQ(ruler->dateTextFont().pixelSize(), 12);
    EXPECT_TRUE(ruler->dateTextFont().bold());

    QSignalSpy labels(ruler, &DayruleWidget::fontChanged);
    QSignalSpy caption(ruler, &DayruleWidget::dateTextFontChanged);
    QFont serif("DejaVu Serif");
    serif.setPixelSize(15);
    parent.setFont(serif);
    EXPECT_EQ(ruler->font().pixelSize(), 15);
    EXPECT_EQ(labels.count(), 1);
    EXPECT_EQ(ruler->dateTextFont().family(), "DejaVu Serif");
    EXPECT_EQ(ruler->dateTextFont().pixelSize(), 15);
    EXPECT_TRUE(ruler->dateTextFont().bold());
    EXPECT_EQ(caption.count(), 1);
}

// A caption font that sets only some attributes takes the others from the default, the labels'
// font in bold, and keeps following it; QFont(), which sets nothing, gives the default back.
TEST(WidgetLook, ACaptionFontResolvesAgainstTheLabelsFont) {
    DayruleWidget ruler;
    QFont label("DejaVu Sans");
    label.setPixelSize(14);
    ruler.setFont(label);
    QFont large;
    large.setPixelSize(20);
    ruler.setDateTextFont(large);
    EXPECT_EQ(ruler.dateTextFont().family(), "DejaVu Sans");
    EXPECT_EQ(ruler.dateTextFont().pixelSize(), 20);
    EXPECT_TRUE(ruler.dateTextFont().bold());
    label.setFamily("DejaVu Serif");
    ruler.setFont(label);
    EXPECT_EQ(ruler.dateTextFont().family(), "DejaVu Serif");
    EXPECT_EQ(ruler.dateTextFont().pixelSize(), 20) << "the size set stays";
    ruler.setDateTextFont(QFont());
    EXPECT_EQ(ruler.dateTextFont().pixelSize(), 14);
}

} // namespace
