/*
 * Checks the conversions between clock fields, calendar dates, text and TDateTime, a count of days
 * whose fraction is the time of day. Most tests walk a table of inputs and expected results, and
 * several send a value out and back, so that encoding, decoding, formatting and parsing are held
 * against one another. The throwing functions are paired with their Try forms: where one throws
 * EConvertError, the other returns false and leaves its output as it was. Formatting and parsing
 * read the global FormatSettings, which the fixture resets around each test, so a test may change
 * it freely. Further tests feed very long texts, embedded NULs and bytes that are not UTF-8.
 */
#include "platform/text/DateTime.h"
#include "platform/text/Errors.h"
#include "platform/text/FormatSettings.h"

#include <bit>
#include <climits>
#include <cstdint>
#include <ctime>
#include <gtest/gtest.h>
#include <limits>
#include <string>

using namespace vcl;

namespace {

// Every test starts from, and leaves behind, the default international settings.
class DateTimeTest : public ::testing::Test {
protected:
    void SetUp() override { ResetFormatSettings(); }
    // Runs after a failed ASSERT as well, so settings changed by a test that stops halfway do not
    // reach the next one.
    void TearDown() override { ResetFormatSettings(); }
};

// Plain ints in the argument order of EncodeTime. They can also hold fields no clock has, such as
// -1 or INT_MAX, which the rejection test needs.
struct Clock {
    int h, m, s, ms;
};

// Goes through the throwing form, so a field out of range ends the test with an exception instead
// of giving a wrong expected value.
TDateTime At(int h, int m, int s = 0, int ms = 0) {
    return EncodeTime(h, m, s, ms);
}

::testing::AssertionResult Decodes(TDateTime t, Clock want) {
    // The result carries the decoded fields as its message, so a failing row shows what came out.
    // Callers choose between EXPECT_TRUE and ASSERT_TRUE.
    Clock got{};
    DecodeTime(t, got.h, got.m, got.s, got.ms);
    if (got.h == want.h && got.m == want.m && got.s == want.s && got.ms == want.ms)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << got.h << ":" << got.m << ":" << got.s << "." << got.ms;
}

// Compares the representation, which is stricter than ==: 0.0 and -0.0 are equal as doubles but
// differ here.
std::uint64_t Bits(double d) {
    return std::bit_cast<std::uint64_t>(d);
}

const double NaN = std::numeric_limits<double>::quiet_NaN();
const double Inf = std::numeric_limits<double>::infinity();

} // namespace

// --- EncodeTime / DecodeTime ---

TEST_F(DateTimeTest, EncodeTimeIsTheDayFraction) {
    // Quarters of a day are exact in binary, so these can be compared without a tolerance.
    EXPECT_EQ(At(0, 0), 0.0);
    EXPECT_EQ(At(6, 0), 0.25);
    EXPECT_EQ(At(12, 0), 0.5);
    EXPECT_EQ(At(18, 0), 0.75);
    // 23:59:59.999 is 82'800'000 + 3'540'000 + 59'000 + 999 = 86'399'999 ms, one short of a full
    // day. A single division gives the nearest double, which must stay below 1.0, or the time
    // would count as the next day.
    EXPECT_EQ(At(23, 59, 59, 999), 86'399'999.0 / MSecsPerDay);
    EXPECT_LT(At(23, 59, 59, 999), 1.0);
}

// The rows go one past each upper limit and one below zero. INT_MAX and INT_MIN would overflow if
// the hour were multiplied before its range is checked. 23:59:59 with 1000 ms would add up to
// exactly one whole day, so each field has to be checked by itself and not just the sum.
TEST_F(DateTimeTest, EncodeTimeRejectsFieldsOutOfRange) {
    const Clock bad[] = {{24, 0, 0, 0},      {0, 60, 0, 0},      {0, 0, 60, 0},     {0, 0, 0, 1000},
                         {-1, 0, 0, 0},      {0, -1, 0, 0},      {0, 0, -1, 0},     {0, 0, 0, -1},
                         {INT_MAX, 0, 0, 0}, {INT_MIN, 0, 0, 0}, {23, 59, 59, 1000}};
    for (const Clock& c : bad) {
        SCOPED_TRACE(::testing::Message() << c.h << ":" << c.m << ":" << c.s << "." << c.ms);
        EXPECT_THROW(EncodeTime(c.h, c.m, c.s, c.ms), EConvertError);
        // 42.0 is no time of day, so any write to the output by a failed call shows up.
        TDateTime out = 42.0;
        EXPECT_FALSE(TryEncodeTime(c.h, c.m, c.s, c.ms, out));
        EXPECT_EQ(out, 42.0) << "a failed encode leaves the output alone";
    }
}

