// The room the hour labels and the date caption need: the ruler's size hints for its fonts and
// format, worked out by hand from the label widths and the label row the paint uses.

#include "Dayrule/Labels.h"
#include "platform/layout/Layout.h"
#include "support/CaseName.h"
#include "support/RulerFixture.h"
#include "support/TextCell.h"

#include <functional>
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

namespace {

using namespace vcl::dayrule_detail;

// ---- which labels a narrow ruler shows ---------------------------------------------------------

// The step rule on made-up widths. Every label keeps 2 pixels from both ends of its room: `step`
// slots from its hour line (cut at the ruler's end, Width - 2), or centred on its half-hour
// tick (cut at column 2 too); a label `w` pixels wide fits a room of w + 4 pixels.
TEST(LabelSteps, IsTheSmallestStepAtWhichEveryLabelFitsItsRoom) {
    struct Case {
        const char* Name;
        int Width;
        int Slots;
        bool Centre;
        std::vector<int> Widths;
        int Step;
    } cases[] = {
        {"32-pixel slots hold 28-pixel labels", 388, 12, false, std::vector<int>(12, 28), 1},
        {"24-pixel slots hold 20-pixel labels", 292, 12, false, std::vector<int>(12, 20), 1},
        {"20-pixel slots: rooms of 40", 244, 12, false, std::vector<int>(12, 20), 2},
        {"8-pixel slots: rooms of 24", 100, 12, false, std::vector<int>(12, 20), 3},
        {"4-pixel slots: rooms of 24", 52, 12, false, std::vector<int>(12, 20), 6},
        {"4-pixel slots, 21 pixels: the first alone", 52, 12, false, std::vector<int>(12, 21), 12},
        {"the first alone needs 4 + 44 + 4", 52, 12, false, std::vector<int>(12, 44), 12},
        {"45 pixels fit nowhere", 52, 12, false, std::vector<int>(12, 45), 0},
        // Slot 6 of 7 has only one slot left to the ruler's end at steps 2, 3 and 6.
        {"the ruler's end cuts the last room", 60, 7, false, std::vector<int>(7, 20), 4},
        {"unlabelled slots need no room",
         100,
         12,
         false,
         {20, 30, 30, -1, 20, -1, -1, -1, 20, 30, 30, 30},
         4},
        // Centred on the half-hour tick at 12: the room of step 2 runs from 2 (not -8) to 42.
        {"centred, 20-pixel slots", 244, 12, true, std::vector<int>(12, 20), 2},
        // 41 pixels: too many for rooms of 40 (step 2) and for the first room of step 3, 2..42.
        {"centred, 20-pixel slots, 37 pixels", 244, 12, true, std::vector<int>(12, 37), 4},
        // The first room at step 4 is 2..42 (tick at 10): 40 pixels; at step 6, 2..58.
        {"centred, the ruler's start cuts the first room", 196, 12, true, std::vector<int>(12, 40),
         6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const RulerGeometry g(static_cast<std::int16_t>(c.Width), 58,
                              static_cast<std::int16_t>(c.Slots));
        EXPECT_EQ(LabelStep(g, c.Centre, c.Widths), c.Step);
    }
}

// A label whose room is cut at the ruler's start or end moves inside it; elsewhere it stands
// where the paint always put it.
TEST(LabelSteps, ALabelMovesInsideARoomCutByTheRulersEnds) {
    const RulerGeometry g(100, 58, 12); // 8-pixel slots, half-hour ticks at 6, 14, ...
    // Centred on 6, 40 wide: 20 left of the ruler; held at 4.
    EXPECT_EQ(LabelInRoom(g, true, 0, 40, 12), (TColumns{4, 44}));
    // Slot 6 at step 6: centred on 54, room 30..78.
    EXPECT_EQ(LabelInRoom(g, true, 6, 20, 6), (TColumns{44, 64}));
    // Slot 11 alone, right-aligned to the ruler's end: room 90..98 is too small.
    EXPECT_EQ(LabelInRoom(g, false, 11, 5, 1), std::nullopt);
    EXPECT_EQ(LabelInRoom(g, false, 11, 4, 1), (TColumns{92, 96}));
    // Centred on 94 at step 2: room 86..98, the label held 2 pixels left of the end.
    EXPECT_EQ(LabelInRoom(g, true, 11, 8, 2), (TColumns{88, 96}));
}

struct ThinCase {
    std::string Name;
    int Width;
    std::vector<int> Slots; // the labelled slots
};
using vcl::testing::PrintTo;

void ShowAll(TDayrule& r) {
    UseColors(r);
    r.Font()->SetColor(clBlack);
    r.SetFitLabels(true);
}

// Columns of the label rows that show anything but the background and the lines, outside the
// given cells: label pixels where no label should be.
long StrayInk(const TSurface& s, const std::vector<TLabelCell>& labels) {
    long stray = 0;
    for (int y = labels.front().Cell.Top + 1; y < labels.front().Cell.Bottom; ++y)
        for (int x = 0; x < s.Width(); ++x) {
            bool inCell = false;
            for (const TLabelCell& l : labels)
                inCell = inCell || (x >= l.Cell.Left && x < l.Cell.Right);
            const TColor p = PixelAt(s, x, y);
            if (!inCell && p != kBack && p != kLine && p != clBlack && p != kShadow &&
                p != kHighlight)
                ++stray;
        }
    return stray;
}

// What the labels show at every width the width rule leaves between the minimum and the
// preferred: which slots are labelled, that no two cells touch, that none reaches within 4
// columns of the ruler's ends, and that every label is drawn whole, crossed by no tick.
void CheckThinning(TDayrule& r, const ThinCase& c) {
    r.SetWidth(c.Width);
    r.Invalidate();
    ProcessPaintMessages();
    ASSERT_EQ(r.Width(), c.Width);
    const std::vector<TLabelCell> labels = r.HourLabels();
    std::vector<int> slots;
    for (const TLabelCell& l : labels) slots.push_back(l.Slot);
    EXPECT_EQ(slots, c.Slots);
    for (std::size_t i = 0; i < labels.size(); ++i) {
        const TRect& cell = labels[i].Cell;
        EXPECT_GE(cell.Left, 4) << labels[i].Text;
        EXPECT_LE(cell.Right, c.Width - 4) << labels[i].Text;
        if (i > 0) {
            EXPECT_GE(cell.Left, labels[i - 1].Cell.Right + 4) << labels[i].Text;
        }
        // The separator lines of the date band are drawn over the labels' top row, at BandHeight.
        const TRect below = Rect(cell.Left, r.Geometry().BandHeight() + 1, cell.Right, cell.Bottom);
        const TSurface alone = TextPicture(r.Width(), r.Height(), kBack, *r.Font(), labels[i].Text,
                                           cell.Left, cell.Top);
        EXPECT_TRUE(SameArea(r.Surface(), alone, below)) << labels[i].Text << " drawn whole";
    }
    if (!labels.empty()) {
        EXPECT_EQ(StrayInk(r.Surface(), labels), 0);
    }
}

class Thinning : public RulerTest, public ::testing::WithParamInterface<ThinCase> {};

// The default font: "0:00" to "9:00" are 21 pixels wide, "10:00" and "11:00" 27. A label needs
// its width and 4 pixels of room: 12 slots of 32 pixels (388, the preferred width) hold every
// label; slots of 28 to 16 pixels every 2nd (rooms of 56 to 32 for 31 pixels); 12 pixels every
// 3rd (rooms of 36 for "0:00", "3:00", "6:00", "9:00"); 8 pixels every 4th (32 for 25); and
// 4 pixels (52, the minimum) only the first (every 6th would leave rooms of 24).
TEST_P(Thinning, EveryHourThenEveryNthFromTheFirst) {
    TDayrule& r = MakeRuler(388);
    ShowAll(r);
    CheckThinning(r, GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Widths, Thinning,
    ::testing::Values(ThinCase{"w388", 388, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
                      ThinCase{"w340", 340, {0, 2, 4, 6, 8, 10}},
                      ThinCase{"w244", 244, {0, 2, 4, 6, 8, 10}},
                      ThinCase{"w196", 196, {0, 2, 4, 6, 8, 10}},
                      ThinCase{"w148", 148, {0, 3, 6, 9}}, ThinCase{"w100", 100, {0, 4, 8}},
                      ThinCase{"w52", 52, {0}}),
    vcl::testing::CaseName{});

class CentredThinning : public RulerTest, public ::testing::WithParamInterface<ThinCase> {};

// Centred AM/PM labels from 9:00: "9:30 AM" and "1:30 PM" to "8:30 PM" are 40 pixels wide,
// "10:30 AM" to "12:30 PM" 46. Slots of 52 (628, preferred) hold all; 48 every 2nd (9, 11, ...:
// rooms of 96); 24 every 3rd (rooms of 48 are too small for "11:30 AM"); 16 every 6th (at every
// 4th the first room runs only from 2 to the tick at 10 + 32); 8 only the first (its room 2..30
// at every 6th); 4 only the first, at every 24th.
TEST_P(CentredThinning, KeepsTheFirstLabelInsideTheRuler) {
    TDayrule& r = MakeRuler(628, kDemoHeight, 12, 9);
    r.SetAMPMFormat(true);
    r.SetCenterTime(true);
    ShowAll(r);
    CheckThinning(r, GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Widths, CentredThinning,
    ::testing::Values(ThinCase{"w628", 628, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
                      ThinCase{"w580", 580, {0, 2, 4, 6, 8, 10}},
                      ThinCase{"w292", 292, {0, 3, 6, 9}}, ThinCase{"w196", 196, {0, 6}},
                      ThinCase{"w100", 100, {0}}, ThinCase{"w52", 52, {0}}),
    vcl::testing::CaseName{});

} // namespace

namespace {

// Where every label fits its own slot, FitLabels changes nothing: the designed picture.
TEST_F(LabelsTest, WhereEveryLabelFitsItsSlotTheDesignedPictureStays) {
    struct Look {
        const char* Name;
        int Width;
        int Start;
        bool AmPm;
        bool Centre;
    } looks[] = {
        {"preferred", 388, 0, false, false},
        {"demo width", 772, 0, false, false},
        {"centred AM/PM from 9", 628, 9, true, true},
        {"from 18: next day's hours", 388, 18, false, false},
        {"from 12: no next-day labels, caption on the first quarter", 772, 12, true, false}};
    for (const Look& l : looks) {
        SCOPED_TRACE(l.Name);
        TSurface pictures[2];
        for (const bool fit : {false, true}) {
            TDayrule& r = MakeRuler(l.Width, kDemoHeight, 12, l.Start);
            r.SetAMPMFormat(l.AmPm);
            r.SetCenterTime(l.Centre);
            r.SetFitLabels(fit);
            r.SetDate("6/27/96");
            r.Invalidate();
            Paint();
            pictures[fit] = r.Surface();
        }
        EXPECT_TRUE(SameAs(pictures[1], pictures[0]));
    }
}

TEST_F(LabelsTest, WithFitLabelsTheMinimumIsTheNarrowestGrid) {
    TDayrule r(nullptr);
    r.SetFitLabels(true);
    EXPECT_EQ(r.SizeHints(), (TRulerSize{388, 52, 58})) << "4 + 4 x 12";
    r.SetTimeSlots(24);
    EXPECT_EQ(r.SizeHints(), (TRulerSize{772, 100, 58}));
    r.SetTimeSlots(7);
    EXPECT_EQ(r.SizeHints().MinimumWidth, 32);
}

TEST(DateFormatWithoutYear, DropsTheYearAndTheSeparatorThatJoinsIt) {
    const std::pair<const char*, const char*> cases[] = {{"m/d/yy", "m/d"},
                                                         {"d/m/yyyy", "d/m"},
                                                         {"yyyy/mm/dd", "mm/dd"},
                                                         {"mm/yy/dd", "mm/dd"},
                                                         {"d/m", ""},
                                                         {"yyyy", ""},
                                                         {"", ""}};
    for (const auto& [format, shorter] : cases)
        EXPECT_EQ(DateFormatWithoutYear(format), shorter) << format;
}

// The caption in "MS Sans Serif" 11 bold is 36 pixels for "6/27/96" and 21 for "6/27"; in
// "DejaVu Sans" 20 bold 84 and 49. It must stay 3 columns clear of both edges: centred at
// Width div 2 - W div 2, or from StartHour 12 on a 12-slot ruler at Width div 4 - W div 2.
TEST_F(LabelsTest, ACaptionTooWideShortensAndThenHides) {
    struct Case {
        const char* Name;
        int Width;
        int Slots;
        int Start;
        int DatePixels; // 0: the default caption font
        const char* Date;
        const char* Shown;
    } cases[] = {
        {"fits at the narrowest grid", 52, 12, 0, 0, "6/27/96", "6/27/96"},
        {"on the first quarter it starts at -5", 52, 12, 12, 0, "6/27/96", "6/27"},
        {"the first quarter of a wider ruler", 100, 12, 12, 0, "6/27/96", "6/27/96"},
        {"on the first quarter the short one starts at 2", 48, 11, 12, 0, "6/27/96", ""},
        {"84 pixels from column 2", 88, 7, 0, 20, "6/27/96", "6/27"},
        {"49 pixels from column 6 to 55", 60, 7, 0, 20, "6/27/96", "6/27"},
        {"49 pixels in 32", 32, 7, 0, 20, "6/27/96", ""},
        {"84 pixels from 8 to 92 of 100", 100, 12, 0, 20, "6/27/96", "6/27/96"},
        {"no date has no shorter form", 32, 7, 0, 20, "no date", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // A ruler 90 high holds the larger caption's 24 rows above its separators.
        TDayrule& r = MakeRuler(c.Width, c.DatePixels > 0 ? 90 : kDemoHeight, c.Slots, c.Start);
        UseColors(r);
        if (c.DatePixels > 0) {
            TFont f;
            f.SetName("DejaVu Sans");
            f.SetHeight(-c.DatePixels);
            f.SetStyle(fsBold);
            f.SetColor(clYellow);
            r.SetDateTextFont(&f);
        }
        r.SetDate(c.Date);
        r.SetFitLabels(true);
        Paint();
        ASSERT_EQ(r.Width(), c.Width);
        const TLabelCell caption = r.Caption();
        EXPECT_EQ(caption.Text, c.Shown);
        const TRect band = Rect(3, 2, c.Width - 1, r.Geometry().BandHeight() - 1);
        if (caption.Text.empty()) {
            EXPECT_TRUE(AreaIs(S(), band, kDateBox)) << "nothing on the date band";
            continue;
        }
        EXPECT_GE(caption.Cell.Left, 3);
        EXPECT_LE(caption.Cell.Right, c.Width - 3);
        EXPECT_TRUE(TextCellIs(S(), *r.DateTextFont(), c.Shown, caption.Cell.Left, 4, kDateBox));
    }
}

// The layers a paint keeps are drawn again when FitLabels or the short date format changes: the
// surface is then what a new ruler shows. Six slots from 6:00 put the caption at 76 div 4 - W div
// 2: "6/27/96" (36 pixels) would start at 1, "6/27" (21) starts at 9, "06/27" (27) at 6.
TEST_F(LabelsTest, ThePaintFollowsFitLabelsAndTheDateFormat) {
    auto configure = [](TDayrule& r) {
        r.SetBounds(0, 0, 76, 58);
        UseColors(r);
        r.SetTimeSlots(6);
        r.SetStartHour(6);
        r.SetDate("6/27/96");
    };
    TDayrule old(nullptr);
    configure(old);
    Paint();
    const std::vector<std::function<void(TDayrule&)>> changes = {
        [](TDayrule& r) { r.SetFitLabels(true); },
        [](TDayrule& r) {
            FormatSettings.ShortDateFormat = "mm/dd/yy";
            r.Invalidate();
        }};
    for (std::size_t i = 0; i < changes.size(); ++i) {
        SCOPED_TRACE("change " + std::to_string(i));
        const TSurface before = old.Surface();
        changes[i](old);
        Paint();
        TDayrule fresh(nullptr);
        configure(fresh);
        for (std::size_t j = 0; j <= i; ++j) changes[j](fresh);
        Paint();
        EXPECT_TRUE(SameAs(old.Surface(), fresh.Surface()));
        EXPECT_GT(CountDiff(old.Surface(), before), 0) << "the change shows";
    }
    EXPECT_EQ(old.Caption().Text, "06/27");
}

TEST_F(LabelsTest, TheShortCaptionFollowsTheShortDateFormat) {
    FormatSettings.ShortDateFormat = "d/m/yyyy";
    FormatSettings.DateSeparator = '.';
    TDayrule& r = MakeRuler(32, kDemoHeight, 7);
    r.SetDate("27.6.1996");
    r.SetFitLabels(true);
    EXPECT_EQ(r.Caption().Text, "27.6");
    r.SetFitLabels(false);
    EXPECT_EQ(r.Caption().Text, "27.6.1996") << "the designed caption, however wide";
}

} // namespace

namespace {

// The abilities are written only when on, so layouts written before them stay as they were, and
// read back as written.
TEST_F(LabelsTest, TheAbilitiesAreStoredOnlyWhenOn) {
    TDayrule ruler(nullptr);
    ruler.SetName("Dayrule1");
    const std::string off = WriteLayout(ruler);
    for (const char* name : {"FitLabels", "EvenLines", "RightToLeft"})
        EXPECT_EQ(off.find(name), std::string::npos) << off;
    EXPECT_TRUE(ruler.SetFitLabels(true));
    EXPECT_TRUE(ruler.SetEvenLines(true));
    EXPECT_TRUE(ruler.SetRightToLeft(true));
    EXPECT_FALSE(ruler.SetRightToLeft(true));
    const std::string on = WriteLayout(ruler);
    EXPECT_NE(on.find("  FitLabels = True\n  EvenLines = True\n  RightToLeft = True\n"),
              std::string::npos)
        << on;
    TDayrule again(nullptr);
    ReadLayout(again, on);
    EXPECT_TRUE(again.FitLabels());
    EXPECT_TRUE(again.EvenLines());
    EXPECT_TRUE(again.RightToLeft());
    EXPECT_EQ(again.Surface().Scale().Lines(), TLineRule::EvenMirrored);
    EXPECT_EQ(WriteLayout(again), on);
}

} // namespace
