#pragma once
// The international settings that time and date texts follow. One documented global, read from
// the user's locale once at start-up by the host; tests set it explicitly.

#include <string>

namespace vcl {

struct TFormatSettings {
    char TimeSeparator = ':';
    char DateSeparator = '/';
    std::string TimeAMString = "am";
    std::string TimePMString = "pm";
    std::string ShortDateFormat = "m/d/yy";
};

extern TFormatSettings FormatSettings;

// Resets FormatSettings to the defaults above.
void ResetFormatSettings();

// Reads LC_TIME of the user's locale (from the environment) into FormatSettings: time and date
// separators, markers and the short date order. Keeps the defaults for anything the locale does
// not say, and for the "C"/"POSIX" locale.
void LoadFormatSettingsFromLocale();

} // namespace vcl
