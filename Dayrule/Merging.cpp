// Merging on request: a range the user stores joins the ranges it overlaps or touches into one,
// so that what the band draws as one block is one range.
//
// The join goes by the blocks the ruler draws (RangeQuarters): a range whose end text lies
// before its start (one that runs past midnight) takes part as the block from its start to the
// ruler's end. The joined range takes the place of the first of its ranges in the lists (the
// others' lines go from both lists), and keeps the texts of the ranges that gave it its outer
// ends, as they were stored, where those still show the joined block. So a past-midnight end
// text survives a join whose block still runs to the ruler's end from a start before it; where
// it would no longer read so (the joined start lies before that end time), the joined range ends
// with the grid's text of the ruler's end, the hours beyond it being the ones the ruler never
// showed. A join that no texts can show (the whole of a ruler that ends at midnight, whose
// midnight reads as its start) is not made.
#include "Dayrule/Merging.h"

#include "Dayrule/Dayrule.h"

#include <string>
#include <vector>

namespace vcl {

using namespace dayrule_detail;

void TDayrule::SetMergeRanges(bool value) {
    FlagSetter(&TDayrule::FMergeRanges, value);
}

// Returns the joined range's index, or -1 when range `index` joined nothing.
int TDayrule::MergeAround(int index) {
    const int n = RangeCount();
    if (index < 0 || index >= n) return -1;
    std::vector<TQuarterSpan> spans(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) spans[static_cast<std::size_t>(i)] = RangeQuarters(i);
    const TJoin join = JoinAround(spans, static_cast<std::size_t>(index));
    if (join.Count < 2) return -1;

    TTimeList& starts = *FSelectedStart;
    TTimeList& ends = *FSelectedEnd;
    int first = -1;
    std::string start, end;
    bool haveStart = false, haveEnd = false;
    for (int i = 0; i < n; ++i) {
        const auto at = static_cast<std::size_t>(i);
        if (!join.Member[at]) continue;
        if (first < 0) first = i;
        if (!haveStart && spans[at].Start == join.Hull.Start) {
            start = starts[i];
            haveStart = true;
        }
        if (!haveEnd && spans[at].End == join.Hull.End) {
            end = ends[i];
            haveEnd = true;
        }
    }
    const TSelection texts = TextsFor(join.Hull, start, end);
    // Ranges whose joined block no texts can show stay as they are: nothing vanishes.
    if (!texts.Valid) return -1;
    for (int i = n - 1; i > first; --i) {
        if (!join.Member[static_cast<std::size_t>(i)]) continue;
        starts.Delete(i);
        ends.Delete(i);
    }
    starts.Put(first, texts.Start);
    ends.Put(first, texts.End);
    return first;
}

} // namespace vcl
