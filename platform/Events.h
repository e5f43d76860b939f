/*
 * Gives objects a common polymorphic base and defines the callback signatures for notification,
 * mouse and drag events; the callbacks are std::function objects, so an empty one must be tested
 * before it is called.
 */
#pragma once
// Event types: every handler takes the sender first.

#include <cstdint>
#include <functional>

namespace vcl {

class TObject {
public:
    virtual ~TObject() = default;
};

enum class TMouseButton : std::uint8_t { mbLeft, mbRight, mbMiddle };
using enum TMouseButton;

// Each flag is one bit, so a TShiftState combines them by OR: Shift with the left button is 1 | 8
// = 9.
enum TShiftFlag : std::uint8_t {
    ssShift = 1 << 0,
    ssAlt = 1 << 1,
    ssCtrl = 1 << 2,
    ssLeft = 1 << 3,
    ssRight = 1 << 4,
    ssMiddle = 1 << 5,
    ssDouble = 1 << 6,
};
using TShiftState = std::uint8_t;

enum class TDragState : std::uint8_t { dsDragEnter, dsDragLeave, dsDragMove };

using TNotifyEvent = std::function<void(TObject* sender)>;
using TMouseEvent =
    std::function<void(TObject* sender, TMouseButton button, TShiftState shift, int x, int y)>;
using TMouseMoveEvent = std::function<void(TObject* sender, TShiftState shift, int x, int y)>;
using TDragDropEvent = std::function<void(TObject* sender, TObject* source, int x, int y)>;
using TDragOverEvent = std::function<void(TObject* sender, TObject* source, int x, int y,
                                          TDragState state, bool& accept)>;

} // namespace vcl
