#pragma once
// What a paint keeps from one paint to the next: the static picture in two layers, drawn once
// and copied at every paint, and the stored ranges as merged runs.
//
// Plain holds everything that does not depend on the ranges (frame, ticks, labels, date band,
// lines) and, when the lists are paired, the band's ticks and edge lines. Blocked is the same
// picture with the whole band filled as one block before the band's ticks were drawn over it.
// A pixel of the band shows Blocked where some block covers it and Plain elsewhere, which is
// exactly what filling every block and drawing the ticks over them gives.
//
// The layers are drawn again only when something they are drawn from changes: the size and
// scale, every colour as resolved through the system colour table (so a palette loaded into the
// table is seen), both fonts, the date and whether it is shown (and the date format, for a
// caption that shortens), the slots, the start hour, the flags, the words of the labels and
// whether the lists are paired.

#include "Dayrule/RangeRuns.h"
#include "Dayrule/RulerWords.h"
#include "platform/canvas/CanvasState.h"
#include "platform/pixels/Surface.h"

#include <array>
#include <string>

namespace vcl {
class TDayrule;
}

namespace vcl::dayrule_detail {

class TLayerKey {
public:
    bool Matches(const TDayrule& r, const TPixelScale& scale, bool paired) const;
    void Store(const TDayrule& r, const TPixelScale& scale, bool paired);

private:
    static std::array<TColor, 9> Resolved(const TDayrule& r);

    bool FValid = false;
    int FWidth = 0;
    int FHeight = 0;
    TPixelScale FScale;
    std::array<TColor, 9> FColors{};
    TFont FFont;
    TFont FDateFont;
    std::string FDate;
    int FTimeSlots = 0;
    int FStartHour = 0;
    bool FAMPMFormat = false;
    bool FHalfHourIncrements = false;
    bool FCenterTime = false;
    bool FCaptionShown = true;
    // The labels' separator and designators.
    TRulerWords FWords;
    bool FFitLabels = false;
    bool FRightToLeft = false;
    // A caption that gives way shows the date in the short date format without its year.
    std::string FDateFormat;
    char FDateSeparator = 0;
    bool FPaired = false;
};

struct TPaintCache {
    TLayerKey Key;
    TSurface Plain;
    TSurface Blocked;
    // Where the static paint left its canvas: what a paint leaves on the ruler's canvas.
    TCanvasState Resting;
    TRangeRuns Ranges;
    // This paint's block columns.
    std::array<TColumnRun, 64> Columns{};
};

} // namespace vcl::dayrule_detail
