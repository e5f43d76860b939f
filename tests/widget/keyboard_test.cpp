// The widget's keyboard as a user meets it: Tab and a click give it the focus, which shows as a
// focus rectangle and a caret; the keys reach the ruler through the window; what the ruler does
// not take goes on to the window; and a keyboard selection raises the same signals as a drag.

#include "KeyInput.h"
#include "WidgetTesting.h"
#include "support/CaseName.h"

#include <QAction>
#include <QLineEdit>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

using vcl::testing::Activate;
using vcl::testing::Pump;
using vcl::testing::RulerWindow;
using vcl::testing::Type;

QRgb Rgb(QRgb c) {
    return c & 0xFFFFFF;
}

using vcl::testing::TabWindow;

// The caret's bar under quarter 0 (columns 4 to 16 of rows 51 to 53), in window pixels.
QRgb CaretPixel(TabWindow& w) {
    Pump();
    const QPoint at = w.ruler->mapTo(&w.window, QPoint(10, 52));
    return Rgb(w.window.grab().toImage().pixel(at));
}

TEST(WidgetFocus, TabReachesTheRulerWhichShowsItsCaretAndTabGoesOn) {
    TabWindow w;
    const QRgb unfocused = CaretPixel(w);
    EXPECT_EQ(unfocused, Rgb(w.ruler->color().rgb())) << "no caret without the focus";
    Type(w.window, Qt::Key_Tab);
    ASSERT_TRUE(w.ruler->hasFocus());
    // The caret inverts the background under it.
    EXPECT_EQ(CaretPixel(w), ~unfocused & 0xFFFFFF);
    Type(w.window, Qt::Key_Tab);
    EXPECT_TRUE(w.after->hasFocus()) << "the ruler passes Tab on";
    EXPECT_EQ(CaretPixel(w), unfocused) << "the caret goes with the focus";
    Type(w.window, Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_TRUE(w.ruler->hasFocus()) << "Shift+Tab comes back";
}

TEST(WidgetFocus, AClickInTheRulerGivesItTheFocus) {
    TabWindow w;
    const QPoint at = w.ruler->mapTo(&w.window, QPoint(100, 45));
    QTest::mouseClick(w.window.windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
    Pump();
    EXPECT_TRUE(w.ruler->hasFocus());
}

// Keys typed into a focused ruler of the demo's geometry (772 x 58, 12 slots from 0:00, 16
// pixels a quarter), with the caret starting at 00:00, and what they store. The stored times
// are worked out by hand: Shift extends from the caret's step to the new one, both included.
using vcl::testing::PrintTo;

struct KeyCase {
    std::string Name;
    QList<DayruleRange> Before;
    std::vector<std::pair<Qt::Key, Qt::KeyboardModifiers>> Keys;
    QList<DayruleRange> After;
    int Changes;    // rangesChanged
    int Selections; // rangeSelected
    bool Appended;  // the last rangeSelected's flag
};

constexpr Qt::KeyboardModifiers kNone = Qt::NoModifier;
constexpr Qt::KeyboardModifiers kShift = Qt::ShiftModifier;
constexpr Qt::KeyboardModifiers kCtrl = Qt::ControlModifier;

class WidgetKeys : public ::testing::TestWithParam<KeyCase> {};

TEST_P(WidgetKeys, StoreWhatTheCaretAndShiftSelect) {
    const KeyCase& c = GetParam();
    RulerWindow window(772);
    DayruleWidget& ruler = window.Ruler();
    ASSERT_TRUE(ruler.setRanges(c.Before));
    Activate(window.Window());
    ruler.setFocus();
    QSignalSpy changed(&ruler, &DayruleWidget::rangesChanged);
    QSignalSpy selected(&ruler, &DayruleWidget::rangeSelected);
    for (const auto& [key, mods] : c.Keys) Type(window.Window(), key, mods);
    Pump();
    EXPECT_EQ(ruler.ranges(), c.After);
    EXPECT_EQ(changed.count(), c.Changes);
    ASSERT_EQ(selected.count(), c.Selections);
    if (c.Selections > 0) {
        const QList<QVariant>& last = selected.back();
        EXPECT_EQ(last.at(0).toTime(), c.After.back().start);
        EXPECT_EQ(last.at(1).toTime(), c.After.back().end);
        EXPECT_EQ(last.at(2).toBool(), c.Appended);
    }
}

const QList<DayruleRange> kOneToTwo{{QTime(1, 0), QTime(2, 0)}};

INSTANTIATE_TEST_SUITE_P(
    Widget, WidgetKeys,
    ::testing::Values(
        KeyCase{"Shift+Right twice then Return selects three quarters",
                {},
                {{Qt::Key_Right, kNone},
                 {Qt::Key_Right, kNone},
                 {Qt::Key_Right, kShift},
                 {Qt::Key_Right, kShift},
                 {Qt::Key_Return, kNone}},
                {{QTime(0, 30), QTime(1, 15)}},
                1,
                1,
                false},
        KeyCase{"End then Shift+Left then Space selects the last half hour",
                {},
                {{Qt::Key_End, kNone}, {Qt::Key_Left, kShift}, {Qt::Key_Space, kNone}},
                {{QTime(11, 30), QTime(12, 0)}},
                1,
                1,
                false},
        KeyCase{"the keypad's Enter stores the caret's quarter",
                {},
                {{Qt::Key_Right, kNone}, {Qt::Key_Enter, Qt::KeypadModifier}},
                {{QTime(0, 15), QTime(0, 30)}},
                1,
                1,
                false},
        KeyCase{"Return replaces the ranges",
                kOneToTwo,
                {{Qt::Key_Return, kNone}},
                {{QTime(0, 0), QTime(0, 15)}},
                1,
                1,
                false},
        KeyCase{"Ctrl+Return appends",
                kOneToTwo,
                {{Qt::Key_Home, kNone}, {Qt::Key_Return, kCtrl}},
                {{QTime(1, 0), QTime(2, 0)}, {QTime(0, 0), QTime(0, 15)}},
                1,
                1,
                true},
        KeyCase{"Delete removes the range under the caret",
                kOneToTwo,
                {{Qt::Key_Right, kNone},
                 {Qt::Key_Right, kNone},
                 {Qt::Key_Right, kNone},
                 {Qt::Key_Right, kNone},
                 {Qt::Key_Right, kNone},
                 {Qt::Key_Delete, kNone}},
                {},
                1,
                0,
                false},
        KeyCase{"Backspace removes it too",
                kOneToTwo,
                {{Qt::Key_End, kNone}, {Qt::Key_Home, kNone}, {Qt::Key_Backspace, kNone}},
                kOneToTwo,
                0,
                0,
                false},
        KeyCase{"Escape drops the pending selection",
                {},
                {{Qt::Key_Right, kShift}, {Qt::Key_Escape, kNone}, {Qt::Key_Right, kNone}},
                {},
                0,
                0,
                false}),
    vcl::testing::CaseName());

// The keys of a selection raise what a drag over the same quarters raises (a drag from x 100
// to 200 stores 01:30 to 03:15): one change and one selection, and the same selection again
// changes nothing.
TEST(WidgetKeysAndMouse, AKeyboardSelectionSignalsAsTheSameDragDoes) {
    RulerWindow keys(772), mouse(772);
    QSignalSpy keyChanged(&keys.Ruler(), &DayruleWidget::rangesChanged);
    QSignalSpy keySelected(&keys.Ruler(), &DayruleWidget::rangeSelected);
    QSignalSpy mouseChanged(&mouse.Ruler(), &DayruleWidget::rangesChanged);
    QSignalSpy mouseSelected(&mouse.Ruler(), &DayruleWidget::rangeSelected);
    Activate(keys.Window());
    keys.Ruler().setFocus();
    for (int round = 0; round < 2; ++round) {
        Type(keys.Window(), Qt::Key_Home);
        for (int i = 0; i < 6; ++i) Type(keys.Window(), Qt::Key_Right);
        for (int i = 0; i < 6; ++i) Type(keys.Window(), Qt::Key_Right, kShift);
        Type(keys.Window(), Qt::Key_Return);
        mouse.Drag({100, 45}, {200, 45});
    }
    Pump();
    EXPECT_EQ(keys.Ruler().ranges(), mouse.Ruler().ranges());
    EXPECT_EQ(keys.Ruler().ranges(), (QList<DayruleRange>{{QTime(1, 30), QTime(3, 15)}}));
    EXPECT_EQ(keyChanged.count(), 1);
    EXPECT_EQ(mouseChanged.count(), 1);
    ASSERT_EQ(keySelected.count(), 2);
    EXPECT_EQ(keySelected, mouseSelected);
}

// Counts the keys that reach the window, which the focused ruler passed on.
class KeysOnTheWindow : public QObject {
public:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        // The modifiers come as keys of their own.
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key != Qt::Key_Shift && key != Qt::Key_Alt && key != Qt::Key_Control)
            keys.push_back(key);
        return false;
    }
    std::vector<int> keys;
};

