#pragma once
// Set-up for the editing and merging tests: a small ruler with EditRanges on, gestures of any
// button, and a record of the change events.
//
// The small ruler: 52 x 58 pixels, 3 slots from 00:00, so 4 pixels a quarter and quarter q
// starting at column 2 + 4q (12 quarters, columns 2 to 50); an edge takes the column of its tick
// and one either side. With half-hour increments a step is 8 pixels, two quarters.

#include "KeyFixture.h"

#include <string>
#include <vector>

namespace vcl::testing {

class EditTest : public KeyTest {
protected:
    TDayrule& Small(bool half = false, int startHour = 0) {
        Demo(52, 3, half, startHour);
        Ruler->SetEditRanges(true);
        Paint();
        Watch();
        return *Ruler;
    }
    void SetLists(const Texts& starts, const Texts& ends) {
        TStringList s, e;
        for (const auto& t : starts) s.Add(t);
        for (const auto& t : ends) e.Add(t);
        Ruler->SetSelectedStart(&s);
        Ruler->SetSelectedEnd(&e);
        Paint();
    }
    // Counts the events from now on.
    void Watch() {
        Changes = 0;
        Selected.clear();
        Ruler->OnRangesChanged = [this](TObject*) { ++Changes; };
        Ruler->OnRangeSelected = [this](TObject*, const std::string& s, const std::string& e,
                                        bool) { Selected.push_back(s + " - " + e); };
    }
    // Press at the first x, move through the others, release at the last, all at row 45.
    void Gesture(const std::vector<int>& xs, TMouseButton button = mbLeft, TShiftState shift = 0) {
        Drag(xs, shift, 45, button);
    }
    bool Paired() const { return Ruler->SelectedStart()->Count() == Ruler->SelectedEnd()->Count(); }

    int Changes = 0;
    std::vector<std::string> Selected;
};

} // namespace vcl::testing
