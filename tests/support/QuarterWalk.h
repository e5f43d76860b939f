#pragma once
// The plain walk that TimeTextToQuarter replaces, kept as the reference the direct computation is
// proved against (tests), fuzzed against (fuzz) and timed against (bench): encode StartHour:00,
// parse the text, and step a running time by quarters with DecodeTime / EncodeTime until it
// reaches the text's time. A text the parser rejects counts from StartHour:00 (0); stepping past
// 23:45 asks for hour 24, which the encoder refuses: 0, and `beeped` is set.

#include "platform/DateTime.h"
#include "platform/Errors.h"

#include <string_view>

namespace vcl::testing {

inline int WalkToQuarter(int startHour, std::string_view text, bool& beeped) {
    beeped = false;
    try {
        const TDateTime base = EncodeTime(startHour, 0, 0, 0);
        TDateTime t = base;
        try {
            t = StrToTime(text);
        } catch (const EConvertError&) {
            t = base;
        }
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

} // namespace vcl::testing
