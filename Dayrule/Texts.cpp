// Texts for the host: what a press or a release would store, for tooltips, and what the ruler
// shows, for screen readers. Every stored-text preview comes from SelectionBetween, the
// function the commit stores from, so a tooltip cannot disagree with what is stored.
#include "Dayrule/Dayrule.h"

namespace vcl {

namespace {

std::string Between(const TSelection& s) {
    return s.Valid ? s.Start + " - " + s.End : std::string();
}

} // namespace

std::string TDayrule::PressText(int x, int y) const {
    // Where a press starts no drag or takes a stored range, a release stores nothing new.
    if (PressAt(x, y).Action != TPressAction::NewRange) return {};
    return SelectionBetween(x, x).Start;
}

std::string TDayrule::DragText(int x) const {
    if (!FDragging) return {};
    if (FEdit.Action != TPressAction::None) return Between(EditSelection(x));
    return Between(SelectionBetween(FDragStartX, x));
}

std::string TDayrule::KeyText() const {
    const RulerGeometry g = Geometry();
    return Between(SelectionBetween(g.QuarterX(Anchor()), g.QuarterX(Caret())));
}

// A ruler of a whole day ends at the clock time it starts at, so it says how long it is instead.
std::string TDayrule::Description() const {
    const auto last = static_cast<std::int16_t>(4 * FTimeSlots);
    const std::string span = FTimeSlots >= 24
                                 ? "24 hours from " + QuarterToTimeText(0)
                                 : QuarterToTimeText(0) + " to " + QuarterToTimeText(last);
    return span + ", " + (FHalfHourIncrements ? "half hours" : "quarter hours");
}

std::string TDayrule::RangeName(int index) const {
    if (index < 0 || index >= RangeCount()) return {};
    return (*FSelectedStart)[index] + " to " + (*FSelectedEnd)[index];
}

std::string TDayrule::ValueText() const {
    std::string text;
    for (int i = 0; i < RangeCount(); ++i) {
        if (i > 0) text += ", ";
        text += RangeName(i);
    }
    return text;
}

} // namespace vcl
