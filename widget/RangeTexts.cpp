#include "widget/RangeTexts.h"

#include "platform/text/DateTime.h"

#include <cmath>

namespace dayrule_widget {

int QuarterMinute(std::string_view text) {
    vcl::TDateTime t = 0;
    if (!vcl::TryStrToTime(text, t)) return -1;
    return dayrule_schedule::QuarterMinuteOfMs(std::llround(t * vcl::MSecsPerDay));
}

std::string ClockText(int minute, bool ampm) {
    return vcl::FormatDateTime(ampm ? "hh:mm AM/PM" : "hh:mm",
                               vcl::EncodeTime(minute / 60, minute % 60, 0, 0));
}

DayruleRange RangeOfTexts(std::string_view start, std::string_view end) {
    return {TimeOfMinute(QuarterMinute(start)), TimeOfMinute(QuarterMinute(end))};
}

} // namespace dayrule_widget
