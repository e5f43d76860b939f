#pragma once
// MessageBeep goes through one replaceable sink: the desktop bell in the host, a counter in tests.

#include <functional>

namespace vcl {

using BeepSink = std::function<void(unsigned type)>;

void MessageBeep(unsigned type);
// Installs a sink and returns the one it replaces. An empty sink makes beeps silent.
BeepSink SetBeepSink(BeepSink sink);

} // namespace vcl
