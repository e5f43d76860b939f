#pragma once
// Distinct colours for every role of the ruler, so a pixel tells which step drew it.

#include "Dayrule/Dayrule.h"

namespace vcl::test {

constexpr TColor kBack = RGB(0xC0, 0xC0, 0xC0);
constexpr TColor kLine = RGB(0x00, 0x00, 0xFF);
constexpr TColor kShadow = RGB(0x80, 0x00, 0x00);
constexpr TColor kHighlight = RGB(0xFF, 0xFF, 0xFF);
constexpr TColor kDateBox = RGB(0x00, 0x00, 0x80);
constexpr TColor kLineSelect = RGB(0x00, 0x80, 0x00);
constexpr TColor kSelected = RGB(0xFF, 0x00, 0x00);
constexpr TColor kCaption = RGB(0xFF, 0xFF, 0x00);
constexpr TColor kLabel = RGB(0x00, 0x00, 0x00);

// The demo's fonts and date: labels in "Small Fonts" -8, the caption in Arial -11 bold.
inline void UseDemoFonts(TDayrule& r, TColor label, TColor caption) {
    r.Font()->SetName("Small Fonts");
    r.Font()->SetHeight(-8);
    r.Font()->SetColor(label);
    TFont f;
    f.SetName("Arial");
    f.SetHeight(-11);
    f.SetStyle(fsBold);
    f.SetColor(caption);
    r.SetDateTextFont(&f);
    r.SetDate("6/27/96");
}

// The demo's look with the colours above.
inline void UsePalette(TDayrule& r) {
    r.SetColor(kBack);
    r.SetLineColor(kLine);
    r.SetShadowColor(kShadow);
    r.SetHighlightColor(kHighlight);
    r.SetDateBoxColor(kDateBox);
    r.SetLineSelectColor(kLineSelect);
    r.SetSelectedColor(kSelected);
    UseDemoFonts(r, kLabel, kCaption);
}

} // namespace vcl::test
