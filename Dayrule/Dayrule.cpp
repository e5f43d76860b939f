#include "Dayrule.h"

#include "platform/Beep.h"
#include "platform/DateTime.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace vcl {

namespace {

constexpr int kMsPerHour = 3'600'000;
constexpr int kMsPerQuarter = 900'000;
constexpr int kLastQuarterMs = 23 * kMsPerHour + 45 * 60'000; // 23:45

std::int16_t Clamp16(int v) {
    return static_cast<std::int16_t>(std::clamp<int>(v, std::numeric_limits<std::int16_t>::min(),
                                                     std::numeric_limits<std::int16_t>::max()));
}

// The tick columns of the slot whose left edge is x, in drawing order; the two quarter ticks
// are left out with half-hour increments.
struct SlotTicks {
    std::array<int, 4> X{};
    int Count = 0;
};
SlotTicks TicksOf(const RulerGeometry& g, int x, bool halfHours) {
    SlotTicks t;
    t.X[t.Count++] = x;
    if (!halfHours) t.X[t.Count++] = g.FirstQuarterTick(x);
    t.X[t.Count++] = g.HalfHourTick(x);
    if (!halfHours) t.X[t.Count++] = g.ThirdQuarterTick(x);
    return t;
}

void VLine(TCanvas& c, int x, int top, int bottom) {
    c.MoveTo(x, top);
    c.LineTo(x, bottom);
}

} // namespace

// ---- lifecycle -----------------------------------------------------------------------------

TDayrule::TDayrule(TComponent* owner) : TPaintBox(owner) {
    SetHeight(58);
    SetWidth(400);
    FColor = clBtnFace;
    FShadowColor = clBtnShadow;
    FSelectedColor = clHighlight;
    FHighlightColor = clBtnHighlight;
    FLineColor = clBtnText;
    FDateBoxColor = clActiveCaption;
    FLineSelectColor = clGray;
    FTimeSlots = 12;
    Font()->SetName("MS Sans Serif"); // changing the font clears ParentFont
    Font()->SetSize(8);
    FDateTextFont = std::make_unique<TFont>();
    FDateTextFont->Assign(Font());
    FDateTextFont->SetStyle(fsBold);
    FDateTextFont->SetColor(clCaptionText);
    FSelectedStart = std::make_unique<TTimeList>();
    FSelectedEnd = std::make_unique<TTimeList>();
    FDate = DateToStr(vcl::Date());
    FAbout = std::make_unique<TAbout>();
    FAbout->Clear();
    FAbout->Add(kTitleLine);
    FAbout->Add(kRuleLine);
    FAbout->Add(" ");
    FAbout->Add(kNoticeLine);
}

TDayrule::~TDayrule() {
    FAbout.reset();
    FSelectedStart.reset();
    FSelectedEnd.reset();
    FDateTextFont.reset();
}

// ---- setters -------------------------------------------------------------------------------

void TDayrule::ColorSetter(TColor TDayrule::*field, TColor value) {
    if (this->*field == value) return;
    this->*field = value;
    Invalidate();
}

void TDayrule::FlagSetter(bool TDayrule::*field, bool value) {
    if (this->*field == value) return;
    this->*field = value;
    Invalidate();
}

void TDayrule::SetColor(TColor value) { ColorSetter(&TDayrule::FColor, value); }
void TDayrule::SetLineColor(TColor value) { ColorSetter(&TDayrule::FLineColor, value); }
void TDayrule::SetShadowColor(TColor value) { ColorSetter(&TDayrule::FShadowColor, value); }
void TDayrule::SetHighlightColor(TColor value) { ColorSetter(&TDayrule::FHighlightColor, value); }
void TDayrule::SetDateBoxColor(TColor value) { ColorSetter(&TDayrule::FDateBoxColor, value); }
void TDayrule::SetLineSelectColor(TColor value) { ColorSetter(&TDayrule::FLineSelectColor, value); }
void TDayrule::SetSelectedColor(TColor value) { ColorSetter(&TDayrule::FSelectedColor, value); }
void TDayrule::SetHalfHourIncrements(bool value) {
    FlagSetter(&TDayrule::FHalfHourIncrements, value);
}
void TDayrule::SetCenterTime(bool value) { FlagSetter(&TDayrule::FCenterTime, value); }

// Both compare the requested value before clamping it, so a request that clamps to the stored
// value still asks for a repaint.
void TDayrule::SetTimeSlots(int value) {
    if (value == FTimeSlots) return;
    FTimeSlots = static_cast<std::int16_t>(std::clamp(value, 1, 24));
    Invalidate();
}

void TDayrule::SetStartHour(int value) {
    if (value == FStartHour) return;
    FStartHour = static_cast<std::int16_t>(value >= 0 && value <= 23 ? value : 0);
    Invalidate();
}

// Leaving AM/PM form does not give back the hours that entering it took off.
void TDayrule::SetAMPMFormat(bool value) {
    if (value == FAMPMFormat) return;
    FAMPMFormat = value;
    if (FAMPMFormat && FStartHour > 12) SetStartHour(FStartHour - 12);
    Invalidate();
}

