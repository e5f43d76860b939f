#pragma once
// Shared set-up for the ruler's tests: default international settings, the classic system
// colours, and a beep counter in place of the desktop bell.

#include "Dayrule/Dayrule.h"
#include "platform/Beep.h"
#include "platform/Color.h"
#include "platform/FormatSettings.h"
#include "support/DemoRuler.h"
#include "support/RulerColors.h"

#include <gtest/gtest.h>
#include <initializer_list>
#include <memory>
#include <string>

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
        UsePalette(*Ruler);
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
