// The widget as assistive technology reads it through QAccessible: a list named "Time ruler",
// its description and value, one item per range with its name and its place on the screen, and
// the events that tell a screen reader what changed.

#include "KeyInput.h"
#include "WidgetTesting.h"

#include <QAccessible>
#include <QAccessibleEvent>
#include <QLineEdit>
#include <QTranslator>
#include <QtGui/private/qguiapplication_p.h>
#include <functional>
#include <gtest/gtest.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#include <vector>

namespace {

using vcl::testing::Activate;
using vcl::testing::Pump;
using vcl::testing::RulerWindow;
using vcl::testing::TabWindow;
using vcl::testing::Type;

// One event as a screen reader's bridge receives it.
struct Heard {
    QAccessible::Event Type;
    QObject* Object;
    int Child;
    QString Text;    // an updated text's new text
    QString Removed; // and the text it replaced
    int Position = -1;
    QAccessible::State State; // what a state change says changed
};

std::vector<Heard>& Events() {
    static std::vector<Heard> events;
    return events;
}

void Collect(QAccessibleEvent* event) {
    Heard h{event->type(), event->object(), event->child(), {}, {}, -1, {}};
    if (event->type() == QAccessible::TextUpdated) {
        const auto* update = static_cast<QAccessibleTextUpdateEvent*>(event);
        h.Text = update->textInserted();
        h.Removed = update->textRemoved();
        h.Position = update->changePosition();
    }
    if (event->type() == QAccessible::StateChanged)
        h.State = static_cast<QAccessibleStateChangeEvent*>(event)->changedStates();
    Events().push_back(h);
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
    // The ruler with one range, given the focus: its interface.
    QAccessibleInterface* FocusWith(DayruleWidget& ruler, const DayruleRange& range) {
        EXPECT_TRUE(ruler.addRange(range));
        QAccessibleInterface* iface = Of(ruler);
        ruler.setFocus();
        Pump();
        return iface;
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
    // The items went with the widget's interface.
    EXPECT_EQ(QAccessible::accessibleInterface(id), nullptr);
}

// Ruler column x and row y of the widget on the screen, in a window of 800 (the ruler 772 wide,
// 14 columns in).
QPoint OnScreen(DayruleWidget& ruler, int x, int y) {
    return ruler.mapToGlobal(QPoint(14 + x, y));
}

// 01:00 to 02:30 covers columns 66 to 161, 02:00 to 03:00 columns 130 to 193: the later one lies
// over the earlier where they overlap.
TEST_F(WidgetAccessible, ItemsAreLeavesAndTheLaterOfTwoBlocksIsTheOneOnTop) {
    RulerWindow window(800);
    DayruleWidget& ruler = window.Ruler();
    ASSERT_TRUE(ruler.setRanges({{QTime(1, 0), QTime(2, 30)}, {QTime(2, 0), QTime(3, 0)}}));
    QAccessibleInterface* iface = Of(ruler);
    QAccessibleInterface* first = iface->child(0);
    QAccessibleInterface* second = iface->child(1);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(first->childCount(), 0);
    EXPECT_EQ(first->child(0), nullptr);
    EXPECT_EQ(first->indexOfChild(second), -1);
    EXPECT_EQ(first->childAt(OnScreen(ruler, 90, 45).x(), OnScreen(ruler, 90, 45).y()), nullptr);
    EXPECT_EQ(first->object(), nullptr);
    EXPECT_EQ(first->window(), window.Window().windowHandle());
    const QAccessible::State state = first->state();
    EXPECT_TRUE(state.focusable);
    EXPECT_FALSE(state.focused);
    EXPECT_FALSE(state.invisible);
    EXPECT_FALSE(state.offscreen);
    EXPECT_FALSE(state.invalid);
    const struct {
        int x;
        QAccessibleInterface* item;
    } points[] = {{90, first}, {150, second}, {185, second}, {200, nullptr}};
    for (const auto& p : points) {
        const QPoint at = OnScreen(ruler, p.x, 45);
        EXPECT_EQ(iface->childAt(at.x(), at.y()), p.item) << "column " << p.x;
    }
    EXPECT_EQ(iface->indexOfChild(nullptr), -1);
    RulerWindow other(800);
    ASSERT_TRUE(other.Ruler().addRange(QTime(1, 0), QTime(2, 0)));
    EXPECT_EQ(iface->indexOfChild(Of(other.Ruler())->child(0)), -1) << "another ruler's item";
}

TEST_F(WidgetAccessible, AnItemWhoseRangeWentIsInvalid) {
    RulerWindow window(800);
    DayruleWidget& ruler = window.Ruler();
    ASSERT_TRUE(ruler.setRanges({{QTime(1, 0), QTime(2, 0)}, {QTime(5, 0), QTime(6, 0)}}));
    QAccessibleInterface* iface = Of(ruler);
    QAccessibleInterface* second = iface->child(1);
    ASSERT_NE(second, nullptr);
    ASSERT_TRUE(second->isValid());
    ASSERT_TRUE(ruler.removeRange(1));
    EXPECT_FALSE(second->isValid());
    EXPECT_TRUE(second->state().invalid);
    EXPECT_EQ(second->text(QAccessible::Name), "");
    EXPECT_TRUE(second->rect().isNull());
    EXPECT_EQ(iface->indexOfChild(second), -1);
    EXPECT_EQ(iface->indexOfChild(iface->child(0)), 0);
}

// The ruler shows 00:00 to 12:00: a range from 13:00 has no block, and says so.
TEST_F(WidgetAccessible, ARangeTheRulerDoesNotShowIsInvisible) {
    RulerWindow window(800);
    DayruleWidget& ruler = window.Ruler();
    ASSERT_TRUE(ruler.setRanges({{QTime(1, 0), QTime(2, 0)}, {QTime(13, 0), QTime(14, 0)}}));
    QAccessibleInterface* iface = Of(ruler);
    ASSERT_EQ(iface->childCount(), 2);
    QAccessibleInterface* hidden = iface->child(1);
    EXPECT_EQ(hidden->text(QAccessible::Name), "13:00 to 14:00");
    EXPECT_TRUE(hidden->rect().isEmpty());
    EXPECT_TRUE(hidden->state().invisible);
    EXPECT_TRUE(hidden->state().offscreen);
    EXPECT_TRUE(hidden->state().focusable);
    EXPECT_FALSE(iface->child(0)->state().invisible);
    EXPECT_FALSE(iface->child(0)->state().offscreen);
}

// The value "01:00 to 02:30, 05:00 to 06:00" (30 characters) is the list's read-only text.
TEST_F(WidgetAccessible, TheTextIsTheValueWithNoCaretOrSelection) {
    RulerWindow window(800);
    DayruleWidget& ruler = window.Ruler();
    ASSERT_TRUE(ruler.setRanges({{QTime(1, 0), QTime(2, 30)}, {QTime(5, 0), QTime(6, 0)}}));
    QAccessibleTextInterface* text = Of(ruler)->textInterface();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->selectionCount(), 0);
    int start = -7, end = -7;
    text->selection(0, &start, &end);
    EXPECT_EQ(start, 0);
    EXPECT_EQ(end, 0);
    EXPECT_EQ(text->cursorPosition(), 0);
    EXPECT_EQ(text->offsetAtPoint(OnScreen(ruler, 90, 45)), -1);
    EXPECT_TRUE(text->characterRect(3).isNull());
    start = end = -7;
    EXPECT_EQ(text->attributes(5, &start, &end), "");
    EXPECT_EQ(start, 0);
    EXPECT_EQ(end, 30);
    const struct {
        int start, end;
        const char* text;
    } parts[] = {{0, 0, ""},       {7, 7, ""},        {10, 5, ""},
                 {-3, 5, "01:00"}, {25, 99, "06:00"}, {16, -1, "05:00 to 06:00"}};
    for (const auto& p : parts)
        EXPECT_EQ(text->text(p.start, p.end), p.text) << p.start << " to " << p.end;
}

// A change of the ranges replaces the whole text, from its first character.
TEST_F(WidgetAccessible, ATextUpdateReplacesTheWholeValue) {
    RulerWindow window(772);
    DayruleWidget& ruler = window.Ruler();
    Of(ruler);
    ASSERT_TRUE(ruler.addRange(QTime(1, 0), QTime(2, 0)));
    ASSERT_TRUE(ruler.addRange(QTime(5, 0), QTime(6, 0)));
    std::vector<Heard> updates;
    for (const Heard& h : Events())
        if (h.Object == &ruler && h.Type == QAccessible::TextUpdated) updates.push_back(h);
    ASSERT_EQ(updates.size(), 2u);
    EXPECT_EQ(updates[0].Position, 0);
    EXPECT_EQ(updates[0].Removed, "");
    EXPECT_EQ(updates[0].Text, "01:00 to 02:00");
    EXPECT_EQ(updates[1].Position, 0);
    EXPECT_EQ(updates[1].Removed, "01:00 to 02:00");
    EXPECT_EQ(updates[1].Text, "01:00 to 02:00, 05:00 to 06:00");
}

struct DescriptionCase {
    const char* Name;
    std::function<void(DayruleWidget&)> Change;
    const char* Description;
};

// Each property that changes what the ruler shows is announced once, with the new description.
TEST_F(WidgetAccessible, EachPropertyThatChangesTheDescriptionAnnouncesIt) {
    const DescriptionCase cases[] = {
        {"timeSlots", [](DayruleWidget& w) { w.setTimeSlots(10); },
         "00:00 to 10:00, quarter hours"},
        {"startHour", [](DayruleWidget& w) { w.setStartHour(8); }, "08:00 to 20:00, quarter hours"},
        {"ampmFormat", [](DayruleWidget& w) { w.setAmpmFormat(true); },
         "12:00 AM to 12:00 PM, quarter hours"},
        {"halfHourIncrements", [](DayruleWidget& w) { w.setHalfHourIncrements(true); },
         "00:00 to 12:00, half hours"},
    };
    for (const DescriptionCase& c : cases) {
        SCOPED_TRACE(c.Name);
        RulerWindow window(772);
        DayruleWidget& ruler = window.Ruler();
        QAccessibleInterface* iface = Of(ruler);
        ruler.setDateText("1/1/00"); // the first report of the description comes before the count
        const int before = Count(ruler, QAccessible::DescriptionChanged);
        c.Change(ruler);
        EXPECT_EQ(Count(ruler, QAccessible::DescriptionChanged), before + 1);
        EXPECT_EQ(iface->text(QAccessible::Description), c.Description);
    }
}

// A translation loaded while the ruler is up changes the words of its description, which a
// screen reader hears of at once.
TEST_F(WidgetAccessible, ALanguageChangeIsAnnounced) {
    RulerWindow window(772);
    DayruleWidget& ruler = window.Ruler();
    QAccessibleInterface* iface = Of(ruler);
    ruler.setDateText("1/1/00"); // the first report of the description comes before the count
    const int before = Count(ruler, QAccessible::DescriptionChanged);
    QTranslator translator;
    ASSERT_TRUE(translator.load("dayrule_de", DAYRULE_TRANSLATIONS_DIR));
    QCoreApplication::installTranslator(&translator);
    Pump();
    EXPECT_EQ(Count(ruler, QAccessible::DescriptionChanged), before + 1);
    EXPECT_EQ(iface->text(QAccessible::Description), "00:00 bis 12:00, Viertelstunden");
    QCoreApplication::removeTranslator(&translator);
    Pump();
}

// Taking the focus with the caret (at 00:00) off every range: Qt's announcement of the widget
// alone. On a range the caret takes with it, that range's item after it.
TEST_F(WidgetAccessible, TheFocusComesToAnItemOnlyWhereTheCaretIsOnARange) {
    for (const bool onRange : {false, true}) {
        SCOPED_TRACE(onRange ? "caret on a range" : "caret off the ranges");
        TabWindow w;
        DayruleWidget& ruler = *w.ruler;
        ASSERT_TRUE(ruler.addRange(onRange ? QTime(0, 0) : QTime(2, 0), QTime(3, 0)));
        QAccessibleInterface* iface = Of(ruler);
        Pump();
        Events().clear();
        ruler.setFocus();
        Pump();
        EXPECT_EQ(Count(ruler, QAccessible::Focus, -1), 1);
        EXPECT_EQ(Count(ruler, QAccessible::Focus, 0), onRange ? 1 : 0);
        EXPECT_EQ(iface->focusChild(), onRange ? iface->child(0) : iface);
        // Leaving tells nothing more of the ruler's items.
        Events().clear();
        w.before->setFocus();
        Pump();
        EXPECT_EQ(Count(ruler, QAccessible::Focus, 0), 0);
        EXPECT_FALSE(iface->child(0)->state().focused);
    }
}

// The caret's step 00:00 to 00:15 (columns 2 to 17) ends where a range from 00:15 begins: the
// range is beside the caret, not under it.
TEST_F(WidgetAccessible, ARangeThatBeginsWhereTheCaretEndsIsNotUnderIt) {
    TabWindow w;
    DayruleWidget& ruler = *w.ruler;
    QAccessibleInterface* iface = FocusWith(ruler, {QTime(0, 15), QTime(1, 0)});
    EXPECT_EQ(iface->focusChild(), iface);
    EXPECT_FALSE(iface->child(0)->state().focused);
    EXPECT_EQ(Count(ruler, QAccessible::Focus, 0), 0);
}

// The range under the caret changes its times and stays under it: the screen reader hears it
// again, with its new name.
TEST_F(WidgetAccessible, ARenamedRangeUnderTheCaretIsAnnouncedAgain) {
    TabWindow w;
    DayruleWidget& ruler = *w.ruler;
    QAccessibleInterface* iface = FocusWith(ruler, {QTime(0, 0), QTime(1, 0)});
    ASSERT_EQ(Count(ruler, QAccessible::Focus, 0), 1);
    ASSERT_TRUE(ruler.setRanges({{QTime(0, 0), QTime(2, 0)}}));
    EXPECT_EQ(Count(ruler, QAccessible::Focus, 0), 2);
    EXPECT_EQ(iface->child(0)->text(QAccessible::Name), "00:00 to 02:00");
}

// A ruler too narrow for one pixel a quarter has no caret, and so no range under it.
TEST_F(WidgetAccessible, ARulerWithoutAGridHasNoRangeUnderTheCaret) {
    DayruleWidget ruler;
    ruler.resize(40, 58);
    ruler.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&ruler));
    Activate(ruler);
    ASSERT_TRUE(ruler.addRange(QTime(0, 0), QTime(1, 0)));
    ruler.setFocus();
    Pump();
    QAccessibleInterface* iface = Of(ruler);
    EXPECT_EQ(iface->focusChild(), iface);
    EXPECT_FALSE(iface->child(0)->state().focused);
    EXPECT_EQ(Count(ruler, QAccessible::Focus, 0), 0);
}

// Switching the widget off and on is announced as a change of its disabled state.
TEST_F(WidgetAccessible, DisablingIsAnnouncedAsAStateChange) {
    RulerWindow window(772);
    DayruleWidget& ruler = window.Ruler();
    Of(ruler);
    Events().clear();
    ruler.setEnabled(false);
    int disabled = 0;
    for (const Heard& h : Events())
        disabled += h.Object == &ruler && h.Type == QAccessible::StateChanged && h.State.disabled;
    EXPECT_EQ(disabled, 1);
    EXPECT_TRUE(Of(ruler)->state().disabled);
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
