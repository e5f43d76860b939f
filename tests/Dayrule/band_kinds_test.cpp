// Pictures of kinds and blocked time on the demo's ruler in the test palette (16 pixels a
// quarter, quarter q from column 2 + 16q, block rows 41 to 54): blocks in their kinds' colours
// with the designed gaps at the ticks, the last added on top, and blocked time as a hatch that
// reads on a light and a dark palette.

#include "support/Pixels.h"
#include "support/RulerFixture.h"

using namespace vcl;
using namespace vcl::testing;

namespace {

constexpr TColor kComfort = RGB(0xE0, 0x70, 0x20);

class BandKindsTest : public RulerTest {
protected:
    TColor At(int x, int y) const { return PixelAt(S(), x, y); }
    void SetKindLines(const std::vector<std::string>& kinds) {
        Ruler->SelectedKind()->Clear();
        for (const auto& k : kinds) Ruler->SelectedKind()->Add(k);
        Ruler->Invalidate();
        Paint();
    }
    // The demo ruler painted with these ranges and no kinds: the designed picture.
    TSurface Designed(std::initializer_list<std::string> starts,
                      std::initializer_list<std::string> ends) {
        Demo();
        SetRanges(starts, ends);
        return S();
    }
    void Block(int from, int to) {
        TRangeRules rules;
        for (int q = from; q < to; ++q) rules.Blocked.set(static_cast<std::size_t>(q));
        Ruler->SetRules(rules);
        Paint();
    }
};

TEST_F(BandKindsTest, AKindIsDrawnInItsColourWithTheDesignedGaps) {
    const TSurface designed = Designed({"01:15", "03:00"}, {"02:30", "03:30"});
    Ruler->SetKinds({{"Work", {}}, {"Comfort", kComfort}});
    SetKindLines({"1", "0"});
    EXPECT_TRUE(AreaIs(S(), Rect(84, 41, 97, 54), kComfort));
    EXPECT_TRUE(AreaIs(S(), Rect(148, 41, 161, 54), kComfort));
    for (int t : {82, 98, 114, 130, 146}) {
        EXPECT_TRUE(AreaIs(S(), Rect(t, 40, t + 1, 56), kLineSelect)) << t;
        EXPECT_TRUE(AreaIs(S(), Rect(t - 1, 41, t, 54), kBack)) << "gap left of " << t;
    }
    EXPECT_TRUE(AreaIs(S(), Rect(196, 41, 209, 54), kSelected))
        << "kind 0 has no colour of its own";
    // Everything else as designed: the kind's pixels are the designed block's, in its colour.
    long differ = 0, recoloured = 0;
    for (int y = 0; y < S().Height(); ++y)
        for (int x = 0; x < S().Width(); ++x) {
            if (S().At(x, y) == designed.At(x, y)) continue;
            ++differ;
            recoloured += At(x, y) == kComfort && PixelAt(designed, x, y) == kSelected;
        }
    EXPECT_EQ(differ, 13 * 13 * 5 + 80 - 5) << "the first block's pixels, as designed counts them";
    EXPECT_EQ(recoloured, differ);
}

TEST_F(BandKindsTest, TheRangeAddedLastIsOnTop) {
    Designed({"01:00", "01:30"}, {"02:00", "02:30"});
    Ruler->SetKinds({{"Work", {}}, {"Comfort", kComfort}});
    SetKindLines({"1", "0"});
    EXPECT_EQ(At(90, 47), kComfort) << "01:15, the first range's alone";
    EXPECT_EQ(At(122, 47), kSelected) << "01:45, under the second";
    SetKindLines({"0", "1"});
    EXPECT_EQ(At(90, 47), kSelected);
    EXPECT_EQ(At(122, 47), kComfort);
}

TEST_F(BandKindsTest, KindZeroWithAColourOfItsOwnTakesIt) {
    Designed({"01:15"}, {"02:30"});
    Ruler->SetKinds({{"Comfort", kComfort}});
    Paint();
    EXPECT_TRUE(AreaIs(S(), Rect(84, 41, 97, 54), kComfort));
    EXPECT_TRUE(Ruler->SelectedKind()->Lines().empty()) << "the lists stay as they were";
}

// The tint is an eighth of the way from the background to the line colour, the hatch lines half
// of it; with the test palette (background C0C0C0, lines 0000FF): A8A8C7 and 6060DF.
TEST_F(BandKindsTest, BlockedTimeIsAHatchOverTheBandsBlockRows) {
    const TSurface designed = Designed({"03:00"}, {"03:30"});
    Block(5, 10); // 01:15 to 02:30, columns 82 to 162
    const TColor tint = RGB(0xA8, 0xA8, 0xC7), hatch = RGB(0x60, 0x60, 0xDF);
    for (int y = 41; y < 55; ++y)
        for (int x = 84; x < 97; ++x)
            ASSERT_EQ(At(x, y), (x + y) % 8 == 0 ? hatch : tint) << x << "," << y;
    for (int t : {82, 98, 114, 130, 146}) {
        EXPECT_TRUE(AreaIs(S(), Rect(t, 40, t + 1, 56), kLineSelect)) << t;
        EXPECT_TRUE(AreaIs(S(), Rect(t - 1, 41, t, 54), kBack)) << "gap left of " << t;
    }
    EXPECT_TRUE(AreaIs(S(), Rect(84, 40, 97, 41), kBack)) << "row 40 is above it";
    EXPECT_TRUE(AreaIs(S(), Rect(84, 55, 97, 56), kBack)) << "row 55 is below it";
    // Outside the blocked columns, and the block at 03:00, as designed.
    EXPECT_TRUE(SameArea(S(), designed, Rect(0, 0, 81, 58)));
    EXPECT_TRUE(SameArea(S(), designed, Rect(164, 0, 772, 58)));
    EXPECT_TRUE(SameArea(S(), designed, Rect(0, 0, 772, 40))) << "the bands above";
}

// Worked by hand: the tint is b + (l - b) x 32 / 256 and the lines b + (l - b) x 128 / 256 of
// the background b and the line colour l, channel by channel, the division dropping what is
// left over.
TEST_F(BandKindsTest, TheHatchsColoursOverPalettesOfEveryKind) {
    struct Case {
        TColor back, line, tint, hatch;
    } cases[] = {
        {RGB(0, 0, 0), RGB(255, 255, 255), RGB(31, 31, 31), RGB(127, 127, 127)},
        {RGB(1, 1, 1), RGB(255, 255, 255), RGB(32, 32, 32), RGB(128, 128, 128)},
        {RGB(255, 255, 255), RGB(0, 0, 0), RGB(224, 224, 224), RGB(128, 128, 128)},
        {RGB(0x20, 0x40, 0x80), RGB(0x80, 0x40, 0x20), RGB(0x2C, 0x40, 0x74),
         RGB(0x50, 0x40, 0x50)},
    };
    for (const Case& c : cases) {
        Designed({}, {});
        Ruler->SetColor(c.back);
        Ruler->SetLineColor(c.line);
        Block(5, 10);
        EXPECT_EQ(At(85, 43), c.hatch) << ColorText(c.back) << " on a hatch line";
        EXPECT_EQ(At(86, 43), c.tint) << ColorText(c.back) << " between them";
    }
}

TEST_F(BandKindsTest, BlockedTimeAtTheRulersEndsStaysOnTheRuler) {
    const TSurface designed = Designed({}, {});
    Block(0, 2);
    EXPECT_EQ(At(10, 47), RGB(0xA8, 0xA8, 0xC7)) << "the first quarter's tint";
    // 11:00 to 12:30 runs past the ruler's end at 12:00: the frame's last columns stay.
    Block(44, 50);
    EXPECT_EQ(At(760, 47), RGB(0xA8, 0xA8, 0xC7));
    EXPECT_TRUE(SameArea(S(), designed, Rect(770, 0, 772, 58)));
}

TEST_F(BandKindsTest, OnADarkPaletteTheHatchIsLighterThanTheBackground) {
    Designed({}, {});
    Ruler->SetColor(RGB(0x30, 0x30, 0x30));
    Ruler->SetLineColor(RGB(0xE0, 0xE0, 0xE0));
    Block(5, 10);
    EXPECT_EQ(At(85, 43), RGB(0x88, 0x88, 0x88)) << "a hatch line: (85 + 43) % 8 == 0";
    EXPECT_EQ(At(86, 43), RGB(0x46, 0x46, 0x46)) << "the tint";
    EXPECT_EQ(At(113, 47), RGB(0x30, 0x30, 0x30)) << "a tick's gap keeps the background";
}

TEST_F(BandKindsTest, WithoutKindsOrBlockedTimeThePictureIsTheDesignedOne) {
    const TSurface designed = Designed({"01:15", "03:00"}, {"02:30", "03:30"});
    Ruler->SetKinds({{"Work", {}}, {"Home", {}}});
    SetKindLines({"1", "0"});
    EXPECT_TRUE(SameAs(S(), designed)) << "kinds without colours draw as the designed block";
    Block(5, 5);
    EXPECT_TRUE(SameAs(S(), designed)) << "nothing blocked";
}

} // namespace

