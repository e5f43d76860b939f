// dayrule-ui-example: a window made in Qt Designer, its ruler set up in the form (ten slots from
// 8:00, editing in place, orange blocks); the code only connects the ruler to the list below it.
// --check prints what the form set and quits: it says whether the form's properties arrived.

#include "ui_OpeningHours.h"

#include <QApplication>
#include <QTextStream>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    Ui::OpeningHours form;
    form.setupUi(&window);
    DayruleWidget* ruler = form.ruler;
    QObject::connect(ruler, &DayruleWidget::rangesChanged, [&form, ruler] {
        form.hours->clear();
        for (const DayruleRange& range : ruler->ranges())
            form.hours->addItem(range.start.toString("HH:mm") + " - " +
                                range.end.toString("HH:mm"));
    });
    if (app.arguments().contains("--check")) {
        QTextStream(stdout) << "ruler: " << ruler->timeSlots() << " slots from "
                            << ruler->startHour() << ":00"
                            << (ruler->editRanges() ? ", editing in place" : "") << Qt::endl;
        return 0;
    }
    window.show();
    return QApplication::exec();
}
