// The marks drawn over the ruler by inversion: the rubber band of a drag or of a pending key
// selection, the dotted focus rectangle inside the selection band, and the caret under its
// step. Drawing a mark again over itself takes it off, so nothing under it is saved. Each mark
// remembers whether it is on the surface and where it was drawn, and is only ever erased at
// that place. Inversions commute, so the marks may overlap and come and go in any order; what
// copies over them takes them off first (TMarksOff), and a paint, which covers them all, puts
// them back at its end.
#include "Dayrule/Dayrule.h"
#include "Dayrule/Snap.h"
#include "platform/canvas/CanvasState.h"

#include <algorithm>
#include <optional>

namespace vcl {

using namespace dayrule_detail;

namespace {

// The rubber band: a dotted, hatched rectangle. It leaves the canvas in the drag's settings
// (inverting pen, hatched brush), which the release sets back.
void UseInverting(TCanvas& c, TPenStyle pen, TBrushStyle brush) {
    c.Pen.Mode = pmNot;
    c.Pen.Width = 1;
    c.Pen.Style = pen;
    c.Brush.Style = brush;
}

void InvertBand(TCanvas& c, const TRect& r) {
    UseInverting(c, psDot, bsBDiagonal);
    c.Rectangle(r);
}

TRect Normalised(const TRect& r) {
    return {std::min(r.Left, r.Right), std::min(r.Top, r.Bottom), std::max(r.Left, r.Right),
            std::max(r.Top, r.Bottom)};
}

// Takes the band off at `from` and draws it at `to`, touching only what differs where the two
// share their rows, as they do all through a drag: both outlines, and the hatch only in the
// columns one inside has and the other not. The hatch is anchored to the surface, so the
// columns both insides share would be inverted twice, which leaves them as they are. Inside
// columns [l + 1, r - 1): the columns in one inside and not the other are [left ends) and
// [right ends), and where those two spans overlap (insides that do not meet) the overlap is
// inverted twice too, so the sum is exact in every case. Pixel for pixel it is the two full
// inversions; a drag at a large pixel ratio no longer inverts the whole band twice a move.
void MoveBand(TCanvas& c, const TRect& fromRect, const TRect& toRect) {
    const TRect from = Normalised(fromRect), to = Normalised(toRect);
    if (from.Top != to.Top || from.Bottom != to.Bottom) {
        InvertBand(c, from);
        InvertBand(c, to);
        return;
    }
    UseInverting(c, psDot, bsClear);
    c.Rectangle(from);
    c.Rectangle(to);
    // A rectangle two columns wide or less has no inside (nor one two rows high or less, which
    // Rectangle leaves out on its own).
    auto insideLeft = [](const TRect& r) { return r.Left + 1; };
    auto insideRight = [](const TRect& r) { return std::max(r.Left + 1, r.Right - 1); };
    c.Pen.Style = psClear;
    c.Brush.Style = bsBDiagonal;
    const auto hatch = [&](int a, int b) {
        // The inside of [a - 1, b + 1) is [a, b); an empty span draws nothing.
        if (a != b) c.Rectangle(std::min(a, b) - 1, to.Top, std::max(a, b) + 1, to.Bottom);
    };
    hatch(insideLeft(from), insideLeft(to));
    hatch(insideRight(from), insideRight(to));
    c.Pen.Style = psDot;
}

// The focus rectangle and the caret leave the canvas as they found it, so they may come and go
// in the middle of a drag or a commit.
// Dotted outline only: four lines, each leaving out its end point, touch every pixel of the
// outline once. The brush is not solid, so the dots' gaps stay untouched.
void InvertFocusRect(TCanvas& c, const TRect& r) {
    const TCanvasStateSaver kept(c, TKeep::PenBrushPosition);
    UseInverting(c, psDot, bsBDiagonal);
    c.MoveTo(r.Left, r.Top);
    c.LineTo(r.Right - 1, r.Top);
    c.LineTo(r.Right - 1, r.Bottom - 1);
    c.LineTo(r.Left, r.Bottom - 1);
    c.LineTo(r.Left, r.Top);
}

void InvertCaret(TCanvas& c, const TRect& r) {
    const TCanvasStateSaver kept(c, TKeep::PenBrushPosition);
    UseInverting(c, psSolid, bsSolid);
    c.Rectangle(r);
}

// Where a focus mark is wanted: nowhere for an empty rectangle.
std::optional<TRect> Wanted(const TRect& r) {
    if (r.Left >= r.Right || r.Top >= r.Bottom) return std::nullopt;
    return r;
}

using TInvert = void (*)(TCanvas&, const TRect&);
using TMove = void (*)(TCanvas&, const TRect&, const TRect&);

// Brings a mark to `wanted`, or takes it off for nowhere: a shown mark with a mover moves by
// what differs; any other is taken off where it was drawn and drawn again where it is wanted.
void PlaceMark(TCanvas& c, bool& shown, TRect& at, const std::optional<TRect>& wanted,
               TInvert invert, TMove move = nullptr) {
    if (shown && wanted && move) {
        move(c, at, *wanted);
        at = *wanted;
        return;
    }
    if (shown && (!wanted || at != *wanted)) {
        invert(c, at);
        shown = false;
    }
    if (wanted && !shown) {
        invert(c, *wanted);
        shown = true;
        at = *wanted;
    }
}

} // namespace

void TDayrule::ShowBand(const TRect& rect) {
    ShowBandAt(Geometry().ScreenRect(rect));
}

void TDayrule::ShowBandAt(const TRect& rect) {
    PlaceMark(*Canvas(), FBand.Shown, FBand.At, rect, InvertBand, MoveBand);
}

void TDayrule::HideBand() {
    PlaceMark(*Canvas(), FBand.Shown, FBand.At, std::nullopt, InvertBand);
}

// Inside the selection band, one pixel in from the rubber band's rows and clear of the ruler's
// end ticks; it belongs to the frame, which a mirrored ruler keeps as it is.
TRect TDayrule::FocusRectWanted() const {
    if (!Focused()) return {};
    const RulerGeometry g = Geometry();
    const TRect r{3, g.BlockTop(), g.Width() - 3, g.BlockBottom()};
    if (r.Right - r.Left < 2 || r.Bottom - r.Top < 2) return {};
    return r;
}

// A bar along the bottom of the caret's step, between the gaps the band's ticks leave, and
// above the focus rectangle's bottom row; the whole step on a ruler too narrow for gaps. Worked
// out on the axis, like the ticks, so the gaps it keeps clear are the ticks' when mirrored.
TRect TDayrule::CaretRectWanted() const {
    const RulerGeometry g = Geometry();
    if (!Focused() || !g.HasGrid()) return {};
    const int q = Caret();
    int left = g.QuarterX(q), right = g.QuarterX(q + CaretStep());
    if (right - left >= 4) {
        left += 2;
        right -= 1;
    }
    const int bottom = g.DragBottom() - 2;
    const int top = std::max(g.BlockTop(), bottom - 3);
    return g.ScreenRect({left, top, right, bottom});
}

void TDayrule::UpdateFocusMarks() {
    TCanvas& c = *Canvas();
    PlaceMark(c, FFocusMark.Shown, FFocusMark.At, Wanted(FocusRectWanted()), InvertFocusRect);
    PlaceMark(c, FCaretMark.Shown, FCaretMark.At, Wanted(CaretRectWanted()), InvertCaret);
}

void TDayrule::HideFocusMarks() {
    TCanvas& c = *Canvas();
    PlaceMark(c, FFocusMark.Shown, FFocusMark.At, std::nullopt, InvertFocusRect);
    PlaceMark(c, FCaretMark.Shown, FCaretMark.At, std::nullopt, InvertCaret);
}

void TDayrule::FocusChanged() {
    UpdateFocusMarks();
}

// The paint drew over every mark: none is on the surface now. The band goes back where it was
// (a pending key selection where the ruler's geometry now puts it), the focus marks where the
// state says.
void TDayrule::MarksAfterPaint() {
    if (FKeySelecting) FBand = {true, Geometry().ScreenRect(KeyBandRect())};
    if (FBand.Shown) InvertBand(*Canvas(), FBand.At);
    FFocusMark.Shown = false;
    FCaretMark.Shown = false;
    UpdateFocusMarks();
}

} // namespace vcl
