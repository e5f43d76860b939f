#pragma once
// The settings a canvas keeps between calls (pen, brush, font, current position) as one value,
// and a scoped saver: a step that draws with settings of its own and must leave the canvas as it
// found it says so with a TCanvasStateSaver instead of resetting fields one by one afterwards.
//
//   {
//       const TCanvasStateSaver keep(canvas);
//       canvas.Pen = TPen{clBlack, pmNot, psDot};
//       canvas.Rectangle(r);
//   } // pen, brush, font and position are back

#include "Canvas.h"

namespace vcl {

struct TCanvasState {
    TPen Pen;
    TBrush Brush;
    TFont Font;
    TPoint PenPos;

    static TCanvasState Of(const TCanvas& c) { return {c.Pen, c.Brush, c.Font, c.PenPos()}; }
    // Copies every setting onto the canvas; the font's attributes are copied as Assign does.
    void ApplyTo(TCanvas& c) const {
        c.Pen = Pen;
        c.Brush = Brush;
        c.Font.Assign(&Font);
        c.MoveTo(PenPos.X, PenPos.Y);
    }
};

class TCanvasStateSaver {
public:
    explicit TCanvasStateSaver(TCanvas& canvas)
        : FCanvas(canvas), FSaved(TCanvasState::Of(canvas)) {}
    ~TCanvasStateSaver() { FSaved.ApplyTo(FCanvas); }
    TCanvasStateSaver(const TCanvasStateSaver&) = delete;
    TCanvasStateSaver& operator=(const TCanvasStateSaver&) = delete;

    const TCanvasState& Saved() const { return FSaved; }

private:
    TCanvas& FCanvas;
    TCanvasState FSaved;
};

} // namespace vcl
