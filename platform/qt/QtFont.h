#pragma once
// Conversions between the platform's fonts and colours and Qt's.

#include "platform/glyphs/Font.h"
#include "platform/pixels/Color.h"

#include <QColor>
#include <QFont>

namespace vcl {

// A negative height is the character height in pixels, as the canvas reads it; a positive one
// (the cell height on the classic platform) is taken as the pixel size too.
QFont ToQFont(const TFont& font);
// The platform font of a Qt font: family, pixel size (a point size counts at 96 pixels per inch),
// bold, italic, underline and strike-out. A Qt font has no colour: `color` is the font's colour.
TFont FromQFont(const QFont& font, TColor color);
// Resolves system colours through the colour table.
QColor ToQColor(TColor color);
TColor FromQColor(const QColor& color);

} // namespace vcl
