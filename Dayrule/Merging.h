#pragma once
// Which stored ranges join into one when a range is committed with MergeRanges: the rule on
// quarter spans alone, tested without a surface.

#include "Dayrule/Dayrule.h"
#include "Dayrule/ClockArcs.h"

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

} // namespace vcl::dayrule_detail
