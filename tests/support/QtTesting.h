#pragma once
// Helpers for tests of the Qt host: one application on the offscreen platform for the whole
// program, and a way to let the event loop (and the paint pump) run.

#include "platform/qt/Application.h"

namespace vcl::testing {

// Starts the application on the offscreen platform (again, after a test ran it to its end) and
// sets the international settings to the defaults.
void EnsureApplication();
// Lets the event loop handle what is waiting, the queued paint call included.
void Pump();

} // namespace vcl::testing
