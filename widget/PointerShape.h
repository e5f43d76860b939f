#pragma once
// The pointer's shape over the ruler: the ruler's Cursor property when it is set, else the shape
// that says what a press there would do.

#include "Dayrule/Dayrule.h"

#include <Qt>
#include <optional>

namespace dayrule_widget {

// What a press at a point of the ruler (its client coordinates) would do.
enum class PressAction {
    // Nothing the pointer needs to announce: the date band, the tick band, the frame.
    None,
    // Start a drag that selects a range: the selection band.
    Select,
};

PressAction PressActionAt(const vcl::TDayrule& ruler, int x, int y);

// The shape of a press's action; nothing for one that needs no shape of its own.
std::optional<Qt::CursorShape> ActionShape(PressAction action);

// The shape over (x, y): the ruler's Cursor when set; during a drag, the selecting shape
// wherever the pointer is; else the shape of what a press there would do. Nothing: the widget's
// own cursor shows.
std::optional<Qt::CursorShape> PointerShapeAt(const vcl::TDayrule& ruler, int x, int y);

} // namespace dayrule_widget
