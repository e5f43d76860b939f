/*
 * Turns a range's two clock texts into a start and a length in quarters of the day, and a clock
 * quarter back into the ruler's text.
 */
#include "Dayrule/ClockArcs.h"

#include "Dayrule/ClockText.h"
#include "Dayrule/Dayrule.h"

#include <cstdint>

namespace vcl::dayrule_detail {

namespace {

// The clock quarter a text names, counted up; nothing for no time or one after 23:45.
std::optional<int> ClockQuarterOfText(std::string_view text) {
    const int ms = ClockMs(text);
    if (ms < 0) return std::nullopt;
    // Rounds up: 09:01 gives 37, the quarter of 09:15, and 23:46 gives 96, refused below.
    const int q = (ms + kMsPerQuarter - 1) / kMsPerQuarter;
    if (q >= kDayQuarters) return std::nullopt;
    return q;
}

} // namespace

std::optional<TClockArc> ClockArcOf(std::string_view start, std::string_view end) {
    const auto s = ClockQuarterOfText(start), e = ClockQuarterOfText(end);
    if (!s || !e) return std::nullopt;
    // 22:00 to 02:00 is 8 - 88 = -80, which wraps to 16 quarters; equal texts give length 0.
    return TClockArc{*s, ((*e - *s) % kDayQuarters + kDayQuarters) % kDayQuarters};
}

std::string ClockQuarterText(const TDayrule& ruler, int c) {
    const int q = ((c - 4 * ruler.StartHour()) % kDayQuarters + kDayQuarters) % kDayQuarters;
    return ruler.QuarterToTimeText(static_cast<std::int16_t>(q));
}

} // namespace vcl::dayrule_detail
