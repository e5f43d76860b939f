#pragma once
// Reading the ranges' clock texts: what TryStrToTime reads, in whole milliseconds of the day,
// at the speed of the ruler's own texts.
//
// The lists hold texts the ruler wrote ("09:15", "01:30 PM") and texts typed by hand; a change
// of a long list reads every one of them. ClockMs reads the ruler's 24-hour form "hh:mm" in one
// look, inline, and every other text with the time parser's own integer reading
// (TryStrToTimeMs), so it accepts exactly the texts TryStrToTime accepts, under the same
// FormatSettings, and gives the same time of day, with no day fraction to build and round back.
// A table and a fuzz target hold the one look to the parser on every input.

#include "platform/text/DateTime.h"
#include "platform/text/FormatSettings.h"

#include <string_view>

namespace vcl::dayrule_detail {

inline constexpr int kMsPerMinute = 60'000;
inline constexpr int kMsPerHour = 60 * kMsPerMinute;
inline constexpr int kMsPerQuarter = 15 * kMsPerMinute;
// 23:45, the last quarter of the day.
inline constexpr int kLastQuarterMs = 23 * kMsPerHour + 45 * kMsPerMinute;

// The time of day the text names, in milliseconds (whole seconds); -1 where it names none.
// Inline, as a list's refresh reads it for every text.
inline int ClockMs(std::string_view s) {
    const char separator = FormatSettings.TimeSeparator;
    auto digit = [](char c) { return static_cast<unsigned>(c - '0'); };
    // The ruler's own 24-hour texts, "hh:mm": nothing else has this shape and reads otherwise.
    // (With a digit for the separator, "12512" would be three digits, which the other forms
    // refuse, so that shape is left to them.)
    if (s.size() == 5 && s[2] == separator && digit(separator) > 9) {
        const unsigned h1 = digit(s[0]), h0 = digit(s[1]), m1 = digit(s[3]), m0 = digit(s[4]);
        if (h1 <= 9 && h0 <= 9 && m1 <= 9 && m0 <= 9) {
            const unsigned hour = h1 * 10 + h0, min = m1 * 10 + m0;
            if (hour > 23 || min > 59) return -1;
            return static_cast<int>(hour) * kMsPerHour + static_cast<int>(min) * kMsPerMinute;
        }
    }
    int ms = -1;
    TryStrToTimeMs(s, ms);
    return ms;
}

// The quarter index, counted from StartHour:00 up to the first quarter boundary at or after the
// time: 0 for no time (ms < 0) or one at or before StartHour; 0 with `late` set for a time after
// 23:45.
inline int QuarterOfMs(int ms, int startHour, bool& late) {
    late = ms > kLastQuarterMs;
    const int base = startHour * kMsPerHour;
    if (ms <= base || late) return 0; // no time (-1) too
    return (ms - base + kMsPerQuarter - 1) / kMsPerQuarter;
}

} // namespace vcl::dayrule_detail
