#pragma once
// The stored ranges as the band shows them: both texts of every range turned into quarters once
// per change of the lists, and the blocks merged into disjoint runs of quarters, so a paint
// writes each band pixel once however many ranges overlap.
//
// Where a range goes: each text is read once (ClockText.h); its quarter is TimeTextToQuarter's
// (with its beep for a time after 23:45), and PlacedQuarter moves an end onto the next-day part
// of a ruler that runs past midnight. An end before its start runs to the ruler's end; a range
// that starts right of the ruler's end, or ends where it starts, shows nothing.

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace vcl {
class TDayrule;
class TStringList;
} // namespace vcl

namespace vcl::dayrule_detail {

// How far past the ruler's end a next-day time still belongs to the ruler: one half-hour step,
// as far as a drag released at the right edge can store.
inline constexpr int kQuartersPastTheEnd = 2;

// Where a range end whose text gave `quarter` (TimeTextToQuarter) goes on a ruler of TimeSlots
// slots from StartHour. On a ruler that runs past midnight, a time before StartHour that the
// ruler shows on its next-day part is placed there, counted up to the next quarter like any
// other; every other result stays as it is.
int PlacedQuarter(int quarter, std::string_view text, int startHour, int timeSlots);
// The same for a text already read: `ms` is its time of day (ClockMs), -1 for none.
int PlacedQuarterOfMs(int quarter, int ms, int startHour, int timeSlots);

// Quarters [First, Last) covered by one or more blocks.
struct TQuarterRun {
    int First = 0;
    int Last = 0;
    friend bool operator==(const TQuarterRun&, const TQuarterRun&) = default;
};

// Everything the runs are read from: which lists and how often they changed, StartHour,
// TimeSlots, the ruler's quarters and the time format the texts are read with.
struct TRunsKey {
    const TStringList* Starts = nullptr;
    const TStringList* Ends = nullptr;
    std::uint64_t StartChanges = 0;
    std::uint64_t EndChanges = 0;
    int StartHour = 0;
    int TimeSlots = 0;
    int QuarterCount = 0;
    char TimeSeparator = 0;
    std::string AMString;
    std::string PMString;

    // Reads the ruler's, reusing this key's storage.
    void Read(const TDayrule& ruler, int quarterCount);
    friend bool operator==(const TRunsKey&, const TRunsKey&) = default;
};

class TRangeRuns {
public:
    // Brings the runs up to date with the ruler's lists, StartHour, TimeSlots and the time
    // format, for a ruler of `quarterCount` quarters; returns whether it had to read the texts
    // (and so sounded their beeps itself).
    bool Refresh(const TDayrule& ruler, int quarterCount);
    std::span<const TQuarterRun> Runs() const { return {FRuns.data(), FCount}; }
    // Disjoint runs in at most 4 x 24 + kQuartersPastTheEnd quarters: never more than this.
    static constexpr std::size_t kMostRuns = 64;
    // How many texts beep when read: a paint that does not read them sounds these again.
    int Beeps() const { return FBeeps; }

private:
    std::array<TQuarterRun, kMostRuns> FRuns{};
    std::size_t FCount = 0;
    int FBeeps = 0;
    // What this refresh reads, and what the runs were read from (no lists: never read yet).
    TRunsKey FWanted;
    TRunsKey FKey;
};

} // namespace vcl::dayrule_detail
