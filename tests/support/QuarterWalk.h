#pragma once
// The plain walk that TimeTextToQuarter replaces, kept as the reference the direct computation is
// proved against (tests), fuzzed against (fuzz) and timed against (bench): start at StartHour:00
// and step a running time by quarters with DecodeTime / EncodeTime until it reaches the time.
// No time (a text that does not read) counts from StartHour:00 (0); stepping past 23:45 asks for
// hour 24, which the encoder refuses: 0, and `beeped` is set.

#include "platform/text/DateTime.h"
#include "platform/text/Errors.h"

#include <optional>
#include <string_view>

namespace vcl::testing {

// The walk from a time already known, so that what is proved does not lean on the time parser.
inline int WalkFromTime(int startHour, std::optional<TDateTime> time, bool& beeped) {
    beeped = false;
    try {
        const TDateTime base = EncodeTime(startHour, 0, 0, 0);
        const TDateTime t = time.value_or(base);
        int count = 0;
        TDateTime running = base;
        while (t - running > 0.0) {
            ++count;
            int h = 0, m = 0, s = 0, ms = 0;
            DecodeTime(running, h, m, s, ms);
            if (m < 45) {
                m += 15;
            } else {
                h += 1;
                m = 0;
            }
            running = EncodeTime(h, m, s, ms);
        }
        return count;
    } catch (const std::exception&) {
        beeped = true;
        return 0;
    }
}

// The walk as the ruler once did it, reading the text with the platform's time parser: the peer
// the benchmark times.
inline int WalkToQuarter(int startHour, std::string_view text, bool& beeped) {
    std::optional<TDateTime> t;
    try {
        t = StrToTime(text);
    } catch (const EConvertError&) {
    }
    return WalkFromTime(startHour, t, beeped);
}

} // namespace vcl::testing
