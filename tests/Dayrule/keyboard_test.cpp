/*
 * Drives the ruler by key presses and checks what each leaves behind: the range lists, the caret,
 * the anchor, the events a host gets and the screen. Most tests set a ruler up with Demo, bring it
 * to a known state, send keys through Press and compare. Mouse gestures serve as the reference: a
 * selection made by keys must store and draw what a drag over the same quarters does. Surfaces and
 * lists are copied before the ruler is set up again, since both gestures run on the same fixture.
 * On the wide ruler quarter q starts at column 2 + 16q.
 */
#include "KeyFixture.h"

#include <algorithm>

using namespace vcl;
using namespace vcl::testing;

namespace {

// The ranges every row of the key table starts from: quarters 4..8 and 6..12.
const Texts kStarts{"01:00", "01:30"};
// Paired with kStarts by index. An end is the first quarter no longer in the range: 03:00 is
// quarter 12, so a caret at 12 is already outside the second range and Delete there removes
// nothing.
const Texts kEnds{"02:00", "03:00"};

// One row: the state before the key, the key, and everything that may differ after it. A row that
// expects kStarts and kEnds says that the key neither stored nor removed a range.
struct KeyCase {
    const char* name;
    bool half;  // half-hour increments
    int caret;  // where the caret is put first
    int anchor; // a pending selection from here to the caret; -1 for none
    bool drag;  // a mouse drag from x 300 to 400 is in progress
    Word key;
    TShiftState shift;
    // What follows
    bool taken; // the key comes back as 0
    // With half-hour increments the caret stands on even quarters only, so the right end is 46,
    // not 47. A caret put at 5 reads as 4, and Right then goes to 6.
    int caretAfter;
    // 0 is a real anchor, so only -1 can mean none. Shift+Left at the left end expects caret 0 and
    // anchor 0: the caret could not move, yet a selection of one step is pending.
    int anchorAfter; // -1: no selection pending
    // A stored range runs from the smaller of caret and anchor to one step past the larger. Caret
    // 6 with anchor 3 gives quarters 3..7, 00:45 to 01:45; in half hours caret 6 with anchor 2
    // gives 2..8, 00:30 to 02:00.
    Texts starts, ends;
};

const TShiftState kShift = ssShift;
const TShiftState kCtrl = ssCtrl;

// clang-format off
const KeyCase kKeyCases[] = {
    // name                                   half  caret anchor drag  key        shift            taken  caret anchor starts ends
    {"Left",                                  false,  5, -1, false, VK_LEFT,   0,               true,   4, -1, kStarts, kEnds},
    {"Left at the left end",                  false,  0, -1, false, VK_LEFT,   0,               true,   0, -1, kStarts, kEnds},
    {"Ctrl+Left moves as Left",               false,  5, -1, false, VK_LEFT,   kCtrl,           true,   4, -1, kStarts, kEnds},
    {"Shift+Left starts a selection",         false,  5, -1, false, VK_LEFT,   kShift,          true,   4,  5, kStarts, kEnds},
    {"Shift+Left at the left end",            false,  0, -1, false, VK_LEFT,   kShift,          true,   0,  0, kStarts, kEnds},
    {"Left drops a pending selection",        false,  6,  3, false, VK_LEFT,   0,               true,   5, -1, kStarts, kEnds},
    {"Right",                                 false,  5, -1, false, VK_RIGHT,  0,               true,   6, -1, kStarts, kEnds},
    {"Right at the right end",                false, 47, -1, false, VK_RIGHT,  0,               true,  47, -1, kStarts, kEnds},
    {"Shift+Right extends a selection",       false,  6,  3, false, VK_RIGHT,  kShift,          true,   7,  3, kStarts, kEnds},
    {"Shift+Right at the right end",          false, 47, -1, false, VK_RIGHT,  kShift,          true,  47, 47, kStarts, kEnds},
    {"Ctrl+Shift+Right",                      false,  5, -1, false, VK_RIGHT,  kCtrl | kShift,  true,   6,  5, kStarts, kEnds},
    {"Home",                                  false,  5, -1, false, VK_HOME,   0,               true,   0, -1, kStarts, kEnds},
    {"Home at the left end",                  false,  0, -1, false, VK_HOME,   0,               true,   0, -1, kStarts, kEnds},
    {"Ctrl+Home",                             false,  5, -1, false, VK_HOME,   kCtrl,           true,   0, -1, kStarts, kEnds},
    {"Shift+Home",                            false,  5, -1, false, VK_HOME,   kShift,          true,   0,  5, kStarts, kEnds},
    {"Shift+Home keeps the anchor",           false, 10,  8, false, VK_HOME,   kShift,          true,   0,  8, kStarts, kEnds},
    {"End",                                   false,  5, -1, false, VK_END,    0,               true,  47, -1, kStarts, kEnds},
    {"End at the right end",                  false, 47, -1, false, VK_END,    0,               true,  47, -1, kStarts, kEnds},
    {"Shift+End",                             false,  5, -1, false, VK_END,    kShift,          true,  47,  5, kStarts, kEnds},
    {"Ctrl+End",                              false,  5, -1, false, VK_END,    kCtrl,           true,  47, -1, kStarts, kEnds},
    {"Enter stores the caret's quarter",      false,  5, -1, false, VK_RETURN, 0,               true,   5, -1, {"01:15"}, {"01:30"}},
    {"Space as Enter",                        false,  5, -1, false, VK_SPACE,  0,               true,   5, -1, {"01:15"}, {"01:30"}},
    {"Shift+Enter as Enter",                  false,  5, -1, false, VK_RETURN, kShift,          true,   5, -1, {"01:15"}, {"01:30"}},
    {"Shift+Space as Space",                  false,  5, -1, false, VK_SPACE,  kShift,          true,   5, -1, {"01:15"}, {"01:30"}},
    {"Ctrl+Enter appends",                    false,  5, -1, false, VK_RETURN, kCtrl,           true,   5, -1, {"01:00", "01:30", "01:15"}, {"02:00", "03:00", "01:30"}},
    {"Ctrl+Space appends",                    false,  5, -1, false, VK_SPACE,  kCtrl,           true,   5, -1, {"01:00", "01:30", "01:15"}, {"02:00", "03:00", "01:30"}},
    {"Enter stores the pending selection",    false,  6,  3, false, VK_RETURN, 0,               true,   6, -1, {"00:45"}, {"01:45"}},
    {"Enter on a selection made leftwards",   false,  6,  8, false, VK_RETURN, 0,               true,   6, -1, {"01:30"}, {"02:15"}},
    {"Ctrl+Enter appends the selection",      false,  6,  3, false, VK_RETURN, kCtrl,           true,   6, -1, {"01:00", "01:30", "00:45"}, {"02:00", "03:00", "01:45"}},
    {"Ctrl+Shift+Enter appends",              false,  6,  3, false, VK_RETURN, kCtrl | kShift,  true,   6, -1, {"01:00", "01:30", "00:45"}, {"02:00", "03:00", "01:45"}},
    {"Enter at the right end",                false, 47, -1, false, VK_RETURN, 0,               true,  47, -1, {"11:45"}, {"12:00"}},
    {"Enter on the whole ruler",              false, 47,  0, false, VK_RETURN, 0,               true,  47, -1, {"00:00"}, {"12:00"}},
    {"Escape cancels a pending selection",    false,  6,  3, false, VK_ESCAPE, 0,               true,   6, -1, kStarts, kEnds},
    {"Ctrl+Shift+Escape cancels it too",      false,  6,  3, false, VK_ESCAPE, kCtrl | kShift,  true,   6, -1, kStarts, kEnds},
    {"Escape with nothing to cancel",         false,  5, -1, false, VK_ESCAPE, 0,               false,  5, -1, kStarts, kEnds},
    {"Delete takes the last range under it",  false,  7, -1, false, VK_DELETE, 0,               true,   7, -1, {"01:00"}, {"02:00"}},
    {"Delete under the earlier range only",   false,  4, -1, false, VK_DELETE, 0,               true,   4, -1, {"01:30"}, {"03:00"}},
    {"Backspace as Delete",                   false, 11, -1, false, VK_BACK,   0,               true,  11, -1, {"01:00"}, {"02:00"}},
    {"Shift+Backspace as Delete",             false, 11, -1, false, VK_BACK,   kShift,          true,  11, -1, {"01:00"}, {"02:00"}},
    {"Ctrl+Delete as Delete",                 false,  7, -1, false, VK_DELETE, kCtrl,           true,   7, -1, {"01:00"}, {"02:00"}},
    {"Delete where a range ends",             false, 12, -1, false, VK_DELETE, 0,               true,  12, -1, kStarts, kEnds},
    {"Delete before every range",             false,  3, -1, false, VK_DELETE, 0,               true,   3, -1, kStarts, kEnds},
    {"Delete keeps a pending selection",      false,  7,  3, false, VK_DELETE, 0,               true,   7,  3, {"01:00"}, {"02:00"}},
    {"Left during a drag is swallowed",       false,  5, -1, true,  VK_LEFT,   0,               true,   5, -1, kStarts, kEnds},
    {"Shift+Right during a drag",             false,  5, -1, true,  VK_RIGHT,  kShift,          true,   5, -1, kStarts, kEnds},
    {"End during a drag",                     false,  5, -1, true,  VK_END,    0,               true,   5, -1, kStarts, kEnds},
    {"Enter during a drag stores nothing",    false,  5, -1, true,  VK_RETURN, kCtrl,           true,   5, -1, kStarts, kEnds},
    {"Delete during a drag removes nothing",  false,  7, -1, true,  VK_DELETE, 0,               true,   7, -1, kStarts, kEnds},
    {"Escape cancels a drag",                 false,  5, -1, true,  VK_ESCAPE, 0,               true,   5, -1, kStarts, kEnds},
    {"Alt+Left is the host's",                false,  5, -1, false, VK_LEFT,   ssAlt,           false,  5, -1, kStarts, kEnds},
    {"Alt+Enter is the host's",               false,  5, -1, false, VK_RETURN, ssAlt,           false,  5, -1, kStarts, kEnds},
    {"Tab is the host's",                     false,  5, -1, false, VK_TAB,    0,               false,  5, -1, kStarts, kEnds},
    {"Up is the host's",                      false,  5, -1, false, VK_UP,     0,               false,  5, -1, kStarts, kEnds},
    {"Tab during a drag is the host's",       false,  5, -1, true,  VK_TAB,    0,               false,  5, -1, kStarts, kEnds},
    {"half: Left",                            true,   6, -1, false, VK_LEFT,   0,               true,   4, -1, kStarts, kEnds},
    {"half: Left at the left end",            true,   0, -1, false, VK_LEFT,   kShift,          true,   0,  0, kStarts, kEnds},
    {"half: Right at the right end",          true,  46, -1, false, VK_RIGHT,  0,               true,  46, -1, kStarts, kEnds},
    {"half: between steps reads as its step", true,   5, -1, false, VK_RIGHT,  0,               true,   6, -1, kStarts, kEnds},
    {"half: End",                             true,   6, -1, false, VK_END,    kShift,          true,  46,  6, kStarts, kEnds},
    {"half: Shift+Home",                      true,   6, -1, false, VK_HOME,   kShift,          true,   0,  6, kStarts, kEnds},
    {"half: Enter",                           true,   6, -1, false, VK_RETURN, 0,               true,   6, -1, {"01:30"}, {"02:00"}},
    {"half: Enter on a selection",            true,   6,  2, false, VK_SPACE,  0,               true,   6, -1, {"00:30"}, {"02:00"}},
    {"half: Ctrl+Enter at the right end",     true,  46, -1, false, VK_RETURN, kCtrl,           true,  46, -1, {"01:00", "01:30", "11:30"}, {"02:00", "03:00", "12:00"}},
    {"half: Delete under one range",          true,   4, -1, false, VK_DELETE, 0,               true,   4, -1, {"01:30"}, {"03:00"}},
    {"half: Delete under both",               true,   6, -1, false, VK_BACK,   0,               true,   6, -1, {"01:00"}, {"02:00"}},
    {"half: Escape cancels a drag",           true,   6, -1, true,  VK_ESCAPE, kShift,          true,   6, -1, kStarts, kEnds},
};
// clang-format on

} // namespace

