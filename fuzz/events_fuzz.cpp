// Fuzzes a ruler with a byte-driven stream of events: sizes, properties, colours, fonts, list
// contents (any bytes, any lengths), presses, moves and releases of any button with any shift
// state at any coordinates, and paints. After every event:
// - TimeSlots is in 1..24 and StartHour in 0..23;
// - the surface is max(Width, 0) x max(Height, 0) pixels;
// - a release that commits a new range on a ruler with a grid leaves one new text at the end of
//   each list (after the old lines with Ctrl, alone without), each a time text; otherwise the
//   lists keep their lengths. So lists that were of equal length stay so: only the fuzzer itself
//   makes them unequal;
// - with editing switched on, a release that edits or removes a range adds none, leaves paired
//   lists paired and lists that do not pair up alone; with merging, a new range appended to
//   paired lists leaves them paired, one to one more than before.
// Drawing outside the surface is the address sanitizer's to catch.

#include "Dayrule/Dayrule.h"
#include "platform/Beep.h"
#include "platform/Control.h"
#include "platform/DateTime.h"
#include "platform/FormatSettings.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fuzzer/FuzzedDataProvider.h>
#include <memory>
#include <string>

using namespace vcl;

namespace {

// Surfaces are Width x Height pixels of 4 bytes; keep them to a million pixels, which still
// lets either side reach the 16-bit limit, so every paint stays quick under the sanitizers.
constexpr long long kMaxPixels = 1'000'000;

[[noreturn]] void Die(const char* what, const TDayrule& r) {
    std::fprintf(stderr,
                 "%s\n  Width %d Height %d TimeSlots %d StartHour %d surface %d x %d lists %d/%d\n",
                 what, r.Width(), r.Height(), r.TimeSlots(), r.StartHour(), r.Surface().Width(),
                 r.Surface().Height(), r.SelectedStart()->Count(), r.SelectedEnd()->Count());
    std::abort();
}

// A size within the 16-bit range that keeps the surface bounded given the other side.
int BoundedSide(FuzzedDataProvider& in, int other) {
    // Mostly sizes a window would give, now and then anything in (and beyond) 16 bits.
    int v = in.ConsumeIntegralInRange<int>(0, 7) == 0
                ? in.ConsumeIntegralInRange<int>(-40'000, 40'000)
                : in.ConsumeIntegralInRange<int>(-8, 1100);
    const long long o = std::max(std::min(other, 32767), 1);
    const long long limit = kMaxPixels / o;
    if (v > limit) v = static_cast<int>(limit);
    return v;
}

int AnyCoordinate(FuzzedDataProvider& in) {
    switch (in.ConsumeIntegralInRange<int>(0, 3)) {
    case 0:
        return in.ConsumeIntegral<int>();
    case 1:
        return in.ConsumeIntegral<std::int16_t>();
    default:
        return in.ConsumeIntegralInRange<int>(-8, 800);
    }
}

TMouseButton AnyButton(FuzzedDataProvider& in) {
    return static_cast<TMouseButton>(in.ConsumeIntegralInRange<int>(0, 2));
}

TColor AnyColor(FuzzedDataProvider& in) {
    return in.ConsumeBool() ? in.ConsumeIntegral<TColor>()
                            : static_cast<TColor>(0x80000000u | in.ConsumeIntegralInRange(0u, 30u));
}

std::string AnyText(FuzzedDataProvider& in) {
    if (in.ConsumeBool()) {
        static const char* const kTexts[] = {"01:15",    "02:30", "23:45", "23:50", "09:00 AM",
                                             "12:00 PM", "24:00", "",      "x",     "00:00"};
        return kTexts[in.ConsumeIntegralInRange<int>(0, 9)];
    }
    return in.ConsumeRandomLengthString(64);
}

void CheckInvariants(const TDayrule& r) {
    if (r.TimeSlots() < 1 || r.TimeSlots() > 24) Die("TimeSlots outside 1..24", r);
    if (r.StartHour() < 0 || r.StartHour() > 23) Die("StartHour outside 0..23", r);
    if (r.Surface().Width() != std::max(r.Width(), 0) ||
        r.Surface().Height() != std::max(r.Height(), 0))
        Die("the surface is not the control's size", r);
}

void Release(TDayrule& r, FuzzedDataProvider& in) {
    const TMouseButton button = AnyButton(in);
    const TShiftState shift = in.ConsumeIntegral<TShiftState>();
    const int x = AnyCoordinate(in), y = AnyCoordinate(in);
    const bool commits = r.Dragging() && r.Geometry().HasGrid();
    const bool edits = r.Gesture().Action != TPressAction::NewRange;
    const int starts = r.SelectedStart()->Count(), ends = r.SelectedEnd()->Count();
    r.MouseUp(button, shift, x, y);
    if (r.Dragging()) Die("a release left the drag going", r);
    const TTimeList& s = *r.SelectedStart();
    const TTimeList& e = *r.SelectedEnd();
    if (!commits) {
        if (s.Count() != starts || e.Count() != ends) Die("a release without a drag stored", r);
        return;
    }
    const bool ctrl = (shift & ssCtrl) != 0;
    // An edit or a removal changes only lists that pair up, and adds nothing.
    if (edits) {
        if (s.Count() != e.Count() && starts == ends) Die("an edit broke the lists' pairs", r);
        if (s.Count() > starts || e.Count() > ends) Die("an edit added a range", r);
        if (starts != ends && (s.Count() != starts || e.Count() != ends))
            Die("an edit changed lists that do not pair up", r);
        return;
    }
    // A new range that joins others leaves fewer, still paired.
    if (r.MergeRanges() && starts == ends && ctrl) {
        if (s.Count() != e.Count() || s.Count() < 1 || s.Count() > starts + 1)
            Die("a join broke the lists' pairs", r);
        return;
    }
    if (s.Count() != (ctrl ? starts + 1 : 1) || e.Count() != (ctrl ? ends + 1 : 1))
        Die("a commit did not add exactly one range", r);
    TDateTime t = 0;
    if (!TryStrToTime(s[s.Count() - 1], t) || !TryStrToTime(e[e.Count() - 1], t))
        Die("a commit stored something that is no time text", r);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    ResetFormatSettings();
    SetBeepSink({});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    auto ruler = std::make_unique<TDayrule>(nullptr);
    TDayrule& r = *ruler;
    if (in.ConsumeBool()) r.SetBounds(0, 0, 772, 58);

    for (int step = 0; step < 100 && in.remaining_bytes() > 0; ++step) {
        switch (in.ConsumeIntegralInRange<int>(0, 20)) {
        case 0: {
            const int w = BoundedSide(in, std::max(r.Height(), 1));
            const int h = BoundedSide(in, std::max(w, 1));
            const int left = in.ConsumeIntegral<std::int16_t>();
            const int top = in.ConsumeIntegral<std::int16_t>();
            r.SetBounds(left, top, w, h);
            break;
        }
        case 1:
            r.SetWidth(BoundedSide(in, std::max(r.Height(), 1)));
            break;
        case 2:
            r.SetHeight(BoundedSide(in, std::max(r.Width(), 1)));
            break;
        case 3:
            r.SetTimeSlots(in.ConsumeBool() ? in.ConsumeIntegralInRange(0, 25)
                                            : in.ConsumeIntegral<int>());
            break;
        case 4:
            r.SetStartHour(in.ConsumeBool() ? in.ConsumeIntegralInRange(-1, 24)
                                            : in.ConsumeIntegral<int>());
            break;
        case 5:
            r.SetAMPMFormat(in.ConsumeBool());
            break;
        case 6:
            r.SetHalfHourIncrements(in.ConsumeBool());
            break;
        case 7:
            r.SetCenterTime(in.ConsumeBool());
            break;
        case 8: {
            const TColor c = AnyColor(in);
            switch (in.ConsumeIntegralInRange<int>(0, 7)) {
            case 0:
                r.SetColor(c);
                break;
            case 1:
                r.SetLineColor(c);
                break;
            case 2:
                r.SetShadowColor(c);
                break;
            case 3:
                r.SetHighlightColor(c);
                break;
            case 4:
                r.SetDateBoxColor(c);
                break;
            case 5:
                r.SetLineSelectColor(c);
                break;
            case 6:
                r.SetSelectedColor(c);
                break;
            default:
                r.Font()->SetColor(c);
                break;
            }
            break;
        }
        case 9: {
            // A few faces at bounded sizes: every (name, height, style) is cached for good.
            static const char* const kNames[] = {"Small Fonts", "Arial", "MS Sans Serif",
                                                 "no such face"};
            TFont& f = in.ConsumeBool() ? *r.Font() : *r.DateTextFont();
            f.SetName(kNames[in.ConsumeIntegralInRange<int>(0, 3)]);
            f.SetHeight(in.ConsumeIntegralInRange<int>(-40, 40));
            f.SetStyle(in.ConsumeIntegralInRange<int>(0, 15));
            r.Invalidate();
            break;
        }
        case 10:
            r.SelectedStart()->Add(AnyText(in));
            break;
        case 11:
            r.SelectedEnd()->Add(AnyText(in));
            break;
        case 12: {
            const std::string a = AnyText(in), b = AnyText(in);
            r.SelectedStart()->Add(a);
            r.SelectedEnd()->Add(b);
            break;
        }
        case 13: {
            TTimeList& list = in.ConsumeBool() ? *r.SelectedStart() : *r.SelectedEnd();
            if (in.ConsumeBool() || list.Count() == 0)
                list.Clear();
            else
                list.Delete(in.ConsumeIntegralInRange<int>(0, list.Count() - 1));
            break;
        }
        case 14:
            r.SetDate(in.ConsumeRandomLengthString(300));
            break;
        case 15: {
            // One argument at a time, so an input always means the same events.
            const TMouseButton button = AnyButton(in);
            const TShiftState shift = in.ConsumeIntegral<TShiftState>();
            const int x = AnyCoordinate(in);
            r.MouseDown(button, shift, x, AnyCoordinate(in));
            break;
        }
        case 16:
        case 17: {
            const TShiftState shift = in.ConsumeIntegral<TShiftState>();
            const int x = AnyCoordinate(in);
            r.MouseMove(shift, x, AnyCoordinate(in));
            break;
        }
        case 18:
            Release(r, in);
            break;
        case 19:
            r.SetEditRanges(in.ConsumeBool());
            r.SetMergeRanges(in.ConsumeBool());
            break;
        default:
            if (in.ConsumeBool()) r.Invalidate();
            ProcessPaintMessages();
            break;
        }
        CheckInvariants(r);
    }
    // One last paint of whatever the stream left.
    r.Invalidate();
    ProcessPaintMessages();
    ProcessPaintMessages();
    CheckInvariants(r);
    return 0;
}
