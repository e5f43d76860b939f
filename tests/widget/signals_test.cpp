// The widget's signals as a slot sees them: for every gesture that stores, edits or removes a
// range, which signals fire, how often and in which order; and, for every property that changes
// how much room the ruler needs, that the layout it sits in takes the new size in.

#include "KeyInput.h"
#include "WidgetTesting.h"
#include "support/CaseName.h"

#include <QLayout>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using vcl::testing::Activate;
using vcl::testing::Pump;
using vcl::testing::RulerWindow;
using vcl::testing::Type;

// The demo ruler's geometry: 772 x 58, 12 slots from 0:00, 16 pixels a quarter from column 2,
// the selection band from row 39. 01:00 to 02:00 covers columns 66 to 130.
struct GestureCase {
    std::string Name;
    bool Edit;
    bool Merge;
    std::function<void(RulerWindow&)> Do;
    // What the slots heard, in order: "changed", or "selected start end appended".
    std::vector<std::string> Heard;
    QList<DayruleRange> After;
};

void RightClick(RulerWindow& w, QPoint at) {
    QTest::mouseClick(w.Window().windowHandle(), Qt::RightButton, Qt::NoModifier,
                      w.At(at.x(), at.y()));
    Pump();
}

// Keys through the focused ruler: the caret from 00:00 moved right `steps` quarters.
void Keys(RulerWindow& w, int steps, std::initializer_list<std::pair<Qt::Key, bool>> keys) {
    Activate(w.Window());
    w.Ruler().setFocus();
    Type(w.Window(), Qt::Key_Home);
    for (int i = 0; i < steps; ++i) Type(w.Window(), Qt::Key_Right);
    for (const auto& [key, shift] : keys)
        Type(w.Window(), key, shift ? Qt::ShiftModifier : Qt::NoModifier);
    Pump();
}

const QList<DayruleRange> kOneToTwo{{QTime(1, 0), QTime(2, 0)}};

class WidgetSignals : public ::testing::TestWithParam<GestureCase> {};

// Every case starts from the one range 01:00 to 02:00. A stored range is reported as changed
// first, so that a slot of rangeSelected finds it in ranges() already.
TEST_P(WidgetSignals, FireOnceEachInTheirOrder) {
    const GestureCase& c = GetParam();
    RulerWindow window(772);
    DayruleWidget& ruler = window.Ruler();
    ruler.setEditRanges(c.Edit);
    ruler.setMergeRanges(c.Merge);
    ASSERT_TRUE(ruler.setRanges(kOneToTwo));
    std::vector<std::string> heard;
    QList<DayruleRange> seenBySelected;
    QObject::connect(&ruler, &DayruleWidget::rangesChanged, [&] { heard.push_back("changed"); });
    QObject::connect(
        &ruler, &DayruleWidget::rangeSelected, [&](QTime start, QTime end, bool appended) {
            heard.push_back("selected " + start.toString("hh:mm").toStdString() + " " +
                            end.toString("hh:mm").toStdString() + (appended ? " appended" : ""));
            seenBySelected = ruler.ranges();
        });
    c.Do(window);
    EXPECT_EQ(heard, c.Heard);
    EXPECT_EQ(ruler.ranges(), c.After);
    if (!seenBySelected.isEmpty()) {
        EXPECT_EQ(seenBySelected, c.After) << "rangeSelected comes after the change";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Widget, WidgetSignals,
    ::testing::Values(GestureCase{"a drag",
                                  false,
                                  false,
                                  [](RulerWindow& w) {
                                      w.Drag({100, 45}, {200, 45});
                                  },
                                  {"changed", "selected 01:30 03:15"},
                                  {{QTime(1, 30), QTime(3, 15)}}},
                      GestureCase{"a Ctrl drag",
                                  false,
                                  false,
                                  [](RulerWindow& w) {
                                      w.Drag({200, 45}, {260, 45}, Qt::ControlModifier);
                                  },
                                  {"changed", "selected 03:00 04:15 appended"},
                                  {{QTime(1, 0), QTime(2, 0)}, {QTime(3, 0), QTime(4, 15)}}},
                      GestureCase{"a drag over the stored range",
                                  false,
                                  false,
                                  [](RulerWindow& w) {
                                      w.Drag({66, 45}, {129, 45});
                                  },
                                  {"selected 01:00 02:00"},
                                  kOneToTwo},
                      GestureCase{"a merging Ctrl drag",
                                  false,
                                  true,
                                  [](RulerWindow& w) {
                                      w.Drag({200, 45}, {120, 45}, Qt::ControlModifier);
                                  },
                                  {"changed", "selected 01:00 03:15 appended"},
                                  {{QTime(1, 0), QTime(3, 15)}}},
                      GestureCase{"Enter on a Shift selection",
                                  false,
                                  false,
                                  [](RulerWindow& w) {
                                      Keys(w, 8, {{Qt::Key_Right, true}, {Qt::Key_Return, false}});
                                  },
                                  {"changed", "selected 02:00 02:30"},
                                  {{QTime(2, 0), QTime(2, 30)}}},
                      GestureCase{"Delete under the caret",
                                  false,
                                  false,
                                  [](RulerWindow& w) {
                                      Keys(w, 5, {{Qt::Key_Delete, false}});
                                  },
                                  {"changed"},
                                  {}},
                      GestureCase{"an edge drag",
                                  true,
                                  false,
                                  [](RulerWindow& w) {
                                      w.Drag({130, 45}, {162, 45});
                                  },
                                  {"changed"},
                                  {{QTime(1, 0), QTime(2, 30)}}},
                      GestureCase{"a move",
                                  true,
                                  false,
                                  [](RulerWindow& w) {
                                      w.Drag({98, 45}, {162, 45});
                                  },
                                  {"changed"},
                                  {{QTime(2, 0), QTime(3, 0)}}},
                      GestureCase{"a right click on the block",
                                  true,
                                  false,
                                  [](RulerWindow& w) {
                                      RightClick(w, {98, 45});
                                  },
                                  {"changed"},
                                  {}},
                      // A press of any button on the empty band selects, as the left one does.
                      GestureCase{"a right click beside it",
                                  true,
                                  false,
                                  [](RulerWindow& w) {
                                      RightClick(w, {300, 45});
                                  },
                                  {"changed", "selected 04:30 04:45"},
                                  {{QTime(4, 30), QTime(4, 45)}}}),
    vcl::testing::CaseName());

// Counts the layout requests that reach the window: the layout reads the ruler's hints again.
class LayoutRequests : public QObject {
public:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        if (event->type() == QEvent::LayoutRequest) ++count;
        return false;
    }
    int count = 0;
};

