// The widget's properties: each reads back what was set (clamped as the ruler clamps), and its
// notify signal fires exactly when what it reads changed. The API reference names every
// property and signal of the meta-object.

#include "WidgetTesting.h"
#include "support/CaseName.h"

#include <QApplication>
#include <dayrule/DayruleWeekWidget.h>
#include <QFile>
#include <QMetaMethod>
#include <QMetaProperty>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

// An unknown name fails the check but does not stop the caller. property(-1) then returns a null
// QMetaProperty without a notify signal, so the ASSERT on hasNotifySignal() in the test ends that
// case.
QMetaProperty PropertyOf(const QObject& o, const char* name) {
    const int index = o.metaObject()->indexOfProperty(name);
    EXPECT_GE(index, 0) << name;
    return o.metaObject()->property(index);
}

using vcl::testing::PrintTo;

// One write to one property of a fresh widget. Property must be the exact meta-object name.
// Expected differs from Written where the setter clamps or normalises.
struct WriteCase {
    std::string Name;
    const char* Property;
    QVariant Before; // written first, unless invalid
    QVariant Written;
    QVariant Expected;
    int Notifies; // how often the property's notify signal fires for the second write
};

// The bold, italic, underline and strike-out flags are set even where they are false, because a
// flag that was never set may be filled in from another font when Qt resolves fonts. Giving the
// size in pixels keeps the comparison independent of the screen's resolution.
QFont PixelFont(const char* family, int pixels, bool bold = false) {
    QFont f(family);
    f.setPixelSize(pixels);
    f.setBold(bold);
    f.setItalic(false);
    f.setUnderline(false);
    f.setStrikeOut(false);
    return f;
}

class PropertyWrite : public ::testing::TestWithParam<WriteCase> {};

// Reading and writing go through the meta-object, so one body serves properties of different
// types. It also checks the declared setter, getter and notify signal together, which a direct
// call to the setter would not.
TEST_P(PropertyWrite, ReadsBackAndNotifiesOnlyOnChange) {
    const WriteCase& c = GetParam();
    DayruleWidget w;
    const QMetaProperty p = PropertyOf(w, c.Property);
    ASSERT_TRUE(p.hasNotifySignal()) << c.Property;
    // An empty QVariant means the case starts from the widget's default. A QVariant that holds an
    // invalid QDate is itself still valid, so "date invalid" really writes its value.
    if (c.Before.isValid()) {
        ASSERT_TRUE(p.write(&w, c.Before));
    }
    // The spy is attached after the Before value is written, so signals from that write are not
    // counted.
    QSignalSpy spy(&w, p.notifySignal());
    ASSERT_TRUE(p.write(&w, c.Written));
    EXPECT_EQ(p.read(&w), c.Expected);
    EXPECT_EQ(spy.count(), c.Notifies);
    if (c.Notifies > 0) {
        // The first argument of the first emission is compared with the clamped value, not the
        // written one: writing 25 to timeSlots must announce 24.
        EXPECT_EQ(spy.front().front(), c.Expected) << "the signal carries the new value";
    }
    // The same value again changes nothing.
    ASSERT_TRUE(p.write(&w, c.Written));
    // A repeated clamped write must be silent as well: the second 25 becomes 24 again, which is
    // already stored.
    EXPECT_EQ(spy.count(), c.Notifies);
}

// The three channels differ, so a setter or getter that swaps red and blue is noticed. The colour
// is opaque, so the alpha case below expects an alpha of 50 to read back as 255.
const QColor kOdd(1, 2, 3);

