// The ruler's paint: frame, ticks, labels, date caption, lines, and the range band.
//
// The static picture is drawn into cached layers only when something it is drawn from changes
// (PaintCache.h); a paint composes the surface from them in one pass, taking the band's pixels
// from the blocked layer wherever a merged run of blocks covers them.
#include "Dayrule/Dayrule.h"
#include "Dayrule/Labels.h"
#include "Dayrule/PaintCache.h"
#include "Dayrule/TickLines.h"
#include "platform/components/Beep.h"
#include "platform/text/FormatSettings.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace vcl {

using namespace dayrule_detail;

// ---- what the layers are drawn from --------------------------------------------------------

namespace {

std::array<TColor, 9> Resolved(const TDayrule& r) {
    return {ColorToRGB(r.Color()),
            ColorToRGB(r.LineColor()),
            ColorToRGB(r.ShadowColor()),
            ColorToRGB(r.HighlightColor()),
            ColorToRGB(r.DateBoxColor()),
            ColorToRGB(r.LineSelectColor()),
            ColorToRGB(r.SelectedColor()),
            ColorToRGB(r.Font()->Color()),
            ColorToRGB(r.DateTextFont()->Color())};
}

// The layers of every look that some ruler shows now, so that a ruler that looks the same takes
// them instead of drawing its own. An entry goes when its last ruler lets go of it; the pool
// keeps no layers alive.
struct TLayerPool {
    std::mutex Lock;
    std::vector<std::weak_ptr<const TLayers>> Entries;
};

TLayerPool& Pool() {
    static TLayerPool pool;
    return pool;
}

std::shared_ptr<const TLayers> SharedLayers(const TLayerKey& key) {
    TLayerPool& pool = Pool();
    const std::lock_guard lock(pool.Lock);
    std::shared_ptr<const TLayers> found;
    std::erase_if(pool.Entries, [&](const std::weak_ptr<const TLayers>& entry) {
        std::shared_ptr<const TLayers> layers = entry.lock();
        if (!layers) return true;
        if (!found && layers->Key == key) found = std::move(layers);
        return false;
    });
    return found;
}

void Share(const std::shared_ptr<const TLayers>& layers) {
    TLayerPool& pool = Pool();
    const std::lock_guard lock(pool.Lock);
    pool.Entries.push_back(layers);
}

// The rows a paint takes blocks from: the rubber band's rows less its outline.
TBandRows BandRowsOf(const RulerGeometry& g) {
    const int a = g.BlockTop(), b = g.BlockBottom();
    return {std::min(a, b), std::max(a, b)};
}

} // namespace

std::size_t dayrule_detail::SharedLookCount() {
    TLayerPool& pool = Pool();
    const std::lock_guard lock(pool.Lock);
    return pool.Entries.size();
}

void TLayerKey::Read(const TDayrule& r, const TPixelScale& scale, bool paired) {
    Width = r.Width();
    Height = r.Height();
    Scale = scale;
    Colors = Resolved(r);
    Font = *r.Font();
    DateFont = *r.DateTextFont();
    Date = r.Date();
    TimeSlots = r.TimeSlots();
    StartHour = r.StartHour();
    AMPMFormat = r.AMPMFormat();
    HalfHourIncrements = r.HalfHourIncrements();
    CenterTime = r.CenterTime();
    CaptionShown = r.CaptionShown();
    LabelSeparator = r.Words().LabelSeparator;
    Am = r.Words().Am;
    Pm = r.Words().Pm;
    FitLabels = r.FitLabels();
    RightToLeft = r.RightToLeft();
    DateFormat = FormatSettings.ShortDateFormat;
    DateSeparator = FormatSettings.DateSeparator;
    Paired = paired;
}

// ---- painting ------------------------------------------------------------------------------

void dayrule_detail::TPaintCacheDelete::operator()(TPaintCache* cache) const {
    delete cache;
}

TPaintCache& TDayrule::PaintCache() {
    if (!FPaintCache) FPaintCache.reset(new TPaintCache);
    return *FPaintCache;
}

void TDayrule::Dispatch(TMessage& message) {
    if (message.Msg == WM_PAINT) {
        WMPaint(message);
        return;
    }
    TPaintBox::Dispatch(message);
}

