// The demo window: what its layout builds, and what its handlers do to the ruler.

#include "demo/Unit1.h"
#include "platform/layout/Layout.h"
#include "platform/qt/GraphicHost.h"
#include "support/CaseName.h"
#include "support/QtTesting.h"
#include "support/Watchdog.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QGroupBox>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <algorithm>
#include <chrono>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

using namespace vcl;

namespace {

using vcl::testing::PrintTo;
using Lines = std::vector<std::string>;

// Each test gets a window of its own, so what one test sets on the ruler or the memos cannot reach
// the next. Press and Choose click the Qt buttons, which means the window's own handlers change
// the ruler, and the tests then read the ruler's properties.
class Form1Test : public ::testing::Test {
protected:
    // The order matters: Qt needs its application object before any widget exists, and the classes
    // named in the layout have to be registered before the form is built from it. Showing the form
    // and pumping events lets the tests look at visible widgets with their final geometry.
    void SetUp() override {
        vcl::testing::EnsureApplication();
        RegisterUnit1();
        form = std::make_unique<TForm1>(nullptr);
        form->Show();
        vcl::testing::Pump();
    }

    TDayrule& Ruler() const { return *form->Dayrule1; }
    static void Press(TButton* b) { b->Button()->click(); }
    void Choose(int item) const { form->RadioGroup1->Button(item)->click(); }

    std::unique_ptr<TForm1> form;
};

// ---- the layout ------------------------------------------------------------------------------

TEST_F(Form1Test, WindowTakesTheLayoutValues) {
    EXPECT_EQ(form->Name(), "Form1");
    EXPECT_EQ(form->Caption(), "Dayrule Demo");
    // The same value is read from the Qt window as well, since a property could hold it without
    // passing it on to the widget. The tests of the other controls check such pairs too.
    EXPECT_EQ(form->Handle()->windowTitle().toStdString(), "Dayrule Demo");
    EXPECT_EQ(form->Left(), 32);
    EXPECT_EQ(form->Top(), 250);
    EXPECT_EQ(form->Width(), 836);
    EXPECT_EQ(form->Height(), 300);
    EXPECT_EQ(form->Handle()->size(), QSize(836, 300)) << "the layout's size is the client size";
    EXPECT_EQ(form->Font()->Name(), "Arial");
    EXPECT_EQ(form->Font()->Height(), -11);
    EXPECT_EQ(form->Font()->Color(), clBlack);
    EXPECT_EQ(form->Font()->Style(), 0);
    EXPECT_EQ(form->PixelsPerInch(), 96);
    EXPECT_EQ(form->TextHeight(), 14);
    EXPECT_TRUE(form->OnCreate);
}

TEST_F(Form1Test, ControlsSitWhereTheLayoutPutsThem) {
    struct Place {
        TControl* Control;
        const char* Name;
        int Left, Top, Width, Height;
    };
    const Place places[] = {
        {form->Dayrule1, "Dayrule1", 26, 7, 772, 58},
        {form->Memo1, "Memo1", 143, 83, 288, 171},
        {form->Memo2, "Memo2", 447, 83, 288, 171},
        {form->RadioGroup1, "RadioGroup1", 16, 83, 99, 164},
        {form->Button1, "Button1", 742, 239, 44, 27},
        {form->Button2, "Button2", 11, 7, 16, 58},
        {form->Button3, "Button3", 799, 7, 16, 58},
    };
    // The layout creates them in this order.
    ASSERT_EQ(form->ComponentCount(), 7);
    for (int i = 0; i < 7; ++i) {
        const Place& p = places[i];
        SCOPED_TRACE(p.Name);
        EXPECT_EQ(form->Components(i), p.Control);
        EXPECT_EQ(p.Control->Name(), p.Name);
        EXPECT_EQ(p.Control->Parent(), form.get());
        EXPECT_EQ(p.Control->Left(), p.Left);
        EXPECT_EQ(p.Control->Top(), p.Top);
        EXPECT_EQ(p.Control->Width(), p.Width);
        EXPECT_EQ(p.Control->Height(), p.Height);
        // The ruler is a windowless control, so the form is asked for the widget that hosts it.
        // The other six are window controls with a handle of their own, which is what makes the
        // static_cast valid; another windowless control in the table would have to take the first
        // branch.
        QWidget* w = p.Control == form->Dayrule1 ? form->HostOf(p.Control)
                                                 : static_cast<TWinControl*>(p.Control)->Handle();
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->parentWidget(), form->Handle());
        EXPECT_EQ(w->geometry(), QRect(p.Left, p.Top, p.Width, p.Height));
        EXPECT_TRUE(w->isVisible());
    }
}

