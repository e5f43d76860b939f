#pragma once
// TFont: name, height, colour and style. A negative height is the em size in pixels; Size is in
// points at 96 pixels per inch.

#include "../pixels/Color.h"

#include <cstdint>
#include <functional>
#include <string>

namespace vcl {

enum TFontStyle : std::uint8_t {
    fsBold = 1 << 0,
    fsItalic = 1 << 1,
    fsUnderline = 1 << 2,
    fsStrikeOut = 1 << 3,
};
using TFontStyles = std::uint8_t;

constexpr int ScreenPixelsPerInch = 96;

class TFont {
public:
    TFont() = default;
    TFont(const TFont& other)
        : FName(other.FName), FHeight(other.FHeight), FColor(other.FColor), FStyle(other.FStyle) {}
    TFont& operator=(const TFont& other) {
        Assign(&other);
        return *this;
    }

    const std::string& Name() const { return FName; }
    int Height() const { return FHeight; }
    int Size() const;
    TColor Color() const { return FColor; }
    TFontStyles Style() const { return FStyle; }

    void SetName(std::string name);
    void SetHeight(int height);
    // -round(points * 96 / 72).
    void SetSize(int points);
    void SetColor(TColor color);
    void SetStyle(TFontStyles style);

    // Copies name, height, colour and style. No source object raises EAssignError and leaves
    // this font as it was.
    void Assign(const TFont* source);

    friend bool operator==(const TFont& a, const TFont& b) {
        return a.FName == b.FName && a.FHeight == b.FHeight && a.FColor == b.FColor &&
               a.FStyle == b.FStyle;
    }

    // Raised after any attribute changed; not copied by Assign.
    std::function<void()> OnChange;

private:
    void Changed() {
        if (OnChange) OnChange();
    }

    std::string FName = "MS Sans Serif";
    int FHeight = -11;
    TColor FColor = clWindowText;
    TFontStyles FStyle = 0;
};

} // namespace vcl
