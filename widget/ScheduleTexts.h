#pragma once
// The words the widget says about its schedule's ranges: a range in a tooltip or an undo step,
// the undo step of each change the user makes, and the widget's error for a refusal of the rules.

#include "Dayrule/Dayrule.h"
#include "dayrule/DayruleKind.h"
#include "dayrule/DayruleRange.h"

#include <QList>
#include <QString>

namespace dayrule_widget {

// "09:00-10:30", with its kind's name after it where the table names one: "09:00-10:30 Comfort".
QString RangeText(const DayruleRange& range, const QList<DayruleKind>& kinds);

// The text of the undo step of the user's change: "Set 09:00-10:30" (a new range in place of the
// others), "Add 09:00-10:30", "Resize 09:00-10:30 to 09:00-11:00", "Move 09:00-10:30 to
// 10:00-11:30", "Remove 09:00-10:30"; a join says what it made ("Add 09:00-10:30, merged into
// 08:00-11:00"), a trim how many ranges it cut ("Add 09:00-10:30, trimming 2 ranges").
QString ChangeText(const vcl::TRangeChange& change, const QList<DayruleKind>& kinds);

// The widget's error for what the rules refused.
DayruleResult::Error ErrorOf(vcl::TRuleVerdict verdict);

} // namespace dayrule_widget
