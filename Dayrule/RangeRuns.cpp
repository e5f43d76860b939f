#include "Dayrule/RangeRuns.h"

#include "Dayrule/Dayrule.h"
#include "platform/components/Beep.h"
#include "platform/text/DateTime.h"
#include "platform/text/FormatSettings.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace vcl::dayrule_detail {
namespace {

constexpr long long kMsPerHour = 3'600'000;
constexpr long long kMsPerQuarter = 900'000;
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
    TDateTime t = 0;
    if (!TryStrToTime(text, t)) return quarter;
    const long long ms = std::llround(t * MSecsPerDay);
    if (ms >= startHour * kMsPerHour) return quarter; // at or after StartHour: the first day
    const long long nextDay = 4LL * (24 - startHour) + (ms + kMsPerQuarter - 1) / kMsPerQuarter;
    return nextDay <= 4LL * timeSlots + kQuartersPastTheEnd ? static_cast<int>(nextDay) : quarter;
}

bool TRangeRuns::UpToDate(const TDayrule& r, int quarterCount) const {
    return FValid && FStarts == r.SelectedStart() && FEnds == r.SelectedEnd() &&
           FStartChanges == r.SelectedStart()->ChangeCount() &&
           FEndChanges == r.SelectedEnd()->ChangeCount() && FStartHour == r.StartHour() &&
           FTimeSlots == r.TimeSlots() && FQuarterCount == quarterCount &&
           FTimeSeparator == FormatSettings.TimeSeparator &&
           FAMString == FormatSettings.TimeAMString && FPMString == FormatSettings.TimePMString;
}

void TRangeRuns::Remember(const TDayrule& r, int quarterCount) {
    FValid = true;
    FStarts = r.SelectedStart();
    FEnds = r.SelectedEnd();
    FStartChanges = FStarts->ChangeCount();
    FEndChanges = FEnds->ChangeCount();
    FStartHour = r.StartHour();
    FTimeSlots = r.TimeSlots();
    FQuarterCount = quarterCount;
    FTimeSeparator = FormatSettings.TimeSeparator;
    FAMString = FormatSettings.TimeAMString;
    FPMString = FormatSettings.TimePMString;
}

bool TRangeRuns::Refresh(const TDayrule& r, int quarterCount) {
    if (UpToDate(r, quarterCount)) return false;
    const TStringList& starts = *r.SelectedStart();
    const TStringList& ends = *r.SelectedEnd();
    const int count = std::min(starts.Count(), ends.Count());
    const int last = std::clamp(quarterCount, 0, 4 * 24);
    // Block edges as +1 / -1 at their quarters; the running sum says where blocks are.
    std::array<int, kMaxQuarter + 1> edges{};
    const TBeepCounter beeps;
    for (int i = 0; i < count; ++i) {
        const std::string& startText = starts[i];
        const std::string& endText = ends[i];
        const int s =
            PlacedQuarter(r.TimeTextToQuarter(startText), startText, r.StartHour(), r.TimeSlots());
        int e = PlacedQuarter(r.TimeTextToQuarter(endText), endText, r.StartHour(), r.TimeSlots());
        if (s > e) e = last;
        if (s > last || s >= e) continue;
        e = std::min(e, last + kQuartersPastTheEnd);
        ++edges[static_cast<std::size_t>(s)];
        --edges[static_cast<std::size_t>(e)];
    }
    FCount = 0;
    int depth = 0;
    for (int q = 0; q <= kMaxQuarter; ++q) {
        const int before = depth;
        depth += edges[static_cast<std::size_t>(q)];
        if (before == 0 && depth > 0) FRuns[FCount].First = q;
        if (before > 0 && depth == 0) FRuns[FCount++].Last = q;
    }
    FBeeps = beeps.Count();
    Remember(r, quarterCount);
    return true;
}

} // namespace vcl::dayrule_detail
