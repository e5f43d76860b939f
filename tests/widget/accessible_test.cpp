// The widget as assistive technology reads it through QAccessible: a list named "Time ruler",
// its description and value, one item per range with its name and its place on the screen, and
// the events that tell a screen reader what changed.

#include "KeyInput.h"
#include "WidgetTesting.h"

#include <QAccessible>
#include <QAccessibleEvent>
#include <QtGui/private/qguiapplication_p.h>
#include <gtest/gtest.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

namespace {

using vcl::testing::Activate;
using vcl::testing::Pump;
using vcl::testing::RulerWindow;
using vcl::testing::Type;

// One event as a screen reader's bridge receives it.
struct Heard {
    QAccessible::Event Type;
    QObject* Object;
    int Child;
    QString Text; // an updated text's new text
};

std::vector<Heard>& Events() {
    static std::vector<Heard> events;
    return events;
}

void Collect(QAccessibleEvent* event) {
    QString text;
    if (event->type() == QAccessible::TextUpdated)
        text = static_cast<QAccessibleTextUpdateEvent*>(event)->textInserted();
    Events().push_back({event->type(), event->object(), event->child(), text});
}

// Only the platform switches accessibility on, when a screen reader asks for it; offscreen the
// tests do it through Qt's platform API, as Qt's own tests do.
void SetActive(bool on) {
    if (QPlatformAccessibility* a = QGuiApplicationPrivate::platformIntegration()->accessibility())
        a->setActive(on);
}

// Accessibility on, with the events collected instead of sent to a bridge; off again after.
class WidgetAccessible : public ::testing::Test {
protected:
    void SetUp() override {
        FPrevious = QAccessible::installUpdateHandler(&Collect);
        SetActive(true);
        ASSERT_TRUE(QAccessible::isActive());
        Events().clear();
    }
    void TearDown() override {
        QAccessible::installUpdateHandler(FPrevious);
        SetActive(false);
    }

    QAccessibleInterface* Of(DayruleWidget& ruler) {
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&ruler);
        EXPECT_NE(iface, nullptr);
        return iface;
    }
    // The new text of the ruler's last text update.
    QString LastText(DayruleWidget& ruler) const {
        for (auto it = Events().rbegin(); it != Events().rend(); ++it)
            if (it->Object == &ruler && it->Type == QAccessible::TextUpdated) return it->Text;
        return {};
    }
    // How often the ruler raised an event of this type (for this child, unless -2).
    int Count(DayruleWidget& ruler, QAccessible::Event type, int child = -2) const {
        int n = 0;
        for (const Heard& h : Events())
            n += h.Object == &ruler && h.Type == type && (child == -2 || h.Child == child);
        return n;
    }

private:
    QAccessible::UpdateHandler FPrevious = nullptr;
};

TEST_F(WidgetAccessible, IsAListNamedAndDescribedByWhatItShows) {
    RulerWindow window(772);
    DayruleWidget& ruler = window.Ruler();
    QAccessibleInterface* iface = Of(ruler);
    EXPECT_EQ(iface->role(), QAccessible::List);
    EXPECT_EQ(iface->text(QAccessible::Name), "Time ruler");
    EXPECT_EQ(iface->text(QAccessible::Description), "00:00 to 12:00, quarter hours");
    EXPECT_EQ(iface->text(QAccessible::Value), "");
    EXPECT_EQ(iface->childCount(), 0);
    EXPECT_TRUE(iface->state().focusable);
    ruler.setStartHour(8);
    ruler.setHalfHourIncrements(true);
    EXPECT_EQ(iface->text(QAccessible::Description), "08:00 to 20:00, half hours");
    ruler.setAccessibleName("Opening hours");
    ruler.setAccessibleDescription("When the shop is open");
    EXPECT_EQ(iface->text(QAccessible::Name), "Opening hours");
    EXPECT_EQ(iface->text(QAccessible::Description), "When the shop is open");
}

