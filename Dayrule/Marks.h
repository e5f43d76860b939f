#pragma once
// Taking the ruler's inverted marks off the surface around drawing that copies over them.

#include "Dayrule/Dayrule.h"

namespace vcl {

// Takes the rubber band, the focus rectangle and the caret off for the drawing in its scope,
// and puts them back after it: the band where it was, the focus rectangle and the caret where
// the ruler's state now says. Drawing in copy mode over an inverted mark would leave a trace
// when the mark is next erased.
class TDayrule::TMarksOff {
public:
    explicit TMarksOff(TDayrule& ruler) : FRuler(ruler), FBand(ruler.FBand) {
        FRuler.HideBand();
        FRuler.HideFocusMarks();
    }
    ~TMarksOff() {
        if (FBand.Shown) FRuler.ShowBandAt(FBand.At);
        FRuler.UpdateFocusMarks();
    }
    TMarksOff(const TMarksOff&) = delete;
    TMarksOff& operator=(const TMarksOff&) = delete;

private:
    TDayrule& FRuler;
    TMark FBand;
};

} // namespace vcl
