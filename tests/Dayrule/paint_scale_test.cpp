// The ruler on a high-density screen: at a device pixel ratio r its surface has the physical
// size and shows the 1x picture with every edge on the physical grid; text is rasterised at the
// physical size. The ruler itself keeps working in logical pixels, so drags store the same texts.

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
        Look{"unpaired lists", [](TDayrule& r) { Ranges(r, "01:00\n02:00", "03:00"); }}),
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
