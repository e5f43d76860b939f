/*
 * Turns each text into minutes, then a time, independently of the other.
 */
#include "widget/RangeTexts.h"

namespace dayrule_widget {

DayruleRange RangeOfTexts(std::string_view start, std::string_view end) {
    return {TimeOfMinute(QuarterMinute(start)), TimeOfMinute(QuarterMinute(end))};
}

} // namespace dayrule_widget
