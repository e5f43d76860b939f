/*
 * Converts fonts and colours both ways between the platform and Qt, passing sizes through pixels,
 * so a height's sign is lost and a font coming back from Qt always has a negative height.
 */
#include "platform/qt/QtFont.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace vcl {

QFont ToQFont(const TFont& font) {
    QFont f(QString::fromStdString(font.Name()));
    // Qt accepts only pixel sizes above zero, so a height of 0 becomes 1.
    f.setPixelSize(std::max(std::abs(font.Height()), 1));
    f.setBold((font.Style() & fsBold) != 0);
    f.setItalic((font.Style() & fsItalic) != 0);
    f.setUnderline((font.Style() & fsUnderline) != 0);
    f.setStrikeOut((font.Style() & fsStrikeOut) != 0);
    return f;
}

TFont FromQFont(const QFont& font, TColor color) {
    TFont f;
    f.SetName(font.family().toStdString());
    // pixelSize() is -1 for a font sized in points: 10 points give 10 * 96 / 72 = 13.3, so 13,
    // stored as -13.
    const int pixels =
        font.pixelSize() > 0
            ? font.pixelSize()
            : static_cast<int>(std::lround(font.pointSizeF() * ScreenPixelsPerInch / 72));
    f.SetHeight(-std::max(pixels, 1));
    TFontStyles style = 0;
    if (font.bold()) style |= fsBold;
    if (font.italic()) style |= fsItalic;
    if (font.underline()) style |= fsUnderline;
    if (font.strikeOut()) style |= fsStrikeOut;
    f.SetStyle(style);
    f.SetColor(color);
    return f;
}

QColor ToQColor(TColor color) {
    const TColor rgb = ColorToRGB(color);
    // Red sits in the lowest byte: 0x0000FF is pure red.
    return QColor(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF);
}

TColor FromQColor(const QColor& color) {
    const QRgb c = color.rgb();
    return RGB(qRed(c), qGreen(c), qBlue(c));
}

} // namespace vcl