// In a cell of 800 pixels the ruler is 772 wide and sits 14 columns in. Quarters 4 to 10
// (01:00 to 02:30) cover ruler columns 66 to 161, and the blocks fill rows 41 to 54.
TEST_F(WidgetAccessible, HasAnItemPerRangeWithItsNameAndItsPlaceOnTheScreen) {
    RulerWindow window(800);
    DayruleWidget& ruler = window.Ruler();
    ASSERT_TRUE(ruler.setRanges({{QTime(1, 0), QTime(2, 30)}, {QTime(5, 0), QTime(6, 0)}}));
    QAccessibleInterface* iface = Of(ruler);
    EXPECT_EQ(iface->text(QAccessible::Value), "01:00 to 02:30, 05:00 to 06:00");
    ASSERT_EQ(iface->childCount(), 2);
    QAccessibleInterface* first = iface->child(0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->role(), QAccessible::ListItem);
    EXPECT_EQ(first->text(QAccessible::Name), "01:00 to 02:30");
    EXPECT_EQ(iface->child(1)->text(QAccessible::Name), "05:00 to 06:00");
    EXPECT_EQ(first->rect(), QRect(ruler.mapToGlobal(QPoint(14 + 66, 41)), QSize(96, 14)));
    EXPECT_EQ(first->parent(), iface);
    EXPECT_EQ(iface->indexOfChild(iface->child(1)), 1);
    EXPECT_EQ(iface->childAt(first->rect().center().x(), first->rect().center().y()), first);
    EXPECT_EQ(iface->childAt(ruler.mapToGlobal(QPoint(14 + 200, 45)).x(),
                             ruler.mapToGlobal(QPoint(14 + 200, 45)).y()),
              nullptr);
    // The value is also the list's text, as the desktop's accessibility bus reads it.
    QAccessibleTextInterface* text = iface->textInterface();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->characterCount(), 30);
    EXPECT_EQ(text->text(0, -1), "01:00 to 02:30, 05:00 to 06:00");
    EXPECT_EQ(text->text(16, 30), "05:00 to 06:00");
    // An item whose range went is no longer valid; the list has one item left.
    ASSERT_TRUE(ruler.removeRange(1));
    EXPECT_EQ(iface->childCount(), 1);
    EXPECT_EQ(iface->child(1), nullptr);
}

TEST_F(WidgetAccessible, EveryChangeOfTheRangesIsAnnounced) {
    RulerWindow window(772);
    DayruleWidget& ruler = window.Ruler();
    Of(ruler);
    ASSERT_TRUE(ruler.addRange(QTime(1, 0), QTime(2, 0)));
    EXPECT_EQ(Count(ruler, QAccessible::ObjectReorder), 1);
    ASSERT_EQ(Count(ruler, QAccessible::TextUpdated), 1);
    EXPECT_EQ(LastText(ruler), "01:00 to 02:00");
    window.Drag({100, 45}, {200, 45});
    EXPECT_EQ(Count(ruler, QAccessible::ObjectReorder), 2);
    EXPECT_EQ(LastText(ruler), "01:30 to 03:15");
    // The same drag again changes nothing.
    window.Drag({100, 45}, {200, 45});
    EXPECT_EQ(Count(ruler, QAccessible::ObjectReorder), 2);
    ruler.clearRanges();
    EXPECT_EQ(Count(ruler, QAccessible::ObjectReorder), 3);
    EXPECT_EQ(Count(ruler, QAccessible::TextUpdated), 3);
}

TEST_F(WidgetAccessible, TheDescriptionChangeIsAnnounced) {
    RulerWindow window(772);
    DayruleWidget& ruler = window.Ruler();
    Of(ruler);
    ruler.setStartHour(0); // no change
    const int before = Count(ruler, QAccessible::DescriptionChanged);
    ruler.setTimeSlots(10);
    EXPECT_EQ(Count(ruler, QAccessible::DescriptionChanged), before + 1);
}

