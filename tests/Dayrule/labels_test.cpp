// The room the hour labels and the date caption need: the ruler's size hints for its fonts and
// format, worked out by hand from the label widths and the label row the paint uses.

#include "support/RulerFixture.h"
#include "support/TextCell.h"

#include <set>

using namespace vcl;
using namespace vcl::testing;

namespace {

class LabelsTest : public RulerTest {};

// The default ruler: labels such as "10:00" (27 pixels in the default font) fit 32-pixel slots,
// so the hint is the classic 400 x 58 narrowed by the width rule to 4 + 12 x 32 = 388; the
// caption of today's date is far narrower than (388 - 12) / 2.
TEST_F(LabelsTest, TheHintOfTheDefaultRulerIsTheClassicRuler) {
    TDayrule r(nullptr);
    ASSERT_LE(WidthOf(*r.Font(), "10:00") + 4, 32);
    EXPECT_EQ(r.SizeHints(), (TRulerSize{388, 388, 58}));
    r.SetTimeSlots(24);
    EXPECT_EQ(r.SizeHints(), (TRulerSize{772, 772, 58})) << "4 + 24 x 32";
}

// A label's top row is H - H div 3 + Font.Height - H div 6; with 20-pixel labels it first reaches
// the tick band's top row H div 3 at H = 107 (row 35 of 35; 106 gives row 34 above row 35).
TEST_F(LabelsTest, LargerLabelsMakeItTaller) {
    TDayrule r(nullptr);
    r.Font()->SetName("DejaVu Sans");
    r.Font()->SetHeight(-20);
    EXPECT_EQ(r.SizeHints().Height, 107);
}

// Wider labels widen the slots: a slot holds its widest label and 4 pixels, rounded up to whole
// quarters of 4 pixels each, and the preferred width keeps at least 32 pixels a slot. Fonts of
// several sizes put the widest label at every remainder of 4.
TEST_F(LabelsTest, TheWidestLabelSetsTheSlot) {
    std::set<int> remainders;
    for (int pixels : {14, 15, 16, 17, 18, 19, 20, 21}) {
        SCOPED_TRACE(std::to_string(pixels) + " pixels");
        TDayrule r(nullptr);
        r.Font()->SetName("DejaVu Sans");
        r.Font()->SetHeight(-pixels);
        r.SetAMPMFormat(true);
        int widest = 0;
        for (const char* text : {"12:00 AM", "10:00 AM", "11:00 PM", "12:00 PM"})
            widest = std::max(widest, WidthOf(*r.Font(), text));
        remainders.insert(widest % 4);
        const int slot = (widest + 4 + 3) / 4 * 4;
        EXPECT_EQ(r.SizeHints().MinimumWidth, 4 + 12 * slot);
        EXPECT_EQ(r.SizeHints().Width, 4 + 12 * std::max(slot, 32));
    }
    EXPECT_EQ(remainders.size(), 4u);
}

} // namespace
