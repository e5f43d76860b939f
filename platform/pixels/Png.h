#pragma once
// Writing a surface as a PNG file, for tests and rendered images.

#include <string>

namespace vcl {

class TSurface;

// Writes the surface as an 8-bit RGB PNG. False when the surface is empty or the file cannot be
// written; a partly written file is removed.
bool SavePng(const TSurface& surface, const std::string& path);

} // namespace vcl
