#pragma once
// The ruler's quarter-hour grid for typed ranges, shared by the widget and the schedule: times
// round up to the next quarter, as the ruler reads texts, and a range the ruler cannot show is
// refused with the reason.

#include "dayrule/DayruleRange.h"

namespace dayrule_schedule {

// The ruler's last quarter starts at 23:45.
constexpr int kLastQuarterMinute = 23 * 60 + 45;

// Minutes after midnight of the quarter at or after `ms` milliseconds after midnight (1440 for a
// time after 23:45).
int QuarterMinuteOfMs(long long ms);
// The same for a time, or -1 for an invalid one.
int QuarterMinute(QTime time);

// Why a range with ends at these quarter minutes cannot be shown, or NoError. `unreadable` is
// the error for a negative minute.
DayruleResult::Error CheckRange(int start, int end, DayruleResult::Error unreadable);

// The time of a quarter minute from 0 to 23:45; an invalid time for any other.
QTime TimeOfMinute(int minute);

// The range with both ends rounded up to their quarters, its kind kept; or why the ruler cannot
// show it.
DayruleResult::Error RoundRange(const DayruleRange& range, DayruleRange* rounded);

} // namespace dayrule_schedule