void TDayrule::WMPaint(TMessage&) {
    // The width rule: narrow until the slots divide the width evenly. Never widens.
    if (const int w = RulerGeometry::WidthRule(Width(), FTimeSlots); w != Width()) SetWidth(w);

    ComposeFromLayers();

    // The canvas is left as the static paint and the band leave it; then the marks go back over
    // the picture (a band in the middle of a drag with the drag's inverting settings, so the
    // drag goes on without a trace).
    TCanvas& c = *Canvas();
    PaintCache().Layers->Resting.ApplyTo(c);
    if (RangeCount() > 0 && Geometry().HasGrid())
        c.Brush.Color = FSelectedColor; // the blocks' fill was the last brush colour
    MarksAfterPaint();
}

// Draws the layers of the look the cache wants, and shares them. The band's block rows of Plain
// are put aside before the band is filled on Plain itself, and traded back after, so that no
// second surface-sized layer is ever made.
void TDayrule::RebuildLayers(bool paired) {
    TPaintCache& cache = PaintCache();
    const RulerGeometry g = Geometry();
    const TPixelScale& scale = Surface().Scale();
    auto layers = std::make_shared<TLayers>();
    layers->Plain.SetScale(scale);
    layers->Plain.Resize(g.Width(), g.Height());
    TSurface& plainLayer = layers->Plain;
    TCanvas plain(plainLayer);
    DrawStatic(plain);
    if (paired) {
        layers->Band = BandRowsOf(g);
        const int h = plainLayer.Height();
        const auto y0 =
            static_cast<int>(std::clamp<std::int64_t>(scale.Edge(layers->Band.Top), 0, h));
        const auto y1 =
            static_cast<int>(std::clamp<std::int64_t>(scale.Edge(layers->Band.Bottom), y0, h));
        const std::size_t w = static_cast<std::size_t>(plainLayer.Width());
        layers->Blocked.Resize(plainLayer.Width(), y1 - y0);
        std::uint32_t* rows = layers->Blocked.Row(0);
        std::copy_n(plainLayer.Row(y0), w * static_cast<std::size_t>(y1 - y0), rows);
        const TCanvasState drawn = TCanvasState::Of(plain);
        FillRange(plain, {0, g.BlockTop(), g.Width(), g.BlockBottom()});
        DrawBandTicks(plain);
        std::swap_ranges(rows, rows + w * static_cast<std::size_t>(y1 - y0), plainLayer.Row(y0));
        drawn.ApplyTo(plain);
        DrawBandTicks(plain);
    }
    layers->Resting = TCanvasState::Of(plain);
    layers->Key = cache.Wanted;
    cache.Layers = std::move(layers);
    Share(cache.Layers);
}

// Steps 2 to 9 of a paint: everything but the range band.
void TDayrule::DrawStatic(TCanvas& c) {
    const RulerGeometry g = Geometry();
    const int w = g.Width(), h = g.Height();
    c.Font.Assign(Font());
    c.Pen = TPen{clBlack};
    c.Brush = TBrush{FColor};
    c.FillRect({0, 0, w, h});
    c.Rectangle(2, 1, w - 1, h - 1);
    const std::vector<TLabelCell> labels = HourLabels();
    auto next = labels.begin();
    for (int k = 0; k < g.SlotCount(); ++k) {
        // Each label is drawn with its slot, so the next slots' ticks cross a label wider than
        // its own slot; labels that fit the width are drawn over every tick they cross.
        const bool labelled = !FFitLabels && next != labels.end() && next->Slot == k;
        DrawSlot(c, g.SlotX(k), labelled ? &*next++ : nullptr);
    }
    if (FFitLabels)
        for (const TLabelCell& label : labels) DrawText(c, label);
    DrawDateBand(c);
    DrawLines(c);
}

// The ticks of the tick band, the hour label and the ticks of the selection band.
void TDayrule::DrawSlot(TCanvas& c, int x, const TLabelCell* label) {
    const RulerGeometry g = Geometry();
    const int h = g.Height(), band = g.BandHeight(), bandBottom = h - band;
    c.Pen = TPen{FLineColor};
    AxisVLine(c, g, x, band, bandBottom);
    if (!FHalfHourIncrements) AxisVLine(c, g, g.FirstQuarterTick(x), band + h / 4, bandBottom);
    AxisVLine(c, g, g.HalfHourTick(x), band + h / 6, bandBottom);
    if (!FHalfHourIncrements) AxisVLine(c, g, g.ThirdQuarterTick(x), band + h / 4, bandBottom);

    if (label) DrawText(c, *label);

    c.Pen = TPen{FLineSelectColor};
    const SlotTicks ticks = TicksOf(g, x, FHalfHourIncrements);
    for (int i = 0; i < ticks.Count; ++i) AxisVLine(c, g, ticks.X[i], bandBottom, h - 2);
}

