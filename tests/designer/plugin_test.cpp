// The Designer plugin as Designer meets it: loaded from the built file through QPluginLoader,
// asked for its widgets, and made to create one. The program links nothing of the project, so
// what it sees is only what the plugin holds; it reads the widget through the meta-object, as
// Designer's property editor does.

#include "support/AppEnvironment.h"
#include "support/QtPrinters.h"

#include <QApplication>
#include <QColor>
#include <QDate>
#include <QFont>
#include <QPalette>
#include <QPluginLoader>
#include <QRegularExpression>
#include <QWidget>
#include <QtUiPlugin/QDesignerCustomWidgetCollectionInterface>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>
#include <gtest/gtest.h>
#include <memory>

namespace {

[[maybe_unused]] ::testing::Environment* const kApp =
    ::testing::AddGlobalTestEnvironment(new vcl::testing::AppEnvironment<QApplication>);

QDesignerCustomWidgetInterface* Offered(const char* className) {
    static QPluginLoader loader(QStringLiteral(DAYRULE_DESIGNER_PLUGIN));
    auto* collection = qobject_cast<QDesignerCustomWidgetCollectionInterface*>(loader.instance());
    EXPECT_NE(collection, nullptr) << loader.errorString().toStdString();
    if (!collection) return nullptr;
    for (QDesignerCustomWidgetInterface* w : collection->customWidgets())
        if (w->name() == QLatin1String(className)) return w;
    ADD_FAILURE() << "the plugin offers no " << className;
    return nullptr;
}

QDesignerCustomWidgetInterface* DayWidget() {
    return Offered("DayruleWidget");
}

// Both widgets of the collection, each in the group, from its own header, made as its own class
// and dropped at its own size hint.
TEST(DesignerPlugin, OffersTheDayAndTheWeekWidgetEachAsItself) {
    struct Case {
        const char* ClassName;
        const char* Include;
    };
    for (const Case c : {Case{"DayruleWidget", "dayrule/DayruleWidget.h"},
                         Case{"DayruleWeekWidget", "dayrule/DayruleWeekWidget.h"}}) {
        SCOPED_TRACE(c.ClassName);
        QDesignerCustomWidgetInterface* w = Offered(c.ClassName);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->group(), "Dayrule");
        EXPECT_EQ(w->includeFile(), c.Include);
        EXPECT_FALSE(w->toolTip().isEmpty());
        std::unique_ptr<QWidget> made(w->createWidget(nullptr));
        ASSERT_NE(made, nullptr);
        EXPECT_STREQ(made->metaObject()->className(), c.ClassName);
        const QString xml = w->domXml();
        EXPECT_TRUE(xml.contains(QStringLiteral(R"(<widget class="%1")").arg(c.ClassName)))
            << xml.toStdString();
        EXPECT_TRUE(xml.contains(QStringLiteral("<width>%1</width>").arg(made->sizeHint().width())))
            << xml.toStdString();
    }
}

TEST(DesignerPlugin, OffersTheDayWidgetInAGroupOfItsOwn) {
    QDesignerCustomWidgetInterface* w = DayWidget();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->group(), "Dayrule");
    EXPECT_EQ(w->includeFile(), "dayrule/DayruleWidget.h");
    EXPECT_FALSE(w->isContainer());
    EXPECT_FALSE(w->icon().isNull());
    EXPECT_FALSE(w->toolTip().isEmpty());
    EXPECT_FALSE(w->whatsThis().isEmpty());
    w->initialize(nullptr);
    EXPECT_TRUE(w->isInitialized());
}

// Halfway between two colours, channel by channel, rounded up: docs/widget.md's default of
// lineSelectColor.
QColor Halfway(const QColor& a, const QColor& b) {
    return QColor((a.red() + b.red() + 1) / 2, (a.green() + b.green() + 1) / 2,
                  (a.blue() + b.blue() + 1) / 2);
}

// The defaults docs/widget.md gives, read from a widget the plugin made.
TEST(DesignerPlugin, CreatesAWidgetWithTheDocumentedDefaults) {
    QDesignerCustomWidgetInterface* w = DayWidget();
    ASSERT_NE(w, nullptr);
    QWidget form;
    QWidget* ruler = w->createWidget(&form);
    ASSERT_NE(ruler, nullptr);
    EXPECT_STREQ(ruler->metaObject()->className(), "DayruleWidget");
    EXPECT_EQ(ruler->parent(), &form);

    const QPalette palette = form.palette();
    const struct {
        const char* Name;
        QVariant Value;
    } defaults[] = {
        {"timeSlots", 12},
        {"startHour", 0},
        {"ampmFormat", false},
        {"halfHourIncrements", false},
        {"centerTime", false},
        {"editRanges", false},
        {"mergeRanges", false},
        {"readOnly", false},
        {"date", QDate::currentDate()},
        {"color", palette.color(QPalette::Button)},
        {"lineColor", palette.color(QPalette::ButtonText)},
        {"selectedColor", palette.color(QPalette::Highlight)},
        {"lineSelectColor",
         Halfway(palette.color(QPalette::Button), palette.color(QPalette::ButtonText))},
        {"font", form.font()},
    };
    for (const auto& d : defaults) EXPECT_EQ(ruler->property(d.Name), d.Value) << d.Name;
    QFont bold = form.font();
    bold.setBold(true);
    EXPECT_EQ(ruler->property("dateTextFont").value<QFont>().family(), bold.family());
    EXPECT_TRUE(ruler->property("dateTextFont").value<QFont>().bold());
    EXPECT_TRUE(ruler->property("ranges").isValid());
}

// Designer drops a new ruler at the geometry domXml gives, and writes into the form every
// property domXml names: each must be what a new widget has anyway.
TEST(DesignerPlugin, DomXmlPlacesTheRulerAtItsSizeHintAndSetsNothingElse) {
    QDesignerCustomWidgetInterface* w = DayWidget();
    ASSERT_NE(w, nullptr);
    const QString xml = w->domXml();
    EXPECT_TRUE(xml.contains(QLatin1String(R"(<widget class="DayruleWidget")")))
        << xml.toStdString();
    std::unique_ptr<QWidget> ruler(w->createWidget(nullptr));
    const QSize hint = ruler->sizeHint();
    EXPECT_TRUE(xml.contains(QStringLiteral("<width>%1</width>").arg(hint.width())));
    EXPECT_TRUE(xml.contains(QStringLiteral("<height>%1</height>").arg(hint.height())));
    const QRegularExpression property(QStringLiteral(R"re(<property name="(\w+)")re"));
    for (auto it = property.globalMatch(xml); it.hasNext();)
        EXPECT_EQ(it.next().captured(1), "geometry") << "domXml sets a property of its own";
}

} // namespace
