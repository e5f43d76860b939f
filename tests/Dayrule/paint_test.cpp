#include "support/CaseName.h"
#include "support/Pixels.h"
#include "support/RulerFixture.h"
#include "support/TextCell.h"

using namespace vcl;
using namespace vcl::testing;

namespace {

class PaintTest : public RulerTest {
protected:
    TColor At(int x, int y) const { return PixelAt(S(), x, y); }
};

} // namespace

TEST_F(PaintTest, WidthRuleNarrowsAtThePaint) {
    struct Case {
        int width, slots, after;
    } cases[] = {{400, 12, 388}, {772, 12, 772}, {772, 7, 760}, {50, 24, 4}, {3, 12, 0}};
    for (const auto& c : cases) {
        TDayrule r(nullptr);
        r.SetWidth(c.width);
        r.SetTimeSlots(c.slots);
        ProcessPaintMessages();
        EXPECT_EQ(r.Width(), c.after) << c.width << " / " << c.slots;
        EXPECT_EQ(r.Surface().Width(), std::max(c.after, 0));
        ProcessPaintMessages();
        EXPECT_FALSE(r.PaintRequested()) << "one more paint settles it";
    }
}

TEST_F(PaintTest, SlotCountChangesNarrowAndNeverWiden) {
    TDayrule& r = Demo();
    r.SetTimeSlots(7);
    Paint();
    EXPECT_EQ(r.Width(), 760);
    EXPECT_EQ(r.Geometry().SlotWidth(), 108);
    r.SetTimeSlots(12);
    Paint();
    EXPECT_EQ(r.Width(), 724);
    EXPECT_EQ(r.Geometry().SlotWidth(), 60);
}

TEST_F(PaintTest, TicksOfBothBands) {
    Demo();
    for (int k = 0; k < 12; ++k) {
        const int x = 2 + 64 * k;
        SCOPED_TRACE("slot at x " + std::to_string(x));
        // Row 19 belongs to the separator line; the label cells end above row 33.
        EXPECT_TRUE(AreaIs(S(), Rect(x, 20, x + 1, 39), kLine)) << "hour tick";
        EXPECT_TRUE(AreaIs(S(), Rect(x + 32, 33, x + 33, 39), kLine)) << "half-hour tick";
        EXPECT_TRUE(AreaIs(S(), Rect(x + 32, 28, x + 33, 33), kLine)) << "half-hour tick top";
        EXPECT_EQ(At(x + 32, 27), kBack) << "half-hour tick starts at row 28";
        for (int q : {16, 48}) {
            EXPECT_TRUE(AreaIs(S(), Rect(x + q, 33, x + q + 1, 39), kLine)) << "quarter tick";
            EXPECT_EQ(At(x + q, 32), kBack) << "quarter tick starts at row 33";
        }
        // The selection band: ticks from row 40 (row 39 is the band's top line) to row 55.
        for (int t : {0, 16, 32, 48}) {
            EXPECT_TRUE(AreaIs(S(), Rect(x + t, 40, x + t + 1, 56), kLineSelect))
                << "band tick " << t;
            EXPECT_TRUE(AreaIs(S(), Rect(x + t + 1, 40, x + t + 2, 54), kBack))
                << "gap right of " << t;
        }
        EXPECT_TRUE(AreaIs(S(), Rect(x + 4, 40, x + 14, 56), kBack));
    }
    EXPECT_TRUE(AreaIs(S(), Rect(770, 40, 771, 56), kLineSelect)) << "the edge at the ruler's end";
}

TEST_F(PaintTest, HalfHourIncrementsLeaveOutTheQuarterTicks) {
    TDayrule& r = Demo();
    r.SetHalfHourIncrements(true);
    Paint();
    for (int k = 0; k < 12; ++k) {
        const int x = 2 + 64 * k;
        EXPECT_TRUE(AreaIs(S(), Rect(x + 32, 28, x + 33, 39), kLine));
        EXPECT_TRUE(AreaIs(S(), Rect(x + 32, 40, x + 33, 56), kLineSelect));
        for (int q : {16, 48}) {
            EXPECT_TRUE(AreaIs(S(), Rect(x + q, 33, x + q + 1, 39), kBack)) << x + q;
            EXPECT_TRUE(AreaIs(S(), Rect(x + q, 40, x + q + 1, 56), kBack)) << x + q;
        }
    }
}