void TDayrule::DrawText(TCanvas& c, const TLabelCell& text) {
    c.TextOut(text.Cell.Left, text.Cell.Top, text.Text);
}

// The date band's fill and the caption on it, in DateTextFont with the label font's colour
// kept on the canvas afterwards.
void TDayrule::DrawDateBand(TCanvas& c) {
    const RulerGeometry g = Geometry();
    c.Brush.Color = FDateBoxColor;
    c.FillRect({3, 2, g.Width(), g.BandHeight()});
    const TColor labelColor = c.Font.Color();
    c.Font.Assign(FDateTextFont.get());
    if (const TLabelCell caption = Caption(); !caption.Text.empty()) DrawText(c, caption);
    c.Font.SetColor(labelColor);
    c.Brush.Color = FColor;
}

// The separators between the bands and the sunken edge.
void TDayrule::DrawLines(TCanvas& c) {
    const RulerGeometry g = Geometry();
    const int w = g.Width(), h = g.Height(), band = g.BandHeight(), bandBottom = h - band;
    struct Line {
        TColor color;
        int x1, y1, x2, y2;
    };
    const Line lines[] = {
        {FShadowColor, 1, band, w - 2, band},
        {FLineColor, 1, band - 1, w - 2, band - 1},
        {FLineColor, 1, bandBottom, w - 2, bandBottom},
        {FHighlightColor, w - 1, 1, w - 1, h - 1},
        {FHighlightColor, w - 1, h - 1, 1, h - 1},
        {FShadowColor, 0, 0, w - 1, 0},
        {FShadowColor, 1, 1, 1, h - 1},
    };
    for (const Line& l : lines) {
        c.Pen = TPen{l.color};
        c.MoveTo(l.x1, l.y1);
        c.LineTo(l.x2, l.y2);
    }
}

// Composes the surface from the layers (drawn again first when they are out of date): the plain
// layer, with the blocked layer's pixels wherever a run of blocks lies in the band. So it
// redraws the band from the lists as a paint does, and everything else as the paint left it.
// The texts are read once per change of the lists; a paint that does not read them sounds their
// beeps again, as reading them would.
void TDayrule::ComposeFromLayers() {
    TPaintCache& cache = PaintCache();
    const bool paired = FSelectedStart->Count() == FSelectedEnd->Count();
    cache.Wanted.Read(*this, Surface().Scale(), paired);
    if (!cache.Layers || !(cache.Layers->Key == cache.Wanted)) {
        cache.Layers = SharedLayers(cache.Wanted);
        if (!cache.Layers) RebuildLayers(paired);
    }
    const TLayers& layers = *cache.Layers;
    TSurface& surface = Canvas()->Surface();
    if (!paired) {
        surface.Compose(layers.Plain, layers.Blocked, 0, 0, {});
        return;
    }
    const RulerGeometry g = Geometry();
    // This paint's block columns, a run of them for each run of blocks.
    std::array<TColumnRun, TRangeRuns::kMostRuns> blockColumns;
    std::size_t columns = 0;
    // Without one pixel per quarter there is no grid to put blocks on.
    if (g.HasGrid()) {
        if (!cache.Ranges.Refresh(*this, g.QuarterCount()))
            for (int i = 0; i < cache.Ranges.Beeps(); ++i) MessageBeep(0);
        for (const TQuarterRun& run : cache.Ranges.Runs()) {
            // A run past the ruler's end reaches off the control, also when mirrored.
            const int last = std::min(g.QuarterX(run.Last), g.Width());
            const TRect at = g.ScreenRect({g.QuarterX(run.First), 0, last, 0});
            blockColumns[columns++] = {at.Left, at.Right};
        }
        // Mirrored, the latest runs come first from the left.
        if (g.Mirrored()) std::reverse(blockColumns.begin(), blockColumns.begin() + columns);
    }
    surface.Compose(layers.Plain, layers.Blocked, layers.Band.Top, layers.Band.Bottom,
                    {blockColumns.data(), columns});
    PaintKindsAndBlocked();
}

} // namespace vcl
