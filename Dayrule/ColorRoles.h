#pragma once
// The ruler's colours as one table, for hosts that show them as properties of their own (the
// widget, the Quick item): how each one reads and how it is set, and the colour a new ruler has,
// a system colour, which a host that takes no palette of its own gives back on a reset.

#include "Dayrule/Dayrule.h"

#include <cstdint>

namespace vcl {

enum class TColorRole : std::uint8_t {
    Background, // Color
    Line,       // LineColor
    Shadow,     // ShadowColor
    Highlight,  // HighlightColor
    DateBox,    // DateBoxColor
    LineSelect, // LineSelectColor
    Selected,   // SelectedColor
    Text,       // the hour labels' font colour
    DateText,   // the date caption's font colour
    Count
};
constexpr int kColorRoles = static_cast<int>(TColorRole::Count);

TColor RoleColor(const TDayrule& ruler, TColorRole role);
// Sets the colour and asks for a paint when it changed.
void SetRoleColor(TDayrule& ruler, TColorRole role, TColor color);
// The colour a new ruler has: a system colour, which follows the colour table.
TColor DefaultRoleColor(TColorRole role);

} // namespace vcl
