#pragma once
// A second reading of clock texts, written apart from the platform's time parser so that the
// fuzzer can hold one against the other. The grammar is the parser's documented one: blanks
// (spaces, tabs) around the text; hours, the time separator, minutes, optionally the separator
// and seconds, each one or two digits; one marker (AM, PM or the settings' markers, any letter
// case) after the time or in front of it, blanks allowed between; with a marker the hour is
// 1..12, 12 AM is 0 h and PM adds 12. Markers are taken to hold no digits.
//
// This reads by cutting the text at its first digit: what stands before it (blanks trimmed) is
// the front marker, the digit groups follow, and what is left (blanks trimmed) is the back marker.

#include "platform/text/FormatSettings.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace vcl::testing {

struct ClockTime {
    int Hour = 0, Minute = 0, Second = 0;
};

namespace reference_time_detail {

inline bool Blank(char c) {
    return c == ' ' || c == '\t';
}
inline bool Digit(char c) {
    return c >= '0' && c <= '9';
}
inline std::string_view Trim(std::string_view s) {
    while (!s.empty() && Blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && Blank(s.back())) s.remove_suffix(1);
    return s;
}
inline bool SameLetters(std::string_view a, std::string_view b) {
    if (a.size() != b.size() || a.empty()) return false;
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
    for (std::size_t i = 0; i < a.size(); ++i)
        if (lower(a[i]) != lower(b[i])) return false;
    return true;
}
// 0 no marker, 1 morning, 2 afternoon; -1 for text that is no marker.
inline int MarkerKind(std::string_view s, const TFormatSettings& f) {
    if (s.empty()) return 0;
    if (SameLetters(s, "AM")) return 1;
    if (SameLetters(s, "PM")) return 2;
    if (SameLetters(s, f.TimeAMString)) return 1;
    if (SameLetters(s, f.TimePMString)) return 2;
    return -1;
}

} // namespace reference_time_detail

// The clock time the text names, or nothing when it names none (hour 24 and minute 60 included).
inline std::optional<ClockTime> ReadClockTime(std::string_view text, const TFormatSettings& f) {
    using namespace reference_time_detail;
    const std::string_view s = Trim(text);
    std::size_t at = 0;
    while (at < s.size() && !Digit(s[at])) ++at;
    const std::string_view front = Trim(s.substr(0, at));

    std::array<int, 3> parts{};
    int groups = 0;
    while (groups < 3) {
        int digits = 0, value = 0;
        for (; at < s.size() && Digit(s[at]); ++at, ++digits)
            if (digits < 2) value = value * 10 + (s[at] - '0');
        if (digits < 1 || digits > 2) return std::nullopt;
        parts[static_cast<std::size_t>(groups++)] = value;
        const bool more = at + 1 < s.size() && s[at] == f.TimeSeparator && Digit(s[at + 1]);
        if (!more) break;
        ++at;
    }
    if (groups < 2) return std::nullopt;
    // A separator with nothing after it is no time either.
    if (at < s.size() && s[at] == f.TimeSeparator) return std::nullopt;
    const std::string_view back = Trim(s.substr(at));
    if (!front.empty() && !back.empty()) return std::nullopt;
    const int marker = MarkerKind(front.empty() ? back : front, f);
    if (marker < 0) return std::nullopt;

    ClockTime t{parts[0], parts[1], parts[2]};
    if (marker > 0) {
        if (t.Hour < 1 || t.Hour > 12) return std::nullopt;
        t.Hour = t.Hour % 12 + (marker == 2 ? 12 : 0);
    }
    if (t.Hour > 23 || t.Minute > 59 || t.Second > 59) return std::nullopt;
    return t;
}

} // namespace vcl::testing
