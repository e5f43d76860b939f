#pragma once
// The hour labels and the date caption: their rows, their places and (with FitLabels) which of
// them a narrow ruler shows; the texts are the ruler's HourLabel. Pure rules shared by the
// paint, which draws the labels, and the size hints, which make room for them, so the two cannot
// disagree.

#include "Dayrule/RulerGeometry.h"

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace vcl::dayrule_detail {

// The top row of every hour label's cell: H - H div 3 (the tick band's bottom line), plus the
// label font's Height (negative for an em size, so above that line), less H div 6.
constexpr int LabelTop(const RulerGeometry& g, int fontHeight) {
    return g.Height() - g.BandHeight() + fontHeight - g.Height() / 6;
}

// Where the label of slot k, `width` pixels wide, starts: 2 pixels right of its hour line, or
// centred on its half-hour tick.
constexpr int LabelLeft(const RulerGeometry& g, bool centre, int slot, int width) {
    const int x = g.SlotX(slot);
    return centre ? g.HalfHourTick(x) - width / 2 : x + 2;
}

// The caption's top row.
inline constexpr int kCaptionTop = 4;

// Where the caption's cell starts: centred on the ruler while StartHour < TimeSlots, else on its
// first quarter (Width div 2 - Width div 4).
constexpr int CaptionLeft(const RulerGeometry& g, int startHour, int captionWidth) {
    const int w = g.Width();
    return startHour < g.TimeSlots() ? w / 2 - captionWidth / 2 : w / 2 - w / 4 - captionWidth / 2;
}

// ---- thinning (FitLabels) --------------------------------------------------------------------

// The steps a narrow ruler thins its labels by: every hour, every 2nd, 3rd, 4th, 6th or 12th, and
// at last the first hour alone (24: no ruler has more slots), always counted from the first.
inline constexpr std::array<int, 7> kLabelSteps = {1, 2, 3, 4, 6, 12, 24};

// Columns [Left, Right) on the time axis.
struct TColumns {
    int Left = 0;
    int Right = 0;
    friend bool operator==(const TColumns&, const TColumns&) = default;
};

// Where the label of slot `slot`, `width` pixels wide, stands when every `step`-th slot is
// labelled; nothing when it does not fit. Each label owns the room of `step` slots around its
// hour: from its hour line to the next labelled one (or, centred, the `step` slots centred on
// its half-hour tick), cut at the ruler's ends (columns 2 and Width - 2). It must keep 2 pixels
// from both ends of its room, so two labels never touch and none reaches the ruler's frame. In
// its room it stands where the paint would put it, moved inside where its room is cut.
std::optional<TColumns> LabelInRoom(const RulerGeometry& g, bool centre, int slot, int width,
                                    int step);

// The smallest step of kLabelSteps at which every labelled slot's label fits its room; 0 when
// not even the first hour's label fits. `widths[k]` is slot k's label width, or -1 for a slot
// the ruler leaves unlabelled.
int LabelStep(const RulerGeometry& g, bool centre, std::span<const int> widths);

// Whether a caption cell starting at `left`, `width` pixels wide, fits the date band: 3 columns
// clear of both outer edges.
constexpr bool CaptionFits(const RulerGeometry& g, int left, int width) {
    return left >= 3 && left + width <= g.Width() - 3;
}

// The short date format without its year ("m/d/yy" gives "m/d"), for a caption that must
// shorten; empty when the format has no year or nothing but one.
std::string DateFormatWithoutYear(std::string_view shortDateFormat);

} // namespace vcl::dayrule_detail
