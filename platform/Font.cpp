/*
 * Holds a font's attributes and calls Changed only when a setter or Assign alters one, so setting
 * the same value again does nothing.
 */
#include "Font.h"

#include "Errors.h"

#include <cmath>

namespace vcl {

int TFont::Size() const {
    return static_cast<int>(-std::lround(FHeight * 72.0 / ScreenPixelsPerInch));
}

void TFont::SetName(std::string name) {
    if (name == FName) return;
    FName = std::move(name);
    Changed();
}

void TFont::SetHeight(int height) {
    if (height == FHeight) return;
    FHeight = height;
    Changed();
}

void TFont::SetSize(int points) {
    // Negative heights mean em size: at 96 pixels per inch, 8 points gives 10.67, rounded and
    // negated to -11.
    SetHeight(static_cast<int>(-std::lround(points * static_cast<double>(ScreenPixelsPerInch) / 72.0)));
}

void TFont::SetColor(TColor color) {
    if (color == FColor) return;
    FColor = color;
    Changed();
}

void TFont::SetStyle(TFontStyles style) {
    if (style == FStyle) return;
    FStyle = style;
    Changed();
}

void TFont::Assign(const TFont* source) {
    if (source == nullptr) throw EAssignError("Cannot assign a nil to a TFont");
    if (source == this) return;
    // Compared before the copy, since afterwards the two would be equal.
    const bool differs = !(*source == *this);
    FName = source->FName;
    FHeight = source->FHeight;
    FColor = source->FColor;
    FStyle = source->FStyle;
    if (differs) Changed();
}

} // namespace vcl
