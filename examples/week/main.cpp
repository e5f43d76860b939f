// dayrule-week-example, "Weekly schedule": a week of time ranges edited as one, as a thermostat's
// or a camera recorder's schedule is. Drag across the days to give each the same hours, right-
// click a day to copy or clear it, and keep the week in a JSON or an iCalendar file.
//
// For scripts and tests:
//   --open FILE   reads a schedule (JSON or .ics) into the window; a file it cannot read ends the
//                 program with a message and exit code 1
//   --save FILE   writes what is open to FILE (JSON or iCalendar, as its name ends), then exits
//   --print       writes one line per day and range ("Mon 09:00-17:00 Comfort"), then exits
// Qt's own options work too: -reverse lays the window out from right to left.

#include "WeekWindow.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QLibraryInfo>
#include <QLocale>
#include <QTextStream>
#include <QTranslator>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Weekly schedule"));
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("A week of time ranges, in JSON or iCalendar."));
    parser.addHelpOption();
    const QCommandLineOption open(QStringLiteral("open"),
                                  QStringLiteral("Read a schedule (JSON or .ics)."),
                                  QStringLiteral("file"));
    const QCommandLineOption save(QStringLiteral("save"),
                                  QStringLiteral("Write what is open, then exit."),
                                  QStringLiteral("file"));
    const QCommandLineOption print(QStringLiteral("print"),
                                   QStringLiteral("Print each day's ranges, then exit."));
    parser.addOption(open);
    parser.addOption(save);
    parser.addOption(print);
    parser.process(app);

    QTranslator qtTexts, rulerTexts;
    if (qtTexts.load(QLocale(), "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTexts);
#ifdef DAYRULE_TRANSLATIONS_DIR
    if (rulerTexts.load(QLocale(), "dayrule", "_", DAYRULE_TRANSLATIONS_DIR))
        QApplication::installTranslator(&rulerTexts);
#endif

    QTextStream out(stdout), err(stderr);
    WeekWindow window;
    if (parser.isSet(open)) {
        const QString fileName = parser.value(open);
        const DayruleFileResult read = window.openFile(fileName);
        if (!read) {
            err << fileName << ": " << read.message() << '\n';
            return 1;
        }
        for (const DayruleFileResult::Skipped& s : read.skipped())
            err << fileName << ": line " << s.line << ": " << s.message << '\n';
    }
    if (parser.isSet(save)) {
        const QString fileName = parser.value(save);
        const DayruleFileResult written = window.saveFile(fileName);
        if (!written) {
            err << fileName << ": " << written.message() << '\n';
            return 1;
        }
    }
    if (parser.isSet(print))
        for (const QString& line : window.printed()) out << line << '\n';
    if (parser.isSet(save) || parser.isSet(print)) return 0;
    window.show();
    return QApplication::exec();
}
