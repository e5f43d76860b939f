#pragma once
// What the benchmark programs share: the demo window's ruler (772 x 58, 12 slots from 0:00,
// labels in "Small Fonts" -8, the caption "6/27/96" in "Arial" -11 bold) and a realistic mix of
// stored ranges, generated the same way in every program so the pictures match.

#include "Dayrule/Dayrule.h"
#include "platform/components/Beep.h"
#include "platform/pixels/Color.h"
#include "platform/text/FormatSettings.h"
#include "tests/support/DemoRuler.h"

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace vcl::bench {

constexpr int kWidth = vcl::testing::kDemoWidth;
constexpr int kHeight = vcl::testing::kDemoHeight;
constexpr int kSlots = vcl::testing::kDemoSlots;

// A small deterministic generator, so every run and every program sees the same ranges.
class TMix {
public:
    explicit TMix(std::uint32_t seed) : FState(seed) {}
    std::uint32_t Next() {
        FState = FState * 1664525u + 1013904223u;
        return FState >> 8;
    }
    int Below(int n) { return static_cast<int>(Next() % static_cast<std::uint32_t>(n)); }

private:
    std::uint32_t FState;
};

struct TRanges {
    std::vector<std::string> Starts;
    std::vector<std::string> Ends;
};

inline std::string Hhmm(int minutes) {
    char text[8];
    std::snprintf(text, sizeof text, "%02d:%02d", (minutes / 60) % 24, minutes % 60);
    return text;
}

// Valid "hh:mm" texts as a user's day would hold them: most ranges start on a quarter within
// the ruler's twelve hours and last a quarter to three hours; some start off the grid; some end
// past the ruler's end; a few end before they start (a range that runs past midnight).
inline TRanges RangeMix(int count, std::uint32_t seed = 1996) {
    TMix mix(seed);
    TRanges r;
    r.Starts.reserve(count);
    r.Ends.reserve(count);
    for (int i = 0; i < count; ++i) {
        const int kind = mix.Below(20);
        int start = 15 * mix.Below(48);           // a quarter from 00:00 to 11:45
        if (kind < 3) start += 1 + mix.Below(14); // off the grid
        int end = start + 15 * (1 + mix.Below(12));
        if (kind == 3) end = 12 * 60 + 15 * mix.Below(40); // past the ruler's end
        if (kind == 4) end = 23 * 60 + 15 * mix.Below(3);  // late evening
        if (kind == 5) end = 15 * mix.Below(8);            // next morning: before the start
        r.Starts.push_back(Hhmm(start));
        r.Ends.push_back(Hhmm(end));
    }
    return r;
}

// Quiet, classic and predictable: default settings, classic colours, no bell.
inline void QuietPlatform() {
    ResetFormatSettings();
    SystemColors::ResetToClassic();
    SetBeepSink({});
}

// Delivers pending paints until none is left (the width rule asks for one more).
inline void Settle() {
    for (int i = 0; i < 8 && PaintPending(); ++i) ProcessPaintMessages();
}

// The demo's ruler holding `ranges` ranges of the mix at device pixel ratio `scale` (owned by
// `owner` when one is given), painted once so the width rule is settled and every glyph is in
// the cache.
inline std::unique_ptr<TDayrule> DemoRuler(int ranges, double scale = 1.0,
                                           TComponent* owner = nullptr) {
    QuietPlatform();
    auto r = std::make_unique<TDayrule>(owner);
    r->SetScale(scale);
    vcl::testing::UseDemoLook(*r);
    const TRanges mix = RangeMix(ranges);
    for (int i = 0; i < ranges; ++i) {
        r->SelectedStart()->Add(mix.Starts[i]);
        r->SelectedEnd()->Add(mix.Ends[i]);
    }
    r->Invalidate();
    Settle();
    return r;
}

// One paint the way the pump delivers it; the number of paints delivered (1 unless something
// else was marked too).
inline int PaintOnce(TDayrule& r) {
    r.Invalidate();
    return ProcessPaintMessages();
}

// The scale of a benchmark argument given in hundredths (200: r = 2).
inline double ScaleArg(long long hundredths) {
    return static_cast<double>(hundredths) / 100.0;
}

// Whether a paint writes every pixel of the surface: the floor, one memset of the surface's
// bytes, is then the least a paint can do. Fills the surface with a colour no paint uses and
// looks for it after one paint.
inline bool PaintCoversTheSurface(TDayrule& r) {
    constexpr TColor kMark = RGB(0x01, 0x02, 0x03);
    TCanvas& c = *r.Canvas();
    const TBrush brush = c.Brush;
    c.Brush = TBrush{kMark};
    c.FillRect({0, 0, r.Width(), r.Height()});
    c.Brush = brush;
    PaintOnce(r);
    const TSurface& s = r.Surface();
    for (int y = 0; y < s.Height(); ++y)
        for (int x = 0; x < s.Width(); ++x)
            if (s.At(x, y) == RGBToPixel(kMark)) return false;
    return true;
}

} // namespace vcl::bench