TEST_F(DateTimeTest, DecodeTimeDropsDaysAndRoundsToTheMillisecond) {
    // One millisecond as a part of a day. 0.25 is 21'600'000 ms, so adding 0.4 * ms must decode to
    // the same count and adding 0.6 * ms to 21'600'001.
    const double ms = 1.0 / MSecsPerDay;
    const struct {
        double t;
        Clock want;
    } cases[] = {
        {0.0, {0, 0, 0, 0}},
        {0.5, {12, 0, 0, 0}},
        {35243.75, {18, 0, 0, 0}},              // whole days are dropped
        {0.25 + 0.4 * ms, {6, 0, 0, 0}},        // rounds down
        {0.25 + 0.6 * ms, {6, 0, 0, 1}},        // rounds up
        {86'399'999.4 * ms, {23, 59, 59, 999}}, // the last millisecond of the day
        {86'399'999.6 * ms, {0, 0, 0, 0}},      // rounds to the end of the day: midnight
        {1.0 - 1e-12, {0, 0, 0, 0}},
        {-1.25, {6, 0, 0, 0}}, // before 30 Dec 1899: the magnitude's fraction
        {-0.75, {18, 0, 0, 0}},
        {NaN, {0, 0, 0, 0}},
        {Inf, {0, 0, 0, 0}},
        {-Inf, {0, 0, 0, 0}},
        {1e300, {0, 0, 0, 0}},
        {-std::numeric_limits<double>::max(), {0, 0, 0, 0}},
        {std::numeric_limits<double>::denorm_min(), {0, 0, 0, 0}},
    };
    // The value 1.0 - 1e-12 lies less than a ten-thousandth of a millisecond before midnight. It
    // rounds to 86'400'000 ms, which must wrap to 0:00 and not come out as hour 24. For -1.25 the
    // fraction is taken from the magnitude, giving 6:00, where rounding the day down would give
    // 18:00. NaN and the infinities have no usable fraction and decode as midnight, and a double
    // as large as 1e300 is a whole number anyway.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.t);
        EXPECT_TRUE(Decodes(c.t, c.want));
    }
}

// With 35243 days in front, neighbouring doubles lie about 0.0006 ms apart, so the sum loses some
// digits of the fraction but stays well within the half millisecond that rounding absorbs.
TEST_F(DateTimeTest, DecodeUndoesEncodeForEverySecond) {
    for (int i = 0; i < 86'400; ++i) {
        // The milliseconds vary with the second. As 7 and 1000 share no factor, any 1000 seconds
        // in a row meet each value from 0 to 999 once. For i = 3661 this is 1:01:01.627.
        const Clock c{i / 3600, i / 60 % 60, i % 60, i * 7 % 1000};
        ASSERT_TRUE(Decodes(At(c.h, c.m, c.s, c.ms), c)) << i;
        // Days in front do not change the time of day.
        ASSERT_TRUE(Decodes(35243.0 + At(c.h, c.m, c.s, c.ms), c)) << i;
    }
}

// The ruler steps in quarter hours by adding a computed step; decoding must land on whole
// minutes however the rounding of the sum went.
TEST_F(DateTimeTest, QuarterStepsDecodeToWholeMinutes) {
    const TDateTime base = At(9, 0);
    // The difference of two rounded fractions need not be the double nearest to 15 minutes, and
    // multiplying it by q enlarges the error.
    const TDateTime step = At(9, 15) - base;
    for (int q = 0; q < 96; ++q) {
        // The 96 steps cover a full day from 9:00. At q = 60 the minutes reach 540 + 900 = 1440
        // and wrap to 0, while the sum itself is close to 1.0. Should it fall just below, it still
        // has to decode as 0:00.
        const int minutes = (9 * 60 + q * 15) % (24 * 60);
        ASSERT_TRUE(Decodes(base + q * step, {minutes / 60, minutes % 60, 0, 0})) << q;
    }
}

// --- EncodeDate / DecodeDate ---