TEST(WidgetKeys, KeysTheRulerDoesNotTakeGoOnToTheWindow) {
    RulerWindow window(772);
    Activate(window.Window());
    window.Ruler().setFocus();
    KeysOnTheWindow seen;
    window.Window().installEventFilter(&seen);
    Type(window.Window(), Qt::Key_Right);                  // taken
    Type(window.Window(), Qt::Key_Escape);                 // nothing to cancel: passed on
    Type(window.Window(), Qt::Key_Right, Qt::AltModifier); // Alt is the window's
    Type(window.Window(), Qt::Key_Up);                     // no meaning on the ruler
    Type(window.Window(), Qt::Key_A);                      // nor a letter
    Type(window.Window(), Qt::Key_Insert);                 // nor a key it has no code for
    Type(window.Window(), Qt::Key_Right, kShift);          // a pending selection...
    Type(window.Window(), Qt::Key_Escape);                 // ...which Escape cancels: taken
    EXPECT_EQ(seen.keys, (std::vector<int>{Qt::Key_Escape, Qt::Key_Right, Qt::Key_Up, Qt::Key_A,
                                           Qt::Key_Insert}));
}

// A window's Delete shortcut does not take Delete from the focused ruler.
TEST(WidgetKeys, TheRulersKeysComeBeforeTheWindowsShortcuts) {
    RulerWindow window(772);
    ASSERT_TRUE(window.Ruler().addRange(QTime(0, 0), QTime(1, 0)));
    auto* remove = new QAction(&window.Window());
    remove->setShortcut(QKeySequence::Delete);
    window.Window().addAction(remove);
    QSignalSpy triggered(remove, &QAction::triggered);
    Activate(window.Window());
    window.Ruler().setFocus();
    Type(window.Window(), Qt::Key_Delete);
    EXPECT_EQ(window.Ruler().rangeCount(), 0);
    EXPECT_EQ(triggered.count(), 0);
    // Without the focus the shortcut is the window's.
    window.Ruler().clearFocus();
    Type(window.Window(), Qt::Key_Delete);
    EXPECT_EQ(triggered.count(), 1);
}

