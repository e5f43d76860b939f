// A slot may delete the widget whose signal it serves, or the window around it, with a plain
// delete, as it may for Qt's own widgets: every user action that signals survives it. Each case
// is a gesture through the window, a signal it raises and what the slot deletes. Without the
// guards each of them reads freed memory, which the sanitizer preset reports; the default build
// checks that the gesture ends and the slot ran once.
//
// The demo ruler's geometry: 772 x 58, 12 slots from 0:00, quarter q at column 2 + 16q, the
// selection band from row 39.

#include "KeyInput.h"
#include "WidgetTesting.h"
#include "support/CaseName.h"

#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using vcl::testing::Activate;
using vcl::testing::PrintTo;
using vcl::testing::RulerWindow;

enum class Signal { RangeSelected, RangesChanged };
enum class Victim { Widget, Window };

struct UserGesture {
    const char* Name;
    bool Edit = false;
    bool Merge = false;
    QList<DayruleRange> Before;
    bool Selects = true; // whether it stores a new range, and so raises rangeSelected
    void (*Do)(RulerWindow& w);
};

// A key as the window system delivers it; the release goes only to a window still there.
void Key(RulerWindow& w, Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QPointer<QWidget> window(&w.Window());
    QTest::keyPress(window->windowHandle(), key, mods);
    if (window) QTest::keyRelease(window->windowHandle(), key, mods);
}

void RightClick(RulerWindow& w, QPoint at) {
    QTest::mouseClick(w.Window().windowHandle(), Qt::RightButton, Qt::NoModifier,
                      w.At(at.x(), at.y()));
}

const QList<DayruleRange> kOne{{QTime(1, 0), QTime(2, 0)}};

const UserGesture kGestures[] = {
    {"a drag",
     false,
     false,
     {},
     true,
     [](RulerWindow& w) {
         w.Drag({100, 45}, {200, 45});
     }},
    {"a Ctrl drag", false, false, kOne, true,
     [](RulerWindow& w) {
         w.Drag({300, 45}, {350, 45}, Qt::ControlModifier);
     }},
    {"a click",
     false,
     false,
     {},
     true,
     [](RulerWindow& w) {
         w.Press({100, 45});
         w.Release({100, 45});
     }},
    {"Enter", false, false, {}, true, [](RulerWindow& w) { Key(w, Qt::Key_Return); }},
    {"Ctrl Space", false, false, kOne, true,
     [](RulerWindow& w) { Key(w, Qt::Key_Space, Qt::ControlModifier); }},
    {"Delete",
     false,
     false,
     {{QTime(0, 0), QTime(0, 30)}},
     false,
     [](RulerWindow& w) { Key(w, Qt::Key_Delete); }},
    {"an edge drag", true, false, kOne, false,
     [](RulerWindow& w) {
         w.Drag({66, 45}, {34, 45});
     }},
    {"a move", true, false, kOne, false,
     [](RulerWindow& w) {
         w.Drag({98, 45}, {130, 45});
     }},
    {"a right click", true, false, kOne, false,
     [](RulerWindow& w) {
         RightClick(w, {98, 45});
     }},
    {"a drag that merges", false, true, kOne, true,
     [](RulerWindow& w) {
         w.Drag({140, 45}, {200, 45});
     }},
    {"a move that merges",
     true,
     true,
     {{QTime(1, 0), QTime(2, 0)}, {QTime(3, 0), QTime(4, 0)}},
     false,
     [](RulerWindow& w) {
         w.Drag({226, 45}, {162, 45});
     }},
};

struct Case {
    std::string Name;
    const UserGesture* G;
    Signal S;
    Victim V;
};

std::vector<Case> Cases() {
    std::vector<Case> out;
    for (const UserGesture& g : kGestures)
        for (const Signal s : {Signal::RangeSelected, Signal::RangesChanged})
            for (const Victim v : {Victim::Widget, Victim::Window}) {
                if (s == Signal::RangeSelected && !g.Selects) continue;
                const std::string name =
                    std::string(g.Name) +
                    (s == Signal::RangeSelected ? ", rangeSelected" : ", rangesChanged") +
                    (v == Victim::Widget ? " deletes the widget" : " deletes the window");
                out.push_back({name, &g, s, v});
            }
    return out;
}

class DeleteInSlot : public ::testing::TestWithParam<Case> {};

TEST_P(DeleteInSlot, TheGestureEndsWithTheWidgetGone) {
    const Case& c = GetParam();
    RulerWindow w;
    DayruleWidget& ruler = w.Ruler();
    ruler.setEditRanges(c.G->Edit);
    ruler.setMergeRanges(c.G->Merge);
    ASSERT_TRUE(ruler.setRanges(c.G->Before));
    Activate(w.Window());
    ruler.setFocus();
    vcl::testing::Pump();

    QPointer<DayruleWidget> widget(&ruler);
    QPointer<QWidget> window(&w.Window());
    QWidget* const victim = c.V == Victim::Widget ? static_cast<QWidget*>(&ruler) : &w.Window();
    int slotRuns = 0;
    auto deleteIt = [&slotRuns, victim] {
        ++slotRuns;
        delete victim;
    };
    if (c.S == Signal::RangeSelected)
        QObject::connect(&ruler, &DayruleWidget::rangeSelected, deleteIt);
    else
        QObject::connect(&ruler, &DayruleWidget::rangesChanged, deleteIt);

    c.G->Do(w);
    vcl::testing::Pump();
    EXPECT_EQ(slotRuns, 1);
    EXPECT_TRUE(widget.isNull());
    EXPECT_EQ(window.isNull(), c.V == Victim::Window);
}

INSTANTIATE_TEST_SUITE_P(Cases, DeleteInSlot, ::testing::ValuesIn(Cases()),
                         vcl::testing::CaseName());

} // namespace

namespace {

// A setter that signals twice: a new date changes the caption's text and the date, and a slot of
// the first may delete the widget before the second.
TEST(DeleteInSlot, ASlotOfTheFirstOfTwoSignalsMayDeleteTheWidget) {
    auto* ruler = new DayruleWidget;
    ruler->setDate(QDate(1996, 6, 27));
    QPointer<DayruleWidget> widget(ruler);
    int dates = 0;
    QObject::connect(ruler, &DayruleWidget::dateTextChanged, [ruler] { delete ruler; });
    QObject::connect(ruler, &DayruleWidget::dateChanged, [&dates] { ++dates; });
    ruler->setDate(QDate(1996, 7, 1));
    EXPECT_TRUE(widget.isNull());
    EXPECT_EQ(dates, 0);
}

} // namespace
