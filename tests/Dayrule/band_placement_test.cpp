// Where the band puts a range: rulers that run past midnight place early-morning times on their
// next-day part; a range that lies off the ruler shows nothing. Worked on the demo ruler's
// geometry: 772 x 58, 12 slots, 16 pixels a quarter, so quarter q starts at x = 2 + 16 q and the
// ruler ends at 770. A block of n whole quarters shows 184 pixels a quarter: 13 columns between
// the clearing strokes in rows 41..53, and the 15 columns between the ticks in row 54.

#include "Dayrule/RangeRuns.h"
#include "support/CaseName.h"
#include "support/Pixels.h"
#include "support/RulerFixture.h"

using namespace vcl;
using namespace vcl::testing;

namespace {

constexpr int kPerQuarter = 184;

struct Placement {
    const char* Name;
    int StartHour;
    const char* Start;
    const char* End;
    int Left, Right; // the block's columns [Left, Right); Left == Right: nothing shows
    int Pixels;      // pixels in SelectedColor
};

class BandPlacement : public RulerTest, public ::testing::WithParamInterface<Placement> {};

TEST_P(BandPlacement, DrawsTheBlockWhereTheTableSays) {
    const Placement& c = GetParam();
    Ruler = std::make_unique<TDayrule>(nullptr);
    Ruler->SetBounds(0, 0, 772, 58);
    UsePalette(*Ruler);
    Ruler->SetStartHour(c.StartHour);
    Ruler->SelectedStart()->Add(c.Start);
    Ruler->SelectedEnd()->Add(c.End);
    Paint();
    const TSurface& s = Ruler->Surface();
    EXPECT_EQ(CountColor(s, kSelected), c.Pixels);
    // Hosts hit-test the same block.
    const TRect hit = Ruler->RangeRect(0);
    if (c.Left == c.Right) {
        EXPECT_GE(hit.Left, hit.Right) << "no block to hit";
        return;
    }
    EXPECT_EQ(hit, Rect(c.Left, 41, std::min(c.Right, 772), 55));
    EXPECT_EQ(PixelAt(s, c.Left + 1, 54), kSelected) << "the block's first column";
    EXPECT_EQ(PixelAt(s, c.Left - 1, 54), kBack) << "left of the block";
    if (c.Left + 2 < 770) {
        EXPECT_EQ(PixelAt(s, c.Left + 2, 41), kSelected);
    }
    EXPECT_EQ(PixelAt(s, std::min(c.Right, 772) - 1, 54), kSelected) << "the block's last column";
    if (c.Right < 770) {
        EXPECT_EQ(PixelAt(s, c.Right + 1, 54), kBack) << "right of the block";
    }
}

INSTANTIATE_TEST_SUITE_P(
    StartHours, BandPlacement,
    ::testing::Values(
        // 0:00 to 12:00: the ruler does not reach midnight.
        Placement{"from0_within", 0, "10:00", "11:00", 642, 706, 4 * kPerQuarter},
        Placement{"from0_across_midnight_is_off_the_ruler", 0, "23:00", "01:00", 0, 0, 0},
        Placement{"from0_start_right_of_the_end", 0, "13:00", "xx", 0, 0, 0},
        Placement{"from0_both_right_of_the_end", 0, "12:30", "12:15", 0, 0, 0},
        Placement{"from0_at_the_end_as_a_drag_stores_it", 0, "12:00", "12:15", 770, 786, 1},
        // 8:00 to 20:00: an end before the start still runs to the ruler's end.
        Placement{"from8_end_before_start", 8, "18:00", "07:00", 642, 770, 8 * kPerQuarter},
        Placement{"from8_before_the_start_hour", 8, "02:00", "03:00", 0, 0, 0},
        // 18:00 to 6:00: the next-day part is 0:00 to 6:00.
        Placement{"from18_before_midnight", 18, "19:00", "20:30", 66, 162, 6 * kPerQuarter},
        Placement{"from18_across", 18, "23:30", "02:00", 354, 514, 10 * kPerQuarter},
        Placement{"from18_after", 18, "01:00", "03:15", 450, 594, 9 * kPerQuarter},
        Placement{"from18_end_past_the_ruler", 18, "05:00", "07:00", 706, 770, 4 * kPerQuarter},
        Placement{"from18_end_one_step_past", 18, "23:30", "06:15", 354, 786, 26 * kPerQuarter + 1},
        Placement{"from18_start_right_of_the_end", 18, "06:30", "07:00", 0, 0, 0},
        Placement{"from18_midday_is_not_on_the_ruler", 18, "12:00", "17:00", 0, 0, 0},
        Placement{"from18_midnight_itself", 18, "00:00", "00:30", 386, 418, 2 * kPerQuarter},
        // 20:00 to 8:00.
        Placement{"from20_before_midnight", 20, "21:00", "22:00", 66, 130, 4 * kPerQuarter},
        Placement{"from20_across", 20, "22:45", "00:45", 178, 306, 8 * kPerQuarter},
        Placement{"from20_after", 20, "03:00", "04:00", 450, 514, 4 * kPerQuarter},
        Placement{"from20_off_the_grid_counts_up", 20, "03:05", "04:00", 466, 514, 3 * kPerQuarter},
        // 23:00 to 11:00.
        Placement{"from23_before_midnight", 23, "23:15", "23:45", 18, 50, 2 * kPerQuarter},
        Placement{"from23_across", 23, "23:30", "01:00", 34, 130, 6 * kPerQuarter},
        Placement{"from23_after", 23, "09:00", "10:30", 642, 738, 6 * kPerQuarter},
        Placement{"from23_start_right_of_the_end", 23, "11:30", "12:00", 0, 0, 0}),
    vcl::testing::CaseName{});

TEST_F(RulerTest, OnANarrowRulerARangeRightOfTheEndShowsNothingEither) {
    // 52 pixels, 12 slots: one pixel a quarter, so quarter 49 would start at column 51, on the
    // control.
    Ruler = std::make_unique<TDayrule>(nullptr);
    Ruler->SetBounds(0, 0, 52, 58);
    UsePalette(*Ruler);
    Ruler->SelectedStart()->Add("12:15");
    Ruler->SelectedEnd()->Add("12:30");
    Paint();
    ASSERT_EQ(Ruler->Geometry().QuarterWidth(), 1);
    EXPECT_EQ(CountColor(Ruler->Surface(), kSelected), 0);
}

TEST(PlacedQuarter, LeavesEveryOtherResultOfTimeTextToQuarterAlone) {
    using dayrule_detail::PlacedQuarter;
    EXPECT_EQ(PlacedQuarter(7, "01:00", 18, 12), 7) << "only a 0 can be a time before StartHour";
    EXPECT_EQ(PlacedQuarter(0, "01:00", 8, 12), 0) << "8:00 to 20:00 does not reach midnight";
    EXPECT_EQ(PlacedQuarter(0, "18:00", 18, 12), 0) << "StartHour itself";
    EXPECT_EQ(PlacedQuarter(0, "no time", 18, 12), 0);
    EXPECT_EQ(PlacedQuarter(0, "23:50", 18, 12), 0) << "late times keep their 0 (and the beep)";
    EXPECT_EQ(PlacedQuarter(0, "01:00 AM", 18, 12), 28);
    EXPECT_EQ(PlacedQuarter(0, "06:30", 18, 12), 50) << "one half-hour step past the end";
    EXPECT_EQ(PlacedQuarter(0, "06:31", 18, 12), 0);
    EXPECT_EQ(PlacedQuarter(0, "07:00", 8, 24), 92) << "a whole day from 8:00";
}

// A drag across or after midnight stores texts that the next paint puts where the drag left the
// block.
struct MidnightDrag {
    const char* Name;
    int StartHour;
    std::vector<int> Xs;
    TShiftState Shift;
};

class MidnightDrags : public RulerTest, public ::testing::WithParamInterface<MidnightDrag> {};

TEST_P(MidnightDrags, TheScreenAfterTheDragIsTheNextPaint) {
    const MidnightDrag& c = GetParam();
    Ruler = std::make_unique<TDayrule>(nullptr);
    Ruler->SetBounds(0, 0, 772, 58);
    UsePalette(*Ruler);
    Ruler->SetStartHour(c.StartHour);
    Ruler->SelectedStart()->Add("21:00");
    Ruler->SelectedEnd()->Add("21:30");
    Paint();
    Ruler->MouseDown(mbLeft, c.Shift, c.Xs.front(), 45);
    for (std::size_t i = 1; i < c.Xs.size(); ++i) Ruler->MouseMove(c.Shift, c.Xs[i], 45);
    Ruler->MouseUp(mbLeft, c.Shift, c.Xs.back(), 45);
    const TSurface dragged = Ruler->Surface();
    ASSERT_GT(CountColor(dragged, kSelected), 0);
    Ruler->Invalidate();
    Paint();
    EXPECT_TRUE(SameAs(Ruler->Surface(), dragged))
        << Ruler->SelectedStart()->Text() << " / " << Ruler->SelectedEnd()->Text();
}

INSTANTIATE_TEST_SUITE_P(
    Rulers, MidnightDrags,
    ::testing::Values(MidnightDrag{"from18_across", 18, {300, 500}, 0},
                      MidnightDrag{"from18_after", 18, {420, 600}, 0},
                      MidnightDrag{"from18_after_leftwards", 18, {600, 420}, 0},
                      MidnightDrag{"from18_to_the_right_edge", 18, {300, 900}, 0},
                      MidnightDrag{"from18_appended_after", 18, {500, 700}, ssCtrl},
                      MidnightDrag{"from20_across", 20, {200, 300}, 0},
                      MidnightDrag{"from20_after", 20, {450, 500}, 0},
                      MidnightDrag{"from20_appended_across", 20, {100, 400}, ssCtrl},
                      MidnightDrag{"from23_across", 23, {10, 100}, 0},
                      MidnightDrag{"from23_after_to_the_edge", 23, {640, 800}, 0}),
    vcl::testing::CaseName{});

// Rulers that reach just past midnight, or all the way round to their start hour: 23:00 with two
// slots ends at 01:00, so 00:30 lies on its next-day part (quarter 6); 20:00 with 24 slots ends
// at 20:00 the next day, and 20:00 itself is its first quarter, not its last. 16 pixels a quarter.
TEST_F(RulerTest, TheNextDayPartEndsWhereTheRulerEnds) {
    const struct {
        int start, slots;
        const char *from, *to;
        TQuarterSpan span;
    } cases[] = {{23, 2, "23:30", "00:30", {2, 6}}, {20, 24, "20:00", "21:00", {0, 4}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.from);
        Ruler = std::make_unique<TDayrule>(nullptr);
        Ruler->SetBounds(0, 0, 4 + 64 * c.slots, 58);
        UsePalette(*Ruler);
        Ruler->SetStartHour(c.start);
        Ruler->SetTimeSlots(c.slots);
        Ruler->SelectedStart()->Add(c.from);
        Ruler->SelectedEnd()->Add(c.to);
        Paint();
        EXPECT_EQ(Ruler->RangeQuarters(0), c.span);
        EXPECT_EQ(PixelAt(Ruler->Surface(), 2 + 16 * c.span.Start + 8, 45), kSelected);
        EXPECT_EQ(PixelAt(Ruler->Surface(), 2 + 16 * c.span.End + 8, 45), kBack);
    }
}

} // namespace