// Slots clamp to the nearer end of 1 to 24, whereas an hour outside the day becomes 0: 24 gives 0,
// not 23. The Before values make the signal count meaningful. Hour 5 makes the fall to 0 a change,
// while 24 slots make a write of 30 no change, hence no signal.
INSTANTIATE_TEST_SUITE_P(
    Widget, PropertyWrite,
    ::testing::Values(
        WriteCase{"timeSlots", "timeSlots", {}, 7, 7, 1},
        WriteCase{"timeSlots 0 is 1", "timeSlots", {}, 0, 1, 1},
        WriteCase{"timeSlots -5 is 1", "timeSlots", {}, -5, 1, 1},
        WriteCase{"timeSlots 25 is 24", "timeSlots", {}, 25, 24, 1},
        WriteCase{"timeSlots 30 at 24 stays", "timeSlots", 24, 30, 24, 0},
        WriteCase{"startHour", "startHour", {}, 9, 9, 1},
        WriteCase{"startHour 24 is 0", "startHour", 5, 24, 0, 1},
        WriteCase{"startHour -1 at 0 stays", "startHour", {}, -1, 0, 0},
        WriteCase{"ampmFormat", "ampmFormat", {}, true, true, 1},
        WriteCase{"halfHourIncrements", "halfHourIncrements", {}, true, true, 1},
        WriteCase{"centerTime", "centerTime", {}, true, true, 1},
        WriteCase{"editRanges", "editRanges", {}, true, true, 1},
        WriteCase{"mergeRanges", "mergeRanges", {}, true, true, 1},
        WriteCase{"date", "date", {}, QDate(2025, 1, 31), QDate(2025, 1, 31), 1},
        WriteCase{"date invalid", "date", {}, QDate(), QDate(), 1},
        WriteCase{"dateText", "dateText", {}, QString("6/27/96"), QString("6/27/96"), 1},
        WriteCase{"dateText not a date", "dateText", {}, QString("soon"), QString("0/0/0"), 1},
        WriteCase{"readOnly", "readOnly", {}, true, true, 1},
        WriteCase{"color", "color", {}, kOdd, kOdd, 1},
        WriteCase{"color black", "color", {}, QColor(Qt::black), QColor(Qt::black), 1},
        WriteCase{"lineColor", "lineColor", {}, kOdd, kOdd, 1},
        WriteCase{"shadowColor", "shadowColor", {}, kOdd, kOdd, 1},
        WriteCase{"highlightColor", "highlightColor", {}, kOdd, kOdd, 1},
        WriteCase{"dateBoxColor", "dateBoxColor", {}, kOdd, kOdd, 1},
        WriteCase{"lineSelectColor", "lineSelectColor", {}, kOdd, kOdd, 1},
        WriteCase{"selectedColor", "selectedColor", {}, kOdd, kOdd, 1},
        WriteCase{"textColor", "textColor", {}, kOdd, kOdd, 1},
        WriteCase{"dateTextColor", "dateTextColor", {}, kOdd, kOdd, 1},
        WriteCase{
            "lineSelectColor alpha ignored", "lineSelectColor", {}, QColor(1, 2, 3, 50), kOdd, 1},
        WriteCase{
            "font", "font", {}, PixelFont("DejaVu Sans", 14), PixelFont("DejaVu Sans", 14), 1},
        WriteCase{"dateTextFont",
                  "dateTextFont",
                  {},
                  PixelFont("DejaVu Sans", 13, true),
                  PixelFont("DejaVu Sans", 13, true),
                  1}),
    vcl::testing::CaseName());

// Hour 12 exists in both clock forms, so switching the form must neither convert it nor report a
// change. The spy comes after setStartHour, whose own signal would otherwise be counted.
TEST(WidgetProperties, NoonStaysWhenEnteringAmPm) {
    DayruleWidget w;
    w.setStartHour(12);
    QSignalSpy hours(&w, &DayruleWidget::startHourChanged);
    w.setAmpmFormat(true);
    EXPECT_EQ(w.startHour(), 12);
    EXPECT_EQ(hours.count(), 0);
}