TEST_F(DateTimeTest, EncodeDateCountsDaysFromTheEpoch) {
    // Day 0 is 30 December 1899. 1 March 1900 is day 61, which is 2 for 1 January plus 31 and 28,
    // because 1900 has no 29 February. The first and last rows of the calendar, years 1 and 9999,
    // mark the range that encodes.
    const struct {
        int y, m, d;
        double want;
    } cases[] = {
        {1899, 12, 30, 0},   {1899, 12, 31, 1},         {1900, 1, 1, 2},
        {1900, 3, 1, 61},    {1996, 6, 27, 35243},      {2000, 2, 29, 36585},
        {1, 1, 1, -693'593}, {9999, 12, 31, 2'958'465}, {1899, 12, 29, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.y << "-" << c.m << "-" << c.d);
        EXPECT_EQ(EncodeDate(c.y, c.m, c.d), c.want);
        int y = 0, m = 0, d = 0;
        // The same row is read backwards, so both directions are held to one table.
        DecodeDate(c.want, y, m, d);
        EXPECT_EQ(y, c.y);
        EXPECT_EQ(m, c.m);
        EXPECT_EQ(d, c.d);
    }
}

// Years outside 1 to 9999, months outside 1 to 12 and days the month does not have must throw, not
// roll over into a neighbouring month. 1900 and 2100 divide by 100 but not by 400, so their 29
// February is invalid, while the table above accepts that of 2000.
TEST_F(DateTimeTest, EncodeDateRejectsInvalidDates) {
    const struct {
        int y, m, d;
    } bad[] = {{1996, 0, 1},  {1996, 13, 1},   {1996, 1, 0},       {1996, 1, 32},     {1996, 4, 31},
               {1900, 2, 29}, {2100, 2, 29},   {1997, 2, 29},      {0, 1, 1},         {10000, 1, 1},
               {0, 0, 0},     {INT_MIN, 1, 1}, {1996, INT_MAX, 1}, {1996, 1, INT_MIN}};
    for (const auto& c : bad) {
        SCOPED_TRACE(::testing::Message() << c.y << "-" << c.m << "-" << c.d);
        EXPECT_THROW(EncodeDate(c.y, c.m, c.d), EConvertError);
    }
}

// Date and time of day must agree about rounding. For -1.0 - (1.0 - 1e-12) the whole part is -1
// and the fraction rounds up to a full day, which carries away from zero to day -2, 28 December
// 1899. Values outside the calendar give 0, 0, 0 without an exception, whereas NaN and infinity
// count as day 0.
TEST_F(DateTimeTest, DecodeDateTruncatesTowardZeroAndCarriesRounding) {
    const struct {
        double t;
        int y, m, d;
    } cases[] = {
        {35243.99, 1996, 6, 27},
        {-1.25, 1899, 12, 29}, // the day is truncated toward zero
        {-0.25, 1899, 12, 30},
        {35243.0 + (1.0 - 1e-12), 1996, 6, 28}, // the time rounds to midnight: the next day
        {-1.0 - (1.0 - 1e-12), 1899, 12, 28},
        {NaN, 1899, 12, 30},
        {Inf, 1899, 12, 30},
        {2'958'466.0, 0, 0, 0}, // past 31 Dec 9999
        {-693'594.0, 0, 0, 0},  // before 1 Jan 0001
        {1e300, 0, 0, 0},
        {-1e300, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.t);
        // Starting at -1 tells an output that was set to 0 from one that was not written.
        int y = -1, m = -1, d = -1;
        DecodeDate(c.t, y, m, d);
        EXPECT_EQ(y, c.y);
        EXPECT_EQ(m, c.m);
        EXPECT_EQ(d, c.d);
    }
}

TEST_F(DateTimeTest, DateRoundTripOverCenturies) {
    int y = 0, m = 0, d = 0;
    // Encoded dates are whole numbers, negative before the epoch, so the casts to an integer and
    // back lose nothing. The span holds two full 400-year leap cycles, including 1700, 1800 and
    // 1900 without a leap day and 2000 with one.
    const auto first = static_cast<long long>(EncodeDate(1600, 1, 1));
    const auto last = static_cast<long long>(EncodeDate(2400, 12, 31));
    for (long long day = first; day <= last; ++day) {
        DecodeDate(static_cast<double>(day), y, m, d);
        ASSERT_EQ(EncodeDate(y, m, d), static_cast<double>(day));
    }
}

TEST_F(DateTimeTest, NowAndDateAreLocalTime) {
    // Retry once in case the test straddles midnight.
    for (int attempt = 0; attempt < 2; ++attempt) {
        // The date is read first, then the time, then the C library's clock. The order matters for
        // the check that now is not before today.
        const TDateTime today = Date();
        const TDateTime now = Now();
        const std::time_t raw = std::time(nullptr);
        std::tm local{};
        localtime_r(&raw, &local);
        // If the date has changed since the first reading, the values may belong to two different
        // days and cannot be compared.
        if (today != Date()) continue;
        // The C library counts years from 1900 and months from 0.
        EXPECT_EQ(today, EncodeDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday));
        EXPECT_GE(now, today);
        EXPECT_LT(now, today + 1.0);
        int h = 0, mi = 0, s = 0, ms = 0;
        DecodeTime(now, h, mi, s, ms);
        const int diff =
            (local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec) - (h * 3600 + mi * 60 + s);
        // The two clocks are read one after the other, so a small difference is allowed for.
        EXPECT_LE(std::abs(diff), 2);
        return;
    }
}

// --- FormatDateTime ---

TEST_F(DateTimeTest, FormatsTimesInBothRulerForms) {
    // In these formats m after an hour means minutes, and n means minutes anywhere. A marker
    // switches the hours to 1-12 even where it stands behind them, so it has to be found before
    // the hour is written: 0 becomes 12, and 13 becomes 01. Adding 0.6 ms to 9:04:59.999 rounds to
    // 9:05:00.000, and the text must follow that carry and not cut off at 09:04.
    const struct {
        const char* format;
        TDateTime t;
        const char* want;
    } cases[] = {
        {"hh:mm", At(9, 5), "09:05"},
        {"hh:mm", At(0, 0), "00:00"},
        {"hh:mm", At(23, 45), "23:45"},
        {"hh:mm", At(9, 4, 59, 999) + 0.6 / MSecsPerDay, "09:05"}, // decoded to the millisecond
        {"hh:mm", 35243.0 + At(13, 7), "13:07"},
        {"hh:mm AM/PM", At(9, 5), "09:05 AM"},
        {"hh:mm AM/PM", At(0, 0), "12:00 AM"},
        {"hh:mm AM/PM", At(0, 45), "12:45 AM"},
        {"hh:mm AM/PM", At(11, 59), "11:59 AM"},
        {"hh:mm AM/PM", At(12, 0), "12:00 PM"},
        {"hh:mm AM/PM", At(12, 30), "12:30 PM"},
        {"hh:mm AM/PM", At(13, 15), "01:15 PM"},
        {"hh:mm AM/PM", At(23, 45), "11:45 PM"},
        {"hh:mm am/pm", At(21, 0), "09:00 pm"},
        {"AM/PM hh:mm", At(21, 0), "PM 09:00"},
        {"hh:mm ampm", At(9, 0), "09:00 am"},
        {"hh:mm ampm", At(21, 0), "09:00 pm"},
        {"h:nn:ss", At(9, 5, 7), "9:05:07"},
        {"h:n:s", At(9, 5, 7), "9:5:7"},
        {"HH:MM:SS", At(9, 5, 7), "09:05:07"},
        {"'at' hh:mm", At(9, 5), "at 09:05"},
        {"\"hh\" hh", At(9, 5), "hh 09"},
        {"hh 'ampm'", At(15, 0), "15 ampm"}, // a quoted marker does not switch to 12 hours
        {"", At(9, 5), ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.format);
        EXPECT_EQ(FormatDateTime(c.format, c.t), c.want);
    }
}

TEST_F(DateTimeTest, FormatsDates) {
    // The time of day is there so that a format with both parts can show m as the month first and
    // as the minutes after hh.
    const TDateTime june27 = EncodeDate(1996, 6, 27) + At(9, 5);
    const struct {
        const char* format;
        TDateTime t;
        const char* want;
    } cases[] = {
        {"m/d/yy", june27, "6/27/96"},
        {"d/m/yy", june27, "27/6/96"},
        {"dd/mm/yyyy", june27, "27/06/1996"},
        {"yyyy/m/d", june27, "1996/6/27"},
        {"yyyy/mm/dd hh:mm", june27, "1996/06/27 09:05"}, // "mm" is the month, then minutes
        {"m/d/yy", EncodeDate(2005, 1, 2), "1/2/05"},
        {"m/d/yyyy", EncodeDate(1, 1, 1), "1/1/0001"},
        {"m/d/yy", 0.0, "12/30/99"},
        {"m/d/yy", NaN, "12/30/99"},
        {"m/d/yy hh:mm", Inf, "12/30/99 00:00"},
        {"m/d/yy", 1e300, "0/0/00"}, // outside the calendar
    };
    // The year is cut to its last two digits for yy, so day 0, in 1899, shows 99. A value outside
    // the calendar shows the zeros that DecodeDate yields for it.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.format);
        EXPECT_EQ(FormatDateTime(c.format, c.t), c.want);
    }
}

