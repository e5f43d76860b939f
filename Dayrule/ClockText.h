#pragma once
// Reading the ranges' clock texts: what TryStrToTime reads, in whole milliseconds of the day,
// at the speed of the ruler's own texts.
//
// The lists hold texts the ruler wrote ("09:15", "01:30 PM") and texts typed by hand; a change
// of a long list reads every one of them. ClockMs accepts exactly the texts TryStrToTime
// accepts, under the same FormatSettings, and gives the same time of day: hours, separator,
// minutes, optional separator and seconds, an optional marker before or after ("AM", "PM" or
// the settings' markers, in any case) and blanks around. It stays in integers, with no day
// fraction to build and round back, and reads the ruler's 24-hour form "hh:mm" in one look.
// A table and a fuzz target hold it to TryStrToTime on every input.

#include <string_view>

namespace vcl::dayrule_detail {

inline constexpr int kMsPerMinute = 60'000;
inline constexpr int kMsPerHour = 60 * kMsPerMinute;
inline constexpr int kMsPerQuarter = 15 * kMsPerMinute;
// 23:45, the last quarter of the day.
inline constexpr int kLastQuarterMs = 23 * kMsPerHour + 45 * kMsPerMinute;

// The time of day the text names, in milliseconds (whole seconds); -1 where it names none.
int ClockMs(std::string_view text);

// The quarter index, counted from StartHour:00 up to the first quarter boundary at or after the
// time: 0 for no time (ms < 0) or one at or before StartHour; 0 with `late` set for a time after
// 23:45.
int QuarterOfMs(int ms, int startHour, bool& late);

} // namespace vcl::dayrule_detail