namespace {

// Right to left the time axis is mirrored: quarter q's block shows at columns
// [Width + 1 - QuarterX(q + 1), Width + 1 - QuarterX(q)), so 01:15 to 02:30 (quarters 5 to 10,
// axis columns 82 to 162) shows at columns 611 to 691 of the demo's 772.
TEST_F(BandKindsTest, RightToLeftBlockedTimeAndKindsAreMirroredWithTheAxis) {
    Designed({}, {});
    Ruler->SetRightToLeft(true);
    Block(5, 10);
    const TColor tint = RGB(0xA8, 0xA8, 0xC7), hatch = RGB(0x60, 0x60, 0xDF);
    for (int x = 676; x < 689; ++x) {
        const TColor at = At(x, 47);
        EXPECT_TRUE(at == tint || at == hatch) << x;
    }
    EXPECT_EQ(At(90, 47), kBack) << "not where a left-to-right ruler shows it";
    EXPECT_EQ(Ruler->BlockedAt(680), (TQuarterSpan{5, 10})) << "the control's column";
    EXPECT_EQ(Ruler->BlockedAt(90), (TQuarterSpan{})) << "the axis column is not it";
    Ruler->SetRules({});
    Ruler->SetKinds({{"Work", {}}, {"Comfort", kComfort}});
    SetRanges({"01:15"}, {"02:30"});
    SetKindLines({"1"});
    EXPECT_TRUE(AreaIs(S(), Rect(676, 41, 689, 54), kComfort));
}

} // namespace
