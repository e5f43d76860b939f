// Kinds of range: the table, the kind a new range takes, and the third list that says each
// range's kind, kept beside the two clock-text lists by every change the ruler makes.
//
// The list is either empty (every range is of kind 0) or holds a line for every range: a change
// that leaves every range of kind 0 empties it, so a ruler that never uses kinds keeps the lists
// it always had. A line that does not read as a number, or a missing one (lists set by hand), is
// kind 0; a kind the table has no entry for is drawn as kind 0 is.
#include "Dayrule/Dayrule.h"

#include <algorithm>
#include <charconv>

namespace vcl {

void TDayrule::SetKinds(std::vector<TRangeKind> kinds) {
    if (kinds == FKinds) return;
    FKinds = std::move(kinds);
    Invalidate();
}

void TDayrule::SetCurrentKind(int kind) {
    FCurrentKind = std::max(kind, 0);
}

int KindOfLine(std::string_view line) {
    int kind = 0;
    const auto [end, error] = std::from_chars(line.data(), line.data() + line.size(), kind);
    const bool whole = error == std::errc() && end == line.data() + line.size();
    return whole ? std::max(kind, 0) : 0;
}

int TDayrule::RangeKind(int index) const {
    if (index < 0 || index >= FSelectedKind->Count()) return 0;
    return KindOfLine((*FSelectedKind)[index]);
}

TColor TDayrule::KindColor(int kind) const {
    if (kind >= 0 && static_cast<std::size_t>(kind) < FKinds.size() && FKinds[kind].Color)
        return *FKinds[kind].Color;
    return FSelectedColor;
}

// Whether the band shows anything of kinds: a range whose kind has a colour, or kind 0 with one.
bool TDayrule::KindsShown() const {
    if (!FKinds.empty() && FKinds.front().Color) return true;
    for (const std::string& line : FSelectedKind->Lines())
        if (KindColor(KindOfLine(line)) != FSelectedColor) return true;
    return false;
}

// After a range was appended to the text lists.
void TDayrule::AddKindLine(int kind) {
    TStringList& kinds = *FSelectedKind;
    if (kind == 0 && kinds.Count() == 0) return;
    while (kinds.Count() < RangeCount() - 1) kinds.Add("0");
    kinds.Add(std::to_string(kind));
}

// After range i went from the text lists.
void TDayrule::DeleteKindLine(int index) {
    if (index < FSelectedKind->Count()) FSelectedKind->Delete(index);
    TidyKinds();
}

void TDayrule::TidyKinds() {
    for (const std::string& line : FSelectedKind->Lines())
        if (KindOfLine(line) != 0) return;
    FSelectedKind->Clear();
}

} // namespace vcl
