/*
 * Offers two ruler widgets to Qt Designer from one table of descriptions. The collection makes one
 * wrapper object per table entry, and Designer asks each wrapper for its texts, its icon, the XML
 * of a new form element and the widget itself. A wrapper holds only a reference to its entry and
 * an initialized flag, so a further widget needs just another entry.
 */
#include "designer/DayruleDesignerPlugin.h"

#include <QIcon>
#include <dayrule/DayruleWeekWidget.h>
#include <dayrule/DayruleWidget.h>
#include <memory>

namespace {

// The wrappers refer to these entries for as long as they live, which static storage allows. The
// texts are read as Latin-1, so other characters would come out wrong. The lambdas capture
// nothing, as they must to convert to the plain function pointer Create.
const DayruleDesignerEntry kEntries[] = {
    {"DayruleWidget", "Day Ruler", "dayRuler",
     "Time-slot ruler: hour slots on which the user selects time ranges",
     "A horizontal ruler of hour slots with quarter-hour ticks, hour labels and a date caption. "
     "The user drags across its bottom band to select a time range, which snaps to the "
     "quarter-hour grid; with editRanges, ranges are resized, moved and removed in place. Its "
     "ranges() and signals rangesChanged() and rangeSelected() give what was selected.",
     "dayrule/DayruleWidget.h",
     [](QWidget* parent) -> QWidget* { return new DayruleWidget(parent); }},
    {"DayruleWeekWidget", "Week Schedule", "weekSchedule",
     "Week schedule: a time-slot ruler for each day of the week under one hour axis",
     "One row for each day of the week, starting at the locale's first day, under a shared hour "
     "axis. The user drags across one or several days to store the same range on each, with "
     "kinds, blocked time, the rules of storing and undo as on the day ruler. Its schedule() and "
     "signal scheduleChanged() give the week.",
     "dayrule/DayruleWeekWidget.h",
     [](QWidget* parent) -> QWidget* { return new DayruleWeekWidget(parent); }},
};

} // namespace

DayruleWidgetDesigner::DayruleWidgetDesigner(const DayruleDesignerEntry& entry, QObject* parent)
    : QObject(parent), m_entry(entry) {}

QString DayruleWidgetDesigner::name() const {
    return QString::fromLatin1(m_entry.ClassName);
}

QString DayruleWidgetDesigner::group() const {
    return QStringLiteral("Dayrule");
}

QString DayruleWidgetDesigner::toolTip() const {
    return QString::fromLatin1(m_entry.ToolTip);
}

QString DayruleWidgetDesigner::whatsThis() const {
    return QString::fromLatin1(m_entry.WhatsThis);
}

QString DayruleWidgetDesigner::includeFile() const {
    return QString::fromLatin1(m_entry.IncludeFile);
}

QIcon DayruleWidgetDesigner::icon() const {
    return QIcon(QStringLiteral(":/dayrule/designer/dayrule.png"));
}

bool DayruleWidgetDesigner::isContainer() const {
    // Designer therefore does not let the user drop other widgets into this one.
    return false;
}

QWidget* DayruleWidgetDesigner::createWidget(QWidget* parent) {
    // The new widget belongs to the parent passed in; the wrapper keeps no pointer to it.
    return m_entry.Create(parent);
}

bool DayruleWidgetDesigner::isInitialized() const {
    return m_initialized;
}

void DayruleWidgetDesigner::initialize(QDesignerFormEditorInterface*) {
    // There is nothing to set up, so the flag only answers isInitialized().
    m_initialized = true;
}

// Only the size, the one the widget asks for in Designer's font and style: the widget's own
// defaults are its properties' defaults, and a property named here would be written into every
// form as if the user had set it.
QString DayruleWidgetDesigner::domXml() const {
    // A throwaway widget without a parent is made just to ask its size; the unique_ptr deletes it
    // on return.
    const std::unique_ptr<QWidget> widget(m_entry.Create(nullptr));
    const QSize hint = widget->sizeHint();
    // The three-string arg() fills %1 to %3 in one pass, so a percent sign in a text is not taken
    // for a placeholder. Each later arg() fills the lowest number left: a hint of 600 by 90 puts
    // 600 in %4, then 90 in %5.
    return QStringLiteral(R"(<ui language="c++" displayname="%1">
 <widget class="%2" name="%3">
  <property name="geometry">
   <rect>
    <x>0</x>
    <y>0</y>
    <width>%4</width>
    <height>%5</height>
   </rect>
  </property>
 </widget>
</ui>
)")
        .arg(QString::fromLatin1(m_entry.DisplayName), QString::fromLatin1(m_entry.ClassName),
             QString::fromLatin1(m_entry.ObjectName))
        .arg(hint.width())
        .arg(hint.height());
}

DayruleDesignerPlugins::DayruleDesignerPlugins(QObject* parent) : QObject(parent) {
    // Each wrapper is a child of the collection and is deleted with it; the list handed out by
    // customWidgets() holds bare pointers and owns nothing.
    for (const DayruleDesignerEntry& entry : kEntries)
        m_widgets.append(new DayruleWidgetDesigner(entry, this));
}

QList<QDesignerCustomWidgetInterface*> DayruleDesignerPlugins::customWidgets() const {
    return m_widgets;
}