void TDayrule::SetDate(const std::string& value) {
    if (value == FDate) return;
    FDate = value.substr(0, 255);
    try {
        (void)StrToDate(FDate); // only whether it reads as a date matters
    } catch (const std::exception&) {
        FDate = "0/0/0";
    }
    Invalidate();
}

void TDayrule::SetDateTextFont(const TFont* value) {
    if (value == FDateTextFont.get()) return;
    FDateTextFont->Assign(value);
    Invalidate();
}

void TDayrule::SetSelectedStart(const TStringList* value) {
    if (value == FSelectedStart.get()) return;
    FSelectedStart->Assign(value);
    Invalidate();
}

void TDayrule::SetSelectedEnd(const TStringList* value) {
    if (value == FSelectedEnd.get()) return;
    FSelectedEnd->Assign(value);
    Invalidate();
}

// The About text is fixed: every assignment beeps and puts back the six lines. The copy comes
// first, so that no list raises before the beep and leaves the text as it was.
void TDayrule::SetAbout(const TStringList* value) {
    if (value != FAbout.get()) FAbout->Assign(value);
    MessageBeep(0);
    FAbout->Clear();
    FAbout->Add(kTitleLine);
    FAbout->Add(kRuleLine);
    FAbout->Add(" ");
    FAbout->Add(kSloganLine);
    FAbout->Add(" ");
    FAbout->Add(kNoticeLine);
}

// ---- time texts ----------------------------------------------------------------------------

std::string TDayrule::QuarterToTimeText(std::int16_t quarter) const {
    const TDateTime base = EncodeTime(FStartHour, 0, 0, 0);
    const TDateTime step = EncodeTime(FStartHour, 15, 0, 0) - base;
    const TDateTime t = quarter > 0 ? base + quarter * step : base;
    return FormatDateTime(FAMPMFormat ? "hh:mm AM/PM" : "hh:mm", t);
}

// Counts quarter boundaries from StartHour:00 up to the first one at or after the text's time,
// which is what stepping a running time by quarters gives; computed directly. Stepping past
// 23:45 would need hour 24, which the encoder refuses: that is the beep.
std::int16_t TDayrule::TimeTextToQuarter(std::string_view text) const {
    TDateTime t = 0;
    if (!TryStrToTime(text, t)) return 0;
    const long long ms = std::llround(t * MSecsPerDay);
    const long long base = static_cast<long long>(FStartHour) * kMsPerHour;
    if (ms <= base) return 0;
    if (ms > kLastQuarterMs) {
        MessageBeep(0);
        return 0;
    }
    return static_cast<std::int16_t>((ms - base + kMsPerQuarter - 1) / kMsPerQuarter);
}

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

    if (FBandShown) DrawBand();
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

// ---- mouse selection -----------------------------------------------------------------------

// The rubber band: a dotted, hatched rectangle drawn by inverting, so drawing it again over
// itself removes it. FBandShown says whether it is on the surface now.
void TDayrule::DrawBand() {
    TCanvas& c = *Canvas();
    c.Pen.Mode = pmNot;
    c.Pen.Width = 1;
    c.Pen.Style = psDot;
    c.Brush.Style = bsBDiagonal;
    c.Rectangle(FDragStartX, FDragTop, FDragEndX, FDragBottom);
}

void TDayrule::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    // A press of a second button during a drag starts again: take the old band off first.
    if (FBandShown) {
        DrawBand();
        FBandShown = false;
    }
    const RulerGeometry g = Geometry();
    FDragStartX = FDragEndX = Clamp16(x);
    FDragTop = Clamp16(g.DragTop());
    FDragBottom = Clamp16(g.DragBottom());
    if (y > g.BandHeight() && 1 < x && x < g.Width() - 1) FDragging = true;
    TPaintBox::MouseDown(button, shift, x, y);
}

void TDayrule::MouseMove(TShiftState shift, int x, int y) {
    if (FDragging) {
        if (FBandShown) DrawBand();
        int end = std::max(x, 2);
        end = std::min(end, Width() - 2);
        FDragEndX = Clamp16(end);
        DrawBand();
        FBandShown = true;
    }
    TPaintBox::MouseMove(shift, x, y);
}

