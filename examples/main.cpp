// dayrule-example: the time-slot ruler in a plain Qt window. Drag across the ruler's bottom band
// to select a range (hold Ctrl at the release to add it to the others), or pick two times and
// press Add; Remove takes away the range chosen in the list. With "Edit in place" checked, drag a
// block's edge or the block itself, or click it with the right button to remove it. The legend
// chooses the kind of the ranges drawn next; the lunch hour is blocked unless unchecked;
// "Overlaps" says what a new range does to those it overlaps: nothing, merge, trim them, or be
// refused. Edit > Undo and Redo (Ctrl+Z, Ctrl+Shift+Z) take back and redo every change.
//
// With --print-ranges the program also writes the list's lines to standard output whenever they
// change, one line each time ("ranges: 09:00 - 10:30, 11:00 - 11:30 Meeting": ranges of a kind
// other than Work end with its name). --edit-ranges starts with editing in place on;
// --rule allow|merge|trim|forbid starts with that overlap rule, and --merge-ranges with merge.
// --dark shows the window in a dark palette, which the ruler takes as any widget does.
// --language de (or ar, ...) shows the ruler in that language, where the user's language is not
// wanted; Qt's own -reverse lays the window out from right to left.

#include "RangesWindow.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QLibraryInfo>
#include <QLocale>
#include <QPalette>
#include <QTextStream>
#include <QTranslator>

namespace {

// A dark palette of the kind desktops use, for every role the window's widgets draw with.
QPalette DarkPalette() {
    const QColor face(0x31, 0x36, 0x3b), text(0xef, 0xf0, 0xf1), faint(0x6e, 0x71, 0x75);
    QPalette p(face);
    p.setColor(QPalette::Window, face);
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Base, QColor(0x23, 0x26, 0x29));
    p.setColor(QPalette::AlternateBase, face);
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::Button, face);
    p.setColor(QPalette::ButtonText, text);
    p.setColor(QPalette::BrightText, Qt::white);
    p.setColor(QPalette::Light, QColor(0x47, 0x4d, 0x54));
    p.setColor(QPalette::Midlight, QColor(0x3b, 0x40, 0x45));
    p.setColor(QPalette::Mid, QColor(0x2b, 0x2f, 0x33));
    p.setColor(QPalette::Dark, QColor(0x1e, 0x21, 0x24));
    p.setColor(QPalette::Shadow, QColor(0x10, 0x12, 0x14));
    p.setColor(QPalette::Highlight, QColor(0x3d, 0xae, 0xe9));
    p.setColor(QPalette::HighlightedText, QColor(0xfc, 0xfc, 0xfc));
    p.setColor(QPalette::ToolTipBase, face);
    p.setColor(QPalette::ToolTipText, text);
    p.setColor(QPalette::PlaceholderText, faint);
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, faint);
    return p;
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription("The time-slot ruler in a plain Qt window.");
    parser.addHelpOption();
    const QCommandLineOption print("print-ranges", "Print the list of ranges whenever it changes.");
    parser.addOption(print);
    const QCommandLineOption edit("edit-ranges", "Start with editing in place on.");
    parser.addOption(edit);
    const QCommandLineOption merge("merge-ranges", "Start with the overlap rule merge.");
    parser.addOption(merge);
    const QCommandLineOption rule(
        "rule", "Start with this overlap rule: allow, merge, trim or forbid.", "rule", "allow");
    parser.addOption(rule);
    const QCommandLineOption dark("dark", "Show the window in a dark palette.");
    parser.addOption(dark);
    const QCommandLineOption language(
        "language", "Show the ruler in this language (de, ar, ...) instead of the user's.",
        "language");
    parser.addOption(language);
    const QCommandLineOption translations(
        "translations", "Where the ruler's translations (dayrule_<language>.qm) are.", "folder",
#ifdef DAYRULE_TRANSLATIONS_DIR
        DAYRULE_TRANSLATIONS_DIR
#else
        QCoreApplication::applicationDirPath() + "/../share/dayrule/translations"
#endif
    );
    parser.addOption(translations);
    parser.process(app);
    using Rule = DayruleWidget::OverlapRule;
    const QHash<QString, Rule> rules = {{"allow", Rule::Allow},
                                        {"merge", Rule::Merge},
                                        {"trim", Rule::Trim},
                                        {"forbid", Rule::Forbid}};
    if (!rules.contains(parser.value(rule))) {
        QTextStream(stderr) << "dayrule-example: no overlap rule '" << parser.value(rule)
                            << "'; it is allow, merge, trim or forbid" << Qt::endl;
        return 1;
    }

    // Qt's own texts and the ruler's, in the language asked for or the user's; where one is
    // missing the texts stay English.
    const QLocale locale = parser.isSet(language) ? QLocale(parser.value(language)) : QLocale();
    QLocale::setDefault(locale);
    QTranslator qtTexts, rulerTexts;
    if (qtTexts.load(locale, "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTexts);
    if (rulerTexts.load(locale, "dayrule", "_", parser.value(translations)))
        QApplication::installTranslator(&rulerTexts);
    if (parser.isSet(dark)) QApplication::setPalette(DarkPalette());

    RangesWindow window(parser.isSet(print));
    window.ruler().setEditRanges(parser.isSet(edit));
    window.ruler().setOverlapRule(parser.isSet(merge) ? Rule::Merge
                                                      : rules.value(parser.value(rule)));
    window.show();
    return QApplication::exec();
}