TEST_F(PaintTest, FrameSeparatorsAndBevel) {
    Demo();
    const int w = 772, h = 58;
    EXPECT_TRUE(AreaIs(S(), Rect(0, 0, w - 1, 1), kShadow)) << "top bevel";
    EXPECT_TRUE(AreaIs(S(), Rect(1, 1, 2, 39), kShadow)) << "left bevel";
    EXPECT_TRUE(AreaIs(S(), Rect(1, 40, 2, h), kShadow)) << "the band's left edge line";
    EXPECT_TRUE(AreaIs(S(), Rect(w - 1, 1, w, 40), kHighlight)) << "right bevel above the band";
    EXPECT_TRUE(AreaIs(S(), Rect(w - 1, 54, w, h), kHighlight)) << "right bevel below the strokes";
    EXPECT_TRUE(AreaIs(S(), Rect(2, h - 1, w, h), kHighlight)) << "bottom bevel";
    EXPECT_TRUE(AreaIs(S(), Rect(2, 19, w - 2, 20), kShadow)) << "separator at BandHeight";
    EXPECT_TRUE(AreaIs(S(), Rect(2, 18, w - 2, 19), kLine)) << "separator above it";
    EXPECT_TRUE(AreaIs(S(), Rect(1, 39, w - 2, 40), kLine)) << "top of the selection band";
    EXPECT_EQ(At(w - 2, 19), clBlack) << "separators stop before Width - 2, the frame's edge";
    EXPECT_TRUE(AreaIs(S(), Rect(2, 1, w - 1, 2), clBlack)) << "frame top";
    EXPECT_TRUE(AreaIs(S(), Rect(3, h - 2, w - 2, h - 1), clBlack)) << "frame bottom";
    EXPECT_TRUE(AreaIs(S(), Rect(2, 2, 3, 18), clBlack)) << "frame left, beside the date band";
    EXPECT_TRUE(AreaIs(S(), Rect(2, 20, 3, 39), kLine)) << "the hour tick of slot 0 covers it";
}

const std::vector<std::pair<TColor, char>> kFrameLegend = {
    {kBack, '.'},    {kShadow, 's'}, {kLine, 'l'},       {kHighlight, 'h'},
    {kDateBox, 'd'}, {clBlack, 'k'}, {kLineSelect, 'g'},
};

// The frame's corners and the ends of the separators, pixel by pixel: the top bevel in shadow to
// column 770, the left one in column 1 down to row 56, the black frame from (2, 1) to (770, 56)
// with the date band over its right column, the highlight down column 771 from row 1 and along
// row 57 from column 2, the separators at rows 18, 19 and 39 from column 1 to 769.
TEST_F(PaintTest, TheFramesCornersAndTheSeparatorsEnds) {
    Demo();
    const struct {
        int left, top;
        Rows want;
    } corners[] = {
        {0, 0, {"ssss", ".skk", ".skd", ".skd"}},
        {768, 0, {"sss.", "kkkh", "dddh", "dddh"}},
        {0, 18, {".sll", ".sss"}},
        {768, 18, {"lldh", "sskh"}},
        {0, 39, {".lll"}},
        {768, 39, {"llgh"}},
        {0, 56, {".skk", ".shh"}},
        {768, 56, {"kkkh", "hhhh"}},
    };
    for (const auto& c : corners) {
        const int rows = static_cast<int>(c.want.size());
        EXPECT_EQ(Picture(S(), kFrameLegend, Rect(c.left, c.top, c.left + 4, c.top + rows)), c.want)
            << c.left << "," << c.top;
    }
}

// Lists of different lengths leave the band as the static paint drew it: the selection ticks of
// each slot in LineSelectColor from row 39 (under the separator) to row 55, the left bevel in
// column 1 ending at row 56, and the band's top row black at the frame's right column 770.
TEST_F(PaintTest, TheBandOfUnequalListsIsTheStaticPicture) {
    Demo();
    SetRanges({"01:15", "03:00"}, {"02:30"});
    Rows want = {".s" + std::string(19, 'l')};
    for (int y = 40; y < 56; ++y) want.push_back(".sg...............g..");
    want.push_back(".s" + std::string(19, 'k'));
    want.push_back(".." + std::string(19, 'h'));
    EXPECT_EQ(Picture(S(), kFrameLegend, Rect(0, 39, 21, 58)), want);
    EXPECT_EQ(Picture(S(), kFrameLegend, Rect(768, 39, 772, 40)), Rows{"llkh"});
}