void TDayrule::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
    if (!FDragging) {
        TPaintBox::MouseUp(button, shift, x, y);
        return;
    }
    FDragging = false;
    if (FBandShown) {
        DrawBand();
        FBandShown = false;
    }
    TCanvas& c = *Canvas();
    c.Pen.Mode = pmCopy;
    c.Pen.Style = psSolid;
    c.Brush.Style = bsSolid;

    const RulerGeometry g = Geometry();
    const bool append = (shift & ssCtrl) != 0;
    // Without one pixel per quarter there is no grid to snap to: store nothing.
    if (g.HasGrid()) {
        const int w = g.Width();
        if (!append) {
            c.Brush.Color = FColor;
            c.FillRect({2, FDragTop, w, FDragBottom});
            // The wipe runs over the right bevel line; put those pixels back.
            c.Pen.Color = FHighlightColor;
            VLine(c, w - 1, FDragTop, FDragBottom);
        }
        int start = FDragStartX, end = FDragEndX;
        SnapToGrid(start, end);
        const int step = FHalfHourIncrements ? g.HalfWidth() : g.QuarterWidth();
        int left = 0, right = 0;
        if (end > start) {
            end += step;
            left = start;
            right = end;
        } else {
            start += step;
            left = end;
            right = start;
        }
        FDragStartX = Clamp16(start);
        FDragEndX = Clamp16(end);
        FillRange({left, FDragTop + 1, right, FDragBottom - 1});
        if (!append) {
            FSelectedStart->Clear();
            FSelectedEnd->Clear();
        }
        FSelectedStart->Add(QuarterToTimeText(Clamp16(g.QuarterAt(left))));
        FSelectedEnd->Add(QuarterToTimeText(Clamp16(g.QuarterAt(right))));
        DrawBandTicks();
    }
    TPaintBox::MouseUp(button, shift, x, y);
}

// Moves both ends to the nearest grid point at or left of them, walking the slot edges and
// redrawing each slot's band ticks on the way (the wipe took them off).
void TDayrule::SnapToGrid(int& start, int& end) {
    TCanvas& c = *Canvas();
    const RulerGeometry g = Geometry();
    const int w = g.Width(), h = g.Height(), top = h - g.BandHeight();
    const int slot = g.SlotWidth(), quarter = g.QuarterWidth(), half = g.HalfWidth();
    for (int x = 2; x < w - 1; x += slot) {
        const SlotTicks ticks = TicksOf(g, x, FHalfHourIncrements);
        c.Pen.Color = FLineSelectColor;
        c.Pen.Style = psSolid;
        for (int i = 0; i < ticks.Count; ++i) VLine(c, ticks.X[i], top, h - 2);
        auto snap = [&](int& v) {
            if (v < x || v >= x + slot) return;
            if (FHalfHourIncrements) {
                v = v < x + half ? x : x + half;
            } else if (v < x + quarter) {
                v = x;
            } else if (v < x + half) {
                v = x + quarter;
            } else if (v < x + half + quarter) {
                v = x + half;
            } else {
                v = x + half + quarter;
            }
        };
        snap(start);
        snap(end);
    }
}

// ---- published properties ------------------------------------------------------------------

const TClassInfo& TDayrule::StaticClassInfo() {
    static const TClassInfo info = [] {
        namespace pc = props::control;
        using T = TDayrule;
        TClassInfo i{"TDayrule", &TPaintBox::StaticClassInfo(),
                     [](TComponent* owner) -> TComponent* { return new TDayrule(owner); }, {}};
        i.Props = {
            props::Strings("About", &T::About),
            props::Color("Color", &T::Color, &T::SetColor),
            props::Color("LineColor", &T::LineColor, &T::SetLineColor),
            props::Color("ShadowColor", &T::ShadowColor, &T::SetShadowColor),
            props::Color("HighlightColor", &T::HighlightColor, &T::SetHighlightColor),
            props::Color("DateBoxColor", &T::DateBoxColor, &T::SetDateBoxColor),
            props::Color("LineSelectColor", &T::LineSelectColor, &T::SetLineSelectColor),
            props::FontProp("DateTextFont", &T::DateTextFont),
            props::String("Date", &T::Date, &T::SetDate),
            props::Integer("TimeSlots", &T::TimeSlots, &T::SetTimeSlots),
            props::Integer("StartHour", &T::StartHour, &T::SetStartHour),
            props::Boolean("AMPMFormat", &T::AMPMFormat, &T::SetAMPMFormat),
            props::Boolean("HalfHourIncrements", &T::HalfHourIncrements, &T::SetHalfHourIncrements),
            props::Boolean("CenterTime", &T::CenterTime, &T::SetCenterTime),
            props::Strings("SelectedStart", &T::SelectedStart),
            props::Strings("SelectedEnd", &T::SelectedEnd),
            props::Color("SelectedColor", &T::SelectedColor, &T::SetSelectedColor),
            pc::Align(), pc::Cursor(), pc::DragCursor(), pc::DragMode(), pc::Enabled(),
            pc::Font(), pc::Height(), pc::Hint(), pc::Left(), pc::Name(), pc::ParentShowHint(),
            pc::PopupMenu(), pc::ShowHint(), pc::Tag(), pc::Top(), pc::Visible(), pc::Width(),
            pc::OnClick(), pc::OnDblClick(), pc::OnDragDrop(), pc::OnDragOver(), pc::OnMouseDown(),
            pc::OnMouseMove(), pc::OnMouseUp(),
            // Published by the base and kept as it declares them.
            pc::ParentColor(), pc::ParentFont(), props::Event("OnPaint", &TPaintBox::OnPaint),
        };
        return i;
    }();
    return info;
}

const TClassInfo& TDayrule::ClassInfo() const { return StaticClassInfo(); }

namespace {
[[maybe_unused]] const bool kRegistered = (RegisterClass(TDayrule::StaticClassInfo()), true);
} // namespace

} // namespace vcl
