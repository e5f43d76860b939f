/*
 * Converts clock times to quarter-hour minutes and back, refusing ranges that fall off the grid
 * once both ends are rounded up.
 */
#include "QuarterGrid.h"

namespace dayrule_schedule {

namespace {
constexpr long long kMsPerQuarter = 15LL * 60'000;
} // namespace

int QuarterMinuteOfMs(long long ms) {
    // Adding one millisecond less than a quarter makes the integer division round up: 08:00 stays
    // 480, 08:01 gives 495.
    return static_cast<int>((ms + kMsPerQuarter - 1) / kMsPerQuarter * 15);
}

int QuarterMinute(QTime time) {
    return time.isValid() ? QuarterMinuteOfMs(time.msecsSinceStartOfDay()) : -1;
}

DayruleResult::Error CheckRange(int start, int end, DayruleResult::Error unreadable) {
    if (start < 0 || end < 0) return unreadable;
    if (start > kLastQuarterMinute || end > kLastQuarterMinute)
        return DayruleResult::AfterLastQuarter;
    // Compared after rounding, so 08:01 to 08:10 is empty, both being 495. A start after the end
    // passes.
    if (start == end) return DayruleResult::EmptyRange;
    return DayruleResult::NoError;
}

QTime TimeOfMinute(int minute) {
    return minute >= 0 && minute <= kLastQuarterMinute ? QTime(minute / 60, minute % 60) : QTime();
}

DayruleResult::Error RoundRange(const DayruleRange& range, DayruleRange* rounded) {
    const int start = QuarterMinute(range.start), end = QuarterMinute(range.end);
    const DayruleResult::Error error = CheckRange(start, end, DayruleResult::InvalidTime);
    if (error == DayruleResult::NoError)
        *rounded = DayruleRange(TimeOfMinute(start), TimeOfMinute(end), range.kind);
    return error;
}

} // namespace dayrule_schedule
