// The widget speaks the application's language: a translation loaded through QTranslator
// changes what a screen reader hears, the refusal messages and the labels' designators, at once
// and back again; and its labels and texts follow the user's time separator.

#include "WidgetTesting.h"
#include "platform/qt/QtFont.h"
#include "platform/text/FormatSettings.h"
#include "support/CaseName.h"
#include "support/TextCell.h"

#include <QAccessible>
#include <QApplication>
#include <QSignalSpy>
#include <QTranslator>
#include <gtest/gtest.h>

namespace {

using vcl::testing::Pump;

QAccessibleInterface* Of(DayruleWidget& ruler) {
    return QAccessible::queryAccessibleInterface(&ruler);
}

using vcl::testing::PrintTo;

struct LanguageCase {
    std::string Name;
    const char* File;
    const char* RulerName;
    const char* Description;
    const char* Value;
    const char* AmPmDescription;
    const char* Refusal;
};

class WidgetLanguage : public ::testing::TestWithParam<LanguageCase> {};

// Two ranges on the default ruler (twelve slots from 00:00), read before, with and after the
// translation; the AM/PM description shows the designators.
TEST_P(WidgetLanguage, ATranslatorChangesWhatTheRulerSays) {
    const LanguageCase& c = GetParam();
    DayruleWidget ruler;
    ASSERT_TRUE(ruler.setRanges({{QTime(9, 0), QTime(10, 30)}, {QTime(13, 0), QTime(14, 0)}}));
    QAccessibleInterface* iface = Of(ruler);
    ASSERT_NE(iface, nullptr);
    ASSERT_EQ(iface->text(QAccessible::Name), "Time ruler");
    const QString english = iface->text(QAccessible::Value);
    ASSERT_EQ(english, "09:00 to 10:30, 13:00 to 14:00");

    QTranslator translator;
    ASSERT_TRUE(translator.load(c.File, DAYRULE_TRANSLATIONS_DIR)) << c.File;
    QCoreApplication::installTranslator(&translator);
    Pump();
    EXPECT_EQ(iface->text(QAccessible::Name), QString::fromUtf8(c.RulerName));
    EXPECT_EQ(iface->text(QAccessible::Description), QString::fromUtf8(c.Description));
    EXPECT_EQ(iface->text(QAccessible::Value), QString::fromUtf8(c.Value));
    EXPECT_EQ(ruler.setRanges({{QTime(9, 0), QTime(9, 0)}, {}}).message(),
              QString::fromUtf8(c.Refusal));
    ruler.setAmpmFormat(true);
    EXPECT_EQ(iface->text(QAccessible::Description), QString::fromUtf8(c.AmPmDescription));
    // The stored texts keep the designators that read back in every language.
    EXPECT_EQ(ruler.startTexts(), (QStringList{"09:00", "13:00"}));
    ASSERT_TRUE(ruler.addRange(QTime(15, 0), QTime(16, 0)));
    EXPECT_EQ(ruler.startTexts().last(), "03:00 PM");

    QCoreApplication::removeTranslator(&translator);
    Pump();
    ruler.setAmpmFormat(false);
    EXPECT_EQ(iface->text(QAccessible::Name), "Time ruler");
    EXPECT_EQ(iface->text(QAccessible::Description), "00:00 to 12:00, quarter hours");
}

INSTANTIATE_TEST_SUITE_P(
    Widget, WidgetLanguage,
    ::testing::Values(LanguageCase{"German", "dayrule_de", "Zeitleiste",
                                   "00:00 bis 12:00, Viertelstunden",
                                   "09:00 bis 10:30, 13:00 bis 14:00",
                                   "12:00 vorm. bis 12:00 nachm., Viertelstunden",
                                   "Bereich 1: Beginn und Ende liegen in derselben Viertelstunde"},
                      LanguageCase{"Arabic", "dayrule_ar", "مسطرة الوقت",
                                   "من 00:00 إلى 12:00، أرباع الساعة",
                                   "من 09:00 إلى 10:30، من 13:00 إلى 14:00",
                                   "من 12:00 ص إلى 12:00 م، أرباع الساعة",
                                   "الفترة 1: البداية والنهاية في ربع الساعة نفسه"}),
    vcl::testing::CaseName());

// The labels are measured for the size hints in the words they are drawn in: the German
// designators ("12:00 nachm.") are wider than "12:00 PM", so the preferred width grows.
TEST(WidgetLanguageLabels, TheHintFollowsTheTranslatedLabels) {
    DayruleWidget ruler;
    vcl::testing::UseClassicFont(ruler);
    ruler.setTimeSlots(24);
    ruler.setAmpmFormat(true);
    const int english = ruler.sizeHint().width();
    QTranslator translator;
    ASSERT_TRUE(translator.load("dayrule_de", DAYRULE_TRANSLATIONS_DIR));
    QCoreApplication::installTranslator(&translator);
    Pump();
    EXPECT_GT(ruler.sizeHint().width(), english);
    QCoreApplication::removeTranslator(&translator);
    Pump();
    EXPECT_EQ(ruler.sizeHint().width(), english);
}

// The layout hears of the new hint: the widget asks its parent to lay it out again.
TEST(WidgetLanguageLabels, ALanguageChangeAsksTheLayoutAgain) {
    vcl::testing::RulerWindow window(772);
    struct Requests : QObject {
        int Count = 0;
        bool eventFilter(QObject*, QEvent* e) override {
            Count += e->type() == QEvent::LayoutRequest;
            return false;
        }
    } requests;
    Pump();
    window.Window().installEventFilter(&requests);
    QTranslator translator;
    ASSERT_TRUE(translator.load("dayrule_de", DAYRULE_TRANSLATIONS_DIR));
    QCoreApplication::installTranslator(&translator);
    Pump();
    window.Window().removeEventFilter(&requests);
    QCoreApplication::removeTranslator(&translator);
    Pump();
    EXPECT_GT(requests.Count, 0);
}

// The first slot's label as the canvas draws the text in the same font, in red on white, at
// the label's place, compared pixel by pixel with what the window shows. The place: column 2 + 2,
// and the row H - H div 3 + Font.Height - H div 6 = 58 - 19 - 11 - 9 = 19 of the classic ruler.
::testing::AssertionResult FirstLabelReads(const vcl::testing::RulerWindow& window,
                                           const char* text) {
    vcl::TFont font;
    font.SetName("MS Sans Serif");
    font.SetHeight(-11);
    font.SetColor(vcl::clRed);
    vcl::TRect cell;
    const vcl::TSurface expected =
        vcl::testing::TextPicture(772, 58, vcl::clWhite, font, text, 4, 19, &cell);
    const QImage shown = window.Shown();
    // Row 19 itself is the tick band's top line, drawn over the label's top row.
    for (int y = cell.Top + 1; y < cell.Bottom; ++y)
        for (int x = cell.Left; x < cell.Right; ++x) {
            const QRgb want = vcl::ToQColor(vcl::testing::PixelAt(expected, x, y)).rgb() & 0xFFFFFF;
            const QRgb got = shown.pixel(window.At(x, y)) & 0xFFFFFF;
            if (want != got)
                return ::testing::AssertionFailure()
                       << "\"" << text << "\" differs at " << x << "," << y;
        }
    return ::testing::AssertionSuccess();
}

// With a time separator of "." (Finnish, say) the stored texts read "09.00" and the labels
// "9.00", as a screen reader's texts do.
TEST(WidgetTimeSeparator, LabelsAndTextsAgree) {
    DayruleWidget first; // the platform is started, and leaves the settings alone from now on
    vcl::FormatSettings.TimeSeparator = '.';
    {
        vcl::testing::RulerWindow window(772);
        DayruleWidget& ruler = window.Ruler();
        ruler.setStartHour(9);
        ASSERT_TRUE(ruler.addRange(QTime(9, 0), QTime(10, 30)));
        EXPECT_EQ(ruler.startTexts(), QStringList{"09.00"});
        EXPECT_EQ(ruler.endTexts(), QStringList{"10.30"});
        QAccessibleInterface* iface = Of(ruler);
        EXPECT_EQ(iface->text(QAccessible::Value), "09.00 to 10.30");
        EXPECT_EQ(iface->text(QAccessible::Description), "09.00 to 21.00, quarter hours");
        ruler.setTextColor(Qt::red);
        ruler.setColor(Qt::white);
        EXPECT_TRUE(FirstLabelReads(window, "9.00"));
        EXPECT_FALSE(FirstLabelReads(window, "9:00"));
    }
    vcl::ResetFormatSettings();
}

} // namespace
