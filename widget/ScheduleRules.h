#pragma once
// Between the widgets' schedule properties and the ruler's: typed ranges with kinds as the
// ruler's three lists, blocked ranges as clock quarters, the table of kinds, and the overlap
// rule. Shared by the day widget and the week, so that both take and refuse the same input.

#include "Dayrule/Dayrule.h"
#include "dayrule/DayruleKind.h"
#include "dayrule/DayruleRange.h"
#include "dayrule/DayruleWidget.h"

#include <QList>
#include <vector>

namespace dayrule_widget {

// The typed ranges as the ruler stores them, in its 24-hour or AM/PM form, their kinds checked
// against the table; or why one is refused, at its index plus `first`.
DayruleResult ListsOf(const QList<DayruleRange>& ranges, const QList<DayruleKind>& kinds, bool ampm,
                      vcl::TRangeLists* lists, int first = 0);

// Blocked ranges rounded to the quarter grid as the ruler keeps them, their kinds 0; or why one
// is refused, at its index.
DayruleResult RoundBlocked(const QList<DayruleRange>& ranges, QList<DayruleRange>* rounded);
// The quarters of the clock the ranges cover; an end before the start runs past midnight.
vcl::TDayQuarters QuartersOf(const QList<DayruleRange>& ranges);

std::vector<vcl::TRangeKind> RulerKinds(const QList<DayruleKind>& kinds);

vcl::TOverlapRule RulerOverlap(DayruleWidget::OverlapRule rule);
DayruleWidget::OverlapRule WidgetOverlap(vcl::TOverlapRule rule);

} // namespace dayrule_widget
