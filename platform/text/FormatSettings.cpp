#include "platform/text/FormatSettings.h"

#include <clocale>
#include <langinfo.h>

namespace vcl {

TFormatSettings FormatSettings;

void ResetFormatSettings() {
    FormatSettings = TFormatSettings{};
}

namespace {

// One conversion of a strftime format: its letter, or 0 for literal text.
struct Piece {
    char conversion = 0;
    std::string_view literal;
};

// Walks a strftime format, expanding the composite conversions (%D, %F, %T, %R, %r) and
// skipping glibc's flags, widths and E/O modifiers. `visit` gets each conversion and each run
// of literal text; "%%" and "%n"/"%t" count as literal text.
template <typename Visit> void WalkStrftime(std::string_view format, Visit&& visit, int depth = 0) {
    std::size_t i = 0;
    while (i < format.size()) {
        if (format[i] != '%') {
            const std::size_t next = format.find('%', i);
            const std::size_t end = next == std::string_view::npos ? format.size() : next;
            visit(Piece{0, format.substr(i, end - i)});
            i = end;
            continue;
        }
        ++i;
        while (i < format.size() &&
               std::string_view("_-0^#").find(format[i]) != std::string_view::npos)
            ++i;
        while (i < format.size() && format[i] >= '0' && format[i] <= '9') ++i;
        if (i < format.size() && (format[i] == 'E' || format[i] == 'O')) ++i;
        if (i >= format.size()) break;
        const char c = format[i++];
        std::string_view expansion;
        switch (c) {
        case 'D':
            expansion = "%m/%d/%y";
            break;
        case 'F':
            expansion = "%Y-%m-%d";
            break;
        case 'T':
            expansion = "%H:%M:%S";
            break;
        case 'R':
            expansion = "%H:%M";
            break;
        case 'r':
            expansion = "%I:%M:%S %p";
            break;
        case '%':
            visit(Piece{0, "%"});
            continue;
        case 'n':
            visit(Piece{0, "\n"});
            continue;
        case 't':
            visit(Piece{0, "\t"});
            continue;
        default:
            visit(Piece{c, {}});
            continue;
        }
        if (depth == 0) WalkStrftime(expansion, visit, depth + 1);
    }
}

// A literal between two fields that is one ASCII punctuation character, maybe with blanks
// around it ("%d. %m. %Y"). Quotes and '%' are left out: they mean something in our formats.
bool SeparatorOf(std::string_view literal, char& separator) {
    char found = 0;
    for (const char c : literal) {
        if (c == ' ') continue;
        const auto u = static_cast<unsigned char>(c);
        const bool punct = u > 0x20 && u < 0x7f && !(c >= '0' && c <= '9') &&
                           !(c >= 'A' && c <= 'Z') && !(c >= 'a' && c <= 'z');
        if (!punct || c == '%' || c == '\'' || c == '"' || found != 0) return false;
        found = c;
    }
    if (found == 0) return false;
    separator = found;
    return true;
}

void ReadDateFormat(std::string_view dateFormat, TFormatSettings& s) {
    std::string order; // "d", "m", "y" in the order of the format
    bool fourDigitYear = false;
    std::string_view between; // the literal text after the first field
    bool betweenSeen = false;
    bool bad = false;
    WalkStrftime(dateFormat, [&](const Piece& p) {
        if (p.conversion == 0) {
            if (order.size() == 1 && !betweenSeen) between = p.literal, betweenSeen = true;
            return;
        }
        char field = 0;
        switch (p.conversion) {
        case 'd':
        case 'e':
            field = 'd';
            break;
        case 'm':
        case 'b':
        case 'B':
        case 'h':
            field = 'm';
            break;
        case 'y':
            field = 'y';
            break;
        case 'Y':
            field = 'y';
            fourDigitYear = true;
            break;
        default:
            return; // weekday names and the like: not part of a short date
        }
        if (order.find(field) != std::string::npos) bad = true;
        order += field;
        // A second field right after the first, with no literal between: no separator.
        if (order.size() == 2 && !betweenSeen) betweenSeen = true;
    });
    if (bad || order.size() != 3) return;
    if (order != "mdy" && order != "dmy" && order != "ymd") return;
    std::string format;
    for (const char field : order) {
        if (!format.empty()) format += '/';
        if (field == 'y')
            format += fourDigitYear ? "yyyy" : "yy";
        else
            format += field;
    }
    s.ShortDateFormat = format;
    char separator = 0;
    if (SeparatorOf(between, separator)) s.DateSeparator = separator;
}

void ReadTimeFormat(std::string_view timeFormat, TFormatSettings& s) {
    bool twelveHour = false;
    bool hourSeen = false, minuteSeen = false;
    std::string_view between;
    WalkStrftime(timeFormat, [&](const Piece& p) {
        switch (p.conversion) {
        case 0:
            if (hourSeen && !minuteSeen && between.empty()) between = p.literal;
            break;
        case 'I':
        case 'l':
            twelveHour = true;
            [[fallthrough]];
        case 'H':
        case 'k':
            hourSeen = true;
            break;
        case 'M':
            if (hourSeen) minuteSeen = true;
            break;
        case 'p':
        case 'P':
            twelveHour = true;
            break;
        default:
            break;
        }
    });
    char separator = 0;
    if (minuteSeen && SeparatorOf(between, separator)) s.TimeSeparator = separator;
    if (twelveHour) s.LongTimeFormat = "hh:nn:ss ampm";
}

bool IsCLocaleName(std::string_view name) {
    return name == "C" || name == "POSIX" || name.substr(0, 2) == "C.";
}

// Puts LC_TIME back as it was, whatever happens while the user's locale is active.
class LcTimeRestorer {
public:
    LcTimeRestorer() {
        if (const char* previous = std::setlocale(LC_TIME, nullptr)) FPrevious = previous;
    }
    ~LcTimeRestorer() {
        if (!FPrevious.empty()) std::setlocale(LC_TIME, FPrevious.c_str());
    }
    LcTimeRestorer(const LcTimeRestorer&) = delete;
    LcTimeRestorer& operator=(const LcTimeRestorer&) = delete;

private:
    std::string FPrevious;
};

std::string LangInfo(nl_item item) {
    const char* value = nl_langinfo(item);
    return value != nullptr ? std::string(value) : std::string();
}

} // namespace

TFormatSettings FormatSettingsFromLocaleFormats(std::string_view dateFormat,
                                                std::string_view timeFormat,
                                                std::string_view amString,
                                                std::string_view pmString) {
    TFormatSettings s;
    ReadDateFormat(dateFormat, s);
    ReadTimeFormat(timeFormat, s);
    if (!amString.empty()) s.TimeAMString = amString;
    if (!pmString.empty()) s.TimePMString = pmString;
    return s;
}

void LoadFormatSettingsFromLocale() {
    TFormatSettings loaded;
    {
        const LcTimeRestorer restore;
        const char* name = std::setlocale(LC_TIME, "");
        if (name != nullptr && !IsCLocaleName(name)) {
            // nl_langinfo's strings belong to the locale: copy them before it is switched back.
            const std::string dateFormat = LangInfo(D_FMT);
            const std::string timeFormat = LangInfo(T_FMT);
            const std::string am = LangInfo(AM_STR);
            const std::string pm = LangInfo(PM_STR);
            loaded = FormatSettingsFromLocaleFormats(dateFormat, timeFormat, am, pm);
        }
    }
    FormatSettings = loaded;
}

} // namespace vcl
