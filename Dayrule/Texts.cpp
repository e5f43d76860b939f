// Texts for the host: what a press or a release would store, for tooltips, and what the ruler
// shows, for screen readers; and the hour labels. Every stored-text preview comes from
// SelectionBetween, the function the commit stores from, so a tooltip cannot disagree with what
// is stored. The words come from Words(), whose defaults are the ruler's own texts.
#include "Dayrule/Dayrule.h"
#include "platform/text/DateTime.h"
#include "platform/text/SameText.h"

namespace vcl {

namespace {

// The pattern with %1 and %2 replaced, in one pass, so that a part that itself holds "%2" stays
// as it is.
std::string Fill(std::string_view pattern, std::string_view first, std::string_view second = {}) {
    std::string out;
    out.reserve(pattern.size() + first.size() + second.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '%' && i + 1 < pattern.size() &&
            (pattern[i + 1] == '1' || pattern[i + 1] == '2')) {
            out += pattern[i + 1] == '1' ? first : second;
            ++i;
        } else {
            out += pattern[i];
        }
    }
    return out;
}

bool IsLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

} // namespace

std::string TDayrule::ShownTime(std::string_view text) const {
    if (FWords.Am == "AM" && FWords.Pm == "PM") return std::string(text);
    // A marker is "AM" or "PM" in any case, standing apart from other letters, in front of the
    // time or after it, as the time reader takes it.
    for (std::size_t i = 0; i + 2 <= text.size(); ++i) {
        const std::string_view marker = text.substr(i, 2);
        const bool am = SameText(marker, "AM"), pm = SameText(marker, "PM");
        if (!am && !pm) continue;
        if ((i > 0 && IsLetter(text[i - 1])) || (i + 2 < text.size() && IsLetter(text[i + 2])))
            continue;
        return std::string(text.substr(0, i)) + (am ? FWords.Am : FWords.Pm) +
               std::string(text.substr(i + 2));
    }
    return std::string(text);
}

std::string TDayrule::HourLabel(int hour) const {
    const int clock = (hour % 24 + 24) % 24;
    const std::string minutes = std::string(1, FWords.LabelSeparator) + (FCenterTime ? "30" : "00");
    if (!FAMPMFormat) return IntToStr(clock) + minutes;
    const int shown = clock % 12 == 0 ? 12 : clock % 12;
    return IntToStr(shown) + minutes + " " + (clock < 12 ? FWords.Am : FWords.Pm);
}

void TDayrule::SetWords(const TRulerWords& value) {
    if (value == FWords) return;
    FWords = value;
    Invalidate();
}

namespace {

std::string Between(const TDayrule& ruler, const TSelection& s) {
    return s.Valid ? Fill(ruler.Words().Between, ruler.ShownTime(s.Start), ruler.ShownTime(s.End))
                   : std::string();
}

} // namespace

// A kind's name after a text of times ("09:00 to 10:30, Comfort"), where the table names the
// kind; nothing is added to an empty text.
std::string TDayrule::WithKind(std::string text, int kind) const {
    if (text.empty() || kind < 0 || static_cast<std::size_t>(kind) >= FKinds.size() ||
        FKinds[kind].Name.empty())
        return text;
    return Fill(FWords.WithKind, text, FKinds[kind].Name);
}

std::string TDayrule::PressText(int x, int y) const {
    // Where a press starts no drag or takes a stored range, a release stores nothing new.
    if (PressAt(x, y).Action != TPressAction::NewRange) return {};
    const TSelection s = SelectionBetween(x, x);
    return s.Valid ? WithKind(ShownTime(s.Start), FCurrentKind) : std::string();
}

std::string TDayrule::DragText(int x) const {
    if (!FDragging) return {};
    const int axis = Geometry().AxisColumn(x);
    if (FEdit.Action != TPressAction::None)
        return WithKind(Between(*this, EditSelection(axis)), RangeKind(FEdit.Index));
    return WithKind(Between(*this, SelectionOnAxis(FDragStartX, axis)), FCurrentKind);
}

std::string TDayrule::KeyText() const {
    const RulerGeometry g = Geometry();
    return WithKind(Between(*this, SelectionOnAxis(g.QuarterX(Anchor()), g.QuarterX(Caret()))),
                    FCurrentKind);
}

// A ruler of a whole day ends at the clock time it starts at, so it says how long it is instead.
std::string TDayrule::Description() const {
    const auto last = static_cast<std::int16_t>(4 * FTimeSlots);
    const std::string first = ShownTime(QuarterToTimeText(0));
    const std::string span = FTimeSlots >= 24
                                 ? Fill(FWords.WholeDay, first)
                                 : Fill(FWords.Range, first, ShownTime(QuarterToTimeText(last)));
    return span + FWords.ListSeparator +
           (FHalfHourIncrements ? FWords.HalfHours : FWords.QuarterHours);
}

std::string TDayrule::RangeName(int index) const {
    if (index < 0 || index >= RangeCount()) return {};
    return WithKind(
        Fill(FWords.Range, ShownTime((*FSelectedStart)[index]), ShownTime((*FSelectedEnd)[index])),
        RangeKind(index));
}

std::string TDayrule::ValueText() const {
    std::string text;
    for (int i = 0; i < RangeCount(); ++i) {
        if (i > 0) text += FWords.ListSeparator;
        text += RangeName(i);
    }
    return text;
}

} // namespace vcl