// A paint leaves the brush in the colour the classic paint left it: the background, or the
// blocks' fill where a block was painted.
TEST_F(PaintTest, APaintLeavesTheBrushInTheLastFillsColour) {
    Demo();
    EXPECT_EQ(Ruler->Canvas()->Brush.Color, kBack);
    SetRanges({"01:00"}, {"02:00"});
    EXPECT_EQ(Ruler->Canvas()->Brush.Color, kSelected);
    SetRanges({"01:00", "05:00"}, {"02:00", "06:00"});
    EXPECT_EQ(Ruler->Canvas()->Brush.Color, kSelected);
}

// ---- the date band and its caption ------------------------------------------------------------

// The date band is DateBoxColor from column 3 to the right bevel and from row 2 down to the
// separator at row 18, with the caption's cell at (left, 4): centred (Width div 2 - W div 2) while
// StartHour < TimeSlots, else Width div 2 - Width div 4 - W div 2, W being the caption's width.
TEST_F(PaintTest, DateBandAndCaption) {
    struct Case {
        int Start;
        bool Centred;
    } cases[] = {{0, true}, {11, true}, {12, false}, {18, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE("StartHour " + std::to_string(c.Start));
        TDayrule& r = Demo(c.Start);
        const int w = WidthOf(*r.DateTextFont(), "6/27/96");
        const int left = c.Centred ? 386 - w / 2 : 386 - 193 - w / 2;
        const TSurface expected =
            TextPicture(772, 58, kDateBox, *r.DateTextFont(), "6/27/96", left, 4);
        EXPECT_TRUE(SameArea(S(), expected, Rect(3, 2, 771, 18)));
        EXPECT_GT(CountColor(S(), kCaption, Rect(left, 4, left + w, 18)), 10) << "in yellow";
        EXPECT_TRUE(TextCellIs(S(), *r.DateTextFont(), "6/27/96", left, 4, kDateBox));
        EXPECT_EQ(At(2, 10), clBlack) << "the date band starts right of the frame";
    }
}

// A ruler made under an empty short date format has an empty Date (SetDate can never give one):
// the band is filled all the same, with no caption on it.
TEST_F(PaintTest, EmptyDateDrawsNoCaption) {
    FormatSettings.ShortDateFormat = "";
    Ruler = std::make_unique<TDayrule>(nullptr);
    ResetFormatSettings();
    ASSERT_EQ(Ruler->Date(), "");
    Ruler->SetBounds(0, 0, 772, 58);
    UseColors(*Ruler);
    Ruler->DateTextFont()->SetColor(kCaption);
    Paint();
    EXPECT_TRUE(AreaIs(S(), Rect(3, 2, 771, 18), kDateBox));
}

// ---- hour labels
// ---------------------------------------------------------------------------------

// The labels of a worked table, each in its cell: the label of the slot at x has its top-left at
// (x + 2, 22), 22 being the tick band's end (39) plus the font's height (-8) minus Height div 6
// (9); a centred one at (x + SlotWidth div 2 - its width div 2, 22). Where StartHour is not below
// TimeSlots the slots after midnight have none; otherwise they read the next day's hours.
namespace {

using vcl::testing::PrintTo;

struct LabelCase {
    const char* Name;
    int Start, Slots, Width;
    bool AMPM, Centred;
    std::vector<const char*> Labels; // slot by slot; nullptr where the slot has none
};

// One case a paragraph, the labels in slot order.
// clang-format off
const LabelCase kLabelCases[] = {
    {"24-hour from midnight", 0, 12, 772, false, false,
     {"0:00", "1:00", "2:00", "3:00", "4:00", "5:00", "6:00", "7:00", "8:00", "9:00", "10:00",
      "11:00"}},
    {"AM/PM from midnight", 0, 12, 772, true, false,
     {"12:00 AM", "1:00 AM", "2:00 AM", "3:00 AM", "4:00 AM", "5:00 AM", "6:00 AM", "7:00 AM",
      "8:00 AM", "9:00 AM", "10:00 AM", "11:00 AM"}},
    {"AM/PM across noon", 11, 12, 772, true, false,
     {"11:00 AM", "12:00 PM", "1:00 PM", "2:00 PM", "3:00 PM", "4:00 PM", "5:00 PM", "6:00 PM",
      "7:00 PM", "8:00 PM", "9:00 PM", "10:00 PM"}},
    {"centred from nine", 9, 12, 772, false, true,
     {"9:30", "10:30", "11:30", "12:30", "13:30", "14:30", "15:30", "16:30", "17:30", "18:30",
      "19:30", "20:30"}},
    {"centred AM/PM across noon", 6, 12, 772, true, true,
     {"6:30 AM", "7:30 AM", "8:30 AM", "9:30 AM", "10:30 AM", "11:30 AM", "12:30 PM", "1:30 PM",
      "2:30 PM", "3:30 PM", "4:30 PM", "5:30 PM"}},
    {"from 18 only until midnight", 18, 12, 772, false, false,
     {"18:00", "19:00", "20:00", "21:00", "22:00", "23:00",
      nullptr, nullptr, nullptr, nullptr, nullptr, nullptr}},
    {"from 18 in AM/PM only until midnight", 18, 12, 772, true, false,
     {"6:00 PM", "7:00 PM", "8:00 PM", "9:00 PM", "10:00 PM", "11:00 PM",
      nullptr, nullptr, nullptr, nullptr, nullptr, nullptr}},
    {"from 13 with 13 slots only until midnight", 13, 13, 836, false, false,
     {"13:00", "14:00", "15:00", "16:00", "17:00", "18:00", "19:00", "20:00", "21:00", "22:00",
      "23:00", nullptr, nullptr}},
    {"from 12 with 13 slots into the next day", 12, 13, 836, false, false,
     {"12:00", "13:00", "14:00", "15:00", "16:00", "17:00", "18:00", "19:00", "20:00", "21:00",
      "22:00", "23:00", "0:00"}},
    {"from 12 all twelve", 12, 12, 772, false, false,
     {"12:00", "13:00", "14:00", "15:00", "16:00", "17:00", "18:00", "19:00", "20:00", "21:00",
      "22:00", "23:00"}},
    {"24 slots past midnight read the next day's hours", 8, 24, 1540, false, false,
     {"8:00", "9:00", "10:00", "11:00", "12:00", "13:00", "14:00", "15:00", "16:00", "17:00",
      "18:00", "19:00", "20:00", "21:00", "22:00", "23:00",
      "0:00", "1:00", "2:00", "3:00", "4:00", "5:00", "6:00", "7:00"}},
    {"24 AM/PM slots past midnight", 8, 24, 1540, true, false,
     {"8:00 AM", "9:00 AM", "10:00 AM", "11:00 AM", "12:00 PM", "1:00 PM", "2:00 PM", "3:00 PM",
      "4:00 PM", "5:00 PM", "6:00 PM", "7:00 PM", "8:00 PM", "9:00 PM", "10:00 PM", "11:00 PM",
      "12:00 AM", "1:00 AM", "2:00 AM", "3:00 AM", "4:00 AM", "5:00 AM", "6:00 AM", "7:00 AM"}},
};
// clang-format on
// clang-format on

class HourLabels : public PaintTest, public ::testing::WithParamInterface<LabelCase> {};

} // namespace

TEST_P(HourLabels, ReadTheTableAndSitInTheirCells) {
    const LabelCase& c = GetParam();
    Ruler = MakeDemoRuler();
    Ruler->SetWidth(c.Width);
    Ruler->SetTimeSlots(c.Slots);
    // AM/PM form first: entered afterwards, it would take 12 off a late start hour.
    Ruler->SetAMPMFormat(c.AMPM);
    Ruler->SetStartHour(c.Start);
    Ruler->SetCenterTime(c.Centred);
    UseColors(*Ruler);
    Paint();
    ASSERT_EQ(Ruler->Width(), c.Width);
    ASSERT_EQ(Ruler->Geometry().SlotWidth(), 64);
    ASSERT_EQ(c.Labels.size(), static_cast<std::size_t>(c.Slots));
    const TFont& font = *Ruler->Font();
    for (int k = 0; k < c.Slots; ++k) {
        const int x = 2 + 64 * k;
        const char* label = c.Labels[static_cast<std::size_t>(k)];
        SCOPED_TRACE("slot " + std::to_string(k));
        if (!label) {
            EXPECT_TRUE(AreaIs(S(), Rect(x + 1, 20, x + 16, 33), kBack)) << "no label";
            continue;
        }
        const int left = c.Centred ? x + 32 - WidthOf(font, label) / 2 : x + 2;
        EXPECT_TRUE(TextCellIs(S(), font, label, left, 22, kBack));
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, HourLabels, ::testing::ValuesIn(kLabelCases), CaseName());

TEST_F(PaintTest, ABlockWithGapsAtTheTicks) {
    Demo();
    SetRanges({"01:15"}, {"02:30"});
    EXPECT_TRUE(AreaIs(S(), Rect(84, 41, 97, 54), kSelected));
    EXPECT_TRUE(AreaIs(S(), Rect(148, 41, 161, 54), kSelected));
    for (int t : {82, 98, 114, 130, 146}) {
        EXPECT_TRUE(AreaIs(S(), Rect(t, 40, t + 1, 56), kLineSelect)) << t;
        EXPECT_TRUE(AreaIs(S(), Rect(t - 1, 41, t, 54), kBack)) << "gap left of " << t;
    }
    EXPECT_TRUE(AreaIs(S(), Rect(83, 54, 98, 55), kSelected)) << "row 54 lies below the gaps";
    EXPECT_EQ(At(161, 54), kSelected) << "the block's last column";
    EXPECT_EQ(At(163, 54), kBack) << "right of the block";
    EXPECT_EQ(At(81, 54), kBack) << "left of the block";
    EXPECT_TRUE(AreaIs(S(), Rect(84, 40, 97, 41), kBack)) << "row 40 is above every block";
    EXPECT_TRUE(AreaIs(S(), Rect(84, 55, 97, 56), kBack)) << "row 55 is below every block";
    EXPECT_EQ(CountColor(S(), kSelected), 13 * 13 * 5 + 80 - 5) << "nothing else is filled";
}

TEST_F(PaintTest, ARangeThatEndsBeforeItStartsRunsToTheRulersEnd) {
    Demo(8);
    SetRanges({"18:00"}, {"07:00"});
    EXPECT_TRUE(AreaIs(S(), Rect(644, 41, 657, 54), kSelected));
    EXPECT_TRUE(AreaIs(S(), Rect(756, 41, 769, 54), kSelected));
    EXPECT_EQ(At(769, 54), kSelected);
    EXPECT_EQ(At(641, 54), kBack);
}

TEST_F(PaintTest, UnequalListsPaintNoRangesAndNoBandTicks) {
    Demo();
    SetRanges({"01:15", "03:00"}, {"02:30"});
    EXPECT_EQ(CountColor(S(), kSelected), 0);
    EXPECT_EQ(At(771, 45), kHighlight) << "no clearing stroke over the bevel";
    EXPECT_EQ(At(19, 45), kBack);
}

TEST_F(PaintTest, EqualEndsAndBadTextsFillNothing) {
    Demo();
    SetRanges({"02:00", "no time", ""}, {"02:00", "also none", ""});
    EXPECT_EQ(CountColor(S(), kSelected), 0);
}

TEST_F(PaintTest, LaterRangesPaintOverEarlierOnes) {
    Demo();
    SetRanges({"01:00", "02:00"}, {"03:00", "04:00"});
    EXPECT_TRUE(AreaIs(S(), Rect(68, 41, 81, 54), kSelected));
    EXPECT_TRUE(AreaIs(S(), Rect(196, 41, 209, 54), kSelected)) << "only the second covers 03:00";
    EXPECT_EQ(At(257, 54), kSelected);
    EXPECT_EQ(At(259, 54), kBack);
}

TEST_F(PaintTest, ATimeFarRightOfAWideSlotFillsToTheEdge) {
    Ruler = std::make_unique<TDayrule>(nullptr);
    Ruler->SetBounds(0, 0, 400, 58);
    UsePalette(*Ruler);
    Ruler->SetTimeSlots(1);
    Paint(); // 400 -> 400: one slot of 396 pixels
    ASSERT_EQ(Ruler->Geometry().SlotWidth(), 396);
    SetRanges({"00:30"}, {"21:00"}); // 84 quarters: 396 x 84 does not fit 16 bits
    EXPECT_TRUE(AreaIs(S(), Rect(202, 41, 296, 54), kSelected));
    EXPECT_TRUE(AreaIs(S(), Rect(301, 41, 397, 54), kSelected));
    EXPECT_EQ(At(399, 54), kSelected) << "filled up to the right edge";
}

TEST_F(PaintTest, NarrowRulerPaintsWithoutTicksOrBlocks) {
    for (int width : {50, 4, 3, 0, -10}) {
        Ruler = std::make_unique<TDayrule>(nullptr);
        Ruler->SetBounds(0, 0, width, 58);
        UsePalette(*Ruler);
        Ruler->SetTimeSlots(24);
        Ruler->SelectedStart()->Add("01:00");
        Ruler->SelectedEnd()->Add("05:00");
        Paint();
        EXPECT_LE(Ruler->Width(), 4) << width;
        EXPECT_EQ(CountColor(S(), kSelected), 0) << width;
        if (Ruler->Width() == 4) {
            EXPECT_EQ(At(3, 5), kHighlight) << "the bevel covers the date band";
        }
    }
}

TEST_F(PaintTest, ExtremeSizesNeverFail) {
    for (int slots : {1, 5, 24})
        for (int start : {0, 13, 23})
            for (int w : {-32768, -1, 1, 2, 5, 8, 97, 2000, 32767})
                for (int h : {-32768, -1, 0, 1, 2, 3, 5, 200, 3000}) {
                    if (static_cast<long>(std::max(w, 0)) * std::max(h, 0) > 8'000'000) continue;
                    TDayrule r(nullptr);
                    r.SetBounds(0, 0, w, h);
                    r.SetTimeSlots(slots);
                    r.SetStartHour(start);
                    r.SetCenterTime(start == 13);
                    r.SetAMPMFormat(slots == 5);
                    r.SelectedStart()->Add("01:00");
                    r.SelectedEnd()->Add("23:45");
                    ProcessPaintMessages();
                    ProcessPaintMessages();
                    // The width rule, one pixel at a time as the ruler once narrowed itself.
                    int narrowed = w;
                    while ((narrowed - 4) / (4 * slots) * (4 * slots) != narrowed - 4 &&
                           narrowed > 0)
                        --narrowed;
                    const std::string at = std::to_string(w) + " x " + std::to_string(h) + ", " +
                                           std::to_string(slots) + " slots";
                    ASSERT_EQ(r.Width(), narrowed) << at;
                    EXPECT_EQ(r.Surface().Width(), std::max(narrowed, 0)) << at;
                    EXPECT_EQ(r.Surface().Height(), std::max(h, 0)) << at;
                    EXPECT_FALSE(r.PaintRequested()) << at << ": the width rule settles";
                    const TSurface first = r.Surface();
                    r.Invalidate();
                    ProcessPaintMessages();
                    EXPECT_TRUE(SameAs(r.Surface(), first)) << at << ": a paint again";
                }
}

TEST_F(PaintTest, PaintLeavesTheRestingCanvas) {
    TDayrule& r = Demo();
    const TCanvas& c = *r.Canvas();
    EXPECT_EQ(c.Pen.Mode, pmCopy);
    EXPECT_EQ(c.Pen.Style, psSolid);
    EXPECT_EQ(c.Pen.Width, 1);
    EXPECT_EQ(c.Brush.Style, bsSolid);
}

TEST_F(PaintTest, PaintingTwiceGivesTheSamePicture) {
    TDayrule& r = Demo();
    SetRanges({"01:15", "20:00"}, {"02:30", "04:00"});
    const TSurface first = S();
    r.Invalidate();
    Paint();
    EXPECT_TRUE(SameAs(S(), first));
}