// Each row sets the ruler up again, so no caret, selection or drag carries over from the row
// before.
TEST_F(KeyTest, TheKeyTable) {
    for (const KeyCase& c : kKeyCases) {
        SCOPED_TRACE(c.name);
        // 772 columns hold 12 hours of 64 pixels and 4 more: 16 pixels a quarter, 48 quarters,
        // hence the last caret position of 47.
        Demo(772, 12, c.half);
        Ruler->SetFocused(true);
        SetRanges({"01:00", "01:30"}, {"02:00", "03:00"});
        // A selection can only be begun by a key, so Shift+Right is pressed at the anchor. That
        // leaves the caret one step to the right of it; SetCaret below then moves the caret to the
        // row's place and leaves the selection pending.
        if (c.anchor >= 0) {
            Ruler->SetCaret(c.anchor);
            Press(VK_RIGHT, ssShift);
        }
        Ruler->SetCaret(c.caret);
        // The button stays down, so the key arrives in the middle of the drag. The rows expect the
        // caret where SetCaret put it, because a press and a move leave it alone and only a
        // release moves it.
        if (c.drag) {
            Ruler->MouseDown(mbLeft, 0, 300, 45);
            Ruler->MouseMove(0, 400, 45);
        }
        // Asked before the key is sent, as the answer depends on the state the key changes: once
        // Escape has cancelled a selection, a second Escape has nothing to cancel and would not be
        // taken.
        EXPECT_EQ(Ruler->WouldTakeKey(c.key, c.shift), c.taken) << "what a host is told first";
        const Word back = Press(c.key, c.shift);
        // A key the ruler does not take must come back unchanged, not merely nonzero, so that the
        // host can still act on it.
        EXPECT_EQ(back, c.taken ? 0 : c.key) << "the key comes back";
        EXPECT_EQ(Ruler->Caret(), c.caretAfter);
        EXPECT_EQ(Ruler->KeySelecting(), c.anchorAfter >= 0);
        // The anchor has a defined value only while a selection is pending.
        if (c.anchorAfter >= 0) {
            EXPECT_EQ(Ruler->Anchor(), c.anchorAfter);
        }
        EXPECT_EQ(Starts(), c.starts);
        EXPECT_EQ(Ends(), c.ends);
        // Keys left to the host, such as Tab, must not end the drag either.
        EXPECT_EQ(Ruler->Dragging(), c.drag && c.key != VK_ESCAPE) << "only Escape ends a drag";
        // Keys draw their changes at once. Comparing with a full paint catches a mark left behind
        // or a block missing after that partial drawing.
        EXPECT_TRUE(ScreenIsAPaint()) << "the screen is what the next paint draws";
    }
}

