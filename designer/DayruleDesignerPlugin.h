#pragma once
// The Qt Designer plugin: the project's widgets in Designer's widget box, in a group of their
// own ("Dayrule"), with an icon, a tooltip and a "What's This" text, placed at the size they ask
// for. Designer edits their Q_PROPERTYs in its property editor, and a form that uses them names
// <dayrule/...> headers, so uic's code compiles against the installed package.
//
// One collection of two: the day widget and the week widget, each described by one entry.

#include <QObject>
#include <QtUiPlugin/QDesignerCustomWidgetCollectionInterface>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>

// What Designer shows of one widget class and how it makes one.
struct DayruleDesignerEntry {
    const char* ClassName;
    const char* DisplayName;
    const char* ObjectName; // the name a new widget gets in a form
    const char* ToolTip;
    const char* WhatsThis;
    const char* IncludeFile;
    QWidget* (*Create)(QWidget* parent);
};

class DayruleWidgetDesigner : public QObject, public QDesignerCustomWidgetInterface {
    Q_OBJECT
    Q_INTERFACES(QDesignerCustomWidgetInterface)

public:
    explicit DayruleWidgetDesigner(const DayruleDesignerEntry& entry, QObject* parent = nullptr);

    QString name() const override;
    QString group() const override;
    QString toolTip() const override;
    QString whatsThis() const override;
    QString includeFile() const override;
    QIcon icon() const override;
    bool isContainer() const override;
    QWidget* createWidget(QWidget* parent) override;
    bool isInitialized() const override;
    void initialize(QDesignerFormEditorInterface* core) override;
    QString domXml() const override;

private:
    const DayruleDesignerEntry& m_entry;
    bool m_initialized = false;
};

class DayruleDesignerPlugins : public QObject, public QDesignerCustomWidgetCollectionInterface {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.qt-project.Qt.QDesignerCustomWidgetCollectionInterface")
    Q_INTERFACES(QDesignerCustomWidgetCollectionInterface)

public:
    explicit DayruleDesignerPlugins(QObject* parent = nullptr);

    QList<QDesignerCustomWidgetInterface*> customWidgets() const override;

private:
    QList<QDesignerCustomWidgetInterface*> m_widgets;
};
