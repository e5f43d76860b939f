#pragma once
// Between the widget's typed ranges and the ruler's clock texts: times round up to their
// quarter, as the ruler reads texts; the texts are written in the ruler's current form.

#include "Dayrule/QuarterTimes.h"
#include "dayrule/DayruleRange.h"
#include "widget/schedule/QuarterGrid.h"

#include <string_view>

namespace dayrule_widget {

// The grid's rules, shared with the schedule (QuarterGrid.h), and the ruler's clock texts
// (Dayrule/QuarterTimes.h), shared with the Quick item.
using dayrule_schedule::CheckRange;
using dayrule_schedule::kLastQuarterMinute;
using dayrule_schedule::QuarterMinute;
using dayrule_schedule::TimeOfMinute;
using vcl::ClockText;
using vcl::QuarterMinute;

// The range a pair of stored texts names, with invalid times for a text that names none.
DayruleRange RangeOfTexts(std::string_view start, std::string_view end);

} // namespace dayrule_widget
