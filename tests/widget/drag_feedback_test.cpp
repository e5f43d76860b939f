// What a drag tells the user while it runs, and how often: the tip changes when the time a
// release would store changes, once a step of the grid, not once a move; the widget raises no
// accessibility event until the release stores something; the pointer's shape is set once.
//
// The demo ruler's geometry: 772 x 58, 12 slots from 0:00, 16 pixels a quarter from column 2.
// A press at column 100 (quarter 6) and moves one column at a time to column 200: the pointer
// passes quarters 6 to 12, and a release in quarter q would store 01:30 to the end of q, so the
// tip shows seven texts, from "01:30 - 01:45" to "01:30 - 03:15".

#include "WidgetTesting.h"

#include <QAccessible>
#include <QAccessibleEvent>
#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QTest>
#include <QToolTip>
#include <QtGui/private/qguiapplication_p.h>
#include <gtest/gtest.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#include <vector>

namespace {

using vcl::testing::Pump;
using vcl::testing::RulerWindow;

bool IsTip(const QObject* o) {
    return o && o->objectName() == QLatin1String("qtooltip_label");
}

struct Counts {
    int TipMoves = 0;
    std::vector<std::string> TipTexts; // the tip's texts, in the order shown
    int RulerEvents = 0;               // accessibility events of the ruler widget
    int CursorChanges = 0;
};

Counts* gCounts = nullptr;
QObject* gRuler = nullptr;

void Collect(QAccessibleEvent* event) {
    if (!gCounts) return;
    if (event->object() == gRuler) ++gCounts->RulerEvents;
    if (IsTip(event->object()) && event->type() == QAccessible::NameChanged)
        gCounts->TipTexts.push_back(static_cast<QLabel*>(event->object())->text().toStdString());
}

class Watch : public QObject {
protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (IsTip(o) && e->type() == QEvent::Move) ++gCounts->TipMoves;
        // A tip made anew shows its first text; later texts come as name changes.
        if (IsTip(o) && e->type() == QEvent::Show)
            gCounts->TipTexts.push_back(static_cast<QLabel*>(o)->text().toStdString());
        if (o == gRuler && e->type() == QEvent::CursorChange) ++gCounts->CursorChanges;
        return false;
    }
};

void SetAccessible(bool on) {
    if (QPlatformAccessibility* a = QGuiApplicationPrivate::platformIntegration()->accessibility())
        a->setActive(on);
}

TEST(WidgetDragFeedback, ChangesOnceAStepNotOnceAMove) {
    RulerWindow window(772);
    DayruleWidget& ruler = window.Ruler();
    QToolTip::hideText();
    auto send = [&](QEvent::Type type, int x, Qt::MouseButton b, Qt::MouseButtons held) {
        QMouseEvent e(type, QPointF(x, 45), ruler.mapToGlobal(QPointF(x, 45)), b, held,
                      Qt::NoModifier);
        QApplication::sendEvent(&ruler, &e);
    };
    Counts counts;
    gCounts = &counts;
    gRuler = &ruler;
    const auto previous = QAccessible::installUpdateHandler(&Collect);
    SetAccessible(true);
    Watch watch;
    qApp->installEventFilter(&watch);

    send(QEvent::MouseButtonPress, 100, Qt::LeftButton, Qt::LeftButton);
    for (int x = 101; x <= 200; ++x) send(QEvent::MouseMove, x, Qt::NoButton, Qt::LeftButton);
    Pump();
    const Counts during = counts;
    send(QEvent::MouseButtonRelease, 200, Qt::LeftButton, Qt::NoButton);
    Pump();

    qApp->removeEventFilter(&watch);
    SetAccessible(false);
    QAccessible::installUpdateHandler(previous);
    gCounts = nullptr;

    const std::vector<std::string> seven{"01:30 - 01:45", "01:30 - 02:00", "01:30 - 02:15",
                                         "01:30 - 02:30", "01:30 - 02:45", "01:30 - 03:00",
                                         "01:30 - 03:15"};
    EXPECT_EQ(during.TipTexts, seven);
    EXPECT_LE(during.TipMoves, 7) << "the tip moves only to show a new time";
    EXPECT_EQ(during.RulerEvents, 0) << "nothing for a screen reader until the release";
    EXPECT_LE(during.CursorChanges, 1);
    EXPECT_GT(counts.RulerEvents, 0) << "the release stored a range and says so";
    EXPECT_EQ(ruler.ranges(), (QList<DayruleRange>{{QTime(1, 30), QTime(3, 15)}}));
}

} // namespace
