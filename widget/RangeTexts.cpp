#include "widget/RangeTexts.h"

#include "platform/text/DateTime.h"

#include <cmath>

namespace dayrule_widget {

namespace {

constexpr long long kMsPerQuarter = 15LL * 60'000;

int QuarterMinuteOfMs(long long ms) {
    return static_cast<int>((ms + kMsPerQuarter - 1) / kMsPerQuarter * 15);
}

} // namespace

int QuarterMinute(QTime time) {
    return time.isValid() ? QuarterMinuteOfMs(time.msecsSinceStartOfDay()) : -1;
}

int QuarterMinute(std::string_view text) {
    vcl::TDateTime t = 0;
    if (!vcl::TryStrToTime(text, t)) return -1;
    return QuarterMinuteOfMs(std::llround(t * vcl::MSecsPerDay));
}

DayruleResult::Error CheckRange(int start, int end, DayruleResult::Error unreadable) {
    if (start < 0 || end < 0) return unreadable;
    if (start > kLastQuarterMinute || end > kLastQuarterMinute)
        return DayruleResult::AfterLastQuarter;
    if (start == end) return DayruleResult::EmptyRange;
    return DayruleResult::NoError;
}

QTime TimeOfMinute(int minute) {
    return minute >= 0 && minute <= kLastQuarterMinute ? QTime(minute / 60, minute % 60) : QTime();
}

std::string ClockText(int minute, bool ampm) {
    return vcl::FormatDateTime(ampm ? "hh:mm AM/PM" : "hh:mm",
                               vcl::EncodeTime(minute / 60, minute % 60, 0, 0));
}

DayruleRange RangeOfTexts(std::string_view start, std::string_view end) {
    return {TimeOfMinute(QuarterMinute(start)), TimeOfMinute(QuarterMinute(end))};
}

} // namespace dayrule_widget

QString DayruleResult::message() const {
    const char* what = "";
    switch (m_error) {
    case NoError:
        return {};
    case InvalidTime:
        what = "not a valid time";
        break;
    case AfterLastQuarter:
        what = "a time after 23:45, the ruler's last quarter";
        break;
    case EmptyRange:
        what = "start and end fall on the same quarter";
        break;
    case NoSuchRange:
        what = "there is no such range";
        break;
    case UnreadableText:
        what = "the text is no clock time";
        break;
    case UnequalLists:
        what = "the start and end lists differ in length";
        break;
    }
    const QString text = QString::fromUtf8(what);
    return m_index >= 0 ? QStringLiteral("range %1: %2").arg(m_index).arg(text) : text;
}