// For every pair of grid points of a small ruler, the caret walked to the one, Shift+arrows to
// the other and Enter store what a press at the one and a release at the other store, and
// leave the same screen, marks included.
TEST_F(KeyTest, AKeySelectionStoresWhatTheDragBetweenTheSameGridPointsStores) {
    // Both step sizes, each with replacing and appending. Every a is paired with every b, so
    // selections to the right, to the left and of a single step are all covered.
    for (const bool half : {false, true}) {
        for (const bool append : {false, true}) {
            const int step = half ? 2 : 1;
            // 3 slots of 16 pixels: 4 pixels a quarter, 12 quarters.
            auto make = [&] {
                Demo(52, 3, half);
                // The range already there lies in quarter 1, so some of the appended ranges cover
                // it and others stay clear of it; both have to be drawn alike by the two gestures.
                if (append) SetRanges({"00:15"}, {"00:30"});
                Ruler->SetFocused(true);
            };
            // Ctrl means append for the drag and for Enter alike, so one value serves both. The
            // arrows below get Shift alone.
            const TShiftState shift = append ? ssCtrl : 0;
            for (int a = 0; a < 12; a += step) {
                for (int b = 0; b < 12; b += step) {
                    SCOPED_TRACE(::testing::Message()
                                 << (half ? "half" : "quarter") << (append ? " append " : " ") << a
                                 << "->" << b);
                    make();
                    // 2 + 4a is the first column of quarter a. For a = 3 and b = 7 the drag goes
                    // from column 14 to 30; for a equal to b it is a press and release in one
                    // place.
                    Drag({2 + 4 * a, 2 + 4 * b}, shift);
                    // Kept before make() sets the ruler up for the keys.
                    const Texts dragStarts = Starts(), dragEnds = Ends();
                    const TSurface dragged = S();

                    make();
                    // Home gives a known start, quarter 0. One press of an arrow moves a whole
                    // step, so the distances are divided by it: in half hours quarter 6 is three
                    // presses away.
                    Press(VK_HOME);
                    PressTimes(a / step, VK_RIGHT);
                    // For a equal to b no key is pressed and nothing is pending; Enter then stores
                    // the caret's own step, which is what a click stores.
                    PressTimes(std::abs(b - a) / step, b > a ? VK_RIGHT : VK_LEFT, ssShift);
                    EXPECT_EQ(Press(VK_RETURN, shift), 0);

                    // Worked out from a and b alone, so that the drag and the keys cannot agree on
                    // a common mistake. In half hours a = 6 and b = 2 give quarters 2..8, 00:30 to
                    // 02:00.
                    Texts starts{Clock(std::min(a, b))}, ends{Clock(std::max(a, b) + step)};
                    if (append) {
                        // An appended range goes to the end of the lists, so the earlier one stays
                        // in front.
                        starts.insert(starts.begin(), "00:15");
                        ends.insert(ends.begin(), "00:30");
                    }
                    EXPECT_EQ(dragStarts, starts) << "the drag";
                    EXPECT_EQ(dragEnds, ends) << "the drag";
                    EXPECT_EQ(Starts(), starts) << "the keys";
                    EXPECT_EQ(Ends(), ends) << "the keys";
                    // Possible only because the release of a drag moves the caret to its quarter:
                    // both rulers end with the caret at b.
                    EXPECT_TRUE(SameAs(S(), dragged)) << "the same screen";
                    EXPECT_TRUE(ScreenIsAPaint());
                }
            }
        }
    }
}

