// The ruler in a stored layout: the property order rule, owned objects filled in directly, and
// the storage rules of its lists.

#include "Dayrule/Dayrule.h"
#include "platform/components/Beep.h"
#include "platform/layout/Layout.h"
#include "platform/pixels/Color.h"
#include "platform/text/FormatSettings.h"
#include "support/CaseName.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace vcl;

namespace {

// A plain form: a component that owns the ruler and is no control itself.
class TRulerForm : public TComponent {
public:
    using TComponent::TComponent;
    const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }
    static const TClassInfo& StaticClassInfo() {
        // One function-local static serves every call, so the reference stays valid and its
        // address is the same throughout the program. The parent's property table is passed on as
        // it is, so the form adds no property of its own; its name is the one the layout texts
        // below give as the class of Form1.
        static const TClassInfo info{"TRulerForm", &TComponent::StaticClassInfo(), nullptr,
                                     TComponent::StaticClassInfo().Props};
        return info;
    }
};

// Each test reads layout text into a form it owns and then asks the ruler found there. The fixture
// gives every test the same starting settings and counts beeps, so that a setter that beeps during
// a read can be noticed.
class RulerLayoutTest : public ::testing::Test {
protected:
    // This runs before each test in the same program, so registering the classes has to bear
    // repetition. Format settings and system colours are shared beyond one test, and are reset so
    // that a change made by an earlier test cannot alter a result here.
    void SetUp() override {
        RegisterDayruleClasses();
        ResetFormatSettings();
        SystemColors::ResetToClassic();
        // The sink holds a pointer to this fixture, so it may stay installed only as long as the
        // fixture lives; the sink it replaces is kept for TearDown.
        FOldSink = SetBeepSink([this](unsigned) { ++Beeps; });
    }
    void TearDown() override { SetBeepSink(std::move(FOldSink)); }

    // The properties are pasted between the ruler's header and its "end", so the text must consist
    // of whole lines, the last one ended by a newline. The form owns the ruler: the returned
    // reference is good only while the caller's form lives.
    TDayrule& Read(TRulerForm& form, const std::string& rulerProps) {
        ReadLayout(form, "object Form1: TRulerForm\n  object Dayrule1: TDayrule\n" + rulerProps +
                             "  end\nend\n");
        auto* ruler = dynamic_cast<TDayrule*>(form.FindComponent("Dayrule1"));
        EXPECT_NE(ruler, nullptr);
        return *ruler;
    }

    // Starts at 0 for each test, because googletest builds a new fixture object every time.
    int Beeps = 0;

private:
    BeepSink FOldSink;
};

// Props is the layout text to read and also the field the case names are built from; the other two
// are the values expected once all of its lines have been applied.
struct OrderCase {
    const char* Props;
    int StartHour;
    bool AMPM;
};

class RulerPropertyOrder : public RulerLayoutTest,
                           public ::testing::WithParamInterface<OrderCase> {};

// The setters run in the order written: entering AM/PM form takes 12 off a start hour above 12
// only when the start hour is already there.
TEST_P(RulerPropertyOrder, SettersRunInTheOrderWritten) {
    TRulerForm form(nullptr);
    TDayrule& ruler = Read(form, GetParam().Props);
    EXPECT_EQ(ruler.StartHour(), GetParam().StartHour);
    EXPECT_EQ(ruler.AMPMFormat(), GetParam().AMPM);
}

// 15 and then AM/PM gives 15 - 12 = 3, while the reverse order keeps 15. 12 is not above 12 and
// stays. 24 reads back as 0. In the last case 15 becomes 3 on entering AM/PM form, and leaving it
// does not add the 12 again.
INSTANTIATE_TEST_SUITE_P(
    Layouts, RulerPropertyOrder,
    ::testing::Values(OrderCase{"    StartHour = 15\n    AMPMFormat = True\n", 3, true},
                      OrderCase{"    AMPMFormat = True\n    StartHour = 15\n", 15, true},
                      OrderCase{"    StartHour = 12\n    AMPMFormat = True\n", 12, true},
                      OrderCase{"    StartHour = 24\n", 0, false},
                      OrderCase{"    StartHour = 15\n    AMPMFormat = True\n"
                                "    AMPMFormat = False\n",
                                3, false}),
    vcl::testing::CaseNameBy<&OrderCase::Props>());

