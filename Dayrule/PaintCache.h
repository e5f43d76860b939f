#pragma once
// What a paint keeps from one paint to the next: the static picture in two layers, drawn once
// and copied at every paint, and the stored ranges as merged runs.
//
// Plain holds everything that does not depend on the ranges (frame, ticks, labels, date band,
// lines) and, when the lists are paired, the band's ticks and edge lines. Blocked holds the
// band's block rows of the same picture with the whole band filled as one block before the
// band's ticks were drawn over it; only those rows, since a paint takes nothing else from it.
// A pixel of the band shows Blocked where some block covers it and Plain elsewhere, which is
// exactly what filling every block and drawing the ticks over them gives.
//
// The layers are drawn from the ruler's look, read as one key value (TLayerKey): the size and
// scale, every colour as resolved through the system colour table (so a palette loaded into the
// table is seen), both fonts, the date and whether it is shown (and the date format, for a
// caption that shortens), the slots, the start hour, the flags, the words of the labels and
// whether the lists are paired. A paint reads the key and compares it with the one the layers
// were drawn for; where they differ the ruler takes the layers of another ruler that looks the
// same, or draws them again. Rulers that look the same share one set of layers (a hundred rulers
// of a week planner hold one), which goes with the last ruler that uses it.

#include "Dayrule/RangeRuns.h"
#include "Dayrule/RulerWords.h"
#include "platform/canvas/CanvasState.h"
#include "platform/pixels/Surface.h"

#include <array>
#include <memory>
#include <string>

namespace vcl {
class TDayrule;
}

namespace vcl::dayrule_detail {

// Everything the layers are drawn from.
struct TLayerKey {
    int Width = 0;
    int Height = 0;
    TPixelScale Scale;
    std::array<TColor, 9> Colors{};
    TFont Font;
    TFont DateFont;
    std::string Date;
    int TimeSlots = 0;
    int StartHour = 0;
    bool AMPMFormat = false;
    bool HalfHourIncrements = false;
    bool CenterTime = false;
    bool CaptionShown = true;
    // The words the labels show (TRulerWords): their separator and designators.
    char LabelSeparator = ':';
    std::string Am;
    std::string Pm;
    bool FitLabels = false;
    bool RightToLeft = false;
    // A caption that gives way shows the date in the short date format without its year.
    std::string DateFormat;
    char DateSeparator = 0;
    bool Paired = false;

    // Reads the ruler's look into this key, reusing its storage: a paint that reads it
    // allocates nothing.
    void Read(const TDayrule& r, const TPixelScale& scale, bool paired);
    friend bool operator==(const TLayerKey&, const TLayerKey&) = default;
};

// The band's block rows, logical [Top, Bottom): where a paint takes blocks from Blocked.
struct TBandRows {
    int Top = 0;
    int Bottom = 0;
};

struct TLayers {
    TLayerKey Key;
    TSurface Plain;
    // The physical rows of the band's block rows only, at scale 1: Width() is the surface's,
    // Height() the number of rows.
    TSurface Blocked;
    TBandRows Band;
    // Where the static paint left its canvas: what a paint leaves on the ruler's canvas.
    TCanvasState Resting;
};

struct TPaintCache {
    // The look the last paint read; compared with the key of the layers in use.
    TLayerKey Wanted;
    std::shared_ptr<const TLayers> Layers;
    TRangeRuns Ranges;
};

} // namespace vcl::dayrule_detail
