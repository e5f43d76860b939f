// Fingers on DayRuler, through QTest::touchEvent on its window as a touch screen delivers them:
// a finger that moves drags as the mouse does (no long press first), a tap stores nothing, and
// with editRanges a finger drags edges and blocks and a held finger removes a block. The ruler
// decides what each press does, so its rules hold for fingers too.

#include "QuickRuler.h"
#include "support/QtPrinters.h"

#include <QPointer>
#include <QPointingDevice>
#include <QSignalSpy>
#include <QStyleHints>

namespace {

using vcl::testing::QuickRuler;

QPointingDevice* Screen() {
    static QPointingDevice* device = QTest::createTouchDevice();
    return device;
}

// Down at `from`, through a few points to `to`, up there.
void FingerDrag(QuickRuler& r, QPoint from, QPoint to) {
    QTest::touchEvent(&r.View(), Screen()).press(0, from);
    for (int i = 1; i <= 4; ++i)
        QTest::touchEvent(&r.View(), Screen()).move(0, from + (to - from) * i / 4);
    QTest::touchEvent(&r.View(), Screen()).release(0, to);
}

class Touch : public ::testing::Test {
public:
    // Held this long, a finger is a long press; short, so the tests need not wait.
    static constexpr int kHold = 60;

protected:
    void SetUp() override { QGuiApplication::styleHints()->setMousePressAndHoldInterval(kHold); }
};

TEST_F(Touch, AFingerDragSelectsAsTheMouseDoes) {
    QuickRuler r;
    QSignalSpy selected(&r.Ruler(), SIGNAL(rangeSelected(QString, QString, bool)));
    // Quarters 4 to 9 of a ruler from 8:00: 09:00 to 10:30 once the end widens by a step.
    FingerDrag(r, r.Middle(4), r.Middle(9));
    EXPECT_EQ(r.Ranges(), QStringList{"09:00-10:30"});
    ASSERT_EQ(selected.count(), 1);
    EXPECT_EQ(selected[0][0], "09:00");
    EXPECT_EQ(selected[0][2], false);
    const QImage shown = r.Shown();
    const QColor block = r.Ruler().property("selectedColor").value<QColor>();
    EXPECT_EQ(QColor(shown.pixel(r.Middle(6))), block);
    EXPECT_NE(QColor(shown.pixel(r.Middle(2))), block);
}

// A tap, and a finger that wanders less than the drag distance, store nothing: unlike a mouse
// click, which selects one step.
TEST_F(Touch, ATapStoresNothing) {
    QuickRuler r;
    QSignalSpy changed(&r.Ruler(), SIGNAL(rangesChanged()));
    QTest::touchEvent(&r.View(), Screen()).press(0, r.Middle(4));
    QTest::touchEvent(&r.View(), Screen()).release(0, r.Middle(4));
    const QPoint nudged =
        r.Middle(8) + QPoint(QGuiApplication::styleHints()->startDragDistance() - 1, 0);
    QTest::touchEvent(&r.View(), Screen()).press(0, r.Middle(8));
    QTest::touchEvent(&r.View(), Screen()).move(0, nudged);
    QTest::touchEvent(&r.View(), Screen()).release(0, nudged);
    EXPECT_TRUE(r.Ranges().isEmpty());
    EXPECT_EQ(changed.count(), 0);
}

// The drag starts where the finger went down, not where it had moved to when it became a drag.
TEST_F(Touch, TheDragStartsWhereTheFingerWentDown) {
    QuickRuler r;
    QTest::touchEvent(&r.View(), Screen()).press(0, r.Middle(4));
    QTest::touchEvent(&r.View(), Screen()).move(0, r.Middle(7));
    QTest::touchEvent(&r.View(), Screen()).release(0, r.Middle(7));
    EXPECT_EQ(r.Ranges(), QStringList{"09:00-10:00"});
}

struct EditCase {
    const char* Name;
    QPoint (QuickRuler::*From)(int) const;
    int FromQuarter;
    int Quarters; // how far the finger moves, in quarters
    const char* Read;
};

class TouchEditing : public Touch, public ::testing::WithParamInterface<EditCase> {};

// 09:00 to 10:30 is quarters 4 to 9; its right edge is quarter 10's tick.
TEST_P(TouchEditing, AFingerEditsInPlace) {
    const EditCase& c = GetParam();
    QuickRuler r("editRanges: true");
    ASSERT_TRUE(r.Add("09:00", "10:30"));
    const QPoint from = (r.*c.From)(c.FromQuarter);
    FingerDrag(r, from, from + QPoint(16 * c.Quarters, 0));
    EXPECT_EQ(r.Ranges(), QStringList{c.Read});
}

INSTANTIATE_TEST_SUITE_P(
    Gestures, TouchEditing,
    ::testing::Values(EditCase{"RightEdgeOut", &QuickRuler::Edge, 10, 2, "09:00-11:00"},
                      EditCase{"LeftEdgeIn", &QuickRuler::Edge, 4, 2, "09:30-10:30"},
                      EditCase{"TheBlockAlong", &QuickRuler::Middle, 6, 4, "10:00-11:30"},
                      EditCase{"OffTheBlockANewRange", &QuickRuler::Middle, 14, 2, "11:30-12:15"}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(Touch, AFingerHeldOnABlockRemovesItWithEditRanges) {
    QuickRuler r("editRanges: true");
    ASSERT_TRUE(r.Add("09:00", "10:30"));
    ASSERT_TRUE(r.Add("13:00", "14:00"));
    QSignalSpy changed(&r.Ruler(), SIGNAL(rangesChanged()));
    QTest::touchEvent(&r.View(), Screen()).press(0, r.Middle(6));
    QTest::qWait(3 * kHold);
    EXPECT_EQ(r.Ranges(), QStringList{"13:00-14:00"});
    // Moving the finger afterwards and lifting it does nothing more.
    QTest::touchEvent(&r.View(), Screen()).move(0, r.Middle(12));
    QTest::touchEvent(&r.View(), Screen()).release(0, r.Middle(12));
    EXPECT_EQ(r.Ranges(), QStringList{"13:00-14:00"});
    EXPECT_EQ(changed.count(), 1);
}

TEST_F(Touch, AFingerHeldRemovesNothingWithoutEditRangesOrOffTheBlocks) {
    for (const char* properties : {"", "editRanges: true"}) {
        QuickRuler r(properties);
        ASSERT_TRUE(r.Add("09:00", "10:30"));
        const QPoint at = properties[0] ? r.Middle(14) : r.Middle(6);
        QTest::touchEvent(&r.View(), Screen()).press(0, at);
        QTest::qWait(3 * kHold);
        QTest::touchEvent(&r.View(), Screen()).release(0, at);
        EXPECT_EQ(r.Ranges(), QStringList{"09:00-10:30"}) << properties;
    }
}

// How many pixels of the band's rows over quarters `from` to `to` two pictures differ in: the
// rubber band is a dotted outline and a hatch, drawn by inversion.
int ChangedInBand(QuickRuler& r, const QImage& a, const QImage& b, int from, int to) {
    int changed = 0;
    for (int y = r.Middle(0).y() - 8; y < r.Middle(0).y() + 6; ++y)
        for (int x = r.Edge(from).x(); x < r.Edge(to).x(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) ++changed;
    return changed;
}

TEST_F(Touch, AFingerChangesNothingReadOnly) {
    QuickRuler r("editRanges: true; readOnly: true");
    ASSERT_TRUE(r.Add("09:00", "10:30"));
    FingerDrag(r, r.Middle(12), r.Middle(16));
    FingerDrag(r, r.Edge(10), r.Edge(12));
    QTest::touchEvent(&r.View(), Screen()).press(0, r.Middle(6));
    QTest::qWait(3 * kHold);
    QTest::touchEvent(&r.View(), Screen()).release(0, r.Middle(6));
    EXPECT_EQ(r.Ranges(), QStringList{"09:00-10:30"});
}

// Another item taking the finger over (a flickable that scrolls, say) ends the drag: the time
// it covered is not stored, and the rubber band goes with it.
TEST_F(Touch, AFingerTakenAwayStoresNothing) {
    QuickRuler r;
    ASSERT_TRUE(r.Add("15:00", "16:00"));
    // The focus the finger gives shows too; take it first.
    r.Ruler().forceActiveFocus();
    const QImage before = r.Shown();
    QTest::touchEvent(&r.View(), Screen()).press(0, r.Middle(4));
    QTest::touchEvent(&r.View(), Screen()).move(0, r.Middle(9));
    // Qt Quick hands a finger's moves on with the next frame it draws.
    const auto banded = [&] { return ChangedInBand(r, before, r.Shown(), 4, 10) > 20; };
    for (int tries = 0; tries < 50 && !banded(); ++tries) QTest::qWait(20);
    ASSERT_TRUE(banded()) << "no rubber band";
    r.Ruler().ungrabTouchPoints();
    QTest::touchEvent(&r.View(), Screen()).release(0, r.Middle(9));
    EXPECT_EQ(r.Ranges(), QStringList{"15:00-16:00"});
    EXPECT_EQ(ChangedInBand(r, before, r.Shown(), 0, 48), 0);
}

// The same for the mouse: a drag whose grab another item takes stores nothing.
TEST_F(Touch, AMouseDragTakenAwayStoresNothingEither) {
    QuickRuler r;
    r.Ruler().forceActiveFocus();
    const QImage before = r.Shown();
    QTest::mousePress(&r.View(), Qt::LeftButton, {}, r.Middle(4));
    QTest::mouseMove(&r.View(), r.Middle(9));
    ASSERT_GT(ChangedInBand(r, before, r.Shown(), 4, 10), 20) << "no rubber band";
    r.Ruler().ungrabMouse();
    QTest::mouseRelease(&r.View(), Qt::LeftButton, {}, r.Middle(9));
    EXPECT_TRUE(r.Ranges().isEmpty());
    EXPECT_EQ(ChangedInBand(r, before, r.Shown(), 0, 48), 0);
}

// Deletes the ruler when its ranges change, as QML's destroy() does: later, from the event loop.
// Qt Quick itself goes on delivering the event that raised the signal to the item, so an item
// deleted at once in such a slot takes Qt down with it (Qt 6.4); QML's destroy() and
// deleteLater() are the ways.
class RulerDeleter : public QObject {
    Q_OBJECT
public:
    explicit RulerDeleter(QuickRuler& r) : FRuler(r) {
        connect(&r.Ruler(), SIGNAL(rangesChanged()), this, SLOT(deleteRuler()));
    }

public slots:
    void deleteRuler() { FRuler.Take()->deleteLater(); }

private:
    QuickRuler& FRuler;
};

struct DeleteCase {
    const char* Name;
    const char* Properties;
    void (*Gesture)(QuickRuler& r);
};

class DeleteInSlot : public Touch, public ::testing::WithParamInterface<DeleteCase> {};

// The gesture finishes, and the ruler goes with the next turn of the event loop; nothing of it
// is touched afterwards (the sanitizer run would see that).
TEST_P(DeleteInSlot, TheRulerGoesAfterTheGesture) {
    const DeleteCase& c = GetParam();
    QuickRuler r(c.Properties);
    ASSERT_TRUE(r.Add("09:00", "10:30"));
    const QPointer<QQuickItem> ruler(&r.Ruler());
    const RulerDeleter deleter(r);
    c.Gesture(r);
    QTest::qWait(20);
    EXPECT_TRUE(ruler.isNull()) << "the gesture changed no range";
    EXPECT_FALSE(r.HasRuler());
    // The paint pump presents the rulers there are, and none that has gone.
    QuickRuler next;
    ASSERT_TRUE(next.Add("09:00", "10:30"));
    QTest::qWait(20);
    EXPECT_EQ(QColor(next.Shown().pixel(next.Middle(6))),
              next.Ruler().property("selectedColor").value<QColor>());
}

INSTANTIATE_TEST_SUITE_P(
    Gestures, DeleteInSlot,
    ::testing::Values(DeleteCase{"MouseRelease", "",
                                 [](QuickRuler& r) {
                                     QTest::mousePress(&r.View(), Qt::LeftButton, {}, r.Middle(12));
                                     QTest::mouseMove(&r.View(), r.Middle(14));
                                     QTest::mouseRelease(&r.View(), Qt::LeftButton, {},
                                                         r.Middle(14));
                                 }},
                      DeleteCase{"FingerLift", "",
                                 [](QuickRuler& r) { FingerDrag(r, r.Middle(12), r.Middle(14)); }},
                      DeleteCase{"EnterKey", "",
                                 [](QuickRuler& r) {
                                     r.Ruler().forceActiveFocus();
                                     QTest::keyClick(&r.View(), Qt::Key_Return);
                                 }},
                      DeleteCase{"RightClickOnABlock", "editRanges: true",
                                 [](QuickRuler& r) {
                                     QTest::mouseClick(&r.View(), Qt::RightButton, {}, r.Middle(6));
                                 }},
                      DeleteCase{"FingerHeldOnABlock", "editRanges: true",
                                 [](QuickRuler& r) {
                                     QTest::touchEvent(&r.View(), Screen()).press(0, r.Middle(6));
                                     QTest::qWait(3 * Touch::kHold);
                                     QTest::touchEvent(&r.View(), Screen()).release(0, r.Middle(6));
                                 }}),
    [](const auto& info) { return std::string(info.param.Name); });

} // namespace

#include "touch_test.moc"
