// The band composed from merged runs against the band drawn the plain way: every block filled
// in list order and the band's ticks drawn over them, on many rulers and range mixes.

#include "Dayrule/RangeRuns.h"
#include "support/Pixels.h"
#include "support/RulerFixture.h"

#include <cstdio>
#include <random>
#include <string>

using namespace vcl;
using namespace vcl::testing;

namespace {

// LineTo leaves out its end point, so a one-pixel pen colours rows y0 to y1 - 1.
void VLine(TCanvas& c, int x, int y0, int y1) {
    c.MoveTo(x, y0);
    c.LineTo(x, y1);
}

// The range band drawn over the ruler's picture without ranges, range by range.
TSurface PlainBand(TDayrule& r, const TSurface& withoutRanges) {
    TSurface out = withoutRanges;
    TCanvas c(out);
    const RulerGeometry g = r.Geometry();
    if (!g.HasGrid()) return out;
    const int w = g.Width(), h = g.Height(), top = h - g.BandHeight();
    const int last = g.QuarterCount();
    c.Brush = TBrush{r.SelectedColor()};
    // Both lists are read with the same index, so every start text needs an end text beside it.
    for (int i = 0; i < r.SelectedStart()->Count(); ++i) {
        const std::string& st = (*r.SelectedStart())[i];
        const std::string& et = (*r.SelectedEnd())[i];
        // A time before StartHour reads as quarter 0; PlacedQuarter looks at the text again and
        // moves it to the next-day part if the ruler reaches it: 01:00 on 12 slots from 18:00
        // becomes 28.
        const int s = dayrule_detail::PlacedQuarter(r.TimeTextToQuarter(st), st, r.StartHour(),
                                                    r.TimeSlots());
        int e = dayrule_detail::PlacedQuarter(r.TimeTextToQuarter(et), et, r.StartHour(),
                                              r.TimeSlots());
        // An end before the start runs to the ruler's end: 18:00 to 07:00 on 12 slots from 8:00
        // gives 40 and 0, drawn as 40 to 48.
        if (s > e) e = last;
        // The first test catches ranges wholly past the end: 12:15 to 12:30 on 12 slots from 0:00
        // gives 49 and 50, in order but beyond 48.
        if (s > last || s >= e) continue;
        c.FillRect({g.QuarterX(s), g.DragTop() + 1, g.QuarterX(e), g.DragBottom() - 1});
    }
    // At 772 pixels and 12 slots x goes from 2 to 770 in steps of 64, so a last pass draws the
    // tick at the ruler's end.
    for (int x = 2; x < w - 1; x += g.SlotWidth()) {
        std::vector<int> ticks{x, x + g.SlotWidth() / 2};
        if (!r.HalfHourIncrements()) {
            ticks.push_back(x + g.QuarterWidth());
            ticks.push_back(x + g.QuarterWidth() + g.SlotWidth() / 2);
        }
        // A slot's wide clearing strokes all come before its thin ticks. At one pixel a quarter
        // each stroke also covers the neighbouring ticks and would wipe them if the two were drawn
        // in pairs.
        c.Pen = TPen{r.Color(), pmCopy, psSolid, 3};
        for (int t : ticks) VLine(c, t, top + 1, h - 4);
        c.Pen = TPen{r.LineSelectColor()};
        for (int t : ticks) VLine(c, t, top, h - 2);
    }
    // The edges go last because the stroke at column 2 also clears column 1, and the ticks begin
    // in row top.
    c.Pen = TPen{r.ShadowColor()};
    VLine(c, 1, top, h);
    c.Pen = TPen{r.LineColor()};
    c.MoveTo(1, top);
    c.LineTo(w - 2, top);
    return out;
}

std::string RandomText(std::mt19937& rng) {
    char text[16];
    const int kind = static_cast<int>(rng() % 10);
    const int h = static_cast<int>(rng() % 24), q = static_cast<int>(rng() % 4);
    // Six in ten texts lie on a quarter, two have any minute, one falls after 23:45 and one names
    // no time.
    if (kind < 6)
        std::snprintf(text, sizeof text, "%02d:%02d", h, 15 * q);
    else if (kind < 8)
        std::snprintf(text, sizeof text, "%d:%02d", h, static_cast<int>(rng() % 60));
    else if (kind < 9)
        std::snprintf(text, sizeof text, "23:%02d", 46 + static_cast<int>(rng() % 14));
    else
        std::snprintf(text, sizeof text, "x%d", h);
    return text;
}

TEST_F(RulerTest, MergedRunsGiveThePictureOfEveryBlockDrawnInTurn) {
    // The fixed seed repeats the sequence, so a failing round can be run again.
    std::mt19937 rng(1996);
    const int widths[] = {52, 100, 388, 772, 1000};
    const int heights[] = {9, 30, 58, 90};
    const int slots[] = {1, 5, 12, 24};
    const int starts[] = {0, 7, 13, 18, 23};
    for (int round = 0; round < 150; ++round) {
        Ruler = std::make_unique<TDayrule>(nullptr);
        TDayrule& r = *Ruler;
        r.SetBounds(0, 0, widths[rng() % 5], heights[rng() % 4]);
        UsePalette(r);
        r.SetTimeSlots(slots[rng() % 4]);
        r.SetStartHour(starts[rng() % 5]);
        r.SetHalfHourIncrements(rng() % 2 == 0);
        Paint();
        // This copy must be taken before ranges are added, as PlainBand draws on top of it.
        const TSurface withoutRanges = r.Surface();
        const int n = static_cast<int>(rng() % 40);
        for (int i = 0; i < n; ++i) {
            r.SelectedStart()->Add(RandomText(rng));
            r.SelectedEnd()->Add(RandomText(rng));
        }
        r.Invalidate();
        Paint();
        const TSurface expected = PlainBand(r, withoutRanges);
        ASSERT_TRUE(SameAs(r.Surface(), expected))
            << "round " << round << ": " << r.Width() << "x" << r.Height() << ", " << r.TimeSlots()
            << " slots from " << r.StartHour() << "\n"
            << r.SelectedStart()->Text() << "--\n"
            << r.SelectedEnd()->Text();
    }
}

} // namespace
