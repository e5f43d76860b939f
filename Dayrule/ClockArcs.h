#pragma once
// A range as its clock texts say it, on the 24-hour clock: an arc of quarters from a start,
// running on past midnight, and the set of clock quarters it holds. Editing, merging and the
// rules of storing all reason on these; the ruler shows only the part that lies on it.

#include <bitset>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace vcl {
class TDayrule;
}

namespace vcl::dayrule_detail {

inline constexpr int kDayQuarters = 96;

// A range as its texts say it: Length quarters of the day from the clock quarter Start (0 is
// midnight), running on past midnight. The ruler may show only part of it (RangeQuarters): a
// ruler of a few hours shows a range past midnight to its end, one that began before it from
// its start.
struct TClockArc {
    int Start = 0;
    int Length = 0;
    constexpr int End() const { return (Start + Length) % kDayQuarters; }
    friend bool operator==(const TClockArc&, const TClockArc&) = default;
};

// The clock quarter that quarter q of a ruler from startHour stands for.
constexpr int ClockQuarterOf(int startHour, int q) {
    return ((4 * startHour + q) % kDayQuarters + kDayQuarters) % kDayQuarters;
}

// The clock time two texts say, both counted up to the next quarter as the ruler reads them;
// nothing when either names no time or one after 23:45, which the ruler reads as its start.
std::optional<TClockArc> ClockArcOf(std::string_view start, std::string_view end);

// The text of clock quarter c in the ruler's clock form.
std::string ClockQuarterText(const TDayrule& ruler, int c);

// Quarters of the 24-hour clock: bit q is q x 15 minutes after midnight.
using TClockQuarters = std::bitset<kDayQuarters>;

inline TClockQuarters QuartersOf(TClockArc arc) {
    TClockQuarters q;
    for (int i = 0; i < arc.Length; ++i)
        q.set(static_cast<std::size_t>((arc.Start + i) % kDayQuarters));
    return q;
}

// The one arc that holds exactly these quarters; nothing when they are the whole day (no range
// says it), none, or more than one stretch.
inline std::optional<TClockArc> OneStretch(const TClockQuarters& held) {
    if (held.none() || held.all()) return std::nullopt;
    int start = 0;
    while (!held[static_cast<std::size_t>(start)] ||
           held[static_cast<std::size_t>((start + kDayQuarters - 1) % kDayQuarters)])
        ++start;
    const TClockArc arc{start, static_cast<int>(held.count())};
    if (QuartersOf(arc) != held) return std::nullopt;
    return arc;
}

} // namespace vcl::dayrule_detail
