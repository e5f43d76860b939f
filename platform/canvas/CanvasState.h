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

#include <cstdint>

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

// What a saver puts back: every setting, or only the pen, the brush and the position. The marks
// drawn on every mouse move keep the font out, so that saving never copies a font name.
enum class TKeep : std::uint8_t { Everything, PenBrushPosition };

class TCanvasStateSaver {
public:
    explicit TCanvasStateSaver(TCanvas& canvas, TKeep keep = TKeep::Everything)
        : FCanvas(canvas),
          FKeep(keep), FSaved{canvas.Pen, canvas.Brush,
                              keep == TKeep::Everything ? canvas.Font : TFont(), canvas.PenPos()} {}
    ~TCanvasStateSaver() {
        if (FKeep == TKeep::Everything) {
            FSaved.ApplyTo(FCanvas);
            return;
        }
        FCanvas.Pen = FSaved.Pen;
        FCanvas.Brush = FSaved.Brush;
        FCanvas.MoveTo(FSaved.PenPos.X, FSaved.PenPos.Y);
    }
    TCanvasStateSaver(const TCanvasStateSaver&) = delete;
    TCanvasStateSaver& operator=(const TCanvasStateSaver&) = delete;

    const TCanvasState& Saved() const { return FSaved; }

private:
    TCanvas& FCanvas;
    TKeep FKeep;
    TCanvasState FSaved;
};

} // namespace vcl
