#pragma once
// The demo window's ruler, built the same way by the tests, the benchmarks and the fuzz targets:
// 772 x 58 pixels, 12 slots, labels in "Small Fonts" -8 black, the caption "6/27/96" in
// "Arial" -11 bold yellow. Colours stay the ruler's defaults (system colours).

#include "Dayrule/Dayrule.h"
#include "platform/glyphs/Font.h"
#include "platform/pixels/Color.h"

#include <memory>

namespace vcl::testing {

constexpr int kDemoWidth = 772;
constexpr int kDemoHeight = 58;
constexpr int kDemoSlots = 12;

// The demo's fonts and date.
inline void UseDemoFonts(TDayrule& r) {
    r.Font()->SetName("Small Fonts");
    r.Font()->SetHeight(-8);
    r.Font()->SetColor(clBlack);
    TFont caption;
    caption.SetName("Arial");
    caption.SetHeight(-11);
    caption.SetStyle(fsBold);
    caption.SetColor(clYellow);
    r.SetDateTextFont(&caption);
    r.SetDate("6/27/96");
}

// The demo's size, slots and fonts, from `startHour`.
inline void UseDemoLook(TDayrule& r, int startHour = 0) {
    r.SetBounds(0, 0, kDemoWidth, kDemoHeight);
    r.SetTimeSlots(kDemoSlots);
    r.SetStartHour(startHour);
    UseDemoFonts(r);
}

// A new ruler with the demo's look from `startHour`; not painted yet.
inline std::unique_ptr<TDayrule> MakeDemoRuler(int startHour = 0) {
    auto r = std::make_unique<TDayrule>(nullptr);
    UseDemoLook(*r, startHour);
    return r;
}

} // namespace vcl::testing
