/*
 * Checks how a ruler turns a quarter number into clock text and back, first against tables worked
 * out by hand, then by round trips and by comparison with a separate step-by-step count. Quarters
 * count from the start hour, so results depend on the start hour and text form set before the
 * call, and switching AM/PM on can lower that hour. Beeps is a running count, to be zeroed before
 * a call whose beep is checked. The last tests cover RulerGeometry alone, which needs no ruler.
 */
#include "platform/text/DateTime.h"
#include "platform/text/Errors.h"
#include "support/QuarterWalk.h"
#include "support/RulerFixture.h"

#include <cstdio>

using namespace vcl;
using vcl::testing::RulerTest;

namespace {

// Hours 0 and 12 both leave 0 after % 12 and are written as 12: hour 0 gives 12:00:00 AM, hour 12
// gives 12:00:00 PM, hour 15 gives 03:00:00 PM.
std::string Clock(int h, int m, int s, bool ampm) {
    char buf[32];
    if (!ampm) {
        std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", h, m, s);
    } else {
        const int shown = h % 12 == 0 ? 12 : h % 12;
        std::snprintf(buf, sizeof buf, "%02d:%02d:%02d %s", shown, m, s, h < 12 ? "AM" : "PM");
    }
    return buf;
}

} // namespace

using TimeTextTest = RulerTest;

TEST_F(TimeTextTest, QuarterToTimeTextFromNine) {
    // q counts from 09:00: 59 quarters are 14 h 45 min, giving 23:45, and 60 reach midnight, where
    // the clock starts again at 00:00. A negative q gives the start hour itself.
    struct Case {
        int q;
        const char* h24;
        const char* ampm;
    } cases[] = {
        {0, "09:00", "09:00 AM"},  {1, "09:15", "09:15 AM"},  {5, "10:15", "10:15 AM"},
        {14, "12:30", "12:30 PM"}, {-3, "09:00", "09:00 AM"}, {59, "23:45", "11:45 PM"},
        {60, "00:00", "12:00 AM"}, {63, "00:45", "12:45 AM"},
    };
    TDayrule r(nullptr);
    r.SetStartHour(9);
    for (const auto& c : cases) {
        r.SetAMPMFormat(false);
        EXPECT_EQ(r.QuarterToTimeText(static_cast<std::int16_t>(c.q)), c.h24) << c.q;
        r.SetAMPMFormat(true);
        EXPECT_EQ(r.QuarterToTimeText(static_cast<std::int16_t>(c.q)), c.ampm) << c.q;
    }
}

TEST_F(TimeTextTest, QuarterToTimeTextFromMidnightAndFromTwenty) {
    TDayrule r(nullptr);
    r.SetAMPMFormat(true);
    EXPECT_EQ(r.QuarterToTimeText(0), "12:00 AM");
    r.SetAMPMFormat(false);
    r.SetStartHour(20);
    EXPECT_EQ(r.QuarterToTimeText(16), "00:00");
    EXPECT_EQ(r.QuarterToTimeText(20), "01:00");
    // 32767 quarters are 8191 h 45 min, 341 days and 7 h 45 min: from 20:00 that is 03:45.
    EXPECT_EQ(r.QuarterToTimeText(32767), "03:45") << "exact far out";
    r.SetAMPMFormat(true); // takes 12 off: from 08:00 it is 15:45
    EXPECT_EQ(r.QuarterToTimeText(32767), "03:45 PM");
    // With AM/PM already on, 20 is kept as given: 20:00 plus 7 h 45 min is 03:45 the next morning.
    r.SetStartHour(20);
    EXPECT_EQ(r.QuarterToTimeText(32767), "03:45 AM");
}

