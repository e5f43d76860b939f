#pragma once
// The international settings that time and date texts follow. One documented global, read from
// the user's locale once at start-up by the host; tests set it explicitly.

#include <string>
#include <string_view>

namespace vcl {

struct TFormatSettings {
    char TimeSeparator = ':';
    char DateSeparator = '/';
    std::string TimeAMString = "am";
    std::string TimePMString = "pm";
    std::string ShortDateFormat = "m/d/yy";
    // The format of TimeToStr: "hh:nn:ss", or "hh:nn:ss ampm" for a 12-hour locale.
    std::string LongTimeFormat = "hh:nn:ss";
};

extern TFormatSettings FormatSettings;

// Resets FormatSettings to the defaults above.
void ResetFormatSettings();

// Reads LC_TIME of the user's locale (from the environment) into FormatSettings: time and date
// separators, markers and the short date order. Keeps the defaults for anything the locale does
// not say, and for the "C"/"POSIX" locale.
void LoadFormatSettingsFromLocale();
// It switches the C library's LC_TIME to the user's locale and back, so call it at start-up,
// before other threads use the C library's locale. A locale that is not installed gives the
// defaults.

// The mapping behind LoadFormatSettingsFromLocale, from the locale's strftime formats (D_FMT,
// T_FMT) and markers (AM_STR, PM_STR): "%d.%m.%Y" gives the short date format "d/m/yyyy" with
// the date separator '.'. Starts from the defaults; a format it cannot read keeps them, and so
// does an empty marker. Separators are single ASCII punctuation characters.
TFormatSettings FormatSettingsFromLocaleFormats(std::string_view dateFormat,
                                                std::string_view timeFormat,
                                                std::string_view amString,
                                                std::string_view pmString);

} // namespace vcl
