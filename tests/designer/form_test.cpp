// A form made in Designer (ruler_form.ui), compiled by uic with DayruleWidget as a custom widget
// from <dayrule/DayruleWidget.h>: the widget the form builds has every property the file sets,
// read back through the widget's own API.

#include "support/AppEnvironment.h"
#include "support/QtPrinters.h"
#include "ui_ruler_form.h"

#include <QApplication>
#include <gtest/gtest.h>

namespace {

[[maybe_unused]] ::testing::Environment* const kApp =
    ::testing::AddGlobalTestEnvironment(new vcl::testing::AppEnvironment<QApplication>);

TEST(DesignerForm, TheRulerShowsThePropertiesTheFileSets) {
    QWidget form;
    Ui::RulerForm ui;
    ui.setupUi(&form);
    const DayruleWidget& ruler = *ui.ruler;
    EXPECT_EQ(ruler.timeSlots(), 8);
    EXPECT_EQ(ruler.startHour(), 7);
    EXPECT_TRUE(ruler.ampmFormat());
    EXPECT_TRUE(ruler.halfHourIncrements());
    EXPECT_FALSE(ruler.centerTime());
    EXPECT_EQ(ruler.date(), QDate(2026, 7, 4));
    // In the default short date format.
    EXPECT_EQ(ruler.dateText(), "7/4/26");
    EXPECT_EQ(ruler.selectedColor(), QColor(255, 128, 0));
    EXPECT_TRUE(ruler.editRanges());
    EXPECT_FALSE(ruler.mergeRanges());
    EXPECT_TRUE(ruler.isReadOnly());
    // 9 points at 96 pixels per inch.
    EXPECT_EQ(ruler.dateTextFont().family(), "DejaVu Sans");
    EXPECT_EQ(ruler.dateTextFont().pixelSize(), 12);
    EXPECT_TRUE(ruler.dateTextFont().italic());
    EXPECT_EQ(ruler.toolTip(), "Drag across the hours the shop is open");
    EXPECT_EQ(ruler.parentWidget(), &form);
}

} // namespace