TEST_F(TimeTextTest, TimeTextToQuarterTables) {
    // A time between two quarters counts as the later one: 09:10 gives 1, and 09:15:30 gives 2
    // because seconds count too. Times before the start hour and text that holds no time give 0
    // silently. After 23:45 the next quarter would be midnight, past the ruler's end, so the
    // result is 0 with a beep.
    struct Case {
        int start;
        const char* text;
        int quarter;
        bool beep;
    } cases[] = {
        {9, "09:00", 0, false},    {9, "09:15", 1, false},        {9, "10:15", 5, false},
        {9, "09:10", 1, false},    {9, "09:16", 2, false},        {9, "09:15:30", 2, false},
        {9, "08:00", 0, false},    {9, "12:00 PM", 12, false},    {9, "01:15 PM", 17, false},
        {9, "12:00 AM", 0, false}, {9, "23:45", 59, false},       {9, "23:50", 0, true},
        {9, "24:00", 0, false},    {9, "no time here", 0, false}, {9, "", 0, false},
        {0, "23:45", 95, false},   {0, "23:46", 0, true},         {20, "22:00", 8, false},
        {20, "02:00", 0, false},
    };
    for (const auto& c : cases) {
        TDayrule r(nullptr);
        r.SetStartHour(c.start);
        Beeps = 0;
        EXPECT_EQ(r.TimeTextToQuarter(c.text), c.quarter) << c.start << " " << c.text;
        EXPECT_EQ(Beeps, c.beep ? 1 : 0) << c.start << " " << c.text;
    }
}

TEST_F(TimeTextTest, RoundTripOverEveryQuarterOfTheRuler) {
    for (int start = 0; start < 24; ++start) {
        TDayrule r(nullptr);
        r.SetStartHour(start);
        for (bool ampm : {false, true}) {
            r.SetAMPMFormat(ampm);
            r.SetStartHour(start); // AM/PM form may have moved it
            // Stops at the last quarter before midnight, because later texts no longer lead back:
            // from 20:00, quarter 16 is written 00:00, which reads as 0.
            for (int q = 0; q < 4 * (24 - r.StartHour()); ++q) {
                const auto text = r.QuarterToTimeText(static_cast<std::int16_t>(q));
                ASSERT_EQ(r.TimeTextToQuarter(text), q) << start << " " << text;
            }
        }
    }
    EXPECT_EQ(Beeps, 0);
}

// The direct computation gives exactly what the walk gives, beep included, for every start hour
// and every clock time to the second, in both text forms. The walk starts from the clock time
// the text was written from, so a fault in reading texts shows here too.
TEST_F(TimeTextTest, DirectCountEqualsTheWalkEverywhere) {
    TDayrule r(nullptr);
    for (int start = 0; start < 24; ++start) {
        r.SetStartHour(start);
        for (bool ampm : {false, true}) {
            for (int h = 0; h < 24; ++h)
                for (int m = 0; m < 60; ++m)
                    for (int s = 0; s < 60; ++s) {
                        const std::string text = Clock(h, m, s, ampm);
                        // The walk starts from the time the text names, not from a parse.
                        bool walkBeeped = false;
                        const int expected =
                            vcl::testing::WalkFromTime(start, EncodeTime(h, m, s, 0), walkBeeped);
                        Beeps = 0;
                        const int got = r.TimeTextToQuarter(text);
                        // A plain comparison, since the loops try about four million texts. FAIL
                        // leaves the test at the first difference, so one fault does not print
                        // thousands of lines.
                        if (got != expected || (Beeps == 1) != walkBeeped)
                            FAIL() << "start " << start << " text " << text << ": walk " << expected
                                   << (walkBeeped ? " (beep)" : "") << ", direct " << got
                                   << (Beeps ? " (beep)" : "");
                    }
        }
    }
}

