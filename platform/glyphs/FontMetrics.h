#pragma once
// The vertical metrics of a font's cell: what the glyph engine measures and the face cache keeps.

namespace vcl {

struct TFontMetrics {
    int Ascent = 0;  // pixels above the baseline
    int Descent = 0; // pixels below the baseline
    int Height() const { return Ascent + Descent; }
};

} // namespace vcl
