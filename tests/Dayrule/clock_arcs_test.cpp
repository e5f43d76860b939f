// A range's clock texts as an arc of the 24-hour clock: both ends counted up to the next quarter,
// the arc running on past midnight; no arc for a text that names no time or one after 23:45.

#include "Dayrule/ClockArcs.h"

#include <gtest/gtest.h>
#include <optional>

using vcl::dayrule_detail::ClockArcOf;
using vcl::dayrule_detail::TClockArc;

namespace {

TEST(ClockArcs, TextsReadAsQuartersOfTheClock) {
    const struct {
        const char* Start;
        const char* End;
        std::optional<TClockArc> Arc;
    } cases[] = {
        {"09:00", "10:30", TClockArc{36, 6}},
        {"23:00", "01:00", TClockArc{92, 8}},   // past midnight
        {"09:07", "09:30", TClockArc{37, 1}},   // 09:07 counts up to 09:15
        {"23:45", "00:00", TClockArc{95, 1}},
        {"10:00", "10:00", TClockArc{40, 0}},
        {"1:30 PM", "14:15", TClockArc{54, 3}}, // either clock form
        {"23:50", "01:00", std::nullopt},       // after the day's last quarter
        {"10:00", "23:59", std::nullopt},
        {"", "10:00", std::nullopt},
        {"10:00", "noon", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ClockArcOf(c.Start, c.End), c.Arc) << c.Start << " - " << c.End;
}

} // namespace
