#include "widget/Words.h"

#include "dayrule/DayruleWidget.h"
#include "platform/text/FormatSettings.h"

namespace dayrule_widget {

namespace {

std::string Std(const QString& text) {
    return text.toStdString();
}

} // namespace

vcl::TRulerWords TranslatedWords() {
    vcl::TRulerWords w;
    w.LabelSeparator = vcl::FormatSettings.TimeSeparator;
    //: Designator of the hours before noon in the 12-hour labels and the times a screen reader
    //: says ("9:00 AM"). Texts the ruler stores keep "AM", which reads back in any language.
    w.Am = Std(DayruleWidget::tr("AM"));
    //: Designator of the hours from noon in the 12-hour labels and the times a screen reader
    //: says ("1:00 PM"). Texts the ruler stores keep "PM".
    w.Pm = Std(DayruleWidget::tr("PM"));
    //: A span of time as a screen reader says it: %1 its first time, %2 its last ("09:00 to
    //: 10:30"). A range's name, and the hours the ruler shows.
    w.Range = Std(DayruleWidget::tr("%1 to %2"));
    //: What a ruler of a whole day shows, for a screen reader: %1 is its first time
    //: ("24 hours from 08:00").
    w.WholeDay = Std(DayruleWidget::tr("24 hours from %1"));
    //: The ruler's grid, for a screen reader: "00:00 to 12:00, quarter hours".
    w.QuarterHours = Std(DayruleWidget::tr("quarter hours"));
    //: The ruler's grid with half-hour steps, for a screen reader: "00:00 to 12:00, half hours".
    w.HalfHours = Std(DayruleWidget::tr("half hours"));
    //: Between the ranges a screen reader reads one after the other, and between the ruler's
    //: hours and its grid (a comma and a space).
    w.ListSeparator = Std(DayruleWidget::tr(", "));
    //: The tooltip during a drag: %1 and %2 are the start and the end a release would store
    //: ("01:30 - 03:15").
    w.Between = Std(DayruleWidget::tr("%1 - %2"));
    //: A range's times and the name of its kind, as a screen reader and the tooltips say them:
    //: %1 the times ("09:00 to 10:30"), %2 the kind ("Comfort").
    w.WithKind = Std(DayruleWidget::tr("%1, %2"));
    return w;
}

QString AccessibleName() {
    //: What a screen reader calls the ruler, a list of time ranges.
    return DayruleWidget::tr("Time ruler");
}

} // namespace dayrule_widget
