// The hour labels and the caption, and the room they need: the ruler's size for its fonts and
// format, worked out from the same texts and rows the paint draws.
#include "Dayrule/Labels.h"

#include "Dayrule/Dayrule.h"
#include "platform/glyphs/Glyphs.h"
#include "platform/text/DateTime.h"
#include "platform/text/FormatSettings.h"

#include <algorithm>

namespace vcl {

using namespace dayrule_detail;

std::optional<TColumns> dayrule_detail::LabelInRoom(const RulerGeometry& g, bool centre, int slot,
                                                    int width, int step) {
    const int x = g.SlotX(slot), span = step * g.SlotWidth();
    const int from = centre ? g.HalfHourTick(x) - span / 2 : x;
    const int left = std::max(from, 2), right = std::min(from + span, g.Width() - 2);
    if (width < 0 || width + 4 > right - left) return std::nullopt;
    const int at = std::clamp(LabelLeft(g, centre, slot, width), left + 2, right - 2 - width);
    return TColumns{at, at + width};
}

int dayrule_detail::LabelStep(const RulerGeometry& g, bool centre, std::span<const int> widths) {
    for (const int step : kLabelSteps) {
        bool fits = true;
        for (std::size_t k = 0; fits && k < widths.size(); k += static_cast<std::size_t>(step))
            if (widths[k] >= 0)
                fits = LabelInRoom(g, centre, static_cast<int>(k), widths[k], step).has_value();
        if (fits) return step;
    }
    return 0;
}

// The year field and the separator that joins it to the rest go: "m/d/yy" and "yyyy/m/d" keep
// "m/d", "d.m.yyyy" keeps "d.m".
std::string dayrule_detail::DateFormatWithoutYear(std::string_view format) {
    auto isYear = [](char c) { return c == 'y' || c == 'Y'; };
    auto isField = [](char c) {
        return c == 'y' || c == 'Y' || c == 'm' || c == 'M' || c == 'd' || c == 'D';
    };
    const std::size_t first = format.find_first_of("yY");
    if (first == std::string_view::npos) return {};
    std::size_t last = first;
    while (last < format.size() && isYear(format[last])) ++last;
    std::size_t from = first, to = last;
    // The separator after the year, or (for a year at the end) the one before it.
    while (to < format.size() && !isField(format[to])) ++to;
    if (to == format.size())
        while (from > 0 && !isField(format[from - 1])) --from;
    std::string rest = std::string(format.substr(0, from)) + std::string(format.substr(to));
    return rest.find_first_of("mMdD") == std::string::npos ? std::string() : rest;
}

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

bool TDayrule::SetFitLabels(bool value) {
    return FlagSetter(&TDayrule::FFitLabels, value);
}

std::vector<TLabelCell> TDayrule::HourLabels() const {
    const RulerGeometry g = Geometry();
    const int slots = g.SlotCount();
    // The slot counter does not wrap at midnight: slots of the next day are labelled with its
    // hours (24 reads as 0:00), except on a ruler whose first hour is not below its slot count.
    std::vector<std::string> texts(static_cast<std::size_t>(slots));
    std::vector<int> widths(static_cast<std::size_t>(slots), -1);
    for (int k = 0; k < slots; ++k) {
        const int hour = FStartHour + k;
        if (!(FStartHour < FTimeSlots || hour < 24)) continue;
        texts[k] = HourLabel(hour);
        widths[k] = GlyphTextWidth(*Font(), texts[k]);
    }
    const int step = FFitLabels ? LabelStep(g, FCenterTime, widths) : 1;
    std::vector<TLabelCell> labels;
    if (step == 0) return labels;
    const int top = LabelTop(g, Font()->Height()), height = FontMetrics(*Font()).Height();
    for (int k = 0; k < slots; k += step) {
        const int width = widths[k];
        if (width < 0) continue;
        const int left = FFitLabels ? LabelInRoom(g, FCenterTime, k, width, step)->Left
                                    : LabelLeft(g, FCenterTime, k, width);
        // Mirrored, a label reads as ever, in its slot's mirrored place.
        labels.push_back(
            {k, std::move(texts[k]), g.ScreenRect({left, top, left + width, top + height})});
    }
    return labels;
}

// With FitLabels a caption too wide for the date band gives way to the date without its year,
// and that to nothing.
TLabelCell TDayrule::Caption() const {
    if (!FCaptionShown) return {-1, {}, {}};
    const RulerGeometry g = Geometry();
    const int height = FontMetrics(*FDateTextFont).Height();
    auto placed = [&](std::string text) -> std::optional<TLabelCell> {
        const int width = GlyphTextWidth(*FDateTextFont, text);
        const int left = CaptionLeft(g, FStartHour, width);
        if (FFitLabels && !CaptionFits(g, left, width)) return std::nullopt;
        return TLabelCell{-1, std::move(text),
                          g.ScreenRect({left, kCaptionTop, left + width, kCaptionTop + height})};
    };
    if (auto full = placed(FDate)) return *full;
    TDateTime date = 0;
    const std::string format = DateFormatWithoutYear(FormatSettings.ShortDateFormat);
    if (!format.empty() && TryStrToDate(FDate, date))
        if (auto shorter = placed(FormatDateTime(format, date))) return *shorter;
    return {-1, {}, {}};
}

TRulerSize TDayrule::SizeHints() const {
    const int slots = FTimeSlots;
    const int slot = RoundUpTo(WidestLabel() + kLabelRoom, 4);
    // The caption is centred on the ruler, or on a quarter of it when the start hour is not below
    // the slot count; room for the second keeps the hint steady while the hours move.
    const int caption = FCaptionShown ? 2 * GlyphTextWidth(*FDateTextFont, FDate) + 12 : 0;
    TRulerSize size;
    // Labels that thin out and a caption that gives way leave the grid as the only limit: one
    // pixel a quarter.
    size.MinimumWidth =
        FFitLabels ? 4 + 4 * slots : RuleWidthAtLeast(std::max(4 + slots * slot, caption), slots);
    size.Width =
        RuleWidthAtLeast(std::max(4 + slots * std::max(slot, kDefaultSlot), caption), slots);
    int h = kDefaultHeight;
    while (h < kTallest && !FitsHeight(h)) ++h;
    size.Height = h;
    return size;
}

} // namespace vcl