// The ':' and '/' in a format stand for the separators in the settings and are not copied. In the
// same way ampm writes the markers from the settings, so 14:05 becomes 02.05 with the PM text.
TEST_F(DateTimeTest, FormatUsesTheSettingsSeparatorsAndMarkers) {
    FormatSettings.TimeSeparator = '.';
    FormatSettings.DateSeparator = '-';
    FormatSettings.TimeAMString = "vorm.";
    FormatSettings.TimePMString = "nachm.";
    const TDateTime t = EncodeDate(1996, 6, 27) + At(14, 5);
    EXPECT_EQ(FormatDateTime("hh:mm", t), "14.05");
    EXPECT_EQ(FormatDateTime("m/d/yy", t), "6-27-96");
    EXPECT_EQ(FormatDateTime("hh:mm ampm", t), "02.05 nachm.");
    EXPECT_EQ(FormatDateTime("hh:mm AM/PM", t), "02.05 PM") << "AM/PM is written as it stands";
    EXPECT_EQ(FormatDateTime("'h:m/s'", t), "h:m/s") << "quoted separators stay as they are";
}

// The text is replaced, not appended to, and nothing of the longer old contents may remain behind
// it.
TEST_F(DateTimeTest, FormatToReusesTheOutput) {
    std::string out = "previous contents that are longer than the result";
    FormatDateTimeTo(out, "hh:mm", At(9, 5));
    EXPECT_EQ(out, "09:05");
}