struct RoomCase {
    std::string Name;
    std::function<void(DayruleWidget&)> Change;
    // The minimum size the window's layout asks for afterwards, worked out by hand: one pixel a
    // quarter (4 + 4 x slots), since the labels thin out; the height the labels and the caption
    // need.
    QSize Minimum;
};

QFont Pixels(int pixels, bool bold = false) {
    QFont f("DejaVu Sans");
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}

class WidgetRoom : public ::testing::TestWithParam<RoomCase> {};

// The ruler starts with 12 slots (its minimum 52 x 58), dated "1/1/00". Every change that may
// change how much room it needs asks its layout to look again, which then has the new minimum.
TEST_P(WidgetRoom, TheLayoutTakesInTheNewMinimum) {
    const RoomCase& c = GetParam();
    RulerWindow window(1200);
    DayruleWidget& ruler = window.Ruler();
    ruler.setDateText("1/1/00");
    Pump();
    ASSERT_EQ(window.Window().layout()->minimumSize(), QSize(52, 58));
    LayoutRequests requests;
    window.Window().installEventFilter(&requests);
    c.Change(ruler);
    Pump();
    EXPECT_GT(requests.count, 0);
    EXPECT_EQ(ruler.minimumSizeHint(), c.Minimum);
    EXPECT_EQ(window.Window().layout()->minimumSize(), c.Minimum);
}

INSTANTIATE_TEST_SUITE_P(
    Widget, WidgetRoom,
    ::testing::Values(
        RoomCase{"timeSlots", [](DayruleWidget& w) { w.setTimeSlots(24); }, QSize(100, 58)},
        RoomCase{"ampmFormat", [](DayruleWidget& w) { w.setAmpmFormat(true); }, QSize(52, 58)},
        // 20-pixel labels: their top row H - H div 3 - 20 - H div 6 first reaches the tick band
        // H div 3 at H = 107.
        RoomCase{"font", [](DayruleWidget& w) { w.setFont(Pixels(20)); }, QSize(52, 107)},
        // A 24-pixel bold caption (a 29-row cell) fits the date band from row 4 when
        // 4 + 29 <= H div 3 - 1: H = 102.
        RoomCase{"dateTextFont", [](DayruleWidget& w) { w.setDateTextFont(Pixels(24, true)); },
                 QSize(52, 102)},
        RoomCase{"date", [](DayruleWidget& w) { w.setDateText("12/31/99"); }, QSize(52, 58)}),
    vcl::testing::CaseName());

} // namespace
