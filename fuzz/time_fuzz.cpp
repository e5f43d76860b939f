// Fuzzes the time parser and formatter. The first byte picks the time separator, the markers
// and the ruler's start hour; the rest is the text. Invariants:
// - StrToTime raises EConvertError exactly when TryStrToTime fails, and agrees with it otherwise;
// - TryStrToTime reads exactly the clock time that a reading written apart from it finds
//   (tests/support/ReferenceTime.h), and fails exactly where that one finds no time;
// - a parsed time is a time of day: whole seconds in [0, 1);
// - whatever parses formats, in every form the ruler and the settings use, to a text that parses
//   to the same value (the minutes-only form to the value without its seconds);
// - TimeTextToQuarter gives exactly what the plain quarter walk gives from the reference time,
//   beep included;
// - ClockMs, the ranges' own reader, accepts exactly what TryStrToTime accepts and reads the
//   same time of day, in whole milliseconds.

#include "Dayrule/ClockText.h"
#include "Dayrule/Dayrule.h"
#include "fuzz/FuzzChecks.h"
#include "platform/components/Beep.h"
#include "platform/text/DateTime.h"
#include "platform/text/FormatSettings.h"
#include "tests/support/QuarterWalk.h"
#include "tests/support/ReferenceTime.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

using namespace vcl;
using vcl::fuzz::Die;
using vcl::fuzz::Shown;

namespace {

int gBeeps = 0;

void CheckRoundTrip(std::string_view format, TDateTime t, TDateTime expected,
                    std::string_view text) {
    const std::string formatted = FormatDateTime(format, t);
    TDateTime back = -1;
    const std::string detail = Shown(text) + ": " + std::string(format) + " -> " + formatted;
    if (!TryStrToTime(formatted, back)) Die("a formatted time does not parse", detail);
    if (back != expected) Die("a formatted time parses to another value", detail);
}

// The reference reading agrees with the parser; returns the time it names.
std::optional<TDateTime> CheckAgainstTheReference(std::string_view text, bool parsed, TDateTime t) {
    const std::optional<vcl::testing::ClockTime> ref =
        vcl::testing::ReadClockTime(text, FormatSettings);
    if (parsed != ref.has_value())
        Die(parsed ? "TryStrToTime reads a time where the reference finds none"
                   : "TryStrToTime rejects a time the reference reads",
            Shown(text));
    if (!ref) return std::nullopt;
    const TDateTime expected = EncodeTime(ref->Hour, ref->Minute, ref->Second, 0);
    if (t != expected)
        Die("TryStrToTime reads another time than the reference",
            Shown(text) + ": reference " + std::to_string(ref->Hour) + ":" +
                std::to_string(ref->Minute) + ":" + std::to_string(ref->Second));
    return expected;
}

void CheckParsedTime(std::string_view text, TDateTime t) {
    if (!(t >= 0.0 && t < 1.0)) Die("a parsed time is not a time of day", Shown(text));
    const double ms = t * MSecsPerDay;
    if (std::abs(ms - std::round(ms / 1000) * 1000) > 1e-3)
        Die("a parsed time is not whole seconds", Shown(text));
    int h = 0, m = 0, s = 0, msec = 0;
    DecodeTime(t, h, m, s, msec);
    if (EncodeTime(h, m, s, msec) != t) Die("decode and encode do not round-trip", Shown(text));
    CheckRoundTrip("hh:nn:ss", t, t, text);
    CheckRoundTrip("h:n:s", t, t, text);
    CheckRoundTrip("hh:nn:ss AM/PM", t, t, text);
    CheckRoundTrip("hh:nn:ss ampm", t, t, text);
    const TDateTime minutes = EncodeTime(h, m, 0, 0);
    CheckRoundTrip("hh:mm", t, minutes, text);
    CheckRoundTrip("hh:mm AM/PM", t, minutes, text);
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
    vcl::fuzz::CheckThrowingFormAgrees("StrToTime", text, parsed, t,
                                       [](std::string_view s) { return StrToTime(s); });
    const std::optional<TDateTime> time = CheckAgainstTheReference(text, parsed, t);
    if (parsed) CheckParsedTime(text, t);
    const int ms = dayrule_detail::ClockMs(text);
    if ((ms >= 0) != parsed || (parsed && ms != std::llround(t * MSecsPerDay)))
        Die("ClockMs differs from TryStrToTime",
            Shown(text) + ": ClockMs " + std::to_string(ms) +
                (parsed ? ", TryStrToTime " + std::to_string(std::llround(t * MSecsPerDay))
                        : ", TryStrToTime none"));

    // The ruler's own texts use the default separator; its conversion must match the walk under
    // whatever settings are in force.
    TDayrule& r = Ruler();
    r.SetStartHour((setup >> 3) % 24);
    bool walkBeeped = false;
    const int expected = vcl::testing::WalkFromTime(r.StartHour(), time, walkBeeped);
    gBeeps = 0;
    const int got = r.TimeTextToQuarter(text);
    if (got != expected || (gBeeps == 1) != walkBeeped || gBeeps > 1)
        Die("TimeTextToQuarter differs from the walk",
            Shown(text) + " start " + std::to_string(r.StartHour()) + ": walk " +
                std::to_string(expected) + (walkBeeped ? " (beep)" : "") + ", direct " +
                std::to_string(got) + (gBeeps ? " (beep)" : ""));
    return 0;
}
