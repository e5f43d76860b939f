#include "designer/DayruleDesignerPlugin.h"

#include <QIcon>
#include <dayrule/DayruleWidget.h>

DayruleWidgetDesigner::DayruleWidgetDesigner(QObject* parent) : QObject(parent) {}

QString DayruleWidgetDesigner::name() const {
    return QStringLiteral("DayruleWidget");
}

QString DayruleWidgetDesigner::group() const {
    return QStringLiteral("Dayrule");
}

QString DayruleWidgetDesigner::toolTip() const {
    return QStringLiteral("Time-slot ruler: hour slots on which the user selects time ranges");
}

QString DayruleWidgetDesigner::whatsThis() const {
    return QStringLiteral(
        "A horizontal ruler of hour slots with quarter-hour ticks, hour labels and a date "
        "caption. The user drags across its bottom band to select a time range, which snaps to "
        "the quarter-hour grid; with editRanges, ranges are resized, moved and removed in place. "
        "Its ranges() and signals rangesChanged() and rangeSelected() give what was selected.");
}

QString DayruleWidgetDesigner::includeFile() const {
    return QStringLiteral("dayrule/DayruleWidget.h");
}

QIcon DayruleWidgetDesigner::icon() const {
    return QIcon(QStringLiteral(":/dayrule/designer/dayrule.png"));
}

bool DayruleWidgetDesigner::isContainer() const {
    return false;
}

QWidget* DayruleWidgetDesigner::createWidget(QWidget* parent) {
    return new DayruleWidget(parent);
}

bool DayruleWidgetDesigner::isInitialized() const {
    return m_initialized;
}

void DayruleWidgetDesigner::initialize(QDesignerFormEditorInterface*) {
    m_initialized = true;
}

// Only the size, the one the widget asks for in Designer's font and style: the widget's own
// defaults are its properties' defaults, and a property named here would be written into every
// form as if the user had set it.
QString DayruleWidgetDesigner::domXml() const {
    const QSize hint = DayruleWidget().sizeHint();
    return QStringLiteral(R"(<ui language="c++" displayname="Day Ruler">
 <widget class="DayruleWidget" name="dayRuler">
  <property name="geometry">
   <rect>
    <x>0</x>
    <y>0</y>
    <width>%1</width>
    <height>%2</height>
   </rect>
  </property>
 </widget>
</ui>
)")
        .arg(hint.width())
        .arg(hint.height());
}

DayruleDesignerPlugins::DayruleDesignerPlugins(QObject* parent) : QObject(parent) {
    m_widgets.append(new DayruleWidgetDesigner(this));
}

QList<QDesignerCustomWidgetInterface*> DayruleDesignerPlugins::customWidgets() const {
    return m_widgets;
}
