// The abilities a host switches on, each off by default: words of its own for the labels and
// texts, a read-only ruler, and a date band without its caption.
#include "KeyFixture.h"
#include "support/TextCell.h"

using namespace vcl;
using namespace vcl::testing;

namespace {

// Words as a Dutch host might give them: another separator and other designators, another list
// separator, and patterns that put their parts in another order.
TRulerWords Dutch() {
    TRulerWords w;
    w.LabelSeparator = '.';
    w.Am = "vm";
    w.Pm = "nm";
    w.Range = "van %1 tot %2";
    w.WholeDay = "24 uur vanaf %1";
    w.QuarterHours = "kwartieren";
    w.HalfHours = "halve uren";
    w.ListSeparator = "; ";
    w.Between = "%2 <- %1";
    return w;
}

} // namespace

// The demo's ruler: 64-pixel slots from x = 2, the label cell at x + 2 in row 22 (x + 32 less
// half its width when centred).
TEST_F(KeyTest, HourLabelsTakeTheWordsSeparatorAndDesignators) {
    struct Case {
        const char* name;
        bool ampm, centred;
        int startHour;
        const char* first;
        const char* second;
    } cases[] = {
        {"24-hour", false, false, 9, "9.00", "10.00"},
        {"centred", false, true, 9, "9.30", "10.30"},
        {"morning to afternoon", true, false, 11, "11.00 vm", "12.00 nm"},
        {"midnight", true, false, 0, "12.00 vm", "1.00 vm"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Demo();
        Ruler->SetAMPMFormat(c.ampm);
        Ruler->SetStartHour(c.startHour);
        Ruler->SetCenterTime(c.centred);
        Ruler->SetWords(Dutch());
        Paint();
        EXPECT_EQ(Ruler->HourLabel(c.startHour), c.first);
        const TFont& font = *Ruler->Font();
        for (const auto& [x, label] : {std::pair{2, c.first}, std::pair{66, c.second}}) {
            const int left = c.centred ? x + 32 - WidthOf(font, label) / 2 : x + 2;
            EXPECT_TRUE(TextCellIs(S(), font, label, left, 22, kBack)) << label;
        }
    }
}

TEST_F(KeyTest, NewWordsRedrawTheLabels) {
    Demo(772, 12, false, 9);
    EXPECT_TRUE(TextCellIs(S(), *Ruler->Font(), "9:00", 4, 22, kBack));
    Ruler->SetWords(Dutch());
    EXPECT_TRUE(Ruler->PaintRequested());
    Paint();
    EXPECT_TRUE(TextCellIs(S(), *Ruler->Font(), "9.00", 4, 22, kBack));
    Ruler->SetWords(TRulerWords{});
    Paint();
    EXPECT_TRUE(TextCellIs(S(), *Ruler->Font(), "9:00", 4, 22, kBack));
}

TEST_F(KeyTest, TheTextsForHostsSpeakTheWords) {
    Demo();
    Ruler->SetAMPMFormat(true);
    Ruler->SetWords(Dutch());
    SetRanges({"09:00 AM", "01:00 PM"}, {"10:30 AM", "02:00 PM"});
    EXPECT_EQ(Ruler->Description(), "van 12:00 vm tot 12:00 nm; kwartieren");
    EXPECT_EQ(Ruler->RangeName(1), "van 01:00 nm tot 02:00 nm");
    EXPECT_EQ(Ruler->ValueText(), "van 09:00 vm tot 10:30 vm; van 01:00 nm tot 02:00 nm");
    // x = 100 is quarter 6 (01:30); the drag to x = 200 ends after quarter 12 (03:15).
    EXPECT_EQ(Ruler->PressText(100, 45), "01:30 vm");
    Ruler->MouseDown(mbLeft, 0, 100, 45);
    EXPECT_EQ(Ruler->DragText(200), "03:15 vm <- 01:30 vm");
    Ruler->MouseMove(0, 200, 45);
    Ruler->MouseUp(mbLeft, 0, 200, 45);
    // What is stored keeps the designators that read back in any language.
    EXPECT_EQ(Starts(), Texts{"01:30 AM"});
    EXPECT_EQ(Ends(), Texts{"03:15 AM"});

    Demo(772, 24, true, 6);
    Ruler->SetWords(Dutch());
    EXPECT_EQ(Ruler->Description(), "24 uur vanaf 06:00; halve uren");
}

TEST_F(KeyTest, ShownTimesReplaceOnlyAStandingMarker) {
    Demo();
    Ruler->SetWords(Dutch());
    const std::pair<const char*, const char*> cases[] = {
        {"01:30 PM", "01:30 nm"}, {"01:30 am", "01:30 vm"},
        {"01:30pm", "01:30nm"},   {"PM 1:30", "nm 1:30"},
        {"13:30", "13:30"},       {"1:30 PMX", "1:30 PMX"},
        {"CAMP", "CAMP"},         {"", ""},
    };
    for (const auto& [stored, shown] : cases) EXPECT_EQ(Ruler->ShownTime(stored), shown) << stored;
    // A part that holds a placeholder itself is not filled again.
    SetRanges({"%2"}, {"x"});
    EXPECT_EQ(Ruler->RangeName(0), "van %2 tot x");
}

// Read only, nothing the mouse or the keys do stores, removes or moves a range, and nothing is
// left on the screen; the caret still goes where the keys and a click take it.
TEST_F(KeyTest, ReadOnlyRefusesEveryChangeAndStillNavigates) {
    Demo();
    Ruler->SetEditRanges(true);
    SetRanges({"01:00"}, {"02:00"}); // the block from x = 66 to x = 130
    Ruler->SetReadOnly(true);
    Ruler->SetFocused(true);
    Paint();
    const Texts starts = Starts(), ends = Ends();
    auto unchanged = [&](const char* what) {
        EXPECT_EQ(Starts(), starts) << what;
        EXPECT_EQ(Ends(), ends) << what;
        EXPECT_FALSE(Ruler->Dragging()) << what;
        EXPECT_TRUE(ScreenIsAPaint()) << what;
    };
    Drag({300, 350, 400});
    unchanged("a drag on the empty band");
    EXPECT_EQ(Ruler->Caret(), 18) << "the press at x = 300 put the caret on quarter 18";
    Drag({130, 170});
    unchanged("a drag of the block's right edge");
    Drag({100, 200});
    unchanged("a drag inside the block");
    Drag({100}, 0, 45, mbRight);
    unchanged("a right-button click on the block");
    EXPECT_EQ(Ruler->PressAt(100, 45).Action, TPressAction::None);
    EXPECT_EQ(Ruler->PressText(300, 45), "");

    Ruler->SetCaret(4);
    for (const Word key : {VK_RETURN, VK_SPACE, VK_DELETE, VK_BACK, VK_ESCAPE}) {
        EXPECT_FALSE(Ruler->WouldTakeKey(key, 0)) << "key " << key << " is the host's";
        EXPECT_EQ(Press(key), key) << "key " << key << " is left to the host";
        EXPECT_EQ(Press(key, ssCtrl), key) << "Ctrl and key " << key;
        unchanged("a key that would change the ranges");
    }
    EXPECT_TRUE(Ruler->WouldTakeKey(VK_RIGHT, ssShift));
    EXPECT_EQ(Press(VK_RIGHT, ssShift), 0);
    EXPECT_EQ(Ruler->Caret(), 5);
    EXPECT_FALSE(Ruler->KeySelecting()) << "Shift extends nothing";
    EXPECT_EQ(Press(VK_END), 0);
    EXPECT_EQ(Ruler->Caret(), 47);
    EXPECT_EQ(Press(VK_HOME), 0);
    EXPECT_EQ(Press(VK_LEFT), 0);
    EXPECT_EQ(Ruler->Caret(), 0);
    unchanged("the caret keys");

    Ruler->SetReadOnly(false);
    Drag({300, 400});
    EXPECT_EQ(Starts(), Texts{"04:30"}) << "writable again, a drag stores";
}

TEST_F(KeyTest, GoingReadOnlyCancelsWhatTheUserStarted) {
    Demo();
    Ruler->SetFocused(true);
    const TSurface before = Ruler->Surface();
    Ruler->MouseDown(mbLeft, 0, 100, 45);
    Ruler->MouseMove(0, 300, 45);
    Ruler->SetReadOnly(true);
    Ruler->MouseUp(mbLeft, 0, 300, 45);
    EXPECT_TRUE(Starts().empty());
    EXPECT_TRUE(SameAs(Ruler->Surface(), before)) << "the band went with the drag";

    Ruler->SetReadOnly(false);
    Ruler->SetCaret(2);
    Press(VK_RIGHT, ssShift);
    ASSERT_TRUE(Ruler->KeySelecting());
    Ruler->SetReadOnly(true);
    EXPECT_FALSE(Ruler->KeySelecting());
    EXPECT_EQ(Press(VK_RETURN), VK_RETURN);
    EXPECT_TRUE(Starts().empty());
    EXPECT_TRUE(ScreenIsAPaint());
}

TEST_F(KeyTest, AHiddenCaptionLeavesTheDateBandPlain) {
    Demo();
    ASSERT_GT(CountColor(S(), kCaption, Rect(3, 2, 771, 19)), 10);
    Ruler->SetCaptionShown(false);
    Paint();
    EXPECT_TRUE(AreaIs(S(), Rect(3, 2, 771, 18), kDateBox));
    Ruler->SetCaptionShown(true);
    Paint();
    EXPECT_GT(CountColor(S(), kCaption, Rect(3, 2, 771, 19)), 10);
}
