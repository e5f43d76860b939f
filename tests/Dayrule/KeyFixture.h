#pragma once
// Set-up for the keyboard, focus-mark and text tests: the demo's ruler in the test palette,
// ranges, key presses and drags.

#include "support/Pixels.h"
#include "support/RulerFixture.h"

#include <cstdio>
#include <string>
#include <vector>

namespace vcl::testing {

using Texts = std::vector<std::string>;

// "hh:mm" of quarter q from 00:00: the clock texts a ruler from StartHour 0 stores, worked
// out with plain arithmetic.
inline std::string Clock(int q) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "%02d:%02d", (q / 4) % 24, q % 4 * 15);
    return buf;
}

class KeyTest : public RulerTest {
protected:
    // The demo's ruler (772 x 58, 12 slots, 16 pixels a quarter) unless told otherwise.
    TDayrule& Demo(int width = 772, int slots = 12, bool halfHours = false, int startHour = 0) {
        Ruler = MakeDemoRuler(startHour);
        Ruler->SetWidth(width);
        UseColors(*Ruler);
        Ruler->SetTimeSlots(slots);
        Ruler->SetHalfHourIncrements(halfHours);
        Paint();
        return *Ruler;
    }
    // The key as the ruler hands it back: 0 when it took it.
    Word Press(Word key, TShiftState shift = 0) {
        Ruler->KeyDown(key, shift);
        return key;
    }
    void PressTimes(int n, Word key, TShiftState shift = 0) {
        for (int i = 0; i < n; ++i) Press(key, shift);
    }
    // Whether the next full paint gives exactly what is on the surface now; the paint puts the
    // marks back as the state says, so any trace shows.
    ::testing::AssertionResult ScreenIsAPaint() {
        const TSurface now = Ruler->Surface();
        Ruler->Invalidate();
        Paint();
        return vcl::testing::SameAs(Ruler->Surface(), now);
    }
};

} // namespace vcl::testing