TEST_F(Form1Test, MemosTakeTheLayoutValues) {
    for (TMemo* m : {form->Memo1, form->Memo2}) {
        SCOPED_TRACE(m->Name());
        EXPECT_EQ(m->Font()->Name(), "Arial");
        EXPECT_EQ(m->Font()->Height(), -15);
        EXPECT_EQ(m->Font()->Color(), clBlack);
        EXPECT_EQ(m->Font()->Style(), fsBold);
        EXPECT_FALSE(m->ParentFont());
        EXPECT_EQ(m->ScrollBars(), ssVertical);
        EXPECT_TRUE(m->WordWrap());
        QPlainTextEdit* e = m->Editor();
        // A negative font height gives the character height in pixels, so -15 has to arrive in Qt
        // as a pixel size of 15.
        EXPECT_EQ(e->font().pixelSize(), 15);
        EXPECT_TRUE(e->font().bold());
        EXPECT_EQ(e->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        // The memos are empty at this point, so a scroll bar shown only when needed would be
        // hidden.
        EXPECT_TRUE(e->verticalScrollBar()->isVisible());
        EXPECT_EQ(e->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    }
    EXPECT_EQ(form->Memo1->TabOrder(), 0);
    EXPECT_EQ(form->Memo2->TabOrder(), 1);
}

TEST_F(Form1Test, RadioGroupAndButtonsTakeTheLayoutValues) {
    TRadioGroup& g = *form->RadioGroup1;
    EXPECT_EQ(g.Caption(), "Style");
    EXPECT_EQ(g.GroupBox()->title().toStdString(), "Style");
    EXPECT_EQ(g.Items()->Lines(), (Lines{"Half Hour", "Quarter Hour", "AMPM", "Military"}));
    ASSERT_EQ(g.ButtonCount(), 4);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(g.Button(i)->text().toStdString(), g.Items()->Strings(i));
        // Item 1, Quarter Hour, agrees with the ruler's own starting values, where
        // HalfHourIncrements and AMPMFormat are both False.
        EXPECT_EQ(g.Button(i)->isChecked(), i == 1) << "item " << i;
    }
    EXPECT_EQ(g.ItemIndex(), 1);
    EXPECT_EQ(g.TabOrder(), 2);
    EXPECT_TRUE(g.ParentFont()) << "the group uses the window's font";
    EXPECT_EQ(g.GroupBox()->font().pixelSize(), 11);
    EXPECT_EQ(g.GroupBox()->font().family().toStdString(), "Arial");

    struct Expected {
        TButton* Button;
        const char* Caption;
        bool Default;
        int TabOrder;
    };
    for (const Expected& b :
         {Expected{form->Button1, "&Set", true, 3}, Expected{form->Button2, "<", false, 4},
          Expected{form->Button3, ">", false, 5}}) {
        SCOPED_TRACE(b.Caption);
        EXPECT_EQ(b.Button->Caption(), b.Caption);
        EXPECT_EQ(b.Button->Button()->text().toStdString(), b.Caption);
        EXPECT_EQ(b.Button->Default(), b.Default);
        EXPECT_EQ(b.Button->Button()->isDefault(), b.Default);
        EXPECT_EQ(b.Button->TabOrder(), b.TabOrder);
        EXPECT_TRUE(b.Button->ParentFont());
        EXPECT_EQ(b.Button->Button()->font().pixelSize(), 11);
        EXPECT_TRUE(b.Button->OnClick);
    }
    // The form has to know its default button as well as the button knowing its role: Enter on a
    // control that does not use the key presses this one.
    EXPECT_EQ(form->DefaultButton(), form->Button1);
}

TEST_F(Form1Test, RulerTakesTheLayoutValues) {
    const TDayrule& r = Ruler();
    EXPECT_EQ(r.Color(), clBtnFace);
    EXPECT_EQ(r.Font()->Name(), "Small Fonts");
    EXPECT_EQ(r.Font()->Height(), -8);
    EXPECT_EQ(r.Font()->Color(), clBlack);
    EXPECT_EQ(r.Font()->Style(), 0);
    EXPECT_FALSE(r.ParentFont());
    EXPECT_EQ(r.About()->Lines(), (Lines{"TDayrule - Version 1.0", "-----------------------------",
                                         " ", TDayrule::kNoticeLine}));
    EXPECT_EQ(r.LineColor(), clBtnText);
    EXPECT_EQ(r.ShadowColor(), clBtnShadow);
    EXPECT_EQ(r.HighlightColor(), clBtnHighlight);
    EXPECT_EQ(r.DateBoxColor(), clActiveCaption);
    EXPECT_EQ(r.LineSelectColor(), clGray);
    // The date text has a font of its own, so it stays Arial, bold and yellow while the rest of
    // the ruler uses Small Fonts in black.
    EXPECT_EQ(r.DateTextFont()->Name(), "Arial");
    EXPECT_EQ(r.DateTextFont()->Height(), -11);
    EXPECT_EQ(r.DateTextFont()->Color(), clYellow);
    EXPECT_EQ(r.DateTextFont()->Style(), fsBold);
    EXPECT_EQ(r.Date(), "6/27/96");
    EXPECT_EQ(r.TimeSlots(), 12);
    EXPECT_EQ(r.StartHour(), 0);
    EXPECT_FALSE(r.AMPMFormat());
    EXPECT_FALSE(r.HalfHourIncrements());
    EXPECT_FALSE(r.CenterTime());
    EXPECT_EQ(r.SelectedColor(), clHighlight);
    EXPECT_EQ(r.SelectedStart()->Count(), 0);
    EXPECT_EQ(r.SelectedEnd()->Count(), 0);
}

TEST_F(Form1Test, WritingTheWindowGivesBackItsLayout) {
    // Every value of the stored layout comes back from the published properties; only the
    // memos' lines differ, which FormCreate replaced.
    auto sorted = [](const TLayoutObject& o) {
        // Both sides are sorted by path, so the order in which properties are stored or written
        // does not count. The sort looks at paths only, so a TPropValue has to support comparison
        // for equality but needs no ordering. Child objects are not sorted: they must come back in
        // the stored order.
        std::vector<std::pair<std::string, TPropValue>> props;
        for (const auto& p : o.Props)
            if (p.Path != "Lines.Strings") props.emplace_back(p.Path, p.Value);
        std::sort(props.begin(), props.end(),
                  [](const auto& a, const auto& b) { return a.first < b.first; });
        return props;
    };
    const TLayoutObject stored = ParseLayout(FindLayoutResource("TFORM1"));
    const TLayoutObject written = ParseLayout(WriteLayout(*form));
    EXPECT_EQ(sorted(written), sorted(stored));
    // An ASSERT, because the loop below indexes both lists by the stored count.
    ASSERT_EQ(written.Children.size(), stored.Children.size());
    for (std::size_t i = 0; i < stored.Children.size(); ++i) {
        SCOPED_TRACE(stored.Children[i].Name);
        EXPECT_EQ(written.Children[i].Name, stored.Children[i].Name);
        EXPECT_EQ(written.Children[i].ClassName, stored.Children[i].ClassName);
        EXPECT_EQ(sorted(written.Children[i]), sorted(stored.Children[i]));
    }
}

TEST_F(Form1Test, TabGoesThroughTheControlsInTabOrderAndSkipsTheRuler) {
    std::vector<QWidget*> expected{form->Memo1->Editor(), form->Memo2->Editor()};
    for (int i = 0; i < 4; ++i) expected.push_back(form->RadioGroup1->Button(i));
    for (TButton* b : {form->Button1, form->Button2, form->Button3})
        expected.push_back(b->Button());

    std::vector<QWidget*> chain;
    QWidget* w = expected.front();
    // Qt's focus chain is a ring, so the walk ends when it comes back to the first memo's editor.
    // Widgets that do not accept Tab are in the ring too and are passed over. The limit of 20
    // collected widgets ends the walk if extra tab stops turn up, and the comparison then fails
    // with the list.
    do {
        if (w->focusPolicy() & Qt::TabFocus) chain.push_back(w);
        w = w->nextInFocusChain();
    } while (w != expected.front() && chain.size() < 20);
    EXPECT_EQ(chain, expected);
    EXPECT_EQ(form->HostOf(form->Dayrule1)->focusPolicy(), Qt::NoFocus);
}

TEST_F(Form1Test, MemosAreEmptyAfterStartUp) {
    for (TMemo* m : {form->Memo1, form->Memo2}) {
        SCOPED_TRACE(m->Name());
        EXPECT_EQ(m->Lines()->Count(), 0);
        EXPECT_EQ(m->Editor()->toPlainText().toStdString(), "");
        EXPECT_EQ(m->StoredLines()->Count(), 0);
    }
}

// ---- "&Set" ----------------------------------------------------------------------------------

struct SetCase {
    const char* Name;
    // Memo1 and Memo2 are the texts put into the memos before the press; Start and End are the
    // lists the ruler should hold after it.
    const char* Memo1;
    const char* Memo2;
    Lines Start;
    Lines End;
};

class SetButton : public Form1Test, public ::testing::WithParamInterface<SetCase> {};

// Memo1 decides how many ranges there are, and Memo2 is paired with it line by line: a missing
// line becomes an empty end, a surplus one is dropped. Starts 09:00 and 10:00 with the single end
// 09:30 give the ends 09:30 and an empty string.
TEST_P(SetButton, ReplacesTheRangesWithTheMemoLines) {
    const SetCase& c = GetParam();
    // Ranges from an earlier selection are replaced, not added to.
    Ruler().SelectedStart()->Add("01:00");
    Ruler().SelectedEnd()->Add("02:00");
    form->Memo1->Lines()->SetText(c.Memo1);
    form->Memo2->Lines()->SetText(c.Memo2);
    // Read after the set-up and just before the press, so that an increase can only come from the
    // press.
    const auto requests = Ruler().RepaintRequests();

    Press(form->Button1);

    EXPECT_EQ(Ruler().SelectedStart()->Lines(), c.Start);
    EXPECT_EQ(Ruler().SelectedEnd()->Lines(), c.End);
    EXPECT_GT(Ruler().RepaintRequests(), requests) << "Set always asks for a repaint";
    EXPECT_TRUE(Ruler().PaintRequested());
}

// The cases fix the edges of the pairing. A line break at the end opens no further range, but an
// empty line between two others does. Text goes to the ruler untrimmed and without a check that it
// names a time, and an empty first memo clears the ranges whatever the second one holds.
INSTANTIATE_TEST_SUITE_P(
    Form1, SetButton,
    ::testing::Values(
        SetCase{"EmptyFirstMemo", "", "10:00\n11:00", {}, {}},
        SetCase{"ShorterSecondMemo", "09:00\n10:00", "09:30", {"09:00", "10:00"}, {"09:30", ""}},
        SetCase{"LongerSecondMemo", "09:00", "09:30\n10:30\n11:00", {"09:00"}, {"09:30"}},
        SetCase{"TrailingLineBreak",
                "09:00\n10:00\n",
                "09:30\n10:30\n",
                {"09:00", "10:00"},
                {"09:30", "10:30"}},
        SetCase{"EmptyLineInside",
                "09:00\n\n11:00",
                "09:30\n10:00\n11:30",
                {"09:00", "", "11:00"},
                {"09:30", "10:00", "11:30"}},
        SetCase{"TextTakenAsItStands", " 9:00 am ", "noon", {" 9:00 am "}, {"noon"}}),
    vcl::testing::CaseName());

// A long line in Memo1 gives one range start per row the memo shows it in: the rows worked out
// from the memo's font and width alone, each keeping the blank it breaks at.
TEST_F(Form1Test, SetTakesAWrappedLineOnceForEveryRowTheMemoShows) {
    // Twelve times from 08:00 to 19:00 in one line of 71 characters. The last blank is removed so
    // that the text ends in a time.
    std::string line;
    for (int h = 8; h < 20; ++h) line += (h < 10 ? "0" : "") + std::to_string(h) + ":00 ";
    line.pop_back();
    form->Memo1->Lines()->SetText(line);

    Press(form->Button1);

    const QPlainTextEdit& e = *form->Memo1->Editor();
    const double width = vcl::testing::RowWidth(e);
    const Lines rows = vcl::testing::WrapAtWords(e.font(), width, line);
    // Wrapping again two pixels narrower and two pixels wider has to give the same rows. Otherwise
    // a break sits so close to the edge that rounding in the width could decide it, and a
    // difference from the memo would prove nothing.
    ASSERT_EQ(vcl::testing::WrapAtWords(e.font(), width - 2, line), rows) << "too close to call";
    ASSERT_EQ(vcl::testing::WrapAtWords(e.font(), width + 2, line), rows) << "too close to call";
    ASSERT_GE(rows.size(), 2u) << "a line this long wraps in the memo";
    EXPECT_EQ(Ruler().SelectedStart()->Lines(), rows);
    EXPECT_EQ(Ruler().SelectedEnd()->Lines(), Lines(rows.size(), "")) << "Memo2 is empty";
}

// Reading the memo row by row must not lay the whole text out again for every row: a hundred
// thousand lines went quadratic once. That would hang rather than fail, so a watchdog stops the
// program after a minute (the whole test takes about a second, some ten under the sanitizers).
TEST_F(Form1Test, SetTakesAHundredThousandLines) {
    // A named local, so that it lives until the test ends, the final Pump included; a temporary
    // would be gone after this statement.
    const vcl::testing::Watchdog guard(std::chrono::seconds(60), "SetTakesAHundredThousandLines");
    std::string text;
    // Even lines read 10:15 and odd ones 09:00, so index 99,999, the last, holds 09:00. The text
    // ends in a line break that must not count as another line, as exactly 100,000 ranges are
    // expected.
    for (int i = 0; i < 100'000; ++i) text += i % 2 ? "09:00\n" : "10:15\n";
    form->Memo1->Lines()->SetText(text);
    form->Memo2->Lines()->SetText("11:00");

    Press(form->Button1);

    ASSERT_EQ(Ruler().SelectedStart()->Count(), 100'000);
    ASSERT_EQ(Ruler().SelectedEnd()->Count(), 100'000);
    EXPECT_EQ((*Ruler().SelectedStart())[99'999], "09:00");
    EXPECT_EQ((*Ruler().SelectedEnd())[0], "11:00");
    EXPECT_EQ((*Ruler().SelectedEnd())[1], "");
    vcl::testing::Pump(); // the paint of 100,000 ranges finishes
}

TEST_F(Form1Test, EnterPressesSetUnlessTheMemoTakesIt) {
    form->Memo1->Lines()->SetText("09:00");
    form->Memo2->Lines()->SetText("10:00");

    // In a memo, Enter breaks the line.
    QPlainTextEdit* e = form->Memo1->Editor();
    // The cursor goes to the end first, so that the break lands after 09:00 and not in front of
    // it.
    e->moveCursor(QTextCursor::End);
    QKeyEvent inMemo(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
    // sendEvent delivers the event before it returns and does not take ownership, so an event on
    // the stack will do and the effect can be checked straight away.
    QCoreApplication::sendEvent(e, &inMemo);
    EXPECT_EQ(e->toPlainText().toStdString(), "09:00\n");
    EXPECT_EQ(Ruler().SelectedStart()->Count(), 0);

    // On a radio button it presses the default button.
    QRadioButton* r = form->RadioGroup1->Button(1);
    QKeyEvent onRadio(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
    QCoreApplication::sendEvent(r, &onRadio);
    // Memo1 still ends in the line break typed above, yet there is one range only, because a break
    // at the end adds none.
    EXPECT_EQ(Ruler().SelectedStart()->Lines(), Lines{"09:00"});
    EXPECT_EQ(Ruler().SelectedEnd()->Lines(), Lines{"10:00"});
}

// ---- the arrows ------------------------------------------------------------------------------

TEST_F(Form1Test, RightArrowCountsUpToTwentyThreeThenWrapsToZero) {
    // The ruler starts at hour 0, so press number h has to bring it to h. ASSERT stops at the
    // first wrong hour, as the later ones would be off as well.
    for (int h = 1; h <= 23; ++h) {
        Press(form->Button3);
        ASSERT_EQ(Ruler().StartHour(), h);
    }
    const auto requests = Ruler().RepaintRequests();
    Press(form->Button3);
    EXPECT_EQ(Ruler().StartHour(), 0);
    EXPECT_GT(Ruler().RepaintRequests(), requests);
}

TEST_F(Form1Test, LeftArrowStopsAtZeroAndStillAsksForARepaint) {
    // Two steps right give the left arrow room to count down: 2, 1, 0. The request count is read
    // only at 0, so its growth belongs to the press that asks for -1 and leaves the hour
    // unchanged.
    Press(form->Button3);
    Press(form->Button3);
    Press(form->Button2);
    EXPECT_EQ(Ruler().StartHour(), 1);
    Press(form->Button2);
    EXPECT_EQ(Ruler().StartHour(), 0);
    const auto requests = Ruler().RepaintRequests();
    Press(form->Button2);
    EXPECT_EQ(Ruler().StartHour(), 0);
    EXPECT_GT(Ruler().RepaintRequests(), requests) << "-1 differs from 0 before it is clamped";
}

// ---- the radio group -------------------------------------------------------------------------

struct StyleCase {
    const char* Name;
    // Clicked in this order. The list must not be empty, since the test takes its last element.
    // HalfHour and AMPM are the ruler's values after the final click.
    std::vector<int> Picks;
    bool HalfHour;
    bool AMPM;
};

class StyleChoice : public Form1Test, public ::testing::WithParamInterface<StyleCase> {};

// Items 0 and 1 switch HalfHourIncrements on and off, items 2 and 3 do the same for AMPMFormat,
// and neither pair touches the other's property. Picks 2 and 0 therefore leave both on, although
// the group then shows only Half Hour.
TEST_P(StyleChoice, SetsOnePropertyPerPick) {
    const StyleCase& c = GetParam();
    for (int item : c.Picks) Choose(item);
    EXPECT_EQ(Ruler().HalfHourIncrements(), c.HalfHour);
    EXPECT_EQ(Ruler().AMPMFormat(), c.AMPM);
    // The group shows only the last pick as chosen, whatever the ruler kept.
    const int last = c.Picks.back();
    EXPECT_EQ(form->RadioGroup1->ItemIndex(), last);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(form->RadioGroup1->Button(i)->isChecked(), i == last) << "item " << i;
}

// Quarter Hour and Military come after a pick that gives them something to undo. Both properties
// start as False, so clicking item 1 or item 3 alone would pass even if its handler did nothing.
INSTANTIATE_TEST_SUITE_P(Form1, StyleChoice,
                         ::testing::Values(StyleCase{"HalfHour", {0}, true, false},
                                           StyleCase{"QuarterHour", {0, 1}, false, false},
                                           StyleCase{"AMPM", {2}, false, true},
                                           StyleCase{"Military", {2, 3}, false, false},
                                           StyleCase{"AMPMThenHalfHour", {2, 0}, true, true},
                                           StyleCase{"HalfHourThenMilitary", {0, 3}, true, false}),
                         vcl::testing::CaseName());

TEST_F(Form1Test, AMPMMovesStartHourFourteenToTwo) {
    // The hour is set while the ruler is still in the 24-hour form, because the move happens when
    // AM/PM is switched on: 14 - 12 = 2.
    Ruler().SetStartHour(14);
    Choose(2);
    EXPECT_EQ(Ruler().StartHour(), 2);
}

TEST_F(Form1Test, PickingTheStyleAlreadyShownAsksForNoRepaint) {
    // Handles whatever is still waiting from showing the window before the count is read.
    vcl::testing::Pump();
    const auto requests = Ruler().RepaintRequests();
    // Item 3 moves the group's mark but sets AMPMFormat to the False it already has, and item 1
    // does the same with HalfHourIncrements; an unchanged value asks for no repaint. Item 0 is the
    // counter-check: it changes a value and has to add exactly one request.
    Choose(3);
    Choose(1);
    EXPECT_EQ(Ruler().RepaintRequests(), requests);
    Choose(0);
    EXPECT_EQ(Ruler().RepaintRequests(), requests + 1);
}

TEST_F(Form1Test, ItemIndexSetByCodeRunsNoHandler) {
    // Setting the index moves the mark to AMPM without a click, so the handler does not run and
    // the ruler keeps its 24-hour form.
    form->RadioGroup1->SetItemIndex(2);
    EXPECT_TRUE(form->RadioGroup1->Button(2)->isChecked());
    EXPECT_FALSE(Ruler().AMPMFormat());
    // With no item chosen the handler changes nothing.
    form->RadioGroup1->SetItemIndex(-1);
    EXPECT_EQ(form->RadioGroup1->ItemIndex(), -1);
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(form->RadioGroup1->Button(i)->isChecked());
    const auto requests = Ruler().RepaintRequests();
    // Called directly, because setting the index runs no handler and a click would choose an item:
    // index -1 cannot reach the handler through the buttons. The sender may be null here.
    form->RadioGroup1Click(nullptr);
    EXPECT_FALSE(Ruler().AMPMFormat());
    EXPECT_FALSE(Ruler().HalfHourIncrements());
    EXPECT_EQ(Ruler().RepaintRequests(), requests);
}

} // namespace
