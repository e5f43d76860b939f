// A slot may delete the widget from the schedule's signals too: a refusal, a change of the kinds
// or of the overlap rule that signals twice, and the undo stack's own signals while a gesture
// pushes its command. Without the guards each of them reads freed memory, which the sanitizer
// preset reports; the default build checks that the slot ran and the widget is gone.
//
// The demo ruler's geometry: 12 slots from 0:00, quarter q at column 2 + 16q.

#include "WidgetTesting.h"

#include <QPointer>
#include <QUndoStack>
#include <gtest/gtest.h>

namespace {

using vcl::testing::RulerWindow;
using Rule = DayruleWidget::OverlapRule;

TEST(ScheduleDeleteInSlot, ARefusalsSlotMayDeleteTheWidgetOrTheWindow) {
    for (const bool window : {false, true}) {
        SCOPED_TRACE(window ? "the window" : "the widget");
        RulerWindow w;
        DayruleWidget& ruler = w.Ruler();
        ruler.setOverlapRule(Rule::Forbid);
        ASSERT_TRUE(ruler.addRange(QTime(1, 0), QTime(2, 0)));
        QPointer<DayruleWidget> widget(&ruler);
        QWidget* const victim = window ? &w.Window() : static_cast<QWidget*>(&ruler);
        int runs = 0;
        QObject::connect(&ruler, &DayruleWidget::rangeRefused, [&runs, victim] {
            ++runs;
            delete victim;
        });
        w.Drag({100, 45}, {200, 45}, Qt::ControlModifier);
        EXPECT_EQ(runs, 1);
        EXPECT_TRUE(widget.isNull());
    }
}

TEST(ScheduleDeleteInSlot, TheFirstOfTwoSignalsOfASetterMayDeleteTheWidget) {
    {
        auto* ruler = new DayruleWidget;
        ASSERT_TRUE(ruler->setKinds({DayruleKind("Work"), DayruleKind("Meeting")}));
        ruler->setCurrentKind(1);
        QPointer<DayruleWidget> widget(ruler);
        int current = 0;
        QObject::connect(ruler, &DayruleWidget::kindsChanged, [ruler] { delete ruler; });
        QObject::connect(ruler, &DayruleWidget::currentKindChanged, [&current] { ++current; });
        ASSERT_TRUE(ruler->setKinds({DayruleKind("Work")}));
        EXPECT_TRUE(widget.isNull());
        EXPECT_EQ(current, 0);
    }
    {
        auto* ruler = new DayruleWidget;
        ruler->setMergeRanges(true);
        QPointer<DayruleWidget> widget(ruler);
        int merges = 0;
        QObject::connect(ruler, &DayruleWidget::overlapRuleChanged, [ruler] { delete ruler; });
        QObject::connect(ruler, &DayruleWidget::mergeRangesChanged, [&merges] { ++merges; });
        ruler->setOverlapRule(Rule::Trim);
        EXPECT_TRUE(widget.isNull());
        EXPECT_EQ(merges, 0);
    }
}

TEST(ScheduleDeleteInSlot, TheUndoStacksSlotsMayDeleteTheWidget) {
    QUndoStack stack;
    // A new range pushes from rangeSelected's path, a move from rangesChanged's.
    for (const bool move : {false, true}) {
        SCOPED_TRACE(move ? "a move" : "a new range");
        RulerWindow w;
        QPointer<DayruleWidget> widget(&w.Ruler());
        w.Ruler().setEditRanges(move);
        if (move) {
            ASSERT_TRUE(w.Ruler().addRange(QTime(1, 0), QTime(2, 0)));
        }
        w.Ruler().setUndoStack(&stack);
        const auto connection =
            QObject::connect(&stack, &QUndoStack::indexChanged, [&w] { delete &w.Ruler(); });
        w.Drag({98, 45}, {162, 45});
        QObject::disconnect(connection);
        EXPECT_TRUE(widget.isNull()) << "deleted while the drag's command went onto the stack";
    }
    ASSERT_EQ(stack.count(), 2);
    RulerWindow w;
    w.Ruler().setUndoStack(&stack);
    w.Drag({300, 45}, {350, 45});
    QPointer<DayruleWidget> widget(&w.Ruler());
    DayruleWidget* ruler = &w.Ruler();
    QObject::connect(ruler, &DayruleWidget::rangesChanged, [ruler] { delete ruler; });
    stack.undo();
    EXPECT_TRUE(widget.isNull()) << "deleted by a slot of the undo's rangesChanged";
    stack.undo();
    stack.undo();
    EXPECT_EQ(stack.index(), 0) << "the commands of the widgets gone do nothing";
}

} // namespace
