// Typed ranges over the ruler's clock texts: what is stored, what is refused (and then nothing
// is stored), and when rangesChanged fires.

#include "WidgetTesting.h"
#include "support/CaseName.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

using Error = DayruleResult::Error;

using vcl::testing::PrintTo;

// One call of addRange on an empty widget. A refused case leaves the texts at their defaults, as
// the test returns before it compares them.
struct AddCase {
    std::string Name;
    QTime Start, End;
    Error Expected;
    // The texts stored for an accepted range.
    const char* StartText = "";
    const char* EndText = "";
};

class AddRange : public ::testing::TestWithParam<AddCase> {};

// The error code selects the branch. A refusal must leave the widget empty and silent, and an
// acceptance must store one pair of texts and fire once.
TEST_P(AddRange, StoresTheRoundedRangeOrRefusesIt) {
    const AddCase& c = GetParam();
    DayruleWidget w;
    QSignalSpy changed(&w, &DayruleWidget::rangesChanged);
    const DayruleResult r = w.addRange(c.Start, c.End);
    EXPECT_EQ(r.error(), c.Expected);
    if (c.Expected != DayruleResult::NoError) {
        // A result converts to bool, true for success, which is why other tests can put the call
        // straight into ASSERT_TRUE.
        EXPECT_FALSE(r);
        // The single range counts as a list of one, so a refusal names place 0 rather than -1.
        EXPECT_EQ(r.index(), 0);
        EXPECT_FALSE(r.message().isEmpty());
        EXPECT_EQ(w.rangeCount(), 0);
        EXPECT_EQ(changed.count(), 0);
        return;
    }
    EXPECT_TRUE(r);
    EXPECT_EQ(w.startTexts(), QStringList{c.StartText});
    EXPECT_EQ(w.endTexts(), QStringList{c.EndText});
    EXPECT_EQ(changed.count(), 1);
}

// Both ends round up to the next quarter, however small the excess: 10:16 becomes 10:30. Emptiness
// is judged after rounding, so 09:01 to 09:15 is refused because both ends become 09:15. An end at
// exactly 00:00 is accepted as midnight, but 23:45:01, which would have to round up to it, is
// refused. An end earlier than the start means the range runs past midnight.
INSTANTIATE_TEST_SUITE_P(
    Widget, AddRange,
    ::testing::Values(
        AddCase{"quarters", QTime(9, 0), QTime(10, 30), DayruleResult::NoError, "09:00", "10:30"},
        AddCase{"between quarters round up", QTime(9, 10), QTime(10, 16), DayruleResult::NoError,
                "09:15", "10:30"},
        AddCase{"a second rounds up", QTime(9, 0, 1), QTime(9, 30), DayruleResult::NoError, "09:15",
                "09:30"},
        AddCase{"a millisecond rounds up", QTime(9, 0, 0, 1), QTime(9, 30), DayruleResult::NoError,
                "09:15", "09:30"},
        AddCase{"up to the last quarter", QTime(23, 0), QTime(23, 45), DayruleResult::NoError,
                "23:00", "23:45"},
        AddCase{"up to midnight", QTime(23, 45), QTime(0, 0), DayruleResult::NoError, "23:45",
                "00:00"},
        AddCase{"past midnight", QTime(22, 0), QTime(2, 0), DayruleResult::NoError, "22:00",
                "02:00"},
        AddCase{"invalid start", QTime(), QTime(10, 0), DayruleResult::InvalidTime},
        AddCase{"invalid end", QTime(9, 0), QTime(25, 0), DayruleResult::InvalidTime},
        AddCase{"start after 23:45", QTime(23, 50), QTime(0, 0), DayruleResult::AfterLastQuarter},
        AddCase{"end after 23:45", QTime(9, 0), QTime(23, 45, 1), DayruleResult::AfterLastQuarter},
        AddCase{"same quarter", QTime(9, 1), QTime(9, 15), DayruleResult::EmptyRange},
        AddCase{"start is end", QTime(9, 0), QTime(9, 0), DayruleResult::EmptyRange}),
    vcl::testing::CaseName());

TEST(WidgetRanges, AmPmFormStoresAmPmTexts) {
    DayruleWidget w;
    w.setAmpmFormat(true);
    // Midnight and an afternoon time are the two places where the forms differ most: 00:00 must be
    // written as 12:00 AM, and 13:15 as 01:15 PM. ranges() has to turn both back into the same
    // times.
    ASSERT_TRUE(w.addRange(QTime(0, 0), QTime(13, 15)));
    EXPECT_EQ(w.startTexts(), QStringList{"12:00 AM"});
    EXPECT_EQ(w.endTexts(), QStringList{"01:15 PM"});
    EXPECT_EQ(w.ranges(), (QList<DayruleRange>{{QTime(0, 0), QTime(13, 15)}}));
}

