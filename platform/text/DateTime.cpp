#include "platform/text/DateTime.h"

#include "platform/text/Errors.h"
#include "platform/text/FormatSettings.h"
#include "platform/text/SameText.h"

#include <chrono>
#include <cmath>
#include <cstdint>
#include <ctime>

namespace vcl {

namespace {

constexpr long long MSecsPerDayInt = 86'400'000;

// 30 Dec 1899 counted from 1 Jan 1970.
constexpr long long EpochOffset = -25'569;
// The day numbers of 1 Jan 0001 and 31 Dec 9999.
constexpr long long FirstDay = -693'593;
constexpr long long LastDay = 2'958'465;

// The one way a clock time becomes a day fraction. The encoder and the time parser both go
// through it, so the same clock time always gives bit-for-bit the same value, which the ruler
// relies on when it compares a parsed time with an encoded quarter-hour boundary.
constexpr TDateTime TimeValue(long long hour, long long min, long long sec, long long msec) {
    return static_cast<double>(hour * 3'600'000 + min * 60'000 + sec * 1'000 + msec) / MSecsPerDay;
}

bool IsLeapYear(int year) {
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

int DaysInMonth(int year, int month) {
    static constexpr int days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeapYear(year) ? 29 : days[month - 1];
}

// Days from 1 Jan 1970 of a proleptic Gregorian date (H. Hinnant's days_from_civil).
long long DaysFromCivil(long long y, long long m, long long d) {
    y -= m <= 2 ? 1 : 0;
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const long long yoe = y - era * 400;
    const long long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const long long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146'097 + doe - 719'468;
}

void CivilFromDays(long long z, int& year, int& month, int& day) {
    z += 719'468;
    const long long era = (z >= 0 ? z : z - 146'096) / 146'097;
    const long long doe = z - era * 146'097;
    const long long yoe = (doe - doe / 1'460 + doe / 36'524 - doe / 146'096) / 365;
    const long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const long long mp = (5 * doy + 2) / 153;
    const long long d = doy - (153 * mp + 2) / 5 + 1;
    const long long m = mp < 10 ? mp + 3 : mp - 9;
    year = static_cast<int>(yoe + era * 400 + (m <= 2 ? 1 : 0));
    month = static_cast<int>(m);
    day = static_cast<int>(d);
}

// A value split into its day number and its time of day in whole milliseconds. The day is
// truncated toward zero and the time of day is the fraction of the magnitude, rounded; a time
// that rounds up to a full day moves on to the next day (away from zero).
struct DayAndTime {
    long long day = 0;
    bool dayInRange = true;
    long long msOfDay = 0;
};

DayAndTime Split(TDateTime t) {
    DayAndTime r;
    if (!std::isfinite(t)) return r;
    const double magnitude = std::fabs(t);
    double whole = std::floor(magnitude);
    long long ms = std::llround((magnitude - whole) * MSecsPerDay);
    if (ms >= MSecsPerDayInt) {
        ms = 0;
        whole += 1.0;
    }
    r.msOfDay = ms;
    // Far outside the calendar the day number is not needed, only "out of range".
    if (whole > static_cast<double>(LastDay - FirstDay) * 2.0) {
        r.dayInRange = false;
        return r;
    }
    r.day = static_cast<long long>(whole);
    if (t < 0) r.day = -r.day;
    r.dayInRange = r.day >= FirstDay && r.day <= LastDay;
    return r;
}

struct Civil {
    int year = 0, month = 0, day = 0;
};

Civil CivilOf(const DayAndTime& p) {
    Civil c;
    if (p.dayInRange) CivilFromDays(p.day + EpochOffset, c.year, c.month, c.day);
    return c;
}

// Quotes at most a short, printable excerpt of a rejected text, so that a megabyte of input or
// control bytes never end up in a message.
std::string Quoted(std::string_view text) {
    constexpr std::size_t maxShown = 40;
    std::string r = "'";
    for (std::size_t i = 0; i < text.size() && i < maxShown; ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        r += c >= 0x20 && c < 0x7f ? static_cast<char>(c) : '?';
    }
    if (text.size() > maxShown) r += "...";
    r += '\'';
    return r;
}

// --- formatting ---

void AppendNumber(std::string& out, long long value, int minDigits) {
    char buf[24];
    int n = 0;
    unsigned long long v = value < 0 ? 0ULL - static_cast<unsigned long long>(value)
                                     : static_cast<unsigned long long>(value);
    do {
        buf[n++] = static_cast<char>('0' + v % 10);
        v /= 10;
    } while (v != 0);
    while (n < minDigits && n < static_cast<int>(sizeof buf)) buf[n++] = '0';
    if (value < 0) out += '-';
    while (n > 0) out += buf[--n];
}

bool StartsWithNoCase(std::string_view text, std::size_t pos, std::string_view word) {
    return !word.empty() && SameText(text.substr(pos, word.size()), word);
}

// How many times the letter at `pos` repeats, counting no further than `limit`: a long run of
// one format letter is read in pieces, and looking ahead must not make that quadratic.
std::size_t RunLength(std::string_view text, std::size_t pos, std::size_t limit) {
    const char c = FoldAsciiCase(text[pos]);
    std::size_t n = 1;
    while (n < limit && pos + n < text.size() && FoldAsciiCase(text[pos + n]) == c) ++n;
    return n;
}

// Any AM/PM marker code outside quotes switches the hours to the 12-hour clock.
bool UsesTwelveHours(std::string_view format) {
    for (std::size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        if (c == '\'' || c == '"') {
            const std::size_t close = format.find(c, i + 1);
            if (close == std::string_view::npos) return false;
            i = close;
        } else if (StartsWithNoCase(format, i, "am/pm") || StartsWithNoCase(format, i, "ampm")) {
            return true;
        }
    }
    return false;
}

// --- parsing ---

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

void SkipBlanks(std::string_view s, std::size_t& i) {
    while (i < s.size() && IsBlank(s[i])) ++i;
}

// Reads 1..maxDigits digits. A longer run fails; the run is not read beyond maxDigits + 1, so a
// huge digit run costs nothing and cannot overflow.
bool ReadNumber(std::string_view s, std::size_t& i, int maxDigits, int& value, int& digits) {
    value = 0;
    digits = 0;
    while (i < s.size() && IsDigit(s[i])) {
        if (digits == maxDigits) return false;
        value = value * 10 + (s[i] - '0');
        ++digits;
        ++i;
    }
    return digits > 0;
}

enum class Marker { None, AM, PM };

// The longest of the markers that the text holds at `pos`; `length` is its length in bytes.
Marker MatchMarker(std::string_view s, std::size_t pos, std::size_t& length) {
    const std::string_view candidates[] = {"AM", "PM", FormatSettings.TimeAMString,
                                           FormatSettings.TimePMString};
    const Marker kinds[] = {Marker::AM, Marker::PM, Marker::AM, Marker::PM};
    Marker found = Marker::None;
    length = 0;
    for (std::size_t k = 0; k < 4; ++k) {
        if (candidates[k].size() > length && StartsWithNoCase(s, pos, candidates[k])) {
            found = kinds[k];
            length = candidates[k].size();
        }
    }
    return found;
}

enum class DateOrder { MDY, DMY, YMD };

// The order of the first d, m and y of a short date format (outside quotes).
DateOrder OrderOf(std::string_view format) {
    constexpr std::size_t none = std::string_view::npos;
    std::size_t pd = none, pm = none, py = none;
    for (std::size_t i = 0; i < format.size(); ++i) {
        const char c = FoldAsciiCase(format[i]);
        if (c == '\'' || c == '"') {
            const std::size_t close = format.find(format[i], i + 1);
            if (close == none) break;
            i = close;
        } else if (c == 'd' && pd == none) {
            pd = i;
        } else if (c == 'm' && pm == none) {
            pm = i;
        } else if (c == 'y' && py == none) {
            py = i;
        }
    }
    if (pd == none || pm == none || py == none) return DateOrder::MDY;
    if (py < pm && pm < pd) return DateOrder::YMD;
    if (pd < pm) return DateOrder::DMY;
    return DateOrder::MDY;
}

int CurrentYear() {
    int y = 0, m = 0, d = 0;
    DecodeDate(Date(), y, m, d);
    return y;
}

} // namespace

bool TryEncodeTime(int hour, int min, int sec, int msec, TDateTime& out) {
    if (hour < 0 || hour > 23 || min < 0 || min > 59 || sec < 0 || sec > 59 || msec < 0 ||
        msec > 999)
        return false;
    out = TimeValue(hour, min, sec, msec);
    return true;
}

TDateTime EncodeTime(int hour, int min, int sec, int msec) {
    TDateTime t = 0;
    if (!TryEncodeTime(hour, min, sec, msec, t))
        throw EConvertError("Invalid time: " + IntToStr(hour) + ":" + IntToStr(min) + ":" +
                            IntToStr(sec) + "." + IntToStr(msec));
    return t;
}

void DecodeTime(TDateTime t, int& hour, int& min, int& sec, int& msec) {
    const long long ms = Split(t).msOfDay;
    hour = static_cast<int>(ms / 3'600'000);
    min = static_cast<int>(ms / 60'000 % 60);
    sec = static_cast<int>(ms / 1'000 % 60);
    msec = static_cast<int>(ms % 1'000);
}

bool TryEncodeDate(int year, int month, int day, TDateTime& out) {
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 ||
        day > DaysInMonth(year, month))
        return false;
    out = static_cast<double>(DaysFromCivil(year, month, day) - EpochOffset);
    return true;
}

TDateTime EncodeDate(int year, int month, int day) {
    TDateTime t = 0;
    if (!TryEncodeDate(year, month, day, t))
        throw EConvertError("Invalid date: " + IntToStr(year) + "-" + IntToStr(month) + "-" +
                            IntToStr(day));
    return t;
}

void DecodeDate(TDateTime t, int& year, int& month, int& day) {
    const Civil c = CivilOf(Split(t));
    year = c.year;
    month = c.month;
    day = c.day;
}

TDateTime Now() {
    using namespace std::chrono;
    const auto sinceEpoch = system_clock::now().time_since_epoch();
    const auto wholeSeconds = floor<seconds>(sinceEpoch);
    const auto msec = duration_cast<milliseconds>(floor<milliseconds>(sinceEpoch) - wholeSeconds);
    const std::time_t secs = static_cast<std::time_t>(wholeSeconds.count());
    tm local{};
    localtime_r(&secs, &local);
    TDateTime date = 0;
    if (!TryEncodeDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, date)) return 0;
    // A leap second shows as :59.
    const int sec = local.tm_sec > 59 ? 59 : local.tm_sec;
    return date + TimeValue(local.tm_hour, local.tm_min, sec, msec.count());
}

TDateTime Date() {
    const std::time_t now = std::time(nullptr);
    tm local{};
    localtime_r(&now, &local);
    TDateTime date = 0;
    TryEncodeDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, date);
    return date;
}

namespace {

// What a format's codes show of one date-time.
struct ShownParts {
    Civil Date;
    long long Hour = 0; // as shown: 1 to 12 with a 12-hour code, else 0 to 23
    long long Minute = 0;
    long long Second = 0;
    bool Afternoon = false;
};

ShownParts ShownPartsOf(std::string_view format, TDateTime t) {
    const DayAndTime parts = Split(t);
    ShownParts p;
    p.Date = CivilOf(parts);
    const long long hour = parts.msOfDay / 3'600'000;
    p.Hour = UsesTwelveHours(format) ? (hour % 12 == 0 ? 12 : hour % 12) : hour;
    p.Minute = parts.msOfDay / 60'000 % 60;
    p.Second = parts.msOfDay / 1'000 % 60;
    p.Afternoon = hour >= 12;
    return p;
}

// Appends what the format shows at `i` (a quoted text, a code, a separator or a plain character)
// and returns where the next one starts. `afterHour` carries whether the last code was an hour,
// after which "m" means minutes.
std::size_t AppendFormatItem(std::string& out, std::string_view format, std::size_t i,
                             const ShownParts& p, bool& afterHour) {
    const char c = format[i];
    const char lc = FoldAsciiCase(c);
    if (c == '\'' || c == '"') {
        std::size_t close = format.find(c, i + 1);
        if (close == std::string_view::npos) close = format.size();
        out.append(format.substr(i + 1, close - i - 1));
        return close + 1;
    }
    if (StartsWithNoCase(format, i, "am/pm")) {
        out.append(format.substr(p.Afternoon ? i + 3 : i, 2));
        afterHour = false;
        return i + 5;
    }
    if (StartsWithNoCase(format, i, "ampm")) {
        out.append(p.Afternoon ? FormatSettings.TimePMString : FormatSettings.TimeAMString);
        afterHour = false;
        return i + 4;
    }
    switch (lc) {
    case 'h':
    case 'n':
    case 's':
    case 'd':
    case 'm': {
        const std::size_t width = RunLength(format, i, 2);
        long long value = 0;
        if (lc == 'h')
            value = p.Hour;
        else if (lc == 'n')
            value = p.Minute;
        else if (lc == 's')
            value = p.Second;
        else if (lc == 'd')
            value = p.Date.day;
        else
            value = afterHour ? p.Minute : p.Date.month;
        AppendNumber(out, value, static_cast<int>(width));
        afterHour = lc == 'h';
        return i + width;
    }
    case 'y': {
        const std::size_t run = RunLength(format, i, format.size());
        if (run <= 2)
            AppendNumber(out, p.Date.year % 100, 2);
        else
            AppendNumber(out, p.Date.year, 4);
        afterHour = false;
        return i + run;
    }
    case ':':
        out += FormatSettings.TimeSeparator;
        return i + 1;
    case '/':
        out += FormatSettings.DateSeparator;
        return i + 1;
    default:
        out += c;
        return i + 1;
    }
}

} // namespace

void FormatDateTimeTo(std::string& out, std::string_view format, TDateTime t) {
    out.clear();
    const ShownParts parts = ShownPartsOf(format, t);
    bool afterHour = false;
    for (std::size_t i = 0; i < format.size();)
        i = AppendFormatItem(out, format, i, parts, afterHour);
}

std::string FormatDateTime(std::string_view format, TDateTime t) {
    std::string out;
    FormatDateTimeTo(out, format, t);
    return out;
}

bool TryStrToTimeMs(std::string_view s, int& ms) {
    const char separator = FormatSettings.TimeSeparator;
    std::size_t i = 0;
    SkipBlanks(s, i);

    Marker marker = Marker::None;
    if (i < s.size() && !IsDigit(s[i])) {
        std::size_t length = 0;
        marker = MatchMarker(s, i, length);
        if (marker == Marker::None) return false;
        i += length;
        SkipBlanks(s, i);
    }

    int hour = 0, min = 0, sec = 0, digits = 0;
    if (!ReadNumber(s, i, 2, hour, digits)) return false;
    if (i >= s.size() || s[i] != separator) return false;
    ++i;
    if (!ReadNumber(s, i, 2, min, digits)) return false;
    if (i < s.size() && s[i] == separator) {
        ++i;
        if (!ReadNumber(s, i, 2, sec, digits)) return false;
    }

    SkipBlanks(s, i);
    if (i < s.size()) {
        if (marker != Marker::None) return false;
        std::size_t length = 0;
        marker = MatchMarker(s, i, length);
        if (marker == Marker::None) return false;
        i += length;
        SkipBlanks(s, i);
        if (i < s.size()) return false;
    }

    if (marker != Marker::None) {
        if (hour < 1 || hour > 12) return false;
        if (hour == 12) hour = 0;
        if (marker == Marker::PM) hour += 12;
    }
    if (hour > 23 || min > 59 || sec > 59) return false;
    ms = hour * 3'600'000 + min * 60'000 + sec * 1'000;
    return true;
}

bool TryStrToTime(std::string_view s, TDateTime& out) {
    int ms = 0;
    if (!TryStrToTimeMs(s, ms)) return false;
    out = TimeValue(0, 0, 0, ms);
    return true;
}

TDateTime StrToTime(std::string_view text) {
    TDateTime t = 0;
    if (!TryStrToTime(text, t)) throw EConvertError(Quoted(text) + " is not a valid time");
    return t;
}

bool TryStrToDate(std::string_view s, TDateTime& out) {
    const char separator = FormatSettings.DateSeparator;
    std::size_t i = 0;
    SkipBlanks(s, i);
    int n[3] = {0, 0, 0};
    int digits[3] = {0, 0, 0};
    int count = 0;
    while (true) {
        if (!ReadNumber(s, i, 4, n[count], digits[count])) return false;
        ++count;
        if (count == 3 || i >= s.size() || s[i] != separator) break;
        ++i;
    }
    SkipBlanks(s, i);
    if (i < s.size() || count < 2) return false;

    int year = 0, month = 0, day = 0, yearDigits = 0;
    const DateOrder order = OrderOf(FormatSettings.ShortDateFormat);
    if (count == 2) {
        // No year: month and day in the format's order, this year.
        const bool dayFirst = order == DateOrder::DMY;
        day = dayFirst ? n[0] : n[1];
        month = dayFirst ? n[1] : n[0];
        year = CurrentYear();
        yearDigits = 4;
    } else if (order == DateOrder::MDY) {
        month = n[0], day = n[1], year = n[2], yearDigits = digits[2];
    } else if (order == DateOrder::DMY) {
        day = n[0], month = n[1], year = n[2], yearDigits = digits[2];
    } else {
        year = n[0], month = n[1], day = n[2], yearDigits = digits[0];
    }
    if (yearDigits <= 2) year += 1900;
    return TryEncodeDate(year, month, day, out);
}

TDateTime StrToDate(std::string_view text) {
    TDateTime t = 0;
    if (!TryStrToDate(text, t)) throw EConvertError(Quoted(text) + " is not a valid date");
    return t;
}

std::string DateToStr(TDateTime date) {
    return FormatDateTime(FormatSettings.ShortDateFormat, date);
}

std::string TimeToStr(TDateTime time) {
    return FormatDateTime(FormatSettings.LongTimeFormat, time);
}

std::string IntToStr(long long value) {
    std::string out;
    AppendNumber(out, value, 1);
    return out;
}

} // namespace vcl