struct ShortcutCase {
    std::string Name;
    Qt::Key Key;
    Qt::KeyboardModifiers Modifiers;
    bool Pending; // a Shift selection waits for Enter
    bool WindowGetsIt;
};

class WidgetShortcuts : public ::testing::TestWithParam<ShortcutCase> {};

// A window's shortcut on a key: the focused ruler takes the keys it acts on first, and leaves
// the window every other key, Escape while there is nothing to cancel and every key with Alt.
TEST_P(WidgetShortcuts, GoToTheWindowUnlessTheRulerActsOnTheKey) {
    const ShortcutCase& c = GetParam();
    RulerWindow window(772);
    auto* action = new QAction(&window.Window());
    action->setShortcut(QKeySequence(c.Modifiers | c.Key));
    window.Window().addAction(action);
    QSignalSpy triggered(action, &QAction::triggered);
    Activate(window.Window());
    window.Ruler().setFocus();
    if (c.Pending) Type(window.Window(), Qt::Key_Right, kShift);
    Type(window.Window(), c.Key, c.Modifiers);
    EXPECT_EQ(triggered.count(), c.WindowGetsIt ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Widget, WidgetShortcuts,
    ::testing::Values(
        ShortcutCase{"Delete", Qt::Key_Delete, Qt::NoModifier, false, false},
        ShortcutCase{"Right", Qt::Key_Right, Qt::NoModifier, false, false},
        ShortcutCase{"Escape with nothing to cancel", Qt::Key_Escape, Qt::NoModifier, false, true},
        ShortcutCase{"Escape cancelling a selection", Qt::Key_Escape, Qt::NoModifier, true, false},
        ShortcutCase{"Alt Right", Qt::Key_Right, Qt::AltModifier, false, true},
        ShortcutCase{"Up", Qt::Key_Up, Qt::NoModifier, false, true},
        ShortcutCase{"Ctrl S", Qt::Key_S, Qt::ControlModifier, false, true}),
    vcl::testing::CaseName());

// Escape during a drag cancels it: nothing is stored and the ruler shows what it showed before
// the press.
TEST(WidgetKeys, EscapeCancelsADragAndLeavesThePictureAsItWas) {
    RulerWindow window(772);
    ASSERT_TRUE(window.Ruler().addRange(QTime(1, 0), QTime(2, 0)));
    Activate(window.Window());
    window.Ruler().setFocus();
    const QImage before = window.Shown();
    QSignalSpy changed(&window.Ruler(), &DayruleWidget::rangesChanged);
    QSignalSpy selected(&window.Ruler(), &DayruleWidget::rangeSelected);
    window.Press({300, 45});
    window.Move({400, 45});
    ASSERT_NE(window.Shown(), before) << "the band shows during the drag";
    Type(window.Window(), Qt::Key_Escape);
    EXPECT_EQ(window.Shown(), before);
    window.Release({400, 45});
    EXPECT_EQ(window.Shown(), before);
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(selected.count(), 0);
    EXPECT_EQ(window.Ruler().ranges(), kOneToTwo);
}

} // namespace
