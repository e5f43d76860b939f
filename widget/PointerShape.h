#pragma once
// The pointer's shape over the ruler: the ruler's Cursor property when it is set, else the shape
// that says what a press there would do, or what the press in progress does.

#include "Dayrule/Dayrule.h"

#include <Qt>
#include <optional>

namespace dayrule_widget {

// The shape of a press's action, while it is in progress (pressed) or before: an I-beam for a
// drag that selects a new range, a horizontal resize arrow at a block's edge, an open hand over
// a block to move and a closed one while moving it; nothing for the others.
std::optional<Qt::CursorShape> ActionShape(vcl::TPressAction action, bool pressed);

// The shape over (x, y) of the ruler: the ruler's Cursor when set; during a press, the shape of
// what it does wherever the pointer is; else the shape of what a press there would do, where a
// new range shows as an I-beam over the selection band only. Nothing: the widget's own cursor
// shows.
std::optional<Qt::CursorShape> PointerShapeAt(const vcl::TDayrule& ruler, int x, int y);

} // namespace dayrule_widget
