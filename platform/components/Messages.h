#pragma once
// Window messages delivered to controls, and the pump that coalesces paint requests.

#include <cstdint>
#include <functional>

namespace vcl {

class TControl;

constexpr std::uint32_t WM_PAINT = 15;

struct TMessage {
    std::uint32_t Msg = 0;
    std::intptr_t WParam = 0;
    std::intptr_t LParam = 0;
    std::intptr_t Result = 0;
};

// Delivers one WM_PAINT to every control marked by Invalidate, each once however often it was
// marked, in the order they were first marked. A paint that marks again (the width rule does) is
// served by the next call. Returns the number of paints delivered.
int ProcessPaintMessages();
// Whether any control waits for a paint.
bool PaintPending();
// Called once when the first control is marked after the queue was empty: the host schedules
// ProcessPaintMessages on its event loop. Returns the hook it replaces.
std::function<void()> SetPaintRequestHook(std::function<void()> hook);

namespace detail {
void QueuePaint(TControl* control);
void ForgetPaint(TControl* control);
} // namespace detail

} // namespace vcl