// With ranges over 00:00 to 01:00 and 02:00 to 03:00, the caret starts on the first one.
TEST_F(WidgetAccessible, TheRangeUnderTheCaretHasTheFocus) {
    RulerWindow window(772);
    DayruleWidget& ruler = window.Ruler();
    ASSERT_TRUE(ruler.setRanges({{QTime(0, 0), QTime(1, 0)}, {QTime(2, 0), QTime(3, 0)}}));
    QAccessibleInterface* iface = Of(ruler);
    Activate(window.Window());
    ruler.clearFocus();
    Events().clear();
    ruler.setFocus();
    Pump();
    // Qt announces the widget, then the ruler its item under the caret.
    EXPECT_EQ(Count(ruler, QAccessible::Focus, -1), 1);
    EXPECT_EQ(Count(ruler, QAccessible::Focus, 0), 1);
    ASSERT_FALSE(Events().empty());
    EXPECT_EQ(Events().back().Type, QAccessible::Focus);
    EXPECT_EQ(Events().back().Child, 0);
    EXPECT_EQ(iface->focusChild(), iface->child(0));
    EXPECT_TRUE(iface->child(0)->state().focused);
    EXPECT_FALSE(iface->child(1)->state().focused);
    // Along the first range: no news. Off it: the ruler itself. Onto the second: that one.
    for (int i = 0; i < 3; ++i) Type(window.Window(), Qt::Key_Right);
    EXPECT_EQ(Count(ruler, QAccessible::Focus), 2);
    Type(window.Window(), Qt::Key_Right);
    EXPECT_EQ(Count(ruler, QAccessible::Focus, -1), 2);
    EXPECT_EQ(iface->focusChild(), iface);
    for (int i = 0; i < 4; ++i) Type(window.Window(), Qt::Key_Right);
    EXPECT_EQ(Count(ruler, QAccessible::Focus, 1), 1);
    EXPECT_EQ(iface->focusChild(), iface->child(1));
    // Delete takes the focused range away: the list changes and the ruler has the focus again.
    Type(window.Window(), Qt::Key_Delete);
    EXPECT_EQ(Count(ruler, QAccessible::ObjectReorder), 1);
    EXPECT_EQ(Count(ruler, QAccessible::Focus, -1), 3);
    EXPECT_EQ(iface->text(QAccessible::Value), "00:00 to 01:00");
}

// Right to left the items stand where their blocks show: quarters 4 to 10 (axis columns 66 to
// 161) at ruler columns 611 to 706, Width + 1 - 162 to Width + 1 - 66, 14 columns in.
TEST_F(WidgetAccessible, RightToLeftTheItemsStandAtTheMirroredBlocks) {
    RulerWindow window(800);
    window.Window().setLayoutDirection(Qt::RightToLeft);
    Pump();
    DayruleWidget& ruler = window.Ruler();
    ASSERT_TRUE(ruler.setRanges({{QTime(1, 0), QTime(2, 30)}, {QTime(5, 0), QTime(6, 0)}}));
    QAccessibleInterface* iface = Of(ruler);
    QAccessibleInterface* first = iface->child(0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->rect(), QRect(ruler.mapToGlobal(QPoint(14 + 611, 41)), QSize(96, 14)));
    EXPECT_EQ(iface->childAt(first->rect().center().x(), first->rect().center().y()), first);
    const QPoint leftToRight = ruler.mapToGlobal(QPoint(14 + 100, 45));
    EXPECT_EQ(iface->childAt(leftToRight.x(), leftToRight.y()), nullptr);
}

TEST_F(WidgetAccessible, TheItemsOfAGoneWidgetAreInvalid) {
    auto window = std::make_unique<RulerWindow>(772);
    ASSERT_TRUE(window->Ruler().addRange(QTime(1, 0), QTime(2, 0)));
    QAccessibleInterface* item = Of(window->Ruler())->child(0);
    ASSERT_NE(item, nullptr);
    const QAccessible::Id id = QAccessible::uniqueId(item);
    window.reset();
    // The cache let the item go with the widget's interface, or it reads as invalid.
    QAccessibleInterface* after = QAccessible::accessibleInterface(id);
    EXPECT_TRUE(after == nullptr || !after->isValid());
}

// A new table of kinds names the ranges anew: the value a screen reader reads is told again.
TEST_F(WidgetAccessible, ANewTableOfKindsIsHeardInTheValue) {
    RulerWindow window(772);
    DayruleWidget& ruler = window.Ruler();
    ASSERT_TRUE(ruler.addRange(QTime(1, 0), QTime(2, 0)));
    Events().clear();
    ASSERT_TRUE(ruler.setKinds({DayruleKind("Comfort")}));
    EXPECT_EQ(LastText(ruler), "01:00 to 02:00, Comfort");
}

} // namespace
