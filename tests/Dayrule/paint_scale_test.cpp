// The ruler on a high-density screen: at a device pixel ratio r its surface has the physical
// size and shows the 1x picture with every edge on the physical grid; text is rasterised at the
// physical size. The ruler itself keeps working in logical pixels, so drags store the same texts.

#include "platform/canvas/Canvas.h"
#include "support/CaseName.h"
#include "support/Pixels.h"
#include "support/Resample.h"
#include "support/RulerFixture.h"

#include <functional>

using namespace vcl;
using namespace vcl::testing;

namespace {

struct Look {
    const char* Name;
    std::function<void(TDayrule&)> Apply;
};

// Text drawn in its own background colour: glyphs then leave every pixel as it was, so the whole
// picture, label and caption cells included, can be compared pixel for pixel.
void HideText(TDayrule& r) {
    r.Font()->SetColor(r.Color());
    r.DateTextFont()->SetColor(r.DateBoxColor());
}

void Ranges(TDayrule& r, const char* starts, const char* ends) {
    r.SelectedStart()->SetText(starts);
    r.SelectedEnd()->SetText(ends);
}

class ScaledRuler : public RulerTest, public ::testing::WithParamInterface<Look> {
protected:
    std::unique_ptr<TDayrule> Make(double scale) {
        auto r = std::make_unique<TDayrule>(nullptr);
        r->SetBounds(0, 0, 772, 58);
        UsePalette(*r);
        GetParam().Apply(*r);
        HideText(*r);
        r->SetScale(scale);
        r->Invalidate();
        Paint();
        return r;
    }
};

TEST_P(ScaledRuler, IsThe1xPictureWithEveryEdgeOnThePhysicalGrid) {
    const auto one = Make(1.0);
    for (double r : {1.25, 1.5, 2.0}) {
        const auto scaled = Make(r);
        ASSERT_EQ(scaled->Width(), one->Width()) << "the width rule works in logical pixels";
        EXPECT_TRUE(SameAsEnlarged(scaled->Surface(), one->Surface())) << "r " << r;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Rulers, ScaledRuler,
    ::testing::Values(
        Look{"demo", [](TDayrule&) {}},
        Look{"demo with ranges",
             [](TDayrule& r) { Ranges(r, "01:15\n05:00\n11:30", "02:30\n06:30\n12:15"); }},
        Look{"AM PM centred from 9",
             [](TDayrule& r) {
                 r.SetAMPMFormat(true);
                 r.SetCenterTime(true);
                 r.SetStartHour(9);
             }},
        Look{"half hours",
             [](TDayrule& r) {
                 r.SetHalfHourIncrements(true);
                 Ranges(r, "03:00", "07:30");
             }},
        Look{"past midnight",
             [](TDayrule& r) {
                 r.SetStartHour(18);
                 Ranges(r, "23:30\n02:00", "02:00\n05:15");
             }},
        Look{"narrow and tall",
             [](TDayrule& r) {
                 r.SetBounds(0, 0, 100, 90);
                 r.SetTimeSlots(24);
                 Ranges(r, "01:00", "05:00");
             }},
        Look{"unpaired lists", [](TDayrule& r) { Ranges(r, "01:00\n02:00", "03:00"); }},
        // The kinds' colours and the blocked hatch go over the composed layers; the hatch stays
        // in logical pixels.
        Look{"kinds and blocked time",
             [](TDayrule& r) {
                 r.SetKinds({{"Work", {}}, {"Comfort", RGB(0xE0, 0x70, 0x20)}});
                 Ranges(r, "01:15\n05:00", "02:30\n06:30");
                 r.SelectedKind()->SetText("1\n0");
                 TRangeRules rules;
                 for (std::size_t q = 12; q < 17; ++q) rules.Blocked.set(q);
                 r.SetRules(rules);
             }}),
    vcl::testing::CaseName{});

TEST_F(RulerTest, LabelsAndCaptionAreFinerThanDoubled) {
    TDayrule one(nullptr), two(nullptr);
    for (TDayrule* r : {&one, &two}) {
        r->SetBounds(0, 0, 772, 58);
        UsePalette(*r);
    }
    two.SetScale(2.0);
    one.Invalidate();
    two.Invalidate();
    Paint();
    const TRect caption1 = InkBounds(one.Surface(), kDateBox, Rect(3, 2, 771, 18));
    const TRect caption2 = InkBounds(two.Surface(), kDateBox, Rect(6, 4, 1542, 36));
    ASSERT_LT(caption1.Left, caption1.Right);
    ASSERT_LT(caption2.Left, caption2.Right);
    EXPECT_NEAR((caption2.Left + caption2.Right) / 2.0, caption1.Left + caption1.Right, 4)
        << "centred in the same place";
    EXPECT_FALSE(BlocksUniform(two.Surface(), caption2, 2)) << "not pixel-doubled";
    const TRect label1 = InkBounds(one.Surface(), kBack, Rect(67, 20, 98, 33));
    const TRect label2 = InkBounds(two.Surface(), kBack, Rect(134, 40, 196, 66));
    ASSERT_LT(label2.Left, label2.Right);
    EXPECT_GE(label2.Left, 2 * label1.Left - 2);
    EXPECT_LE(label2.Bottom, 66);
    EXPECT_FALSE(BlocksUniform(two.Surface(), label2, 2));
}

// However the band moves during a drag (growing, shrinking, over the press to the other side,
// to nothing, past the ruler's end), the surface is the picture before the press with the band
// inverted once at the pointer: the rectangle from the press to the pointer over rows 40 to 55
// of the demo's ruler, stopped at x = 770, as the canvas draws it.
TEST_F(RulerTest, ABandMovedAnyWayIsTheBandDrawnOnceAtEveryRatio) {
    struct Step {
        int X;
        int Left, Right;
    };
    const Step steps[] = {{150, 100, 150}, {124, 100, 124}, {101, 100, 101}, {102, 100, 102},
                          {103, 100, 103}, {300, 100, 300}, {60, 60, 100},   {99, 99, 100},
                          {98, 98, 100},   {100, 100, 100}, {900, 100, 770}, {20, 20, 100},
                          {640, 100, 640}, {637, 100, 637}};
    for (const double ratio : {1.0, 1.25, 1.5, 1.75, 2.0}) {
        for (const bool even : {false, true}) {
            TDayrule r(nullptr);
            r.SetBounds(0, 0, 772, 58);
            UsePalette(r);
            HideText(r);
            r.SetEvenLines(even);
            r.SetScale(ratio);
            r.Invalidate();
            Paint();
            const TSurface before = r.Surface();
            r.MouseDown(mbLeft, 0, 100, 45);
            for (const Step& step : steps) {
                r.MouseMove(0, step.X, 45);
                TSurface expected = before;
                TCanvas c(expected);
                c.Pen.Mode = pmNot;
                c.Pen.Style = psDot;
                c.Brush.Style = bsBDiagonal;
                c.Rectangle(step.Left, 40, step.Right, 56);
                EXPECT_TRUE(SameAs(r.Surface(), expected))
                    << "ratio " << ratio << (even ? ", even lines" : "") << ", at x " << step.X;
            }
            r.MouseUp(mbLeft, 0, 637, 45);
        }
    }
}

TEST_F(RulerTest, DragsWorkInLogicalPixelsAtAnyScale) {
    TDayrule one(nullptr), two(nullptr);
    for (TDayrule* r : {&one, &two}) {
        r->SetBounds(0, 0, 772, 58);
        UsePalette(*r);
        HideText(*r);
    }
    two.SetScale(1.5);
    one.Invalidate();
    two.Invalidate();
    Paint();
    for (TDayrule* r : {&one, &two}) {
        r->MouseDown(mbLeft, 0, 100, 45);
        r->MouseMove(0, 150, 45);
        r->MouseMove(0, 200, 45);
    }
    EXPECT_TRUE(SameAsEnlarged(two.Surface(), one.Surface())) << "the band, dots and hatch";
    for (TDayrule* r : {&one, &two}) r->MouseUp(mbLeft, 0, 200, 45);
    EXPECT_EQ(two.SelectedStart()->Lines(), std::vector<std::string>{"01:30"});
    EXPECT_EQ(two.SelectedEnd()->Lines(), std::vector<std::string>{"03:15"});
    EXPECT_TRUE(SameAsEnlarged(two.Surface(), one.Surface())) << "the committed block";
    const TSurface dragged = two.Surface();
    two.Invalidate();
    Paint();
    EXPECT_TRUE(SameAs(two.Surface(), dragged)) << "the next paint shows the same";
}

} // namespace

namespace {

// ---- even lines ---------------------------------------------------------------------------------

// Runs of one colour along physical row y: where each starts and how wide it is.
struct LineRun {
    int First;
    int Width;
    friend bool operator==(const LineRun&, const LineRun&) = default;
};
std::vector<LineRun> RunsOf(const TSurface& s, int y, TColor colour, int from, int to) {
    std::vector<LineRun> runs;
    for (int x = from; x < to; ++x) {
        if (PixelAt(s, x, y) != colour) continue;
        if (!runs.empty() && runs.back().First + runs.back().Width == x)
            ++runs.back().Width;
        else
            runs.push_back({x, 1});
    }
    return runs;
}

std::ostream& operator<<(std::ostream& os, const LineRun& r) {
    return os << r.First << "+" << r.Width;
}

// A ruler of 12 slots of 36 pixels (9 a quarter, 436 wide): the ticks of its first two slots
// stand at logical columns 2, 11, 20, 29 and 38, 47, 56, 65. At 1.25 the :45 tick at 29 covers
// physical 36 and 37 (29 x 1.25 = 36.25, 30 x 1.25 = 37.5, which rounds up), every other one a
// single pixel. With even lines each tick starts at round(x x r) and is floor(r) wide.
struct EvenCase {
    double R;
    std::vector<int> Firsts; // round(x * r) of the eight ticks, halves up
    int Width;
};
const EvenCase kEvenCases[] = {
    {1.0, {2, 11, 20, 29, 38, 47, 56, 65}, 1},   {1.25, {3, 14, 25, 36, 48, 59, 70, 81}, 1},
    {1.5, {3, 17, 30, 44, 57, 71, 84, 98}, 1},   {1.75, {4, 19, 35, 51, 67, 82, 98, 114}, 1},
    {2.0, {4, 22, 40, 58, 76, 94, 112, 130}, 2},
};

class EvenLines : public RulerTest {
protected:
    std::unique_ptr<TDayrule> Make(double scale, bool even) {
        auto r = std::make_unique<TDayrule>(nullptr);
        r->SetBounds(0, 0, 436, 58);
        UsePalette(*r);
        HideText(*r);
        r->SetEvenLines(even);
        r->SetScale(scale);
        r->SelectedStart()->SetText("00:15");
        r->SelectedEnd()->SetText("01:00");
        r->Invalidate();
        Paint();
        return r;
    }
};

TEST_F(EvenLines, EveryTickOfASlotHasOneWidthAtEveryRatio) {
    for (const EvenCase& c : kEvenCases) {
        SCOPED_TRACE("r " + std::to_string(c.R));
        const auto r = Make(c.R, true);
        const TSurface& s = r->Surface();
        const TPixelScale m(c.R);
        std::vector<LineRun> ticks;
        for (int first : c.Firsts) ticks.push_back({first, c.Width});
        // Logical row 37 of the tick band, where all four ticks of a slot reach, and row 50 of
        // the selection band, where the blocks' ticks stand in gaps of background.
        const int tickRow = static_cast<int>(m.Edge(37)), bandRow = static_cast<int>(m.Edge(50));
        const int end = static_cast<int>(m.Edge(74)); // short of the third slot's hour line
        EXPECT_EQ(RunsOf(s, tickRow, kLine, 0, end), ticks) << "tick band";
        EXPECT_EQ(RunsOf(s, bandRow, kLineSelect, 0, end), ticks) << "selection band";
        // Quarters differ by one physical pixel at most.
        int narrowest = 1 << 20, widest = 0;
        for (std::size_t i = 1; i < c.Firsts.size(); ++i) {
            narrowest = std::min(narrowest, c.Firsts[i] - c.Firsts[i - 1]);
            widest = std::max(widest, c.Firsts[i] - c.Firsts[i - 1]);
        }
        EXPECT_LE(widest - narrowest, 1);
        // Every vertical line across the ruler, and every horizontal one down it, has the width.
        for (const LineRun& run : RunsOf(s, tickRow, kLine, 0, s.Width())) {
            EXPECT_EQ(run.Width, c.Width) << "tick at " << run.First;
        }
        for (const LineRun& run : RunsOf(s, bandRow, kLineSelect, 0, s.Width())) {
            EXPECT_EQ(run.Width, c.Width) << "band tick at " << run.First;
        }
        long separators = 0;
        const int between = static_cast<int>(m.Edge(205)); // no tick there
        for (int y = 0; y < s.Height(); ++y) separators += PixelAt(s, between, y) == kLine;
        EXPECT_EQ(separators, 2 * c.Width) << "the two separator lines in the line colour";
    }
}

// At 1 and 2 even lines change nothing; at the other ratios the fills (the blocks, the bands)
// stay where they were and only the lines are narrower.
TEST_F(EvenLines, LeaveWholeRatiosAsTheyWere) {
    for (double ratio : {1.0, 2.0}) {
        const auto even = Make(ratio, true), plain = Make(ratio, false);
        EXPECT_TRUE(SameAs(even->Surface(), plain->Surface())) << "r " << ratio;
    }
}

// Where the pointer lands is what is drawn there: a press on a tick's physical column, on the
// column right after it and on the last one before the next tick takes the tick's quarter. Qt
// reports physical pixel p at p / r; the shared mapping turns that into the logical pixel.
TEST_F(EvenLines, ThePointerLandsInTheQuarterDrawnUnderIt) {
    const char* quarters[] = {"00:00", "00:15", "00:30", "00:45", "01:00", "01:15", "01:30"};
    for (const EvenCase& c : kEvenCases) {
        const auto r = Make(c.R, true);
        const TPixelScale& m = r->Surface().Scale();
        for (std::size_t q = 0; q + 1 < c.Firsts.size(); ++q)
            for (int p : {c.Firsts[q], c.Firsts[q] + c.Width, c.Firsts[q + 1] - 1}) {
                const int x = static_cast<int>(m.PixelUnder(p / c.R));
                r->MouseDown(mbLeft, 0, x, 45);
                r->MouseUp(mbLeft, 0, x, 45);
                EXPECT_EQ(r->SelectedStart()->Lines(), std::vector<std::string>{quarters[q]})
                    << "r " << c.R << ", physical column " << p;
            }
    }
}

} // namespace