TEST_F(RulerLayoutTest, ListsAndFontsAreFilledInDirectlyWithoutABeep) {
    TRulerForm form(nullptr);
    // The lists are spelled both ways, with and without ".Strings", and the two entries of a list
    // may share a line.
    TDayrule& ruler = Read(form, "    About.Strings = (\n"
                                 "      'TDayrule - Version 1.0'\n"
                                 "      'from the layout')\n"
                                 "    SelectedStart = (\n"
                                 "      '09:00' '10:00')\n"
                                 "    SelectedEnd.Strings = (\n"
                                 "      '09:30' '')\n"
                                 "    DateTextFont.Name = 'Arial'\n"
                                 "    DateTextFont.Height = -11\n"
                                 "    DateTextFont.Color = clYellow\n"
                                 "    DateTextFont.Style = [fsBold]\n"
                                 "    Font.Name = 'Small Fonts'\n"
                                 "    Font.Height = -8\n"
                                 "    Font.Color = clBlack\n"
                                 "    Font.Style = []\n"
                                 "    ParentFont = False\n");
    EXPECT_EQ(Beeps, 0) << "the About setter did not run";
    // Through the setter About would hold its six fixed lines instead.
    EXPECT_EQ(ruler.About()->Lines(),
              (std::vector<std::string>{"TDayrule - Version 1.0", "from the layout"}));
    EXPECT_EQ(ruler.SelectedStart()->Lines(), (std::vector<std::string>{"09:00", "10:00"}));
    // The empty string counts as a line of its own, so this list keeps two entries like the list
    // of starts.
    EXPECT_EQ(ruler.SelectedEnd()->Lines(), (std::vector<std::string>{"09:30", ""}));
    EXPECT_EQ(ruler.DateTextFont()->Name(), "Arial");
    EXPECT_EQ(ruler.DateTextFont()->Color(), clYellow);
    EXPECT_EQ(ruler.DateTextFont()->Style(), fsBold);
    EXPECT_EQ(ruler.Font()->Name(), "Small Fonts");
    EXPECT_EQ(ruler.Font()->Height(), -8);
    EXPECT_EQ(ruler.Font()->Color(), clBlack);
    EXPECT_FALSE(ruler.ParentFont());
}

TEST_F(RulerLayoutTest, RangeListsAreWrittenOnlyWhenTheyHoldLines) {
    TRulerForm form(nullptr);
    auto* ruler = new TDayrule(&form);
    ruler->SetName("Dayrule1");
    const std::string empty = WriteLayout(form);
    EXPECT_EQ(empty.find("SelectedStart"), std::string::npos) << empty;
    EXPECT_EQ(empty.find("SelectedEnd"), std::string::npos) << empty;
    // A new ruler's About already holds text, so it is written even though nobody set it, unlike
    // the empty range lists.
    EXPECT_NE(empty.find("    About.Strings = (\n"
                         "      'TDayrule - Version 1.0'\n"),
              std::string::npos)
        << empty;

    // The line goes straight into the list the ruler owns; the next write must pick it up without
    // any setter being called.
    ruler->SelectedStart()->Add("09:00");
    const std::string one = WriteLayout(form);
    EXPECT_NE(one.find("    SelectedStart.Strings = (\n      '09:00')\n"), std::string::npos)
        << one;
    // Each list is judged by itself: a start without an end does not bring out an empty
    // SelectedEnd.
    EXPECT_EQ(one.find("SelectedEnd"), std::string::npos) << one;
}

// The ruler of the demo window, as its layout describes it.
const char* const kDemoRuler = "    Left = 26\n"
                               "    Top = 7\n"
                               "    Width = 772\n"
                               "    Height = 58\n"
                               "    Color = clBtnFace\n"
                               "    Font.Name = 'Small Fonts'\n"
                               "    Font.Height = -8\n"
                               "    Font.Color = clBlack\n"
                               "    Font.Style = []\n"
                               "    ParentFont = False\n"
                               "    About.Strings = (\n"
                               "      'TDayrule - Version 1.0'\n"
                               "      '-----------------------------'\n"
                               "      ' '\n"
                               "      'Free to use, change and share; no warranty.')\n"
                               "    LineColor = clBtnText\n"
                               "    ShadowColor = clBtnShadow\n"
                               "    HighlightColor = clBtnHighlight\n"
                               "    DateBoxColor = clActiveCaption\n"
                               "    LineSelectColor = clGray\n"
                               "    DateTextFont.Name = 'Arial'\n"
                               "    DateTextFont.Height = -11\n"
                               "    DateTextFont.Color = clYellow\n"
                               "    DateTextFont.Style = [fsBold]\n"
                               "    Date = '6/27/96'\n"
                               "    TimeSlots = 12\n"
                               "    StartHour = 0\n"
                               "    AMPMFormat = False\n"
                               "    HalfHourIncrements = False\n"
                               "    CenterTime = False\n"
                               "    SelectedColor = clHighlight\n";

