/*
 * Reads a clock text from left to right into milliseconds of the day, or -1 as soon as something
 * does not fit. One index moves through the text: each helper starts at it and leaves it after
 * what it took, while a marker match only reports its length and the caller advances. The hour
 * stays as written until the whole text is read, since the marker that changes its meaning may
 * come last.
 */
#include "Dayrule/ClockText.h"

#include "platform/text/FormatSettings.h"
#include "platform/text/SameText.h"

#include <cstddef>

namespace vcl::dayrule_detail {

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
int Digit(char c) {
    return c - '0';
}

void SkipBlanks(std::string_view s, std::size_t& i) {
    while (i < s.size() && IsBlank(s[i])) ++i;
}

// One or two digits; a third digit right after them fails the number, as it fails the time.
bool ReadNumber(std::string_view s, std::size_t& i, int& value) {
    // At least one digit is required, so "9:" fails at its minutes.
    if (i >= s.size() || !IsDigit(s[i])) return false;
    value = Digit(s[i++]);
    if (i < s.size() && IsDigit(s[i])) {
        value = value * 10 + Digit(s[i++]);
        if (i < s.size() && IsDigit(s[i])) return false;
    }
    return true;
}

enum class Marker { None, AM, PM };

// The longest marker at `pos`, "AM" and "PM" before the settings' own of the same length; its
// length in bytes.
Marker MatchMarker(std::string_view s, std::size_t pos, std::size_t& length) {
    const std::string_view candidates[] = {"AM", "PM", FormatSettings.TimeAMString,
                                           FormatSettings.TimePMString};
    constexpr Marker kinds[] = {Marker::AM, Marker::PM, Marker::AM, Marker::PM};
    Marker found = Marker::None;
    length = 0;
    const std::string_view rest = s.substr(pos);
    for (std::size_t k = 0; k < 4; ++k) {
        const std::string_view c = candidates[k];
        // Only a strictly longer candidate replaces the one found, so on a tie the earlier entry
        // wins.
        if (!c.empty() && c.size() > length && SameText(rest.substr(0, c.size()), c)) {
            found = kinds[k];
            length = c.size();
        }
    }
    return found;
}

int MsOf(int hour, int min, int sec) {
    // No lower bound is needed, as ReadNumber yields nothing negative.
    if (hour > 23 || min > 59 || sec > 59) return -1;
    return hour * kMsPerHour + min * kMsPerMinute + sec * 1'000;
}

} // namespace

int ClockMsOfAnyForm(std::string_view s) {
    const char separator = FormatSettings.TimeSeparator;
    std::size_t i = 0;
    SkipBlanks(s, i);
    Marker marker = Marker::None;
    if (i < s.size() && !IsDigit(s[i])) {
        std::size_t length = 0;
        marker = MatchMarker(s, i, length);
        if (marker == Marker::None) return -1;
        i += length;
        SkipBlanks(s, i);
    }
    int hour = 0, min = 0, sec = 0;
    if (!ReadNumber(s, i, hour)) return -1;
    if (i >= s.size() || s[i] != separator) return -1;
    ++i;
    if (!ReadNumber(s, i, min)) return -1;
    // Seconds are optional, but a second separator must be followed by a number.
    if (i < s.size() && s[i] == separator) {
        ++i;
        if (!ReadNumber(s, i, sec)) return -1;
    }
    SkipBlanks(s, i);
    if (i < s.size()) {
        // A marker may stand before or after the time, not both: "AM 9:15 PM" is refused.
        if (marker != Marker::None) return -1;
        std::size_t length = 0;
        marker = MatchMarker(s, i, length);
        if (marker == Marker::None) return -1;
        i += length;
        SkipBlanks(s, i);
        if (i < s.size()) return -1;
    }
    if (marker != Marker::None) {
        if (hour < 1 || hour > 12) return -1;
        // 12 becomes 0 before PM adds its 12 hours, so 12:30 AM is 00:30 and 12:30 PM stays 12:30.
        if (hour == 12) hour = 0;
        if (marker == Marker::PM) hour += 12;
    }
    return MsOf(hour, min, sec);
}

} // namespace vcl::dayrule_detail
