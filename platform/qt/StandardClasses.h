#pragma once
// The registration step of the Qt host.

namespace vcl {

// Registers the host's windowed classes (TForm, TMemo, TButton, TRadioGroup) and the platform
// core's classes, so a stored layout can create them by name. Idempotent and cheap after the
// first call (see RegisterCoreClasses).
void RegisterStandardClasses();

} // namespace vcl
