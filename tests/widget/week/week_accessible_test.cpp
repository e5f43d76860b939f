// The week as assistive technology reads it through QAccessible: a table named "Week" whose rows
// are the days shown, each headed by the day's name, and whose cells are the day's ranges, named
// by their times; a day with fewer ranges than the busiest has empty cells at its end. While the
// widget has the focus, the caret's range is the focused cell, or the day's header off a range.

#include "WeekTesting.h"
#include "support/QtPrinters.h"

#include <QAccessible>
#include <QAccessibleEvent>
#include <QTranslator>
#include <QtGui/private/qguiapplication_p.h>
#include <gtest/gtest.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

namespace {

using vcl::testing::WeekWindow;

std::vector<QAccessible::Event>& Events() {
    static std::vector<QAccessible::Event> events;
    return events;
}

void Collect(QAccessibleEvent* event) {
    Events().push_back(event->type());
}

void SetActive(bool on) {
    if (QPlatformAccessibility* a = QGuiApplicationPrivate::platformIntegration()->accessibility())
        a->setActive(on);
}

class WeekAccessible : public ::testing::Test {
protected:
    void SetUp() override {
        FPrevious = QAccessible::installUpdateHandler(&Collect);
        SetActive(true);
        ASSERT_TRUE(QAccessible::isActive());
        ASSERT_TRUE(week.setRanges(Qt::Monday,
                                   {{QTime(9, 0), QTime(10, 30)}, {QTime(13, 0), QTime(14, 0)}}));
        ASSERT_TRUE(week.setRanges(Qt::Wednesday, {{QTime(22, 0), QTime(6, 0)}}));
        Events().clear();
    }
    void TearDown() override {
        QAccessible::installUpdateHandler(FPrevious);
        SetActive(false);
    }
    QAccessibleInterface* Table() const { return QAccessible::queryAccessibleInterface(&week); }
    QAccessibleTableInterface* Cells() const { return Table()->tableInterface(); }
    QString CellName(int row, int column) const {
        QAccessibleInterface* cell = Cells()->cellAt(row, column);
        return cell ? cell->text(QAccessible::Name) : QStringLiteral("(no cell)");
    }

    WeekWindow window;
    DayruleWeekWidget& week = window.Week();

private:
    QAccessible::UpdateHandler FPrevious = nullptr;
};

TEST_F(WeekAccessible, TheWeekIsATableOfDaysAndTheirRanges) {
    QAccessibleInterface* table = Table();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->role(), QAccessible::Table);
    EXPECT_EQ(table->text(QAccessible::Name), "Week");
    EXPECT_EQ(table->text(QAccessible::Description), "00:00 to 12:00, quarter hours");
    ASSERT_NE(Cells(), nullptr);
    EXPECT_EQ(Cells()->rowCount(), 7);
    EXPECT_EQ(Cells()->columnCount(), 2);
    EXPECT_EQ(Cells()->rowDescription(0), "Monday");
    EXPECT_EQ(Cells()->rowDescription(6), "Sunday");
    EXPECT_EQ(Cells()->columnDescription(1), "Range 2");
    EXPECT_EQ(CellName(0, 0), "09:00 to 10:30");
    EXPECT_EQ(CellName(0, 1), "13:00 to 14:00");
    EXPECT_EQ(CellName(2, 0), "22:00 to 06:00");
    EXPECT_EQ(CellName(2, 1), "");
    EXPECT_EQ(CellName(1, 0), "");
    EXPECT_EQ(CellName(7, 0), "(no cell)");
    // Each cell knows its place and its row's header, the day.
    QAccessibleTableCellInterface* cell = Cells()->cellAt(2, 0)->tableCellInterface();
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->rowIndex(), 2);
    EXPECT_EQ(cell->columnIndex(), 0);
    ASSERT_EQ(cell->rowHeaderCells().size(), 1);
    EXPECT_EQ(cell->rowHeaderCells().at(0)->role(), QAccessible::RowHeader);
    EXPECT_EQ(cell->rowHeaderCells().at(0)->text(QAccessible::Name), "Wednesday");
}

