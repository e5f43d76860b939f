// The hour labels and the caption, and the room they need: the ruler's size for its fonts and
// format, worked out from the same texts and rows the paint draws.
#include "Dayrule/Labels.h"

#include "Dayrule/Dayrule.h"
#include "platform/glyphs/Glyphs.h"

#include <algorithm>

namespace vcl {

using namespace dayrule_detail;

namespace {

constexpr int kDefaultHeight = 58;
// The ruler's own default: 400 x 58 with 12 slots, 32 pixels a slot after the width rule.
constexpr int kDefaultSlot = 32;
// A label starts 2 pixels into its slot and ends 2 pixels before the next hour line.
constexpr int kLabelRoom = 4;
// A font too large for any sane ruler stops the search for a height.
constexpr int kTallest = 2048;

int RoundUpTo(int value, int step) {
    return (value + step - 1) / step * step;
}

// The narrowest ruler width of the form 4 + 4 x slots x k (the width rule, k at least 1) that is
// at least `needed`.
int RuleWidthAtLeast(int needed, int slots) {
    const int n = 4 * slots;
    return 4 + RoundUpTo(std::max(needed - 4, n), n);
}

} // namespace

// Labels and caption fit at height h when, placed as the paint places them, the labels' cells lie
// in the tick band and the caption's cell above the date band's separator lines.
bool TDayrule::FitsHeight(int h) const {
    const RulerGeometry g(0, static_cast<std::int16_t>(h), FTimeSlots);
    const int band = g.BandHeight();
    const int labelTop = LabelTop(g, Font()->Height());
    const int labelCell = FontMetrics(*Font()).Height();
    const int captionCell = FontMetrics(*FDateTextFont).Height();
    return labelTop >= band && labelTop + labelCell <= h - band &&
           kCaptionTop + captionCell <= band - 1;
}

int TDayrule::WidestLabel() const {
    int widest = 0;
    for (int clock = 0; clock < 24; ++clock)
        widest = std::max(widest, GlyphTextWidth(*Font(), HourLabel(clock)));
    return widest;
}

TRulerSize TDayrule::SizeHints() const {
    const int slots = FTimeSlots;
    const int slot = RoundUpTo(WidestLabel() + kLabelRoom, 4);
    // The caption is centred on the ruler, or on a quarter of it when the start hour is not below
    // the slot count; room for the second keeps the hint steady while the hours move.
    const int caption = FCaptionShown ? 2 * GlyphTextWidth(*FDateTextFont, FDate) + 12 : 0;
    TRulerSize size;
    size.MinimumWidth = RuleWidthAtLeast(std::max(4 + slots * slot, caption), slots);
    size.Width =
        RuleWidthAtLeast(std::max(4 + slots * std::max(slot, kDefaultSlot), caption), slots);
    int h = kDefaultHeight;
    while (h < kTallest && !FitsHeight(h)) ++h;
    size.Height = h;
    return size;
}

} // namespace vcl
