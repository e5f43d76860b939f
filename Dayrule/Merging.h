#pragma once
// Which stored ranges join into one when a range is committed with MergeRanges: the rule on
// quarter spans alone, tested without a surface.

#include "Dayrule/Dayrule.h"
#include "Dayrule/Editing.h"

#include <algorithm>
#include <bitset>
#include <cstddef>
#include <optional>
#include <vector>

namespace vcl::dayrule_detail {

struct TJoin {
    // Which ranges join, by list index; the committed one among them.
    std::vector<bool> Member;
    // The span they cover together.
    TQuarterSpan Hull;
    // How many join, the committed one included.
    int Count = 0;
};

// The ranges that join range `index`: every range whose span overlaps or touches its span, and
// then every range that overlaps or touches what those cover together, until none is left. An
// empty span (a range that shows no block) joins nothing and takes in nothing.
inline TJoin JoinAround(const std::vector<TQuarterSpan>& spans, std::size_t index) {
    TJoin join;
    join.Member.assign(spans.size(), false);
    if (index >= spans.size()) return join;
    join.Member[index] = true;
    join.Hull = spans[index];
    join.Count = 1;
    if (join.Hull.Start >= join.Hull.End) return join;
    for (bool grew = true; grew;) {
        grew = false;
        for (std::size_t i = 0; i < spans.size(); ++i) {
            const TQuarterSpan s = spans[i];
            if (join.Member[i] || s.Start >= s.End) continue;
            if (s.Start > join.Hull.End || join.Hull.Start > s.End) continue;
            join.Member[i] = true;
            join.Hull = {std::min(join.Hull.Start, s.Start), std::max(join.Hull.End, s.End)};
            ++join.Count;
            grew = true;
        }
    }
    return join;
}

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
