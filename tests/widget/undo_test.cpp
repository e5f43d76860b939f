// Undo through the window: every gesture that changes the ranges pushes one command with a
// readable text, and undo and redo put back the ranges, their kinds and the picture exactly;
// calls push nothing unless asked; the keys work only with a stack.
//
// The window's ruler has the demo's geometry: 12 slots from 00:00, 16 pixels a quarter from
// column 2; 01:00 is column 66, 02:00 column 130, the selection band's middle row 45.

#include "KeyInput.h"
#include "WidgetTesting.h"
#include "support/CaseName.h"

#include <QGuiApplication>
#include <QPointingDevice>
#include <QSignalSpy>
#include <QStyleHints>
#include <QTest>
#include <QUndoStack>
#include <functional>
#include <gtest/gtest.h>

namespace {

using vcl::testing::Activate;
using vcl::testing::Pump;
using vcl::testing::RulerWindow;
using vcl::testing::Type;
using Rule = DayruleWidget::OverlapRule;
using Ranges = QList<DayruleRange>;

QTime T(int h, int m = 0) {
    return QTime(h, m);
}

void Keys(RulerWindow& w, std::initializer_list<std::pair<Qt::Key, Qt::KeyboardModifiers>> keys) {
    w.Ruler().setFocus();
    for (const auto& [key, mods] : keys) Type(w.Window(), key, mods);
}

void RightClick(RulerWindow& w, QPoint at) {
    QTest::mouseClick(w.Window().windowHandle(), Qt::RightButton, Qt::NoModifier,
                      w.At(at.x(), at.y()));
    Pump();
}

// A finger through the window's ruler: down at `from`, moved to `to` in two steps, up there;
// or held still at `from` past the press-and-hold time (made short here), then lifted.
QPointingDevice* TouchScreen() {
    static QPointingDevice* const device = QTest::createTouchDevice();
    return device;
}

void FingerDrag(RulerWindow& w, int from, int to) {
    QWidget* ruler = &w.Ruler();
    QTest::touchEvent(ruler, TouchScreen()).press(0, {from, 45});
    QTest::touchEvent(ruler, TouchScreen()).move(0, {(from + to) / 2, 45});
    QTest::touchEvent(ruler, TouchScreen()).move(0, {to, 45});
    QTest::touchEvent(ruler, TouchScreen()).release(0, {to, 45});
    Pump();
}

void FingerHeld(RulerWindow& w, int at) {
    QStyleHints* hints = QGuiApplication::styleHints();
    const int hold = hints->mousePressAndHoldInterval();
    hints->setMousePressAndHoldInterval(60);
    QTest::touchEvent(&w.Ruler(), TouchScreen()).press(0, {at, 45});
    QTest::qWait(180);
    QTest::touchEvent(&w.Ruler(), TouchScreen()).release(0, {at, 45});
    hints->setMousePressAndHoldInterval(hold);
    Pump();
}

using vcl::testing::PrintTo;

struct UndoCase {
    const char* Name;
    Rule rule;
    bool editRanges;
    int currentKind;
    Ranges before;
    std::function<void(RulerWindow&)> gesture;
    QString text;
    Ranges after;
    // A trim that leaves the time covered as it was shows the same picture.
    bool samePicture = false;
    // The table of kinds is set (kind 0 "Comfort", kind 1 "Eco"), as it is for a current kind.
    bool kinds = false;
};

constexpr auto Ctrl = Qt::ControlModifier;
constexpr auto Shift = Qt::ShiftModifier;
constexpr auto None = Qt::NoModifier;

const UndoCase kCases[] = {
    {"a new range",
     Rule::Allow,
     false,
     0,
     {{T(3), T(4)}},
     [](RulerWindow& w) {
         w.Drag({70, 45}, {120, 45});
     },
     "Set 01:00-02:00",
     {{T(1), T(2)}}},
    {"an added range",
     Rule::Allow,
     false,
     0,
     {{T(3), T(4)}},
     [](RulerWindow& w) {
         w.Drag({70, 45}, {120, 45}, Ctrl);
     },
     "Add 01:00-02:00",
     {{T(3), T(4)}, {T(1), T(2)}}},
    {"an edge drag",
     Rule::Allow,
     true,
     0,
     {{T(1), T(2)}},
     [](RulerWindow& w) {
         w.Drag({130, 45}, {162, 45});
     },
     "Resize 01:00-02:00 to 01:00-02:30",
     {{T(1), T(2, 30)}}},
    {"a move",
     Rule::Allow,
     true,
     0,
     {{T(1), T(2)}},
     [](RulerWindow& w) {
         w.Drag({98, 45}, {162, 45});
     },
     "Move 01:00-02:00 to 02:00-03:00",
     {{T(2), T(3)}}},
    {"a right-button removal",
     Rule::Allow,
     true,
     0,
     {{T(3), T(4)}, {T(1), T(2)}},
     [](RulerWindow& w) {
         RightClick(w, {98, 45});
     },
     "Remove 01:00-02:00",
     {{T(3), T(4)}}},
    {"Delete",
     Rule::Allow,
     false,
     0,
     {{T(1), T(2)}, {T(3), T(4)}},
     [](RulerWindow& w) {
         Keys(w, {{Qt::Key_Home, None},
                  {Qt::Key_Right, None},
                  {Qt::Key_Right, None},
                  {Qt::Key_Right, None},
                  {Qt::Key_Right, None},
                  {Qt::Key_Right, None},
                  {Qt::Key_Delete, None}});
     },
     "Remove 01:00-02:00",
     {{T(3), T(4)}}},
    {"Enter",
     Rule::Allow,
     false,
     0,
     {{T(3), T(4)}},
     [](RulerWindow& w) {
         Keys(w, {{Qt::Key_Home, None},
                  {Qt::Key_Right, None},
                  {Qt::Key_Right, Shift},
                  {Qt::Key_Return, Ctrl}});
     },
     "Add 00:15-00:45",
     {{T(3), T(4)}, {T(0, 15), T(0, 45)}}},
    {"a finger's drag",
     Rule::Allow,
     false,
     0,
     {{T(3), T(4)}},
     [](RulerWindow& w) { FingerDrag(w, 70, 120); },
     "Set 01:00-02:00",
     {{T(1), T(2)}}},
    {"a finger held on a block",
     Rule::Allow,
     true,
     0,
     {{T(3), T(4)}, {T(1), T(2)}},
     [](RulerWindow& w) { FingerHeld(w, 98); },
     "Remove 01:00-02:00",
     {{T(3), T(4)}}},
    {"a join",
     Rule::Merge,
     false,
     0,
     {{T(2), T(3)}},
     [](RulerWindow& w) {
         w.Drag({70, 45}, {120, 45}, Ctrl);
     },
     "Add 01:00-02:00, merged into 01:00-03:00",
     {{T(1), T(3)}}},
    {"a trim",
     Rule::Trim,
     false,
     0,
     {{T(0), T(3)}},
     [](RulerWindow& w) {
         w.Drag({70, 45}, {120, 45}, Ctrl);
     },
     "Add 01:00-02:00, trimming another range",
     {{T(0), T(1)}, {T(2), T(3)}, {T(1), T(2)}},
     true},
    {"a trim of two",
     Rule::Trim,
     false,
     0,
     {{T(0), T(1, 15)}, {T(1, 30), T(3)}},
     [](RulerWindow& w) {
         w.Drag({50, 45}, {140, 45}, Ctrl);
     },
     "Add 00:45-02:15, trimming 2 ranges",
     {{T(0), T(0, 45)}, {T(2, 15), T(3)}, {T(0, 45), T(2, 15)}}},
    {"a new range of the named kind 0",
     Rule::Allow,
     false,
     0,
     {},
     [](RulerWindow& w) {
         w.Drag({70, 45}, {120, 45});
     },
     "Set 01:00-02:00 Comfort",
     {{T(1), T(2)}},
     false,
     true},
    {"a trim of another kind",
     Rule::Trim,
     false,
     1,
     {{T(1), T(2), 0}},
     [](RulerWindow& w) {
         w.Drag({66, 45}, {120, 45}, Ctrl);
     },
     "Add 01:00-02:00 Eco, trimming another range",
     {{T(1), T(2), 1}}},
};

class WidgetUndo : public ::testing::TestWithParam<UndoCase> {};

TEST_P(WidgetUndo, OneCommandPutsBackTheRangesAndThePicture) {
    const UndoCase& c = GetParam();
    RulerWindow window(772);
    DayruleWidget& ruler = window.Ruler();
    QUndoStack stack;
    ruler.setUndoStack(&stack);
    // Kinds only where the case uses them: a kind with a name names its ranges in the texts.
    if (c.kinds || c.currentKind != 0) {
        ASSERT_TRUE(ruler.setKinds({DayruleKind("Comfort"), DayruleKind("Eco", QColor(0x20A040))}));
    }
    ruler.setOverlapRule(c.rule);
    ruler.setEditRanges(c.editRanges);
    ruler.setCurrentKind(c.currentKind);
    ASSERT_TRUE(ruler.setRanges(c.before));
    EXPECT_EQ(stack.count(), 0) << "a call is no step to undo";
    Activate(window.Window());
    // The caret is no part of what an undo puts back: the pictures are taken without it.
    auto picture = [&] {
        ruler.clearFocus();
        return window.Shown();
    };
    const QImage before = picture();
    QSignalSpy changed(&ruler, &DayruleWidget::rangesChanged);
    // What an Edit menu that follows the ranges would offer: the step is on the stack already.
    QStringList offered;
    QObject::connect(&ruler, &DayruleWidget::rangesChanged,
                     [&] { offered.push_back(stack.undoText()); });

    c.gesture(window);
    ASSERT_EQ(ruler.ranges(), c.after);
    ASSERT_EQ(stack.count(), 1);
    EXPECT_EQ(stack.undoText(), c.text);
    EXPECT_EQ(offered, QStringList{c.text});
    const QImage after = picture();
    ASSERT_EQ(after == before, c.samePicture);

    stack.undo();
    EXPECT_EQ(ruler.ranges(), c.before);
    EXPECT_EQ(picture(), before);
    stack.redo();
    EXPECT_EQ(ruler.ranges(), c.after);
    EXPECT_EQ(picture(), after);
    EXPECT_EQ(changed.count(), 3) << "the gesture, the undo and the redo";
    EXPECT_EQ(stack.count(), 1);
}

INSTANTIATE_TEST_SUITE_P(Gestures, WidgetUndo, ::testing::ValuesIn(kCases),
                         vcl::testing::CaseName{});

TEST(WidgetUndoCalls, CallsPushOnlyWhenAsked) {
    RulerWindow window(772);
    DayruleWidget& ruler = window.Ruler();
    QUndoStack stack;
    ruler.setUndoStack(&stack);
    ASSERT_TRUE(ruler.addRange(T(1), T(2)));
    ruler.clearRanges();
    EXPECT_EQ(stack.count(), 0);
    ruler.setUndoableCalls(true);
    ASSERT_TRUE(ruler.addRange(T(5), T(6)));
    ASSERT_TRUE(ruler.addRange(T(7), T(8)));
    ASSERT_TRUE(ruler.removeRange(0));
    EXPECT_FALSE(ruler.addRange(T(7), T(7))) << "refused: no step";
    ASSERT_EQ(stack.count(), 3);
    EXPECT_EQ(stack.text(0), "Add 05:00-06:00");
    EXPECT_EQ(stack.text(2), "Remove 05:00-06:00");
    ruler.clearRanges();
    EXPECT_EQ(stack.undoText(), "Clear ranges");
    stack.undo();
    stack.undo();
    EXPECT_EQ(ruler.ranges(), (Ranges{{T(5), T(6)}, {T(7), T(8)}}));
}

TEST(WidgetUndoCalls, TheKeysUndoAndRedoOnlyWithAStack) {
    RulerWindow window(772);
    DayruleWidget& ruler = window.Ruler();
    Activate(window.Window());
    window.Drag({70, 45}, {120, 45});
    ASSERT_EQ(ruler.rangeCount(), 1);
    Type(window.Window(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(ruler.rangeCount(), 1) << "no stack, no history";

    QUndoStack stack;
    ruler.setUndoStack(&stack);
    window.Drag({200, 45}, {250, 45}, Qt::ControlModifier);
    ASSERT_EQ(ruler.rangeCount(), 2);
    Type(window.Window(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(ruler.ranges(), (Ranges{{T(1), T(2)}}));
    Type(window.Window(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(ruler.rangeCount(), 2);
    ruler.setReadOnly(true);
    Type(window.Window(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(ruler.rangeCount(), 2) << "read only, the user changes nothing";
    ruler.setReadOnly(false);
    ruler.setUndoStack(nullptr);
    Type(window.Window(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(ruler.rangeCount(), 2);
    EXPECT_EQ(stack.count(), 1) << "the stack keeps what it has";
}

// The keys go on to the window where the widget does not take them: without a stack, read
// only; with one, the widget takes them, during a drag too (which they leave alone).
TEST(WidgetUndoCalls, TheWindowGetsTheKeysOnlyWhereTheWidgetHasNoUseForThem) {
    RulerWindow window(772);
    DayruleWidget& ruler = window.Ruler();
    Activate(window.Window());
    struct Watch : QObject {
        int keys = 0;
        bool eventFilter(QObject*, QEvent* e) override {
            keys += e->type() == QEvent::KeyPress;
            return false;
        }
    } watch;
    window.Window().installEventFilter(&watch);
    window.Drag({70, 45}, {120, 45});
    auto typed = [&](Qt::Key key = Qt::Key_Z) {
        watch.keys = 0;
        Type(window.Window(), key, Qt::ControlModifier);
        return watch.keys;
    };
    // The window's filter sees Ctrl, which no widget takes, and the key when the widget passes it
    // on; Ctrl+Left the ruler takes.
    const int taken = typed(Qt::Key_Left);
    const int passedOn = typed();
    EXPECT_GT(passedOn, taken) << "no stack";
    QUndoStack stack;
    ruler.setUndoStack(&stack);
    window.Drag({200, 45}, {250, 45}, Qt::ControlModifier);
    EXPECT_EQ(typed(), taken) << "undone";
    EXPECT_EQ(ruler.rangeCount(), 1);
    ruler.setReadOnly(true);
    EXPECT_EQ(typed(), passedOn) << "read only";
    ruler.setReadOnly(false);
    window.Press({300, 45});
    window.Move({340, 45});
    EXPECT_EQ(typed(), taken) << "during a drag";
    window.Release({340, 45});
    EXPECT_EQ(ruler.rangeCount(), 1) << "the drag replaced the ranges; nothing was undone";
    EXPECT_EQ(stack.index(), 1);
}

TEST(WidgetUndoCalls, AnUndoDuringADragCancelsIt) {
    RulerWindow window(772);
    DayruleWidget& ruler = window.Ruler();
    QUndoStack stack;
    ruler.setUndoStack(&stack);
    window.Drag({70, 45}, {120, 45});
    window.Press({200, 45});
    window.Move({260, 45});
    stack.undo();
    EXPECT_EQ(ruler.rangeCount(), 0);
    window.Release({260, 45});
    EXPECT_EQ(ruler.rangeCount(), 0) << "the drag was cancelled";
    EXPECT_EQ(stack.count(), 1);
}

TEST(WidgetUndoCalls, ACommandOfAWidgetGoneDoesNothing) {
    QUndoStack stack;
    {
        RulerWindow window(772);
        window.Ruler().setUndoStack(&stack);
        window.Drag({70, 45}, {120, 45});
    }
    ASSERT_EQ(stack.count(), 1);
    stack.undo();
    stack.redo();
    EXPECT_EQ(stack.index(), 1);
}

} // namespace
