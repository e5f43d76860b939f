#pragma once
// Shared set-up for the ruler's tests: default international settings, the classic system
// colours, and a beep counter in place of the desktop bell; drags across the ruler, and what it
// stores and shows.

#include "Dayrule/Dayrule.h"
#include "platform/components/Beep.h"
#include "platform/pixels/Color.h"
#include "platform/text/FormatSettings.h"
#include "support/DemoRuler.h"
#include "support/RulerColors.h"

#include <cstddef>
#include <gtest/gtest.h>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace vcl::testing {

class RulerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetFormatSettings();
        SystemColors::ResetToClassic();
        FOldSink = SetBeepSink([this](unsigned) { ++Beeps; });
        ProcessPaintMessages(); // nothing left over from an earlier test
    }
    void TearDown() override {
        Ruler.reset();
        SetBeepSink(std::move(FOldSink));
    }

    // A ruler of the demo's geometry unless told otherwise, painted once.
    TDayrule& MakeRuler(int width = kDemoWidth, int height = kDemoHeight, int slots = kDemoSlots,
                        int startHour = 0) {
        Ruler = std::make_unique<TDayrule>(nullptr);
        Ruler->SetBounds(0, 0, width, height);
        Ruler->SetTimeSlots(slots);
        Ruler->SetStartHour(startHour);
        Paint();
        return *Ruler;
    }
    // The demo's ruler in the distinct colours of RulerColors.h, `width` wide, painted.
    TDayrule& Demo(int startHour = 0, int width = kDemoWidth) {
        Ruler = MakeDemoRuler(startHour);
        Ruler->SetWidth(width);
        UseColors(*Ruler);
        Paint();
        return *Ruler;
    }
    // Replaces the stored ranges by these texts, directly in the lists, and paints.
    void SetRanges(std::initializer_list<std::string> starts,
                   std::initializer_list<std::string> ends) {
        Ruler->SelectedStart()->Clear();
        Ruler->SelectedEnd()->Clear();
        for (const auto& s : starts) Ruler->SelectedStart()->Add(s);
        for (const auto& e : ends) Ruler->SelectedEnd()->Add(e);
        Ruler->Invalidate();
        Paint();
    }
    // Press at the first x, move through the others, release at the last one, all at row y.
    void Drag(const std::vector<int>& xs, TShiftState shift = 0, int y = 45,
              TMouseButton button = mbLeft) {
        Ruler->MouseDown(button, shift, xs.front(), y);
        for (std::size_t i = 1; i < xs.size(); ++i) Ruler->MouseMove(shift, xs[i], y);
        Ruler->MouseUp(button, shift, xs.back(), y);
    }
    std::vector<std::string> Starts() const { return Ruler->SelectedStart()->Lines(); }
    std::vector<std::string> Ends() const { return Ruler->SelectedEnd()->Lines(); }
    const TSurface& S() const { return Ruler->Surface(); }
    // Delivers the pending paints until none is left (the width rule asks for one more).
    void Paint() {
        for (int i = 0; i < 4 && PaintPending(); ++i) ProcessPaintMessages();
    }

    int Beeps = 0;
    std::unique_ptr<TDayrule> Ruler;

private:
    BeepSink FOldSink;
};

} // namespace vcl::testing