TEST_F(DateTimeTest, FormatSurvivesHostileFormats) {
    const TDateTime t = EncodeDate(1996, 6, 27) + At(9, 5);
    // A long run of y gives one four-digit year, whereas a long run of h is read in pairs. The
    // 2^20 letters are 2^19 times "09", so the result is as long as the format.
    EXPECT_EQ(FormatDateTime(std::string(1 << 20, 'y'), t), "1996");
    const std::string hours = FormatDateTime(std::string(1 << 20, 'h'), t);
    EXPECT_EQ(hours.size(), std::size_t{1} << 20);
    EXPECT_EQ(hours.substr(0, 6), "090909");
    // The length is given explicitly, as the NUL would otherwise end the text after one character.
    // It must be copied like any other literal character.
    EXPECT_EQ(FormatDateTime(std::string_view("h\0h", 3), t), std::string_view("9\0"
                                                                               "9",
                                                                               3));
    EXPECT_EQ(FormatDateTime("'unterminated hh", t), "unterminated hh");
    EXPECT_EQ(FormatDateTime("\xff\xfe hh", t), "\xff\xfe 09");
    EXPECT_EQ(FormatDateTime("AM/P", t), "A6/P") << "not a marker: 'A', month, '/', 'P'";
}

// --- StrToTime ---

