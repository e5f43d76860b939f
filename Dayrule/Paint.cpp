// The ruler's paint: frame, ticks, labels, date caption, lines, and the range band.
#include "Dayrule.h"

#include "Dayrule/Ticks.h"
#include "platform/DateTime.h"

#include <string>

namespace vcl {

using namespace dayrule_detail;

// ---- painting ------------------------------------------------------------------------------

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

    TCanvas& c = *Canvas();
    // A paint may come in the middle of a drag: start from the resting pen and brush, and put the
    // rubber band back at the end so the drag goes on without a trace.
    c.Pen.Mode = pmCopy;
    c.Pen.Style = psSolid;
    c.Pen.Width = 1;
    c.Brush.Style = bsSolid;

    const RulerGeometry g = Geometry();
    const int w = g.Width(), h = g.Height(), band = g.BandHeight();
    const int bandBottom = h - band;

    c.Font.Assign(Font());
    c.Pen.Color = clBlack;
    c.Brush.Color = FColor;
    c.FillRect({0, 0, w, h});
    c.Rectangle(2, 1, w - 1, h - 1);

    const int slot = g.SlotWidth();
    if (slot > 0) {
        int hour = FStartHour;
        for (int x = 2; x < w - 2; x += slot, ++hour) {
            const SlotTicks ticks = TicksOf(g, x, FHalfHourIncrements);
            c.Pen.Mode = pmCopy;
            c.Pen.Style = psSolid;
            c.Pen.Color = FLineColor;
            VLine(c, x, band, bandBottom);
            if (!FHalfHourIncrements) VLine(c, g.FirstQuarterTick(x), band + h / 4, bandBottom);
            VLine(c, g.HalfHourTick(x), band + h / 6, bandBottom);
            if (!FHalfHourIncrements) VLine(c, g.ThirdQuarterTick(x), band + h / 4, bandBottom);

            DrawHourLabel(x, hour);

            c.Pen.Color = FLineSelectColor;
            c.Pen.Style = psSolid;
            for (int i = 0; i < ticks.Count; ++i) VLine(c, ticks.X[i], bandBottom, h - 2);
        }
    }

    c.Pen.Style = psSolid;
    c.Brush.Color = FDateBoxColor;
    c.FillRect({3, 2, w, band});
    const TColor labelColor = c.Font.Color();
    c.Font.Assign(FDateTextFont.get());
    const int captionWidth = c.TextWidth(FDate);
    const int captionLeft = FStartHour < FTimeSlots ? w / 2 - captionWidth / 2
                                                    : w / 2 - w / 4 - captionWidth / 2;
    c.TextOut(captionLeft, 4, FDate);
    c.Font.SetColor(labelColor);
    c.Brush.Color = FColor;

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
        c.Pen.Color = l.color;
        c.MoveTo(l.x1, l.y1);
        c.LineTo(l.x2, l.y2);
    }

    PaintRanges();

    MarksAfterPaint();
}

// The label of the slot at x whose hour counter is `hour`. The counter does not wrap at
// midnight; slots of the next day are labelled with its hours (24 reads as 0:00 or 12:00 AM).
void TDayrule::DrawHourLabel(int x, int hour) {
    if (!(FStartHour < FTimeSlots || hour < 24)) return;
    const int clock = hour % 24;
    std::string text;
    if (FAMPMFormat) {
        const int shown = clock % 12 == 0 ? 12 : clock % 12;
        text = IntToStr(shown) + (FCenterTime ? ":30" : ":00") + (clock < 12 ? " AM" : " PM");
    } else {
        text = IntToStr(clock) + (FCenterTime ? ":30" : ":00");
    }
    TCanvas& c = *Canvas();
    const RulerGeometry g = Geometry();
    const int left = FCenterTime ? g.HalfHourTick(x) - c.TextWidth(text) / 2 : x + 2;
    const int top = c.PenPos().Y + c.Font.Height() - g.Height() / 6;
    c.TextOut(left, top, text);
}

void TDayrule::PaintRanges() {
    const TTimeList& starts = *FSelectedStart;
    const TTimeList& ends = *FSelectedEnd;
    if (starts.Count() != ends.Count()) return;
    const RulerGeometry g = Geometry();
    FDragTop = Clamp16(g.DragTop());
    FDragBottom = Clamp16(g.DragBottom());
    // Without one pixel per quarter there is no grid to put blocks on.
    if (g.HasGrid()) {
        for (int i = 0; i < starts.Count(); ++i) {
            const int s = TimeTextToQuarter(starts[i]);
            int e = TimeTextToQuarter(ends[i]);
            // An end before the start (past midnight, or before StartHour) runs to the ruler's end.
            if (s > e) e = g.QuarterCount();
            FillRange({g.QuarterX(s), FDragTop + 1, g.QuarterX(e), FDragBottom - 1});
        }
    }
    DrawBandTicks();
}

void TDayrule::FillRange(const TRect& rect) {
    TCanvas& c = *Canvas();
    c.Brush.Color = FSelectedColor;
    c.FillRect(rect);
}

// Every tick inside a block stands in a 3-pixel gap of background, so blocks look divided at
// every tick; then the band's left and top edge lines.
void TDayrule::DrawBandTicks() {
    TCanvas& c = *Canvas();
    const RulerGeometry g = Geometry();
    const int w = g.Width(), h = g.Height(), top = h - g.BandHeight();
    const int slot = g.SlotWidth();
    if (g.HasGrid()) {
        for (int x = 2; x < w - 1; x += slot) {
            const SlotTicks ticks = TicksOf(g, x, FHalfHourIncrements);
            c.Pen.Mode = pmCopy;
            c.Pen.Style = psSolid;
            c.Pen.Color = FColor;
            c.Pen.Width = 3;
            for (int i = 0; i < ticks.Count; ++i) VLine(c, ticks.X[i], top + 1, h - 4);
            c.Pen.Width = 1;
            c.Pen.Color = FLineSelectColor;
            for (int i = 0; i < ticks.Count; ++i) VLine(c, ticks.X[i], top, h - 2);
        }
    }
    c.Pen.Color = FShadowColor;
    VLine(c, 1, top, h);
    c.Pen.Color = FLineColor;
    c.MoveTo(1, top);
    c.LineTo(w - 2, top);
}

} // namespace vcl
