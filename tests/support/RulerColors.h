#pragma once
// Distinct colours for every role of the ruler, so a pixel tells which step drew it.

#include "Dayrule/Dayrule.h"
#include "support/DemoRuler.h"

namespace vcl::testing {

constexpr TColor kBack = RGB(0xC0, 0xC0, 0xC0);
constexpr TColor kLine = RGB(0x00, 0x00, 0xFF);
constexpr TColor kShadow = RGB(0x80, 0x00, 0x00);
constexpr TColor kHighlight = RGB(0xFF, 0xFF, 0xFF);
constexpr TColor kDateBox = RGB(0x00, 0x00, 0x80);
constexpr TColor kLineSelect = RGB(0x00, 0x80, 0x00);
constexpr TColor kSelected = RGB(0xFF, 0x00, 0x00);
// The demo's font colours: yellow caption, black labels.
constexpr TColor kCaption = RGB(0xFF, 0xFF, 0x00);
constexpr TColor kLabel = RGB(0x00, 0x00, 0x00);

// The colours above for every role.
inline void UseColors(TDayrule& r) {
    r.SetColor(kBack);
    r.SetLineColor(kLine);
    r.SetShadowColor(kShadow);
    r.SetHighlightColor(kHighlight);
    r.SetDateBoxColor(kDateBox);
    r.SetLineSelectColor(kLineSelect);
    r.SetSelectedColor(kSelected);
}

// The demo's look with the colours above.
inline void UsePalette(TDayrule& r) {
    UseColors(r);
    UseDemoFonts(r);
}

} // namespace vcl::testing