TEST_F(DateTimeTest, ParsesTimes) {
    // A marker may stand at either end, with or without blanks, in any case. With PM, 12 is added
    // to the hour unless it is 12 already, and with AM an hour of 12 becomes 0: 09:05:07 PM gives
    // 21:05:07 and 12:30 am gives 0:30.
    const struct {
        const char* text;
        Clock want;
    } cases[] = {
        {"09:00", {9, 0, 0, 0}},
        {"9:00", {9, 0, 0, 0}},
        {"9:5", {9, 5, 0, 0}},
        {"00:00", {0, 0, 0, 0}},
        {"23:59", {23, 59, 0, 0}},
        {"23:59:59", {23, 59, 59, 0}},
        {"09:15:30", {9, 15, 30, 0}},
        {"  09:00  ", {9, 0, 0, 0}},
        {"\t9:00\t", {9, 0, 0, 0}},
        {"9:00 AM", {9, 0, 0, 0}},
        {"9:00am", {9, 0, 0, 0}},
        {"9:00   Am ", {9, 0, 0, 0}},
        {"9:00 pm", {21, 0, 0, 0}},
        {"09:05:07 PM", {21, 5, 7, 0}},
        {"12:00 AM", {0, 0, 0, 0}},
        {"12:30 am", {0, 30, 0, 0}},
        {"12:00 PM", {12, 0, 0, 0}},
        {"01:15 PM", {13, 15, 0, 0}},
        {"11:59 PM", {23, 59, 0, 0}},
        {"PM 9:00", {21, 0, 0, 0}}, // the marker in front, as some
                                    // locales write it
        {"am09:00", {9, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        TDateTime t = -1;
        ASSERT_TRUE(TryStrToTime(c.text, t));
        EXPECT_TRUE(Decodes(t, c.want));
        // Both forms must give the same value, compared without a tolerance.
        EXPECT_EQ(StrToTime(c.text), t);
    }
}

// The accepted form is narrow: two or three fields of one or two digits, the separator directly
// between them, and at most one marker. "9.5" fails only because the separator is ':' here, and a
// later test accepts it once the settings say '.'.
TEST_F(DateTimeTest, RejectsWhatIsNotATime) {
    const char* bad[] = {
        "",
        "   ",
        "\t",
        "24:00",
        "-1:00",
        "9:00 XM",
        "12:00:00:00",
        "9.5",
        "9", // a bare hour is not a time: minutes are required
        "9 PM",
        "PM",
        "13:00 PM",
        "0:00 AM",
        "00:30 am", // with a marker the hour is
                    // 1-12
        "00:60",
        "00:00:60",
        "99:99",
        "9:",
        ":30",
        "9:00:",
        "9::00",
        "009:00",
        "09:000",
        "9:00:000", // at most two digits each
        "9 :00",
        "9: 00", // no blanks inside the time
        "AM 9:00 PM",
        "9:00 AM AM",
        "9:00 AMX",
        "9:00 A",
        "9:00 A M",
        "+9:00",
        "9:00 +",
        "09h00",
        "nine",
    };
    for (const char* text : bad) {
        SCOPED_TRACE(text);
        TDateTime t = 42.0;
        EXPECT_FALSE(TryStrToTime(text, t));
        EXPECT_EQ(t, 42.0) << "a failed parse leaves the output alone";
        EXPECT_THROW(StrToTime(text), EConvertError);
    }
}

// Markers from the settings are compared without regard to case but as a whole, so "vorm" without
// its dot is no match. The separator replaces ':' and is not accepted beside it.
TEST_F(DateTimeTest, ParsingFollowsTheSettings) {
    FormatSettings.TimeSeparator = '.';
    FormatSettings.TimeAMString = "vorm.";
    FormatSettings.TimePMString = "Nachm.";
    EXPECT_EQ(StrToTime("14.30"), At(14, 30));
    EXPECT_EQ(StrToTime("2.30 NACHM."), At(14, 30)) << "the settings' markers, any case";
    EXPECT_EQ(StrToTime("2.30 vorm."), At(2, 30));
    EXPECT_EQ(StrToTime("2.30 pm"), At(14, 30)) << "AM and PM are always understood";
    EXPECT_THROW(StrToTime("14:30"), EConvertError) << "only the settings' separator";
    EXPECT_THROW(StrToTime("2.30 vorm"), EConvertError);
    EXPECT_EQ(StrToTime("9.5"), At(9, 5)) << "with '.' as the separator this is 9:05";

    // Markers written in front, with no blank, in UTF-8.
    FormatSettings.TimeSeparator = ':';
    FormatSettings.TimeAMString = "\u5348\u524d";
    FormatSettings.TimePMString = "\u5348\u5f8c";
    EXPECT_EQ(StrToTime("\u5348\u5f8c9:00"), At(21, 0));
    EXPECT_EQ(StrToTime("9:00 \u5348\u524d"), At(9, 0));
}

// An empty marker is a prefix of any text, so without a special case it would match everywhere and
// turn plain times into AM or PM ones. The fixed AM and PM still work.
TEST_F(DateTimeTest, EmptyMarkersInTheSettingsMatchNothing) {
    FormatSettings.TimeAMString.clear();
    FormatSettings.TimePMString.clear();
    EXPECT_EQ(StrToTime("9:00 "), At(9, 0));
    EXPECT_THROW(StrToTime("9:00 x"), EConvertError);
    EXPECT_THROW(StrToTime("x 9:00"), EConvertError);
    EXPECT_EQ(StrToTime("9:00 PM"), At(21, 0));
}

// The ruler compares a parsed text with an encoded quarter boundary using ==; the two must be
// the same double, bit for bit, for every clock time in both written forms.
TEST_F(DateTimeTest, ParsedTimesEqualEncodedTimesExactly) {
    // Every minute of the day goes through four formats, with one- and two-digit hours and with
    // markers. The parser has to arrive at the double by the same arithmetic as EncodeTime, since
    // adding up separately rounded parts of a day could differ in the last bit.
    for (int i = 0; i < 24 * 60; ++i) {
        const TDateTime encoded = At(i / 60, i % 60);
        for (const char* format : {"hh:mm", "hh:mm AM/PM", "h:nn am/pm", "hh:mm ampm"}) {
            const std::string text = FormatDateTime(format, encoded);
            TDateTime parsed = -1;
            ASSERT_TRUE(TryStrToTime(text, parsed)) << text;
            ASSERT_EQ(Bits(parsed), Bits(encoded)) << text;
        }
    }
    // Seconds are covered once more in the 24-hour form alone.
    for (int i = 0; i < 86'400; ++i) {
        const TDateTime encoded = At(i / 3600, i / 60 % 60, i % 60);
        const std::string text = FormatDateTime("hh:nn:ss", encoded);
        ASSERT_EQ(Bits(StrToTime(text)), Bits(encoded)) << text;
    }
}

// Each text must fail in the ordinary way, by false or EConvertError, however long it is. Leading
// zeros do not make a megabyte of digits an hour, and a NUL within the given length is an ordinary
// wrong character, neither a blank nor the end.
TEST_F(DateTimeTest, TimeParsingSurvivesHostileTexts) {
    const std::string huge(1 << 20, '9');
    const std::string hugeBlanks = std::string(1 << 20, ' ') + "9:00" + std::string(1 << 20, ' ');
    const std::string zeros = std::string(1 << 20, '0') + "9:00";
    const std::string_view withNul("9:00\0", 5);
    const std::string_view nulInside("9\0:00", 5);
    // These views own nothing. The strings they point to are locals declared above, so they
    // outlive the loop.
    const std::string_view texts[] = {huge,
                                      zeros,
                                      withNul,
                                      nulInside,
                                      "\xff\xfe:\x80\x80",
                                      "9:00 \xc3",
                                      std::string_view("\0", 1)};
    for (const std::string_view text : texts) {
        TDateTime t = 42.0;
        EXPECT_FALSE(TryStrToTime(text, t));
        // Written out instead of using EXPECT_THROW because the message is examined too: it must
        // stay below 100 bytes even for a text of a megabyte.
        try {
            StrToTime(text);
            ADD_FAILURE() << "accepted a hostile text";
        } catch (const EConvertError& e) {
            EXPECT_LT(std::string_view(e.what()).size(), 100u)
                << "the message quotes a short excerpt";
        }
    }
    EXPECT_EQ(StrToTime(hugeBlanks), At(9, 0)) << "blanks of any length are fine";
}

// --- StrToDate ---

TEST_F(DateTimeTest, ParsesDatesInTheShortDateOrder) {
    // Rows without a year expect the current one, so it is taken from Date() before the table is
    // built.
    int year = 0, month = 0, day = 0;
    DecodeDate(Date(), year, month, day);
    const TDateTime june27 = EncodeDate(1996, 6, 27);
    const struct {
        const char* format;
        char separator;
        const char* text;
        // Zero is free to mean failure because no row expects day 0, 30 December 1899.
        TDateTime want; // 0: must fail
    } cases[] = {
        {"m/d/yy", '/', "6/27/96", june27},
        {"m/d/yy", '/', "06/27/1996", june27},
        {"m/d/yy", '/', " 6/27/96 ", june27},
        {"m/d/yy", '/', "1/1/0", EncodeDate(1900, 1, 1)},
        {"m/d/yy", '/', "1/1/05", EncodeDate(1905, 1, 1)}, // two-digit years are 19xx
        {"m/d/yy", '/', "1/1/2005", EncodeDate(2005, 1, 1)},
        {"m/d/yy", '/', "1/1/0999", EncodeDate(999, 1, 1)},
        {"m/d/yy", '/', "6/27", EncodeDate(year, 6, 27)}, // no year: this year
        {"m/d/yy", '/', "2/29/96", EncodeDate(1996, 2, 29)},
        {"m/d/yy", '/', "2/29/00", 0}, // 1900 was no leap year
        {"m/d/yy", '/', "0/0/0", 0},
        {"m/d/yy", '/', "27/6/96", 0},
        {"m/d/yy", '/', "6/31/96", 0},
        {"m/d/yy", '/', "1/1/0000", 0},
        {"m/d/yy", '/', "6-27-96", 0},
        {"m/d/yy", '/', "6/27/96/1", 0},
        {"m/d/yy", '/', "6/27/", 0},
        {"m/d/yy", '/', "6//27", 0},
        {"m/d/yy", '/', "6", 0},
        {"m/d/yy", '/', "6/27/96 9:00", 0},
        {"m/d/yy", '/', "6/27/12345", 0},
        {"m/d/yy", '/', "-6/27/96", 0},
        {"m/d/yy", '/', "6 /27/96", 0},
        {"m/d/yy", '/', "", 0},
        {"m/d/yy", '/', "today", 0},
        {"d/m/yy", '/', "27/6/96", june27},
        {"d/m/yy", '/', "6/27/96", 0}, // day first: month 27
        {"d/m/yy", '/', "27/6", EncodeDate(year, 6, 27)},
        {"dd.mm.yyyy", '.', "27.06.1996", june27},
        {"d/m/yyyy", '.', "27.6.1996", june27},
        {"d/m/yyyy", '.', "27/6/1996", 0}, // only the settings' separator
        {"yyyy/m/d", '-', "1996-6-27", june27},
        {"yyyy/m/d", '-', "96-6-27", june27},
        {"yyyy/m/d", '-', "6-27", EncodeDate(year, 6, 27)},
        {"yyyy/m/d", '-', "27-6-1996", 0},
        {"'day' d/m/yy", '/', "27/6/96", june27}, // the order skips quoted text
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.format << " " << c.text);
        // The format supplies just the order of day, month and year. The character between the
        // numbers comes from DateSeparator, which is why "yyyy/m/d" reads "1996-6-27" here. The
        // number of digits decides how a year is read: "0" and "05" become 1900 and 1905, while
        // "0999" with four digits is the year 999.
        FormatSettings.ShortDateFormat = c.format;
        FormatSettings.DateSeparator = c.separator;
        TDateTime t = 42.0;
        if (c.want != 0) {
            ASSERT_TRUE(TryStrToDate(c.text, t));
            EXPECT_EQ(t, c.want);
            EXPECT_EQ(StrToDate(c.text), c.want);
        } else {
            EXPECT_FALSE(TryStrToDate(c.text, t));
            EXPECT_EQ(t, 42.0);
            EXPECT_THROW(StrToDate(c.text), EConvertError);
        }
    }
}

// Covers one endless number, separators with nothing between them, and 100'001 well-formed numbers
// where three are the most a date has. The two texts with a NUL would otherwise be close to a
// valid date.
TEST_F(DateTimeTest, DateParsingSurvivesHostileTexts) {
    const std::string digits(1 << 20, '1');
    const std::string separators(1 << 20, '/');
    const std::string manyNumbers = [] {
        std::string s;
        for (int i = 0; i < 100'000; ++i) s += "1/";
        return s + "1";
    }();
    const std::string_view texts[] = {digits,
                                      separators,
                                      manyNumbers,
                                      std::string_view("6/27/96\0", 8),
                                      std::string_view("6\0/27/96", 8),
                                      "\xff/\xfe/\x80"};
    for (const std::string_view text : texts) {
        TDateTime t = 42.0;
        EXPECT_FALSE(TryStrToDate(text, t));
        EXPECT_THROW(StrToDate(text), EConvertError);
    }
}

// --- DateToStr, TimeToStr, IntToStr ---

TEST_F(DateTimeTest, DateAndTimeTextsFollowTheSettings) {
    // The value holds both a date and a time, and each function must write its own part alone.
    // Reading the texts back works because 96 is taken as 1996.
    const TDateTime t = EncodeDate(1996, 6, 27) + At(21, 5, 7);
    EXPECT_EQ(DateToStr(t), "6/27/96");
    EXPECT_EQ(TimeToStr(t), "21:05:07");
    EXPECT_EQ(StrToDate(DateToStr(t)), EncodeDate(1996, 6, 27));
    EXPECT_EQ(StrToTime(TimeToStr(t)), At(21, 5, 7));

    // The new time format contains a marker, so 21:05:07 is written as 09:05:07 pm and the parser
    // has to add the 12 hours again.
    FormatSettings.ShortDateFormat = "d/m/yyyy";
    FormatSettings.DateSeparator = '.';
    FormatSettings.LongTimeFormat = "hh:nn:ss ampm";
    EXPECT_EQ(DateToStr(t), "27.6.1996");
    EXPECT_EQ(TimeToStr(t), "09:05:07 pm");
    EXPECT_EQ(StrToTime(TimeToStr(t)), At(21, 5, 7));

    // Today's date in the short date format reads back as a date.
    ResetFormatSettings();
    // Just the success is checked, not the value: the default format writes two digits for the
    // year, and these read back as 19xx.
    TDateTime today = 0;
    EXPECT_TRUE(TryStrToDate(DateToStr(Date()), today)) << DateToStr(Date());
}

// LLONG_MIN has no positive counterpart in long long, so a conversion that negates the number
// first would overflow on it.
TEST_F(DateTimeTest, IntToStrIsPlainDecimal) {
    EXPECT_EQ(IntToStr(0), "0");
    EXPECT_EQ(IntToStr(7), "7");
    EXPECT_EQ(IntToStr(-42), "-42");
    EXPECT_EQ(IntToStr(1000), "1000");
    EXPECT_EQ(IntToStr(LLONG_MAX), "9223372036854775807");
    EXPECT_EQ(IntToStr(LLONG_MIN), "-9223372036854775808");
}
