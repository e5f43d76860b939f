#pragma once
// Between the widget's typed ranges and the ruler's clock texts: times round up to their
// quarter, as the ruler reads texts; the texts are written in the ruler's current form.

#include "dayrule/DayruleRange.h"

#include <string>
#include <string_view>

namespace dayrule_widget {

// The ruler's last quarter starts at 23:45.
constexpr int kLastQuarterMinute = 23 * 60 + 45;

// Minutes after midnight of the quarter at or after `time` (1440 for a time after 23:45), or -1
// for an invalid time.
int QuarterMinute(QTime time);
// The same for a clock text as the ruler reads it; -1 when it does not read as a time.
int QuarterMinute(std::string_view text);

// Why a range with ends at these quarter minutes cannot be shown, or NoError. `unreadable` is
// the error for a negative minute.
DayruleResult::Error CheckRange(int start, int end, DayruleResult::Error unreadable);

QTime TimeOfMinute(int minute);
// The clock text of a quarter minute, "hh:mm" or "hh:mm AM/PM".
std::string ClockText(int minute, bool ampm);
// The range a pair of stored texts names, with invalid times for a text that names none.
DayruleRange RangeOfTexts(std::string_view start, std::string_view end);

} // namespace dayrule_widget
