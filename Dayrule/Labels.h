#pragma once
// The hour labels and the date caption: their rows and places (the texts are the ruler's
// HourLabel). Pure rules shared by the paint, which draws the labels, and the size hints, which
// make room for them, so the two cannot disagree.

#include "Dayrule/RulerGeometry.h"

namespace vcl::dayrule_detail {

// The top row of every hour label's cell: H - H div 3 (the tick band's bottom line), plus the
// label font's Height (negative for an em size, so above that line), less H div 6.
constexpr int LabelTop(const RulerGeometry& g, int fontHeight) {
    return g.Height() - g.BandHeight() + fontHeight - g.Height() / 6;
}

// The caption's top row.
inline constexpr int kCaptionTop = 4;

// Where the caption's cell starts: centred on the ruler while StartHour < TimeSlots, else on its
// first quarter (Width div 2 - Width div 4).
constexpr int CaptionLeft(const RulerGeometry& g, int startHour, int captionWidth) {
    const int w = g.Width();
    return startHour < g.TimeSlots() ? w / 2 - captionWidth / 2 : w / 2 - w / 4 - captionWidth / 2;
}

} // namespace vcl::dayrule_detail
