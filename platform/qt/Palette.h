#pragma once
// The desktop palette as the system colour table.

#include <QPalette>

namespace vcl {

// Loads the palette's roles into the system colours: the button face and its edges, button and
// window text, the window, the selection, and for the caption colours the selection's colours.
// Colours the palette has no role for keep their classic values.
void LoadSystemColors(const QPalette& palette);

} // namespace vcl
