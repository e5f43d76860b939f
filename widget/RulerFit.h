#pragma once
// How much room a ruler needs: wide enough that every hour label fits inside its slot and the
// date caption fits the date band, tall enough that the labels sit in the tick band and the
// caption in the date band. Worked out from the slot count, the label format and the two fonts;
// every width returned keeps the width rule (four equal quarters per slot).

#include "Dayrule/Dayrule.h"

namespace dayrule_widget {

struct RulerFit {
    // The narrowest width at which the labels and the caption still fit.
    int MinimumWidth = 0;
    // A comfortable width: at least 32 pixels a slot, the ruler's own default.
    int Width = 0;
    // The lowest height (at least the ruler's default 58) that holds labels and caption.
    int Height = 0;
};

RulerFit FitRuler(const vcl::TDayrule& ruler);

// The widest hour label the ruler can show in its current format (24-hour or AM/PM, ":00" or
// ":30" labels) and label font, whatever the start hour.
int WidestLabel(const vcl::TDayrule& ruler);

} // namespace dayrule_widget
