#include "Dayrule/QuarterTimes.h"

#include "platform/text/DateTime.h"

#include <cmath>

namespace vcl {

namespace {
constexpr long long kMsPerQuarter = 15LL * 60'000;
} // namespace

// Rounds as the typed ranges' grid does (widget/schedule/QuarterGrid.h), which the schedule
// keeps without the ruler.
int QuarterMinute(std::string_view text) {
    TDateTime t = 0;
    if (!TryStrToTime(text, t)) return -1;
    const long long ms = std::llround(t * MSecsPerDay);
    return static_cast<int>((ms + kMsPerQuarter - 1) / kMsPerQuarter * 15);
}

std::string ClockText(int minute, bool ampm) {
    return FormatDateTime(ampm ? "hh:mm AM/PM" : "hh:mm",
                          EncodeTime(minute / 60, minute % 60, 0, 0));
}

} // namespace vcl
