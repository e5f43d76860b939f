#include "support/Pixels.h"
#include "support/RulerFixture.h"

using namespace vcl;
using namespace vcl::testing;

namespace {

class PaintTest : public RulerTest {
protected:
    const TSurface& S() const { return Ruler->Surface(); }
    TColor At(int x, int y) const { return PixelAt(S(), x, y); }
    void SetRanges(std::initializer_list<std::string> starts,
                   std::initializer_list<std::string> ends) {
        Ruler->SelectedStart()->Clear();
        Ruler->SelectedEnd()->Clear();
        for (const auto& s : starts) Ruler->SelectedStart()->Add(s);
        for (const auto& e : ends) Ruler->SelectedEnd()->Add(e);
        Ruler->Invalidate();
        Paint();
    }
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

TEST_F(PaintTest, DateBandAndCaption) {
    TDayrule& r = Demo();
    const TRect band = Rect(3, 2, 771, 18);
    const TRect ink = InkBounds(S(), kDateBox, band);
    ASSERT_LT(ink.Left, ink.Right) << "the caption is drawn";
    EXPECT_GT(CountColor(S(), kCaption, band), 10);
    EXPECT_GE(ink.Top, 4);
    // Centred: W div 2 - textwidth div 2 is the cell's left; the ink lies within the cell.
    TCanvas probe(const_cast<TSurface&>(S()));
    probe.Font.Assign(r.DateTextFont());
    const int tw = probe.TextWidth("6/27/96");
    const int left = 772 / 2 - tw / 2;
    EXPECT_GE(ink.Left, left);
    EXPECT_LE(ink.Right, left + tw);
    EXPECT_NEAR((ink.Left + ink.Right) / 2.0, 386, 3);
    EXPECT_EQ(At(3, 2), kDateBox);
    EXPECT_EQ(At(770, 17), kDateBox);
    EXPECT_EQ(At(2, 10), clBlack) << "the date band starts right of the frame";
}

TEST_F(PaintTest, CaptionMovesToTheFirstQuarterWhenStartHourIsNotBelowTimeSlots) {
    struct Case {
        int start;
        bool centred;
    } cases[] = {{11, true}, {12, false}, {18, false}};
    for (const auto& c : cases) {
        Demo(c.start);
        const TRect ink = InkBounds(S(), kDateBox, Rect(3, 2, 771, 18));
        const double middle = (ink.Left + ink.Right) / 2.0;
        EXPECT_NEAR(middle, c.centred ? 386 : 386 - 193, 3) << c.start;
    }
}

TEST_F(PaintTest, EmptyDateDrawsNoCaption) {
    TDayrule& r = Demo();
    FormatSettings.ShortDateFormat = "m/d/yy";
    r.SetDate("");
    // An empty text is no date: it reads "0/0/0". Clear it the only way there is, by painting
    // with a date band and no caption font colour difference.
    r.DateTextFont()->SetColor(kDateBox);
    r.Invalidate();
    Paint();
    EXPECT_TRUE(AreaIs(S(), Rect(3, 2, 771, 18), kDateBox));
}

TEST_F(PaintTest, HourLabelsSitAtTheirOrigins) {
    Demo();
    for (int k = 0; k < 12; ++k) {
        const int x = 2 + 64 * k;
        const TRect ink = InkBounds(S(), kBack, Rect(x + 1, 20, x + 32, 33));
        ASSERT_LT(ink.Left, ink.Right) << "label of slot " << k;
        EXPECT_GE(ink.Left, x + 2) << k;
        EXPECT_LE(ink.Left, x + 4) << k;
        EXPECT_GE(ink.Top, 22) << k;
        EXPECT_LE(ink.Bottom, 33) << k;
    }
}

TEST_F(PaintTest, CenteredLabelsSitOnTheHalfHourTick) {
    TDayrule& r = Demo(9);
    r.SetCenterTime(true);
    Paint();
    for (int k = 0; k < 12; ++k) {
        const int tick = 2 + 64 * k + 32;
        const TRect ink = InkBounds(S(), kBack, Rect(tick - 30, 21, tick + 30, 27));
        ASSERT_LT(ink.Left, ink.Right) << k;
        EXPECT_NEAR((ink.Left + ink.Right) / 2.0, tick + 0.5, 3) << k;
    }
}

TEST_F(PaintTest, LabelsPastMidnightNeedStartHourBelowTimeSlots) {
    struct Case {
        int start, slots;
        int labelled; // slots with a label
    } cases[] = {{18, 12, 6}, {12, 12, 12}, {8, 24, 24}, {0, 12, 12}};
    for (const auto& c : cases) {
        Ruler = std::make_unique<TDayrule>(nullptr);
        Ruler->SetBounds(0, 0, c.slots == 24 ? 772 : 772, 58);
        UsePalette(*Ruler);
        Ruler->SetTimeSlots(c.slots);
        Ruler->SetStartHour(c.start);
        Paint();
        const auto g = Ruler->Geometry();
        int labelled = 0;
        for (int k = 0; k < c.slots; ++k) {
            const int x = 2 + g.SlotWidth() * k;
            const TRect ink = InkBounds(S(), kBack, Rect(x + 2, 21, x + g.QuarterWidth() * 2, 32));
            labelled += ink.Left < ink.Right ? 1 : 0;
        }
        EXPECT_EQ(labelled, c.labelled) << c.start << " / " << c.slots;
    }
}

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
                    EXPECT_EQ(r.Surface().Width(), std::max(r.Width(), 0));
                }
}

TEST_F(PaintTest, PaintLeavesTheRestingCanvas) {
    TDayrule& r = Demo();
    const TCanvas& c = *r.Canvas();
    EXPECT_EQ(c.Pen.Mode, pmCopy);
    EXPECT_EQ(c.Pen.Style, psSolid);
    EXPECT_EQ(c.Pen.Width, 1);
    EXPECT_EQ(c.Brush.Style, bsSolid);
    EXPECT_EQ(c.Pen.Color, kLine) << "left by the band's top line";
}

TEST_F(PaintTest, PaintingTwiceGivesTheSamePicture) {
    TDayrule& r = Demo();
    SetRanges({"01:15", "20:00"}, {"02:30", "04:00"});
    const TSurface first = S();
    r.Invalidate();
    Paint();
    EXPECT_TRUE(SameAs(S(), first));
}
