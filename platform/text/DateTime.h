#pragma once
// Times and dates as day fractions: the whole part counts days from 30 Dec 1899, the fraction is
// the time of day. Failures raise EConvertError.
//
// A negative value counts days before 30 Dec 1899 and still carries a positive time of day: -1.25
// is 29 Dec 1899, 06:00. Decoding treats NaN and infinities as 0, and every routine here is safe
// for any text (any length, NUL bytes, invalid UTF-8): a text that does not read simply fails.

#include <string>
#include <string_view>

namespace vcl {

using TDateTime = double;

constexpr double MSecsPerDay = 86'400'000.0;

// Fails (EConvertError) when hour > 23, min > 59, sec > 59 or msec > 999, or any is negative.
TDateTime EncodeTime(int hour, int min, int sec, int msec);
// Drops whole days and rounds to the nearest millisecond.
void DecodeTime(TDateTime t, int& hour, int& min, int& sec, int& msec);
// Rounding may carry into the next day: a time that rounds to 24:00:00.000 decodes as
// 00:00:00.000, and DecodeDate of the same value gives the following day.

// Fails on an invalid date (year 1..9999, month 1..12, day within the month).
TDateTime EncodeDate(int year, int month, int day);
void DecodeDate(TDateTime t, int& year, int& month, int& day);
// DecodeDate of a value outside 1 Jan 0001 .. 31 Dec 9999 gives 0, 0, 0.

// The non-throwing forms: false for what the throwing forms reject; `out` is then left alone.
bool TryEncodeTime(int hour, int min, int sec, int msec, TDateTime& out);
bool TryEncodeDate(int year, int month, int day, TDateTime& out);

// Local time.
TDateTime Now();
TDateTime Date();

// Formats with the specifiers the system uses: "hh" (00-23, or 01-12 with AM/PM), "h", "nn"/"mm"
// minutes after an hour, "ss", "AM/PM" (" AM"/" PM" as written), "ampm" (the settings' markers),
// "d", "dd", "m", "mm", "yy", "yyyy", ":" and "/" (the settings' separators), quoted literals.
std::string FormatDateTime(std::string_view format, TDateTime t);
// Details: format letters are read in any case; "n" and "s" are the one-digit forms; "m"/"mm"
// mean minutes right after an hour code ("h"/"hh") and the month elsewhere; "AM/PM" writes "AM" or
// "PM" in the letter case of the format ("am/pm" gives "am"), and any AM/PM or "ampm" in the format
// switches every hour to the 12-hour clock (0 h shows as 12). A run of more than two "y" is
// "yyyy"; text in '...' or "..." is copied without the quotes; any other character is copied.
// The same, writing into `out` (replacing its contents, reusing its storage).
void FormatDateTimeTo(std::string& out, std::string_view format, TDateTime t);

// Hours, separator, minutes, optional separator and seconds, an optional marker ("AM", "PM" or
// the settings' markers, any case) and blanks; with a marker the hour must be 1-12.
TDateTime StrToTime(std::string_view text);
// Details: each number has one or two digits; the separator is the settings' time separator; a
// bare hour ("9", "9 PM") is not a time. Blanks (spaces, tabs) may stand before and after the
// text and between the time and its marker, not inside the time. The marker may also stand in
// front ("PM 9:00"), as some locales write it, but only once. 12 AM is 0 h, PM adds 12.
// Allocation-free; StrToTime is TryStrToTime plus the EConvertError.
bool TryStrToTime(std::string_view text, TDateTime& out);
// The same reading, as the time of day in whole milliseconds (0 to 86,399,000): TryStrToTime is
// this and the day fraction of `ms`. False, with `ms` left alone, for what TryStrToTime rejects.
bool TryStrToTimeMs(std::string_view text, int& ms);

// Follows the order of the settings' short date format; two-digit years are 19xx.
TDateTime StrToDate(std::string_view text);
// Details: the order (m/d/y, d/m/y or y/m/d) is the order of the first d, m and y in the short
// date format; the separator is the settings' date separator; numbers have at most four digits;
// the year may be left out (two numbers: month and day in the format's order, this year); a
// year of one or two digits is 19xx, one of three or four is taken as it is. Blanks may stand
// before and after.
bool TryStrToDate(std::string_view text, TDateTime& out);

// Today's date in the short date format.
std::string DateToStr(TDateTime date);
// (The date is `date`'s; pass Date() for today. TimeToStr uses the settings' long time format.)
std::string TimeToStr(TDateTime time);

std::string IntToStr(long long value);

} // namespace vcl
