// Conversions between quarter indices and clock texts.
#include "Dayrule/ClockText.h"
#include "Dayrule/Dayrule.h"
#include "platform/components/Beep.h"
#include "platform/text/DateTime.h"

namespace vcl {

// ---- time texts ----------------------------------------------------------------------------

std::string TDayrule::QuarterToTimeText(std::int16_t quarter) const {
    const TDateTime base = EncodeTime(FStartHour, 0, 0, 0);
    const TDateTime step = EncodeTime(FStartHour, 15, 0, 0) - base;
    const TDateTime t = quarter > 0 ? base + quarter * step : base;
    return FormatDateTime(FAMPMFormat ? "hh:mm AM/PM" : "hh:mm", t);
}

// Counts quarter boundaries from StartHour:00 up to the first one at or after the text's time,
// which is what stepping a running time by quarters gives; computed directly. Stepping past
// 23:45 would need hour 24, which the encoder refuses: that is the beep.
std::int16_t TDayrule::TimeTextToQuarter(std::string_view text) const {
    bool late = false;
    const std::int16_t q = QuarterOfText(text, late);
    if (late) MessageBeep(0);
    return q;
}

// The conversion without the beep, for hit-testing and texts that run on every pointer move;
// `late` says that the time lies after 23:45.
std::int16_t TDayrule::QuarterOfText(std::string_view text, bool& late) const {
    return static_cast<std::int16_t>(
        dayrule_detail::QuarterOfMs(dayrule_detail::ClockMs(text), FStartHour, late));
}

} // namespace vcl
