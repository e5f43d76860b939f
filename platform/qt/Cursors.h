#pragma once
// The classic cursor values as Qt cursor shapes, for hosts that show a control's Cursor.

#include "platform/components/Control.h"

#include <Qt>
#include <optional>

namespace vcl {

// The Qt shape of a classic cursor value (crArrow, crIBeam, crSizeWE, crHourGlass, crDrag,
// crNoDrop, ...). crDefault, and a value the platform has no shape for, give nothing: the host
// shows its own cursor there.
std::optional<Qt::CursorShape> QtCursorShape(TCursor cursor);

} // namespace vcl