TEST_F(RulerLayoutTest, TheDemoRulerReadsWritesAndReadsBackTheSame) {
    TRulerForm form(nullptr);
    TDayrule& first = Read(form, kDemoRuler);
    // The demo text says False here, so the True expected after the second read can only have come
    // through the written text.
    first.SetHalfHourIncrements(true);
    first.SelectedStart()->Add("09:00");
    first.SelectedEnd()->Add("10:15 PM");
    const std::string text = WriteLayout(form);

    TRulerForm again(nullptr);
    ReadLayout(again, text);
    // Equal texts alone would not reveal a property lost in the first read, since it would be
    // missing from both; the checks of single values below close that gap.
    EXPECT_EQ(WriteLayout(again), text);
    EXPECT_EQ(Beeps, 0);

    auto& r = dynamic_cast<TDayrule&>(*again.FindComponent("Dayrule1"));
    EXPECT_EQ(r.Left(), 26);
    EXPECT_EQ(r.Top(), 7);
    EXPECT_EQ(r.Width(), 772);
    EXPECT_EQ(r.Height(), 58);
    EXPECT_EQ(r.Color(), clBtnFace);
    EXPECT_EQ(r.LineColor(), clBtnText);
    EXPECT_EQ(r.ShadowColor(), clBtnShadow);
    EXPECT_EQ(r.HighlightColor(), clBtnHighlight);
    EXPECT_EQ(r.DateBoxColor(), clActiveCaption);
    EXPECT_EQ(r.LineSelectColor(), clGray);
    EXPECT_EQ(r.SelectedColor(), clHighlight);
    EXPECT_EQ(r.DateTextFont()->Name(), "Arial");
    EXPECT_EQ(r.DateTextFont()->Height(), -11);
    EXPECT_EQ(r.DateTextFont()->Color(), clYellow);
    EXPECT_EQ(r.DateTextFont()->Style(), fsBold);
    EXPECT_EQ(r.Font()->Name(), "Small Fonts");
    EXPECT_EQ(r.Font()->Height(), -8);
    EXPECT_EQ(r.Font()->Color(), clBlack);
    // The empty set "[]" of the layout is a style of 0.
    EXPECT_EQ(r.Font()->Style(), 0);
    EXPECT_FALSE(r.ParentFont());
    EXPECT_EQ(r.Date(), "6/27/96");
    EXPECT_EQ(r.TimeSlots(), 12);
    EXPECT_EQ(r.StartHour(), 0);
    EXPECT_FALSE(r.AMPMFormat());
    EXPECT_TRUE(r.HalfHourIncrements());
    EXPECT_FALSE(r.CenterTime());
    EXPECT_EQ(r.About()->Lines(),
              (std::vector<std::string>{"TDayrule - Version 1.0", std::string(29, '-'), " ",
                                        "Free to use, change and share; no warranty."}));
    EXPECT_EQ(r.SelectedStart()->Lines(), std::vector<std::string>{"09:00"});
    EXPECT_EQ(r.SelectedEnd()->Lines(), std::vector<std::string>{"10:15 PM"});
    // The ruler's own declarations come first, in their published order, colours by name.
    EXPECT_NE(text.find("    Color = clBtnFace\n    LineColor = clBtnText\n"), std::string::npos)
        << text;
}

TEST_F(RulerLayoutTest, AFailedReadLeavesNoRulerBehind) {
    TRulerForm form(nullptr);
    // The first ruler is complete and valid; the error comes only in the second, where a string
    // stands for a number. The count of 0 therefore shows that objects already finished are
    // removed too.
    EXPECT_THROW(ReadLayout(form, "object Form1: TRulerForm\n"
                                  "  object Dayrule1: TDayrule\n"
                                  "    StartHour = 3\n"
                                  "  end\n"
                                  "  object Dayrule2: TDayrule\n"
                                  "    StartHour = 'three'\n"
                                  "  end\n"
                                  "end\n"),
                 ELayoutError);
    EXPECT_EQ(form.ComponentCount(), 0);
}

} // namespace

namespace {

// A layout of 93 bytes that once asked for a surface of 4.3 GB (32767 x 32767 pixels of 4
// bytes): refused at its Height, with nothing made.
TEST_F(RulerLayoutTest, ARulerOfSixteenBitsBothWaysIsRefusedAtItsHeight) {
    // The limit is on the product: 32767 x 32767 is 1073676289 pixels, far above 33554432. The
    // width by itself passes, and the excess shows only when the height is applied.
    const std::string text = "object Form1: TRulerForm\n  object R: TDayrule\n    Width = 32767\n"
                             "    Height = 32767\n  end\nend\n";
    TRulerForm form(nullptr);
    try {
        ReadLayout(form, text);
        // FAIL leaves the test at once, so the component count at the end is checked only after a
        // refusal.
        FAIL() << "accepted";
    } catch (const ELayoutError& e) {
        EXPECT_EQ(e.Line(), 4);
        EXPECT_EQ(e.Column(), 14);
        EXPECT_NE(e.Message().find("at most 33554432 pixels"), std::string::npos) << e.what();
    }
    EXPECT_EQ(form.ComponentCount(), 0);
}

} // namespace