// setRanges takes the list whole or not at all. The bad range stands between two good ones, so
// storing the first before checking the second would show up here.
TEST(WidgetRanges, ARefusedListStoresNothingAndNamesTheRange) {
    DayruleWidget w;
    ASSERT_TRUE(w.addRange(QTime(8, 0), QTime(9, 0)));
    QSignalSpy changed(&w, &DayruleWidget::rangesChanged);
    const DayruleResult r = w.setRanges(
        {{QTime(10, 0), QTime(11, 0)}, {QTime(12, 0), QTime(12, 0)}, {QTime(13, 0), QTime(14, 0)}});
    EXPECT_EQ(r.error(), DayruleResult::EmptyRange);
    EXPECT_EQ(r.index(), 1);
    // The range from before the call is still there: a refusal does not clear the old list either.
    EXPECT_EQ(w.ranges(), (QList<DayruleRange>{{QTime(8, 0), QTime(9, 0)}}));
    EXPECT_EQ(changed.count(), 0);
}

TEST(WidgetRanges, EqualRangesChangeNothing) {
    DayruleWidget w;
    const QList<DayruleRange> two{{QTime(8, 0), QTime(9, 0)}, {QTime(10, 0), QTime(11, 30)}};
    ASSERT_TRUE(w.setRanges(two));
    // The spy starts after the first store, so a count of 0 at the end covers the repeated stores
    // and the switch of clock form between them.
    QSignalSpy changed(&w, &DayruleWidget::rangesChanged);
    ASSERT_TRUE(w.setRanges(two));
    // Equal once rounded, too.
    ASSERT_TRUE(w.setRanges({{QTime(7, 50), QTime(9, 0)}, {QTime(10, 0), QTime(11, 29)}}));
    // The same ranges in the other clock form are still the same ranges.
    w.setAmpmFormat(true);
    // The comparison has to be by time rather than by text, since the texts stored earlier were
    // written in the 24-hour form.
    ASSERT_TRUE(w.setRanges(two));
    EXPECT_EQ(changed.count(), 0);
    // 07:50 rounded to 08:00 and 11:29 to 11:30, so the list still reads as it was first set.
    EXPECT_EQ(w.ranges(), two);
}

TEST(WidgetRanges, RemoveAndClear) {
    DayruleWidget w;
    ASSERT_TRUE(w.setRanges({{QTime(8, 0), QTime(9, 0)}, {QTime(10, 0), QTime(11, 0)}}));
    QSignalSpy changed(&w, &DayruleWidget::rangesChanged);
    // Places count from 0, so in a list of two, 2 is the first one past the end. Both refusals
    // must come without a signal.
    EXPECT_EQ(w.removeRange(2).error(), DayruleResult::NoSuchRange);
    EXPECT_EQ(w.removeRange(-1).error(), DayruleResult::NoSuchRange);
    EXPECT_EQ(changed.count(), 0);
    ASSERT_TRUE(w.removeRange(0));
    // The later range moves up into the freed place, so places a caller remembered are no longer
    // valid after a removal.
    EXPECT_EQ(w.ranges(), (QList<DayruleRange>{{QTime(10, 0), QTime(11, 0)}}));
    EXPECT_EQ(changed.count(), 1);
    w.clearRanges();
    EXPECT_EQ(w.rangeCount(), 0);
    EXPECT_EQ(changed.count(), 2);
    // Clearing an empty list changes nothing, so the count stays at 2.
    w.clearRanges();
    EXPECT_EQ(changed.count(), 2);
}

TEST(WidgetRanges, TextsAreKeptAsWrittenAndReadAsTheRulerReadsThem) {
    DayruleWidget w;
    // One list may mix clock forms, leave out the leading zero and write pm in small letters,
    // although the widget itself is in its 24-hour form.
    ASSERT_TRUE(w.setRangeTexts({"9:00", "01:10 PM"}, {"9:45", "2:00 pm"}));
    EXPECT_EQ(w.startTexts(), (QStringList{"9:00", "01:10 PM"}));
    // Rounding happens on reading and leaves the text alone: "01:10 PM" is still returned by
    // startTexts(), while ranges() gives 13:15.
    EXPECT_EQ(w.ranges(),
              (QList<DayruleRange>{{QTime(9, 0), QTime(9, 45)}, {QTime(13, 15), QTime(14, 0)}}));
}

