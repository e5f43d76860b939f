#include "widget/RulerFit.h"

#include "platform/glyphs/Glyphs.h"

#include <algorithm>

namespace dayrule_widget {

namespace {

constexpr int kDefaultHeight = 58;
constexpr int kDefaultSlot = 32;
// The label starts 2 pixels into its slot and must end a pixel before the next hour line.
constexpr int kLabelRoom = 4;
// The caption's top row, and the rows the date band keeps below it for its separator lines.
constexpr int kCaptionTop = 4;

int RoundUpTo(int value, int step) {
    return (value + step - 1) / step * step;
}

// The narrowest ruler width of the form 4 + 4 x slots x k (the width rule) that is at least
// `needed`.
int RuleWidthAtLeast(int needed, int slots) {
    const int n = 4 * slots;
    return 4 + RoundUpTo(std::max(needed - 4, n), n);
}

// Whether labels and caption fit at height h, placed as the paint places them.
bool FitsHeight(const vcl::TDayrule& ruler, int h) {
    const int band = h / 3;
    const int labelTop = h - band + ruler.Font()->Height() - h / 6;
    const int labelCell = vcl::FontMetrics(*ruler.Font()).Height();
    const int captionCell = vcl::FontMetrics(*ruler.DateTextFont()).Height();
    return labelTop >= band && labelTop + labelCell <= h - band &&
           kCaptionTop + captionCell <= band - 1;
}

} // namespace

int WidestLabel(const vcl::TDayrule& ruler) {
    int widest = 0;
    for (int hour = 0; hour < 24; ++hour)
        widest = std::max(widest, vcl::GlyphTextWidth(*ruler.Font(), ruler.HourLabel(hour)));
    return widest;
}

RulerFit FitRuler(const vcl::TDayrule& ruler) {
    const int slots = ruler.TimeSlots();
    const int slot = RoundUpTo(WidestLabel(ruler) + kLabelRoom, 4);
    // The caption is centred on the ruler, or on a quarter of it when the start hour is not below
    // the slot count; room for the second keeps the hint steady while the hours move.
    const int caption = ruler.CaptionShown()
                            ? 2 * vcl::GlyphTextWidth(*ruler.DateTextFont(), ruler.Date()) + 12
                            : 0;
    RulerFit fit;
    fit.MinimumWidth = RuleWidthAtLeast(std::max(4 + slots * slot, caption), slots);
    fit.Width =
        RuleWidthAtLeast(std::max(4 + slots * std::max(slot, kDefaultSlot), caption), slots);
    // Heights grow with the fonts; a font too large for any sane ruler stops the search.
    int h = kDefaultHeight;
    while (h < 2048 && !FitsHeight(ruler, h)) ++h;
    fit.Height = h;
    return fit;
}

} // namespace dayrule_widget
