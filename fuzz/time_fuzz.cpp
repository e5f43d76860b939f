// Fuzzes the time parser and formatter. The first byte picks the time separator, the markers
// and the ruler's start hour; the rest is the text. Invariants:
// - StrToTime raises EConvertError exactly when TryStrToTime fails, and agrees with it otherwise;
// - a parsed time is a time of day: whole seconds in [0, 1);
// - whatever parses formats, in every form the ruler and the settings use, to a text that parses
//   to the same value (the minutes-only form to the value without its seconds);
// - TimeTextToQuarter gives exactly what the plain quarter walk gives, beep included.

#include "Dayrule/Dayrule.h"
#include "platform/Beep.h"
#include "platform/DateTime.h"
#include "platform/Errors.h"
#include "platform/FormatSettings.h"
#include "tests/support/QuarterWalk.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

using namespace vcl;

namespace {

int gBeeps = 0;

[[noreturn]] void Die(const char* what, std::string_view text, const std::string& detail = {}) {
    std::fprintf(stderr, "%s\n  text: '%.*s'\n  %s\n", what, static_cast<int>(text.size()),
                 text.data(), detail.c_str());
    std::abort();
}

void CheckRoundTrip(std::string_view format, TDateTime t, TDateTime expected,
                    std::string_view text) {
    const std::string formatted = FormatDateTime(format, t);
    TDateTime back = -1;
    if (!TryStrToTime(formatted, back))
        Die("a formatted time does not parse", text, std::string(format) + " -> " + formatted);
    if (back != expected)
        Die("a formatted time parses to another value", text,
            std::string(format) + " -> " + formatted);
}

TDayrule& Ruler() {
    static const auto ruler = std::make_unique<TDayrule>(nullptr);
    return *ruler;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    SetBeepSink([](unsigned) { ++gBeeps; });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::uint8_t setup = data[0];
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);

    ResetFormatSettings();
    static const char kSeparators[] = {':', '.', '-', ':'};
    static const char* const kMarkers[][2] = {{"am", "pm"}, {"AM", "PM"}, {"vorm.", "nachm."}};
    FormatSettings.TimeSeparator = kSeparators[setup & 3];
    FormatSettings.TimeAMString = kMarkers[(setup >> 2) % 3][0];
    FormatSettings.TimePMString = kMarkers[(setup >> 2) % 3][1];

    TDateTime t = -1;
    const bool parsed = TryStrToTime(text, t);
    try {
        const TDateTime thrown = StrToTime(text);
        if (!parsed) Die("StrToTime accepts what TryStrToTime rejects", text);
        if (thrown != t) Die("StrToTime and TryStrToTime disagree", text);
    } catch (const EConvertError&) {
        if (parsed) Die("StrToTime rejects what TryStrToTime accepts", text);
    }

    if (parsed) {
        if (!(t >= 0.0 && t < 1.0)) Die("a parsed time is not a time of day", text);
        const double ms = t * MSecsPerDay;
        if (std::abs(ms - std::round(ms / 1000) * 1000) > 1e-3)
            Die("a parsed time is not whole seconds", text);
        int h = 0, m = 0, s = 0, msec = 0;
        DecodeTime(t, h, m, s, msec);
        if (EncodeTime(h, m, s, msec) != t) Die("decode and encode do not round-trip", text);
        CheckRoundTrip("hh:nn:ss", t, t, text);
        CheckRoundTrip("h:n:s", t, t, text);
        CheckRoundTrip("hh:nn:ss AM/PM", t, t, text);
        CheckRoundTrip("hh:nn:ss ampm", t, t, text);
        const TDateTime minutes = EncodeTime(h, m, 0, 0);
        CheckRoundTrip("hh:mm", t, minutes, text);
        CheckRoundTrip("hh:mm AM/PM", t, minutes, text);
    }

    // The ruler's own texts use the default separator; its conversion must match the walk under
    // whatever settings are in force.
    TDayrule& r = Ruler();
    const int start = (setup >> 3) % 24;
    r.SetStartHour(start);
    bool walkBeeped = false;
    const int expected = vcl::testing::WalkToQuarter(r.StartHour(), text, walkBeeped);
    gBeeps = 0;
    const int got = r.TimeTextToQuarter(text);
    if (got != expected || (gBeeps == 1) != walkBeeped || gBeeps > 1)
        Die("TimeTextToQuarter differs from the walk", text,
            "start " + std::to_string(r.StartHour()) + ": walk " + std::to_string(expected) +
                (walkBeeped ? " (beep)" : "") + ", direct " + std::to_string(got) +
                (gBeeps ? " (beep)" : ""));
    return 0;
}
