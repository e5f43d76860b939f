// dayrule-qml-example: the time-slot ruler in a Qt Quick window, with the list of its ranges
// below it (Main.qml). Drag across the ruler's bottom band (or a finger across it) to select a
// range, hold Ctrl at the release to add it to the others; Tab to it and use the arrows, Shift,
// Enter and Delete. With --edit-ranges, drag a block's edges or the block itself, and remove it
// with the right button or by holding a finger on it.
//
// With --print-ranges the program also writes the list to standard output whenever it changes,
// one line each time ("ranges: 09:00 - 10:30, 13:00 - 14:00"). --check loads the window, prints
// what the ruler shows and quits: it says whether `import Dayrule` is found.

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QTextStream>

// Lines for standard output, for QML.
class Output : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    Q_INVOKABLE void line(const QString& text) { QTextStream(stdout) << text << Qt::endl; }
};

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription("The time-slot ruler in a Qt Quick window.");
    parser.addHelpOption();
    const QCommandLineOption print("print-ranges", "Print the list of ranges whenever it changes.");
    const QCommandLineOption edit("edit-ranges", "Edit ranges in place.");
    const QCommandLineOption check("check", "Load the window, print what the ruler shows, quit.");
    parser.addOptions({print, edit, check});
    parser.process(app);

    Output output;
    QQmlApplicationEngine engine;
    engine.setInitialProperties({{"printRanges", parser.isSet(print)},
                                 {"editRanges", parser.isSet(edit)},
                                 {"output", QVariant::fromValue(&output)}});
    engine.load(QUrl(QStringLiteral("qrc:/DayruleExample/Main.qml")));
    if (engine.rootObjects().isEmpty()) {
        QTextStream(stderr) << "dayrule-qml-example: the window did not load; is the folder that "
                               "holds Dayrule/qmldir on QML_IMPORT_PATH?"
                            << Qt::endl;
        return 1;
    }
    if (parser.isSet(check)) {
        output.line("ruler: " + engine.rootObjects().front()->property("shown").toString());
        return 0;
    }
    return QGuiApplication::exec();
}

#include "main.moc"
