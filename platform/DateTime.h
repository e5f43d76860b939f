#pragma once
// Times and dates as day fractions: the whole part counts days from 30 Dec 1899, the fraction is
// the time of day. Failures raise EConvertError.

#include <string>
#include <string_view>

namespace vcl {

using TDateTime = double;

constexpr double MSecsPerDay = 86'400'000.0;

// Fails (EConvertError) when hour > 23, min > 59, sec > 59 or msec > 999, or any is negative.
TDateTime EncodeTime(int hour, int min, int sec, int msec);
// Drops whole days and rounds to the nearest millisecond.
void DecodeTime(TDateTime t, int& hour, int& min, int& sec, int& msec);

// Fails on an invalid date (year 1..9999, month 1..12, day within the month).
TDateTime EncodeDate(int year, int month, int day);
void DecodeDate(TDateTime t, int& year, int& month, int& day);

TDateTime Now();
TDateTime Date();

// Formats with the specifiers the system uses: "hh" (00-23, or 01-12 with AM/PM), "h", "nn"/"mm"
// minutes after an hour, "ss", "AM/PM" (" AM"/" PM" as written), "ampm" (the settings' markers),
// "d", "dd", "m", "mm", "yy", "yyyy", ":" and "/" (the settings' separators), quoted literals.
std::string FormatDateTime(std::string_view format, TDateTime t);

// Hours, separator, minutes, optional separator and seconds, an optional marker ("AM", "PM" or
// the settings' markers, any case) and blanks; with a marker the hour must be 1-12.
TDateTime StrToTime(std::string_view text);
// Follows the order of the settings' short date format; two-digit years are 19xx.
TDateTime StrToDate(std::string_view text);

// Today's date in the short date format.
std::string DateToStr(TDateTime date);
std::string TimeToStr(TDateTime time);

std::string IntToStr(long long value);

} // namespace vcl