// Escape has to undo what the drag drew and also disarm the rest of the gesture, since the button
// is still down and its move and release are yet to come.
TEST_F(KeyTest, EscapeDuringADragLeavesTheScreenAsBeforeThePress) {
    struct Case {
        const char* name;
        bool focused;
        // Columns visited after the press at 300. 250 goes back across the press, so the band
        // changes sides; 9000 and -9000 leave the ruler at either end.
        std::vector<int> moves;
        // A full paint after the first move, so that Escape has to take off a band that was on the
        // screen through a repaint.
        bool paintDuring;
    } cases[] = {
        {"a drag", false, {400, 500}, false},
        {"a drag on a focused ruler", true, {400, 500, 250}, false},
        {"a press without a move", true, {}, false},
        {"a paint during the drag", true, {400, 600}, true},
        {"past both ends", false, {9000, -9000}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Demo();
        SetRanges({"05:00"}, {"06:00"});
        Ruler->SetFocused(c.focused);
        int changes = 0, selections = 0;
        // Set after SetRanges, with both counts at 0, so that only the gesture below could raise
        // them.
        Ruler->OnRangesChanged = [&](TObject*) { ++changes; };
        Ruler->OnRangeSelected = [&](TObject*, const std::string&, const std::string&, bool) {
            ++selections;
        };
        // Taken once the ranges and the focus are in place, so that the drag is the only thing
        // that can make a difference.
        const TSurface before = S();
        Ruler->MouseDown(mbLeft, 0, 300, 45);
        for (std::size_t i = 0; i < c.moves.size(); ++i) {
            Ruler->MouseMove(0, c.moves[i], 45);
            if (c.paintDuring && i == 0) {
                Ruler->Invalidate();
                Paint();
            }
        }
        // The key is taken even in the row without a move: the press alone starts a drag.
        EXPECT_EQ(Press(VK_ESCAPE), 0);
        EXPECT_FALSE(Ruler->Dragging());
        EXPECT_TRUE(SameAs(S(), before)) << "the band went";
        // The rest of the gesture does nothing.
        Ruler->MouseMove(0, 700, 45);
        // Had the drag still been alive, this release would have stored quarters 18..44, 04:30 to
        // 11:00, in place of the range.
        Ruler->MouseUp(mbLeft, 0, 700, 45);
        EXPECT_TRUE(SameAs(S(), before)) << "nothing is stored or drawn at the release";
        EXPECT_EQ(Starts(), Texts{"05:00"});
        EXPECT_EQ(Ends(), Texts{"06:00"});
        EXPECT_EQ(changes, 0);
        EXPECT_EQ(selections, 0);
        EXPECT_TRUE(ScreenIsAPaint());
    }
}

// Takes the selection across its own anchor and over part of a stored range, with and without the
// focus, before cancelling it.
TEST_F(KeyTest, EscapeTakesAPendingSelectionOffWithoutATrace) {
    for (const bool focused : {false, true}) {
        SCOPED_TRACE(focused ? "focused" : "not focused");
        Demo();
        SetRanges({"05:00"}, {"06:00"});
        Ruler->SetFocused(focused);
        // Quarter 18 is 04:30. Three steps right reach 21, inside the stored range that starts at
        // 20; four steps left then end at 17, on the other side of the anchor.
        Ruler->SetCaret(18);
        const TSurface before = S();
        PressTimes(3, VK_RIGHT, ssShift);
        Ruler->Invalidate();
        Paint(); // the band survives a paint
        PressTimes(4, VK_LEFT, ssShift);
        // Without this the comparison after Escape would also hold for a ruler that never drew a
        // band.
        EXPECT_NE(vcl::testing::CountDiff(S(), before), 0) << "a band is on the screen";
        EXPECT_EQ(Press(VK_ESCAPE), 0);
        // Escape drops the selection but leaves the caret at 17. It has to go back before the
        // screens can be compared, or the caret's own mark could differ.
        Ruler->SetCaret(18); // where the caret was
        EXPECT_TRUE(SameAs(S(), before));
        EXPECT_EQ(Starts(), Texts{"05:00"});
    }
}

TEST_F(KeyTest, ThePendingBandIsTheDragsBandOverTheStepsEnterWouldStore) {
    // Caret steps 5 to 7 cover columns 82 to 130, as a drag from 82 to 130 draws its band.
    Demo();
    Ruler->SetCaret(5);
    // The band reaches one step past the caret, to the end Enter would store: with the caret at 7
    // that is column 2 + 16 * 8 = 130.
    PressTimes(2, VK_RIGHT, ssShift);
    const TSurface keys = S();
    Demo();
    // The button is not released, because a release would store the range and the band would be
    // gone from the comparison.
    Ruler->MouseDown(mbLeft, 0, 82, 45);
    Ruler->MouseMove(0, 130, 45);
    EXPECT_TRUE(SameAs(keys, S()));
    EXPECT_EQ(Ruler->Canvas()->Pen.Mode, pmNot) << "drawn with the drag's settings";
}

TEST_F(KeyTest, TheMouseCommitMovesTheCaretToTheRelease) {
    Demo();
    Drag({100, 200});
    EXPECT_EQ(Ruler->Caret(), 12) << "x 200 lies in quarter 12";
    // The caret follows the release, not the later end of the range: this drag goes left and ends
    // in quarter 6.
    Drag({200, 100});
    EXPECT_EQ(Ruler->Caret(), 6);
    Drag({700, 9000});
    EXPECT_EQ(Ruler->Caret(), 47) << "the last quarter of the ruler";
    // The keys go on from there, and a press drops a pending selection.
    Press(VK_LEFT, ssShift);
    EXPECT_TRUE(Ruler->KeySelecting());
    // The selection is dropped by the press itself, before any move or release. The release in the
    // same place then stores the single quarter 18, which starts at 04:30.
    Ruler->MouseDown(mbLeft, 0, 300, 45);
    EXPECT_FALSE(Ruler->KeySelecting());
    Ruler->MouseUp(mbLeft, 0, 300, 45);
    EXPECT_EQ(Starts(), Texts{"04:30"});
}

// OnRangeSelected comes for each selection the user stores, OnRangesChanged only if the lists
// differ afterwards. One ruler goes through all the steps, so the counts add up from step to step.
TEST_F(KeyTest, ChangeEventsComeExactlyWhenTheUserChangedTheRanges) {
    Demo();
    struct Seen {
        std::string start, end;
        bool appended;
        // The start texts as they stood inside the handler; they show that the lists are already
        // up to date when a host is called.
        Texts listsThen;
    };
    std::vector<Seen> selected;
    int changes = 0;
    // Shared by the three handlers, to record the order in which one release calls them.
    std::vector<std::string> order;
    Ruler->OnRangeSelected = [&](TObject* sender, const std::string& s, const std::string& e,
                                 bool appended) {
        EXPECT_EQ(sender, Ruler.get());
        selected.push_back({s, e, appended, Starts()});
        order.push_back("selected");
    };
    Ruler->OnRangesChanged = [&](TObject*) {
        ++changes;
        order.push_back("changed");
    };
    Ruler->OnMouseUp = [&](TObject*, TMouseButton, TShiftState, int, int) {
        order.push_back("mouse up");
    };

    // Columns 100 and 200 lie in quarters 6 and 12, and the end is one quarter past the last:
    // 01:30 to 03:15.
    Drag({100, 200});
    EXPECT_EQ(changes, 1);
    ASSERT_EQ(selected.size(), 1u);
    EXPECT_EQ(selected[0].start, "01:30");
    EXPECT_EQ(selected[0].end, "03:15");
    EXPECT_FALSE(selected[0].appended);
    EXPECT_EQ(selected[0].listsThen, Texts{"01:30"}) << "stored before the event";
    EXPECT_EQ(order, (Texts{"selected", "changed", "mouse up"}));

    Drag({100, 200});
    EXPECT_EQ(selected.size(), 2u) << "the user selected again";
    EXPECT_EQ(changes, 1) << "but the same range replaced by itself changes nothing";

    // Quarter 20 is 05:00, outside the stored range. Ctrl+Enter adds it, and as the caret stays
    // there the Delete below removes that same range.
    Ruler->SetCaret(20);
    Press(VK_RETURN, ssCtrl);
    EXPECT_EQ(changes, 2);
    EXPECT_TRUE(selected.back().appended);
    EXPECT_EQ(selected.back().start, "05:00");

    Press(VK_DELETE);
    EXPECT_EQ(changes, 3);
    EXPECT_EQ(Starts(), Texts{"01:30"});
    Press(VK_DELETE); // nothing under the caret any more
    Press(VK_ESCAPE);
    // Starting a selection and cancelling it changes what is drawn but not the lists, so no event
    // follows.
    PressTimes(2, VK_LEFT, ssShift);
    Press(VK_ESCAPE);
    EXPECT_EQ(changes, 3);

    // Changes made through the properties or the lists are the caller's own.
    TStringList other{"09:00"};
    Ruler->SetSelectedStart(&other);
    Ruler->SelectedEnd()->Add("10:00");
    EXPECT_EQ(changes, 3);
    // Two drags and one Ctrl+Enter; neither Delete nor the calls above count as a selection.
    EXPECT_EQ(selected.size(), 3u);
}

// The key is passed by reference, and a handler takes it by setting it to 0. The ruler then does
// nothing with it, though Press returns 0 in either case; the lists and the caret tell the two
// apart.
TEST_F(KeyTest, AHostKeyHandlerRunsFirstAndMayTakeTheKey) {
    Demo();
    Ruler->SetCaret(5);
    std::vector<Word> seen;
    Ruler->OnKeyDown = [&](TObject* sender, Word& key, TShiftState) {
        EXPECT_EQ(sender, Ruler.get());
        seen.push_back(key);
        if (key == VK_RETURN) key = 0;
    };
    EXPECT_EQ(Press(VK_RETURN), 0);
    EXPECT_TRUE(Starts().empty()) << "the handler took Enter";
    EXPECT_EQ(Press(VK_RIGHT), 0);
    EXPECT_EQ(Ruler->Caret(), 6);
    EXPECT_EQ(seen, (std::vector<Word>{VK_RETURN, VK_RIGHT}));
}

// The range under the caret is the one Delete removes: of the ranges sharing a quarter with
// the caret's step, the last added. Ranges at quarters 4..8, 6..12 and 5..6.
TEST_F(KeyTest, TheRangeUnderTheCaretIsTheLastAddedOfThoseSharingItsStep) {
    // The last index wins, not the latest start: quarter 5 lies in ranges 0 and 2 and gives 2. In
    // half hours a caret at 4 covers quarters 4 and 5, so range 2 counts although it starts in the
    // second of them.
    struct Case {
        bool half;
        int caret;
        int range;
    } cases[] = {{false, 3, -1}, {false, 4, 0},   {false, 5, 2}, {false, 6, 1},
                 {false, 11, 1}, {false, 12, -1}, {true, 2, -1}, {true, 4, 2},
                 {true, 6, 1},   {true, 10, 1},   {true, 12, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE((c.half ? "half hours, caret " : "caret ") + std::to_string(c.caret));
        Demo(772, 12, c.half);
        SetRanges({"01:00", "01:30", "01:15"}, {"02:00", "03:00", "01:30"});
        Ruler->SetCaret(c.caret);
        EXPECT_EQ(Ruler->RangeUnderCaret(), c.range);
    }
}

TEST_F(KeyTest, DeleteRedrawsTheBandAsAPaintWould) {
    Demo();
    SetRanges({"01:00", "01:30", "08:00"}, {"02:00", "03:00", "09:00"});
    Ruler->SetFocused(true);
    // Quarter 7 lies in the first two ranges, and the second, added later, is the one to go.
    Ruler->SetCaret(7);
    EXPECT_EQ(Press(VK_DELETE), 0);
    EXPECT_FALSE(Ruler->PaintRequested()) << "drawn at once, like a release";
    EXPECT_EQ(Starts(), (Texts{"01:00", "08:00"}));
    // Column 150 is in quarter 9, which only the removed range held. Column 100 is in quarter 6,
    // which the first range holds as well, so it must stay selected.
    EXPECT_EQ(vcl::testing::PixelAt(S(), 150, 45), kBack) << "the removed block is gone";
    EXPECT_EQ(vcl::testing::PixelAt(S(), 100, 45), kSelected) << "the one beneath shows again";
    EXPECT_TRUE(ScreenIsAPaint());
}

// With no quarter to stand on, each key must be left to the host, Escape and Delete included.
TEST_F(KeyTest, KeysOnARulerWithoutAGridDoNothing) {
    Ruler = std::make_unique<TDayrule>(nullptr);
    Ruler->SetBounds(0, 0, 50, 58);
    Ruler->SetTimeSlots(24);
    Paint();
    // 4 is the width the other rulers have beyond their slots (52 = 3 * 16 + 4), so no column is
    // left for a quarter. If the width came out otherwise, the checks below would run on a ruler
    // with a grid.
    ASSERT_EQ(Ruler->Width(), 4);
    Ruler->SetFocused(true);
    const TSurface before = S();
    for (const Word key :
         {VK_LEFT, VK_RIGHT, VK_HOME, VK_END, VK_RETURN, VK_SPACE, VK_DELETE, VK_BACK, VK_ESCAPE}) {
        for (const TShiftState shift :
             {TShiftState{0}, TShiftState{ssShift}, TShiftState{ssCtrl}}) {
            EXPECT_FALSE(Ruler->WouldTakeKey(key, shift)) << key;
            EXPECT_EQ(Press(key, shift), key) << key;
        }
    }
    EXPECT_TRUE(Starts().empty());
    EXPECT_FALSE(Ruler->KeySelecting());
    Ruler->SetFocused(false);
    // The first surface was taken with the focus, this one is without it: a ruler without a grid
    // shows no mark of the focus.
    EXPECT_TRUE(SameAs(S(), before));
}

// A second button pressed during a drag restarts it at that press's x, even off the ruler; the
// release then stores a range on the ruler, as the next paint shows it.
TEST_F(KeyTest, ARestartOffTheRulerStoresARangeOnIt) {
    struct Case {
        int x;
        const char* start;
        const char* end;
    } cases[] = {{0, "00:00", "00:15"}, {-300, "00:00", "00:15"}, {771, "12:00", "12:15"}};
    for (const auto& c : cases) {
        Demo();
        Ruler->MouseDown(mbLeft, 0, 100, 45);
        Ruler->MouseMove(0, 300, 45);
        // The new press replaces the starting point at 100, and the release of this button
        // commits. For x 0, left of the first quarter, the range is 00:00 to 00:15, with nothing
        // left of the 01:30 where the first press was.
        Ruler->MouseDown(mbRight, 0, c.x, 57);
        Ruler->MouseUp(mbRight, 0, c.x, 57);
        EXPECT_EQ(Starts(), Texts{c.start}) << c.x;
        EXPECT_EQ(Ends(), Texts{c.end}) << c.x;
        EXPECT_TRUE(ScreenIsAPaint()) << c.x;
    }
}
