#pragma once
// The week's words: the undo steps of its changes, in the application's language (context
// "DayruleWeekWidget" of the widget's catalogues).

#include "dayrule/DayruleKind.h"
#include "dayrule/DayruleRange.h"
#include "dayrule/DayruleResult.h"

#include <QList>
#include <QString>
#include <vector>

class DayruleWeekWidget;

namespace dayrule_week {

// A day's whole name in the widget's locale ("Monday"), and a list of them ("Tuesday, Wednesday
// and Friday").
QString LongDayName(const DayruleWeekWidget& widget, int day);
QString DayList(const DayruleWeekWidget& widget, const std::vector<int>& days);

// "Set the ranges of Monday", "Add 09:00-10:30 to Monday", "Remove 09:00-10:30 from Monday",
// "Set the week", "Copy Monday to Tuesday and Wednesday", "Clear Monday", "Clear every day",
// "Paste onto Monday".
QString SetDayText(const DayruleWeekWidget& widget, int day);
QString AddText(const DayruleWeekWidget& widget, int day, const DayruleRange& range);
QString RemoveText(const DayruleWeekWidget& widget, int day, const DayruleRange& range);
QString SetWeekText();
QString CopyText(const DayruleWeekWidget& widget, int from, const std::vector<int>& to);
QString ClearText(const DayruleWeekWidget& widget, int day);
QString ClearAllText();
QString PasteText(const DayruleWeekWidget& widget, int day);

// What the rules refused on a day, for the user: "Wednesday: <the result's message>".
QString RefusalText(const DayruleWeekWidget& widget, int day, const DayruleResult& result);

// The undo step of a gesture: a new range on the days it covered ("Select 09:00-17:00 on Monday
// to Friday", with Ctrl "Add ..."), or an edit of one day ("Edit Monday").
// The range is named with its kind where the table names one ("Select 09:00-17:00 Comfort on
// ...").
QString GestureText(const DayruleWeekWidget& widget, const std::vector<int>& days,
                    const DayruleRange* selected, bool appended);

} // namespace dayrule_week
