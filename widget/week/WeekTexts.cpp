#include "widget/week/WeekTexts.h"

#include "dayrule/DayruleWeekWidget.h"
#include "widget/ScheduleTexts.h"
#include "widget/week/WeekPrivate.h"

#include <QLocale>
#include <QStringList>

namespace dayrule_week {

namespace {

QString AddTo(const QString& range, const QString& days) {
    //: An undo step: a range (%1, "09:00-10:30") added to the ranges of one or more days (%2,
    //: "Monday", or "Monday, Tuesday and Wednesday").
    return DayruleWeekWidget::tr("Add %1 to %2").arg(range, days);
}

} // namespace

QString LongDayName(const DayruleWeekWidget& widget, int day) {
    return widget.locale().standaloneDayName(static_cast<int>(DayAt(day)), QLocale::LongFormat);
}

QString DayList(const DayruleWeekWidget& widget, const std::vector<int>& days) {
    QStringList names;
    for (const int day : days) names.append(LongDayName(widget, day));
    return widget.locale().createSeparatedList(names);
}

QString SetDayText(const DayruleWeekWidget& widget, int day) {
    //: An undo step: the application replaced the ranges of a day (%1, "Monday").
    return DayruleWeekWidget::tr("Set the ranges of %1").arg(LongDayName(widget, day));
}

QString AddText(const DayruleWeekWidget& widget, int day, const DayruleRange& range) {
    return AddTo(dayrule_widget::RangeText(range, widget.kinds()), LongDayName(widget, day));
}

QString RemoveText(const DayruleWeekWidget& widget, int day, const DayruleRange& range) {
    //: An undo step: a range (%1, "09:00-10:30") removed from a day (%2, "Monday").
    return DayruleWeekWidget::tr("Remove %1 from %2")
        .arg(dayrule_widget::RangeText(range, widget.kinds()), LongDayName(widget, day));
}

QString SetWeekText() {
    //: An undo step: the application replaced the ranges of every day.
    return DayruleWeekWidget::tr("Set the week");
}

QString CopyText(const DayruleWeekWidget& widget, int from, const std::vector<int>& to) {
    //: An undo step: a day's ranges (%1, "Monday") copied to other days (%2, "Tuesday and
    //: Wednesday").
    return DayruleWeekWidget::tr("Copy %1 to %2")
        .arg(LongDayName(widget, from), DayList(widget, to));
}

QString ClearText(const DayruleWeekWidget& widget, int day) {
    //: An undo step: every range of a day (%1, "Monday") removed.
    return DayruleWeekWidget::tr("Clear %1").arg(LongDayName(widget, day));
}

QString ClearAllText() {
    //: An undo step: every range of every day removed.
    return DayruleWeekWidget::tr("Clear every day");
}

QString PasteText(const DayruleWeekWidget& widget, int day) {
    //: An undo step: a copied day's ranges put in place of a day's own (%1, "Monday").
    return DayruleWeekWidget::tr("Paste onto %1").arg(LongDayName(widget, day));
}

QString RefusalText(const DayruleWeekWidget& widget, int day, const DayruleResult& result) {
    //: A tooltip: what the rules refused (%2, a sentence) on a day (%1, "Wednesday").
    return DayruleWeekWidget::tr("%1: %2").arg(LongDayName(widget, day), result.message());
}

QString GestureText(const DayruleWeekWidget& widget, const std::vector<int>& days,
                    const DayruleRange* selected, bool appended) {
    if (selected == nullptr)
        //: An undo step: the user resized, moved or removed a range of a day (%1, "Monday").
        return DayruleWeekWidget::tr("Edit %1").arg(DayList(widget, days));
    const QString range = dayrule_widget::RangeText(*selected, widget.kinds());
    if (appended) return AddTo(range, DayList(widget, days));
    //: An undo step: a range the user dragged (%1, "09:00-17:00") put in place of the ranges of
    //: the days the drag covered (%2, "Monday, Tuesday and Wednesday").
    return DayruleWeekWidget::tr("Select %1 on %2").arg(range, DayList(widget, days));
}

} // namespace dayrule_week
