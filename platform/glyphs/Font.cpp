#include "platform/glyphs/Font.h"

#include "platform/text/Errors.h"

#include <cmath>

namespace vcl {

int TFont::Size() const {
    return static_cast<int>(-std::lround(FHeight * 72.0 / ScreenPixelsPerInch));
}

// Every explicit set counts as a change, also to the same value: a control whose font is set
// no longer follows its parent's font.
void TFont::SetName(std::string name) {
    FName = std::move(name);
    Changed();
}

void TFont::SetHeight(int height) {
    FHeight = height;
    Changed();
}

void TFont::SetSize(int points) {
    SetHeight(
        static_cast<int>(-std::lround(points * static_cast<double>(ScreenPixelsPerInch) / 72.0)));
}

void TFont::SetColor(TColor color) {
    FColor = color;
    Changed();
}

void TFont::SetStyle(TFontStyles style) {
    FStyle = style;
    Changed();
}

void TFont::Assign(const TFont* source) {
    if (source == nullptr) throw EAssignError("Cannot assign a nil to a TFont");
    if (source == this) return;
    const bool differs = !(*source == *this);
    FName = source->FName;
    FHeight = source->FHeight;
    FColor = source->FColor;
    FStyle = source->FStyle;
    if (differs) Changed();
}

} // namespace vcl