// With a table of kinds a cell names its range's kind, as the day widget's ranges do, and the
// table follows a new table at once.
TEST_F(WeekAccessible, ACellNamesTheKindOfItsRange) {
    ASSERT_TRUE(week.setKinds({DayruleKind("Work"), DayruleKind("Comfort")}));
    ASSERT_TRUE(week.setRanges(Qt::Friday, {{QTime(7, 0), QTime(8, 15), 1}}));
    EXPECT_EQ(CellName(4, 0), "07:00 to 08:15, Comfort");
    EXPECT_EQ(CellName(0, 0), "09:00 to 10:30, Work");
    ASSERT_TRUE(week.setKinds({DayruleKind("Day"), DayruleKind("Comfort")}));
    EXPECT_EQ(CellName(0, 0), "09:00 to 10:30, Day");
}

// Row by row, the header and then the cells: 7 rows of 1 + 2.
TEST_F(WeekAccessible, TheChildrenAreEachRowsHeaderAndCells) {
    QAccessibleInterface* table = Table();
    ASSERT_EQ(table->childCount(), 21);
    EXPECT_EQ(table->child(0)->text(QAccessible::Name), "Monday");
    EXPECT_EQ(table->child(2)->text(QAccessible::Name), "13:00 to 14:00");
    EXPECT_EQ(table->child(6)->text(QAccessible::Name), "Wednesday");
    EXPECT_EQ(table->child(7)->text(QAccessible::Name), "22:00 to 06:00");
    for (int i = 0; i < table->childCount(); ++i)
        EXPECT_EQ(table->indexOfChild(table->child(i)), i);
}

// Monday's 09:00 to 10:30 is its block, quarters 36 to 42 of the first row: columns 2 + 16 x 36
// to 2 + 16 x 42 of the ruler, which starts after the names.
TEST_F(WeekAccessible, ACellsRectangleIsItsBlockOnTheScreen) {
    const QRect r = Cells()->cellAt(0, 0)->rect();
    const QPoint left = week.mapToGlobal(window.At(0, 2 + 16 * 36));
    EXPECT_EQ(r.left(), left.x());
    EXPECT_EQ(r.right() + 1, week.mapToGlobal(window.At(0, 2 + 16 * 42)).x());
    EXPECT_TRUE(r.contains(left.x() + 1, left.y()));
    EXPECT_EQ(Table()->childAt(left.x() + 1, left.y()), Cells()->cellAt(0, 0));
    EXPECT_TRUE(Cells()->cellAt(1, 0)->rect().isEmpty());
    EXPECT_TRUE(Cells()->cellAt(1, 0)->state().invisible);
}

TEST_F(WeekAccessible, TheFocusedCellIsTheCaretsRangeOrItsDay) {
    week.setFocus();
    vcl::testing::Pump();
    EXPECT_EQ(Table()->focusChild()->text(QAccessible::Name), "Monday");
    // The caret to 09:00, quarter 36.
    window.Key(Qt::Key_End);
    for (int i = 0; i < 47 - 36; ++i) window.Key(Qt::Key_Left);
    EXPECT_EQ(Table()->focusChild()->text(QAccessible::Name), "09:00 to 10:30");
    EXPECT_TRUE(Table()->focusChild()->state().focused);
    window.Key(Qt::Key_Down);
    EXPECT_EQ(Table()->focusChild()->text(QAccessible::Name), "Tuesday");
    // Wednesday's range starts after the ruler's last hour: the ruler shows none of it, and no
    // step of the caret is on it.
    window.Key(Qt::Key_Down);
    window.Key(Qt::Key_Home);
    EXPECT_EQ(Table()->focusChild()->text(QAccessible::Name), "Wednesday");
}

TEST_F(WeekAccessible, AChangeOfTheRangesIsAnnounced) {
    ASSERT_TRUE(week.setRanges(Qt::Friday, {{QTime(1, 0), QTime(2, 0)}}));
    EXPECT_NE(std::find(Events().begin(), Events().end(), QAccessible::TableModelChanged),
              Events().end());
    EXPECT_EQ(CellName(4, 0), "01:00 to 02:00");
}

// A translation loaded while the week is up changes what its cells say ("bis" for "to"): the
// table is announced as changed.
TEST_F(WeekAccessible, ALanguageChangeIsAnnounced) {
    QTranslator translator;
    ASSERT_TRUE(translator.load("dayrule_de", DAYRULE_TRANSLATIONS_DIR));
    QCoreApplication::installTranslator(&translator);
    vcl::testing::Pump();
    EXPECT_NE(std::find(Events().begin(), Events().end(), QAccessible::TableModelChanged),
              Events().end());
    EXPECT_EQ(CellName(0, 0), "09:00 bis 10:30");
    QCoreApplication::removeTranslator(&translator);
    vcl::testing::Pump();
}

} // namespace
