#pragma once
// Time texts for the conversion benchmarks, and the plain walk that TimeTextToQuarter replaces.

#include "bench/DemoRuler.h"
#include "platform/components/Beep.h"
#include "platform/text/DateTime.h"
#include "tests/support/QuarterWalk.h"

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace vcl::bench {

// The plain walk, with the beep the ruler sounds when it fails.
inline int WalkToQuarter(int startHour, std::string_view text) {
    bool beeped = false;
    const int quarter = testing::WalkToQuarter(startHour, text, beeped);
    if (beeped) MessageBeep(0);
    return quarter;
}

// A realistic mix of what the lists hold: mostly the ruler's own "hh:mm" texts on the quarter
// grid, then "hh:mm AM/PM" texts, texts off the grid or with seconds, a few that are no time at
// all (typed into the memos by hand) and a few after 23:45.
inline std::vector<std::string> TimeTextMix(int count, std::uint32_t seed = 627) {
    TMix mix(seed);
    std::vector<std::string> texts;
    texts.reserve(count);
    static const char* const kInvalid[] = {"",        "abc", "24:00", "9.5", "12:00:00:00",
                                           "9:00 XM", "  ",  "-1:00"};
    static const char* const kLate[] = {"23:50", "23:59", "11:55 PM", "23:46:30"};
    char text[32];
    for (int i = 0; i < count; ++i) {
        const int kind = mix.Below(100);
        const int quarter = mix.Below(96);
        const int h = quarter / 4, m = 15 * (quarter % 4);
        if (kind < 45) { // the ruler's own 24-hour texts
            std::snprintf(text, sizeof text, "%02d:%02d", h, m);
        } else if (kind < 65) { // the ruler's own AM/PM texts
            std::snprintf(text, sizeof text, "%02d:%02d %s", h % 12 == 0 ? 12 : h % 12, m,
                          h < 12 ? "AM" : "PM");
        } else if (kind < 80) { // off the grid, as typed
            std::snprintf(text, sizeof text, "%d:%02d", h, m + 1 + mix.Below(14));
        } else if (kind < 85) { // with seconds
            std::snprintf(text, sizeof text, "%02d:%02d:%02d", h, m, mix.Below(60));
        } else if (kind < 93) {
            std::snprintf(text, sizeof text, "%s", kInvalid[mix.Below(8)]);
        } else {
            std::snprintf(text, sizeof text, "%s", kLate[mix.Below(4)]);
        }
        texts.emplace_back(text);
    }
    return texts;
}

} // namespace vcl::bench