TEST(WidgetRanges, TextsTheRulerCannotShowAreRefused) {
    DayruleWidget w;
    QSignalSpy changed(&w, &DayruleWidget::rangesChanged);
    // The lengths are compared as a whole, so this refusal concerns the lists and not a single
    // range.
    EXPECT_EQ(w.setRangeTexts({"9:00"}, {}).error(), DayruleResult::UnequalLists);
    // The readable pair at place 0 must not be stored; the index points at "noon", the pair that
    // failed.
    const DayruleResult unreadable = w.setRangeTexts({"9:00", "noon"}, {"10:00", "13:00"});
    EXPECT_EQ(unreadable.error(), DayruleResult::UnreadableText);
    EXPECT_EQ(unreadable.index(), 1);
    // A text that can be read is still held to the same limit as a typed time.
    EXPECT_EQ(w.setRangeTexts({"23:50"}, {"00:00"}).error(), DayruleResult::AfterLastQuarter);
    EXPECT_EQ(w.rangeCount(), 0);
    EXPECT_EQ(changed.count(), 0);
}

// Every quarter of the day reads back as the time it was stored as, 23:45 and the quarters just
// before an hour (14:45) included.
TEST(WidgetRanges, RangesReadBackAsStored) {
    DayruleWidget w;
    // Midnight appears once as an end and once as a start, and both must read back as QTime(0, 0).
    // The ranges follow no order of time and keep their places in the list.
    const QList<DayruleRange> ranges{{QTime(14, 0), QTime(14, 45)},
                                     {QTime(23, 0), QTime(23, 45)},
                                     {QTime(22, 45), QTime(0, 0)},
                                     {QTime(0, 0), QTime(0, 15)}};
    ASSERT_TRUE(w.setRanges(ranges));
    EXPECT_EQ(w.ranges(), ranges);
    EXPECT_EQ(w.endTexts(), (QStringList{"14:45", "23:45", "00:00", "00:15"}));
}

// A change of only the starts, or only the ends, is a change.
TEST(WidgetRanges, ChangingOneEndIsStored) {
    // Each step changes one end only: the start from 9 to 8, the end from 10 to 11, then the start
    // from 8 to 7 by way of the texts. That makes three signals; comparing only one of the two
    // lists would miss at least one of them.
    DayruleWidget w;
    ASSERT_TRUE(w.setRanges({{QTime(9, 0), QTime(10, 0)}}));
    QSignalSpy changed(&w, &DayruleWidget::rangesChanged);
    ASSERT_TRUE(w.setRanges({{QTime(8, 0), QTime(10, 0)}}));
    EXPECT_EQ(w.ranges(), (QList<DayruleRange>{{QTime(8, 0), QTime(10, 0)}}));
    ASSERT_TRUE(w.setRanges({{QTime(8, 0), QTime(11, 0)}}));
    EXPECT_EQ(w.ranges(), (QList<DayruleRange>{{QTime(8, 0), QTime(11, 0)}}));
    ASSERT_TRUE(w.setRangeTexts({"07:00"}, {"11:00"}));
    EXPECT_EQ(w.startTexts(), QStringList{"07:00"});
    EXPECT_EQ(changed.count(), 3);
}

// Each end is varied alone while the other stays equal, so an operator that ignored either end
// would fail. Both operators are called because they could be defined separately.
TEST(WidgetRanges, RangesCompareByBothEnds) {
    const DayruleRange a(QTime(9, 0), QTime(10, 0));
    EXPECT_FALSE(a != DayruleRange(QTime(9, 0), QTime(10, 0)));
    EXPECT_TRUE(a != DayruleRange(QTime(9, 15), QTime(10, 0)));
    EXPECT_TRUE(a != DayruleRange(QTime(9, 0), QTime(10, 15)));
    EXPECT_TRUE(a == DayruleRange(QTime(9, 0), QTime(10, 0)));
}

// What a refusal says: the range it concerns by its place in the list, counted from 1 for the
// user, where there is one; index() counts from 0.
TEST(WidgetRanges, ARefusalNamesItsRangeOnlyWhereThereIsOne) {
    DayruleWidget w;
    // index() is 0 while the message says range 1.
    const DayruleResult invalid = w.setRanges({{QTime(), QTime(10, 0)}});
    EXPECT_EQ(invalid.index(), 0);
    EXPECT_EQ(invalid.message(), "range 1: not a valid time");
    // The widget is empty here, yet the message still names the place asked for: 3 becomes range
    // 4.
    const DayruleResult missing = w.removeRange(3);
    EXPECT_EQ(missing.message(), "range 4: there is no such range");
    // With no single range to blame, index() is -1 and the message has no range prefix.
    const DayruleResult unequal = w.setRangeTexts({"9:00"}, {});
    EXPECT_EQ(unequal.index(), -1);
    EXPECT_EQ(unequal.message(), "the start and end lists differ in length");
    // A default-constructed result stands for success: it converts to true, names no range and has
    // an empty message.
    const DayruleResult none;
    EXPECT_TRUE(none);
    EXPECT_EQ(none.index(), -1);
    EXPECT_EQ(none.message(), "");
}

} // namespace
