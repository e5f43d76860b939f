#include "Dayrule/QuarterTimes.h"

#include "Dayrule/ClockText.h"
#include "platform/text/DateTime.h"

namespace vcl {

// Rounds as the typed ranges' grid does (widget/schedule/QuarterGrid.h), which the schedule
// keeps without the ruler.
int QuarterMinute(std::string_view text) {
    const int ms = dayrule_detail::ClockMs(text);
    if (ms < 0) return -1;
    return (ms + dayrule_detail::kMsPerQuarter - 1) / dayrule_detail::kMsPerQuarter * 15;
}

std::string ClockText(int minute, bool ampm) {
    return FormatDateTime(ampm ? "hh:mm AM/PM" : "hh:mm",
                          EncodeTime(minute / 60, minute % 60, 0, 0));
}

} // namespace vcl
