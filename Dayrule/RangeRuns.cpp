#include "Dayrule/RangeRuns.h"

#include "Dayrule/ClockText.h"
#include "Dayrule/Dayrule.h"
#include "platform/components/Beep.h"
#include "platform/text/FormatSettings.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace vcl::dayrule_detail {
namespace {

constexpr int kMaxQuarter = 4 * 24 + kQuartersPastTheEnd;

// Counts the beeps sounded while it lives, passing each on to the sink it replaced.
class TBeepCounter {
public:
    TBeepCounter()
        : FOld(SetBeepSink([this](unsigned type) {
              ++FCount;
              if (FOld) FOld(type);
          })) {}
    ~TBeepCounter() { SetBeepSink(std::move(FOld)); }
    TBeepCounter(const TBeepCounter&) = delete;
    TBeepCounter& operator=(const TBeepCounter&) = delete;
    int Count() const { return FCount; }

private:
    int FCount = 0;
    BeepSink FOld;
};

} // namespace

int PlacedQuarter(int quarter, std::string_view text, int startHour, int timeSlots) {
    if (quarter != 0 || startHour + timeSlots <= 24) return quarter;
    return PlacedQuarterOfMs(quarter, ClockMs(text), startHour, timeSlots);
}

int PlacedQuarterOfMs(int quarter, int ms, int startHour, int timeSlots) {
    if (quarter != 0 || startHour + timeSlots <= 24 || ms < 0) return quarter;
    if (ms >= startHour * kMsPerHour) return quarter; // at or after StartHour: the first day
    const int nextDay = 4 * (24 - startHour) + (ms + kMsPerQuarter - 1) / kMsPerQuarter;
    return nextDay <= 4 * timeSlots + kQuartersPastTheEnd ? nextDay : quarter;
}

void TRunsKey::Read(const TDayrule& r, int quarterCount) {
    Starts = r.SelectedStart();
    Ends = r.SelectedEnd();
    StartChanges = Starts->ChangeCount();
    EndChanges = Ends->ChangeCount();
    StartHour = r.StartHour();
    TimeSlots = r.TimeSlots();
    QuarterCount = quarterCount;
    TimeSeparator = FormatSettings.TimeSeparator;
    AMString = FormatSettings.TimeAMString;
    PMString = FormatSettings.TimePMString;
}

bool TRangeRuns::Refresh(const TDayrule& r, int quarterCount) {
    FWanted.Read(r, quarterCount);
    if (FWanted == FKey) return false;
    const std::vector<std::string>& starts = r.SelectedStart()->Lines();
    const std::vector<std::string>& ends = r.SelectedEnd()->Lines();
    const std::size_t count = std::min(starts.size(), ends.size());
    const int last = std::clamp(quarterCount, 0, 4 * 24);
    const int startHour = r.StartHour(), slots = r.TimeSlots();
    // Block edges as +1 / -1 at their quarters; the running sum says where blocks are. Four
    // tables, taken in turn, so that ranges that start or end at the same quarter (most of a
    // long list does) need not wait for each other's counts.
    constexpr std::size_t kTables = 4;
    std::array<std::array<int, kMaxQuarter + 1>, kTables> edges{};
    const TBeepCounter beeps;
    // Where an end goes, from its text read once: TimeTextToQuarter's quarter, beep and all,
    // then its place on a ruler that runs past midnight.
    auto place = [&](const std::string& text) {
        const int ms = ClockMs(text);
        bool late = false;
        const int quarter = QuarterOfMs(ms, startHour, late);
        if (late) MessageBeep(0);
        return PlacedQuarterOfMs(quarter, ms, startHour, slots);
    };
    for (std::size_t i = 0; i < count; ++i) {
        // Two lists read side by side: ask for the lines ahead before they are needed.
        __builtin_prefetch(starts.data() + i + 16);
        __builtin_prefetch(ends.data() + i + 16);
        const int s = place(starts[i]);
        int e = place(ends[i]);
        if (s > e) e = last;
        if (s > last || s >= e) continue;
        e = std::min(e, last + kQuartersPastTheEnd);
        std::array<int, kMaxQuarter + 1>& table = edges[i % kTables];
        ++table[static_cast<std::size_t>(s)];
        --table[static_cast<std::size_t>(e)];
    }
    FCount = 0;
    int depth = 0;
    for (std::size_t q = 0; q <= kMaxQuarter; ++q) {
        const int before = depth;
        for (const auto& table : edges) depth += table[q];
        if (before == 0 && depth > 0) FRuns[FCount].First = static_cast<int>(q);
        if (before > 0 && depth == 0) FRuns[FCount++].Last = static_cast<int>(q);
    }
    FBeeps = beeps.Count();
    FKey = FWanted;
    return true;
}

} // namespace vcl::dayrule_detail
