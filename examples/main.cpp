// dayrule-example: the time-slot ruler in a plain Qt window. Drag across the ruler's bottom band
// to select a range (hold Ctrl at the release to add it to the others), or pick two times and
// press Add; Remove takes away the range chosen in the list. With "Edit in place" checked, drag a
// block's edge or the block itself, or click it with the right button to remove it; with
// "Merge", ranges that overlap or touch become one.
//
// With --print-ranges the program also writes the list's lines to standard output whenever they
// change, one line each time. --edit-ranges and --merge-ranges start with the boxes checked.

#include "RangesWindow.h"

#include <QApplication>
#include <QCommandLineParser>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription("The time-slot ruler in a plain Qt window.");
    parser.addHelpOption();
    const QCommandLineOption print("print-ranges", "Print the list of ranges whenever it changes.");
    parser.addOption(print);
    const QCommandLineOption edit("edit-ranges", "Start with editing in place on.");
    parser.addOption(edit);
    const QCommandLineOption merge("merge-ranges", "Start with merging on.");
    parser.addOption(merge);
    parser.process(app);

    RangesWindow window(parser.isSet(print));
    window.ruler().setEditRanges(parser.isSet(edit));
    window.ruler().setMergeRanges(parser.isSet(merge));
    window.show();
    return QApplication::exec();
}
