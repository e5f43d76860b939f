#pragma once
// Between the widget's typed ranges and the ruler's clock texts: times round up to their
// quarter, as the ruler reads texts; the texts are written in the ruler's current form.

#include "dayrule/DayruleRange.h"
#include "widget/schedule/QuarterGrid.h"

#include <string>
#include <string_view>

namespace dayrule_widget {

// The grid's rules, shared with the schedule (QuarterGrid.h).
using dayrule_schedule::CheckRange;
using dayrule_schedule::kLastQuarterMinute;
using dayrule_schedule::QuarterMinute;
using dayrule_schedule::TimeOfMinute;

// Minutes after midnight of the quarter at or after a clock text as the ruler reads it (1440 for
// a time after 23:45); -1 when it does not read as a time.
int QuarterMinute(std::string_view text);

// The clock text of a quarter minute, "hh:mm" or "hh:mm AM/PM".
std::string ClockText(int minute, bool ampm);
// The range a pair of stored texts names, with invalid times for a text that names none.
DayruleRange RangeOfTexts(std::string_view start, std::string_view end);

} // namespace dayrule_widget