// The default is read before red replaces it, which gives the test something to compare with.
// Going back to it is a visible change and so fires once.
TEST(WidgetProperties, AnInvalidColourGivesTheDefaultBack) {
    DayruleWidget w;
    const QColor standard = w.lineColor();
    w.setLineColor(Qt::red);
    QSignalSpy spy(&w, &DayruleWidget::lineColorChanged);
    w.setLineColor(QColor());
    EXPECT_EQ(w.lineColor(), standard);
    EXPECT_EQ(spy.count(), 1);
}

// The expected colours come from the palette's Active group although this widget is never shown or
// activated, so the defaults must not depend on the window's state.
TEST(WidgetProperties, DefaultColoursComeFromTheApplicationPalette) {
    DayruleWidget w;
    const QPalette p = QApplication::palette();
    EXPECT_EQ(w.color(), p.color(QPalette::Active, QPalette::Button));
    EXPECT_EQ(w.lineColor(), p.color(QPalette::Active, QPalette::ButtonText));
    EXPECT_EQ(w.selectedColor(), p.color(QPalette::Active, QPalette::Highlight));
    EXPECT_EQ(w.textColor(), p.color(QPalette::Active, QPalette::Text));
    // The band ticks lie halfway between the face and the lines (look_test.cpp).
}

// A point size counts at 96 pixels per inch, as the ruler's own fonts do: 9 pt is 12 pixels.
TEST(WidgetProperties, APointSizeBecomesPixels) {
    DayruleWidget w;
    QFont f("DejaVu Sans");
    // 9 points are 9 * 96 / 72 = 12 pixels. A font that kept its point size would report a
    // pixelSize() of -1.
    f.setPointSize(9);
    w.setDateTextFont(f);
    EXPECT_EQ(w.dateTextFont().pixelSize(), 12);
}

// Every property and every signal a widget adds to QWidget is documented by name in its page.
void ExpectDocumented(const QMetaObject& mo, const char* path) {
    QFile doc(path);
    // ASSERT returns only from the function it stands in, and needs that function to return void.
    // Without the page there is no text to search, so the loops are skipped.
    ASSERT_TRUE(doc.open(QIODevice::ReadOnly)) << path;
    const QString text = QString::fromUtf8(doc.readAll());
    int properties = 0, signalCount = 0;
    // Starting at the offset leaves out what the class inherits; only properties it declares
    // itself are looked up.
    for (int i = mo.propertyOffset(); i < mo.propertyCount(); ++i, ++properties) {
        const QString name = QString::fromLatin1(mo.property(i).name());
        // The backticks on both sides keep a name from matching inside a longer one or in plain
        // prose.
        EXPECT_TRUE(text.contains("`" + name + "`")) << path << ": property " << name.toStdString();
    }
    for (int i = mo.methodOffset(); i < mo.methodCount(); ++i) {
        const QMetaMethod m = mo.method(i);
        // The method table also holds slots and invokable methods, which the reference is not
        // required to name here.
        if (m.methodType() != QMetaMethod::Signal) continue;
        ++signalCount;
        const QString name = QString::fromLatin1(m.name());
        // A signal must be followed by an opening parenthesis, so a property's entry of the same
        // name does not count as its documentation.
        EXPECT_TRUE(text.contains("`" + name + "(")) << path << ": signal " << name.toStdString();
    }
    // The meta-object was read at all.
    EXPECT_GT(properties, 10);
    EXPECT_GT(signalCount, 10);
}

// The static meta-object is enough, so no widget is built. The path comes from a macro that is not
// defined in the test itself.
TEST(WidgetProperties, TheReferenceNamesEveryPropertyAndSignal) {
    ExpectDocumented(DayruleWidget::staticMetaObject, DAYRULE_WIDGET_DOC);
}

TEST(WidgetProperties, TheWeeksReferenceNamesEveryPropertyAndSignal) {
    ExpectDocumented(DayruleWeekWidget::staticMetaObject, DAYRULE_WEEK_DOC);
}

} // namespace
