// dayrule-example: the time-slot ruler in a plain Qt window. Drag across the ruler's bottom band
// to select a range (hold Ctrl at the release to add it to the others), or pick two times and
// press Add; Remove takes away the range chosen in the list.
//
// With --print-ranges the program also writes the list's lines to standard output whenever they
// change, one line each time.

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
    parser.process(app);

    RangesWindow window(parser.isSet(print));
    window.show();
    return QApplication::exec();
}
