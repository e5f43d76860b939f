#pragma once
// Helpers for tests of the Qt host: one application on the offscreen platform for the whole
// program, and a way to let the event loop (and the paint pump) run.

#include "platform/qt/Application.h"

#include <string>
#include <vector>

class QFont;
class QPlainTextEdit;

namespace vcl::testing {

// Starts the application on the offscreen platform (again, after a test ran it to its end) and
// sets the international settings to the defaults.
void EnsureApplication();
// Lets the event loop handle what is waiting, the queued paint call included.
void Pump();

// The rows a word-wrapping editor shows one line in, worked out from the font's advances alone:
// a row takes words while it fits `width` pixels without the blank it breaks at, and keeps that
// blank. The line's words are single-blank separated.
std::vector<std::string> WrapAtWords(const QFont& font, double width, const std::string& line);
// The width an editor's rows get: its viewport less the document's margin on both sides.
double RowWidth(const QPlainTextEdit& editor);

} // namespace vcl::testing