TEST_F(TimeTextTest, GeometryOfTheDemoRuler) {
    // Two pixels stay free at either side: (772 - 4) / 12 is 64 a slot and 16 a quarter, so
    // quarter 5 covers columns 2 + 5 x 16 = 82 to 97. The tick calls take a slot's left column,
    // here 2, and add one, two or three quarters.
    const RulerGeometry g(772, 58, 12);
    EXPECT_EQ(g.SlotWidth(), 64);
    EXPECT_EQ(g.QuarterWidth(), 16);
    EXPECT_EQ(g.BandHeight(), 19);
    EXPECT_EQ(g.QuarterCount(), 48);
    EXPECT_EQ(g.QuarterX(5), 82);
    EXPECT_EQ(g.QuarterAt(82), 5);
    EXPECT_EQ(g.QuarterAt(97), 5);
    EXPECT_EQ(g.QuarterAt(98), 6);
    EXPECT_EQ(g.FirstQuarterTick(2), 18);
    EXPECT_EQ(g.HalfHourTick(2), 34);
    EXPECT_EQ(g.ThirdQuarterTick(2), 50);
    EXPECT_EQ(g.QuarterX(48), 770) << "the ruler ends at Width - 2";
    EXPECT_EQ(g.DragTop(), 40);
    EXPECT_EQ(g.DragBottom(), 56);
    EXPECT_EQ(g.Width(), 772);
    EXPECT_EQ(g.Height(), 58);
    EXPECT_EQ(g.TimeSlots(), 12);
    // One pixel a quarter: quarter q is column 2 + q.
    const RulerGeometry narrow(100, 58, 24);
    EXPECT_EQ(narrow.QuarterWidth(), 1);
    EXPECT_EQ(narrow.QuarterAt(2), 0);
    EXPECT_EQ(narrow.QuarterAt(50), 48);
    EXPECT_EQ(narrow.QuarterAt(97), 95);
    // The selection band's rows: 39 (58 less the band's 19) up to the bevel rows from 56 on.
    EXPECT_EQ(g.BandArea(82, 98), Rect(82, 39, 98, 56)) << "01:15, a quarter";
    EXPECT_EQ(RulerGeometry(52, 30, 3).BandArea(2, 50), Rect(2, 20, 50, 28)) << "a lower ruler";
}

TEST_F(TimeTextTest, WidthRule) {
    // The result is 4 plus the largest multiple of 4 x slots that fits: for 400 and 12 slots, 396
    // holds 8 x 48 = 384, giving 388. Widths 1 to 3 fall to 0; zero and negative widths stay as
    // they are.
    struct Case {
        int before, slots, after, slot, quarter;
    } cases[] = {
        {400, 12, 388, 32, 8},
        {772, 12, 772, 64, 16},
        {400, 24, 388, 16, 4},
        {400, 7, 396, 56, 14},
        {100, 24, 100, 4, 1},
        {99, 24, 4, 0, 0},
        {50, 24, 4, 0, 0},
        {3, 12, 0, 0, 0},
        {0, 5, 0, 0, 0},
        {-7, 5, -7, 0, 0},
        {32767, 24, 32740, 1364, 341},
    };
    for (const auto& c : cases) {
        const int after = RulerGeometry::WidthRule(c.before, c.slots);
        EXPECT_EQ(after, c.after) << c.before << " / " << c.slots;
        const RulerGeometry g(static_cast<std::int16_t>(after), 58,
                              static_cast<std::int16_t>(c.slots));
        EXPECT_EQ(g.SlotWidth(), c.slot) << c.before << " / " << c.slots;
        EXPECT_EQ(g.QuarterWidth(), c.quarter) << c.before << " / " << c.slots;
        if (g.HasGrid()) {
            EXPECT_EQ(g.QuarterCount(), 4 * c.slots);
        }
    }
}

TEST_F(TimeTextTest, WidthRuleMatchesNarrowingOnePixelAtATime) {
    for (int slots = 1; slots <= 24; ++slots)
        for (int width = -5; width <= 1000; ++width) {
            const int n = 4 * slots;
            // Integer division makes the condition hold only when w - 4 is a multiple of n. From 4
            // upwards the loop ends at 4 at the latest, since 0 is a multiple.
            int w = width;
            while (!((w - 4) / n * n == w - 4) && w > 0) --w;
            ASSERT_EQ(RulerGeometry::WidthRule(width, slots), w) << width << " / " << slots;
        }
}

TEST_F(TimeTextTest, NarrowRulerHasNoGridAndNeverDividesByZero) {
    // Width 4 leaves nothing between the margins, so a quarter is 0 pixels wide and QuarterAt has
    // to answer without dividing by it.
    const RulerGeometry g(4, 58, 24);
    EXPECT_FALSE(g.HasGrid());
    EXPECT_EQ(g.QuarterAt(100), 0);
    EXPECT_EQ(g.QuarterCount(), 0);
    const RulerGeometry wide(32740, 58, 1);
    // One slot of 32736 pixels: 8184 a quarter, so quarter 32767 starts at 2 + 8184 x 32767.
    EXPECT_EQ(wide.QuarterX(32767), 268'165'130) << "formed without 16-bit overflow";
}
