/*
 * Resolves colours to RGB through one changeable system table, and translates between colour
 * values and their names. SystemColors reads and changes that table, and ColorToRGB looks negative
 * colours up in it at the time of the call, so a change shows from the next lookup on. The name
 * functions work on the unresolved value and so do not depend on what the table holds.
 */
#include "platform/pixels/Color.h"

#include "platform/text/SameText.h"

#include <cstdio>
#include <utility>

namespace vcl {
namespace {

// Indexed by SysColor, so the rows must keep the enum's order. A row left out at the end would
// compile and read as 0, which is black.
constexpr std::array<TColor, static_cast<int>(SysColor::Count)> kClassic = {
    RGB(0xC0, 0xC0, 0xC0), // ScrollBar
    RGB(0x00, 0x80, 0x80), // Background
    RGB(0x00, 0x00, 0x80), // ActiveCaption
    RGB(0x80, 0x80, 0x80), // InactiveCaption
    RGB(0xFF, 0xFF, 0xFF), // Menu
    RGB(0xFF, 0xFF, 0xFF), // Window
    RGB(0x00, 0x00, 0x00), // WindowFrame
    RGB(0x00, 0x00, 0x00), // MenuText
    RGB(0x00, 0x00, 0x00), // WindowText
    RGB(0xFF, 0xFF, 0xFF), // CaptionText
    RGB(0xC0, 0xC0, 0xC0), // ActiveBorder
    RGB(0xC0, 0xC0, 0xC0), // InactiveBorder
    RGB(0x80, 0x80, 0x80), // AppWorkSpace
    RGB(0x00, 0x00, 0x80), // Highlight
    RGB(0xFF, 0xFF, 0xFF), // HighlightText
    RGB(0xC0, 0xC0, 0xC0), // BtnFace
    RGB(0x80, 0x80, 0x80), // BtnShadow
    RGB(0x80, 0x80, 0x80), // GrayText
    RGB(0x00, 0x00, 0x00), // BtnText
    RGB(0xC0, 0xC0, 0xC0), // InactiveCaptionText
    RGB(0xFF, 0xFF, 0xFF), // BtnHighlight
};

// The platform's documented global: one table, read by every paint.
std::array<TColor, static_cast<int>(SysColor::Count)> gTable = kClassic;

// The values are all different, so a value has at most one name and the search order does not
// affect the result.
constexpr std::pair<std::string_view, TColor> kNames[] = {
    {"clBlack", clBlack},
    {"clMaroon", clMaroon},
    {"clGreen", clGreen},
    {"clOlive", clOlive},
    {"clNavy", clNavy},
    {"clPurple", clPurple},
    {"clTeal", clTeal},
    {"clGray", clGray},
    {"clSilver", clSilver},
    {"clRed", clRed},
    {"clLime", clLime},
    {"clYellow", clYellow},
    {"clBlue", clBlue},
    {"clFuchsia", clFuchsia},
    {"clAqua", clAqua},
    {"clWhite", clWhite},
    {"clScrollBar", clScrollBar},
    {"clBackground", clBackground},
    {"clActiveCaption", clActiveCaption},
    {"clInactiveCaption", clInactiveCaption},
    {"clMenu", clMenu},
    {"clWindow", clWindow},
    {"clWindowFrame", clWindowFrame},
    {"clMenuText", clMenuText},
    {"clWindowText", clWindowText},
    {"clCaptionText", clCaptionText},
    {"clActiveBorder", clActiveBorder},
    {"clInactiveBorder", clInactiveBorder},
    {"clAppWorkSpace", clAppWorkSpace},
    {"clHighlight", clHighlight},
    {"clHighlightText", clHighlightText},
    {"clBtnFace", clBtnFace},
    {"clBtnShadow", clBtnShadow},
    {"clGrayText", clGrayText},
    {"clBtnText", clBtnText},
    {"clInactiveCaptionText", clInactiveCaptionText},
    {"clBtnHighlight", clBtnHighlight},
};

} // namespace

TColor SystemColors::Get(SysColor c) {
    return gTable[static_cast<int>(c)];
}
void SystemColors::Set(SysColor c, TColor rgb) {
    // Clearing the high byte keeps entries non-negative, so ColorToRGB needs one lookup and never
    // meets another system colour.
    gTable[static_cast<int>(c)] = rgb & 0xFFFFFF;
}
void SystemColors::ResetToClassic() {
    gTable = kClassic;
}

// For example, clBtnFace is -16 and gives index 15. The last valid value is -21; from -22 down the
// index falls outside the table and the result is black.
TColor ColorToRGB(TColor color) {
    if (color >= 0) return color & 0xFFFFFF;
    // -(index + 1), computed without overflow for INT32_MIN.
    const std::int64_t index = -static_cast<std::int64_t>(color) - 1;
    if (index >= static_cast<std::int64_t>(SysColor::Count)) return clBlack;
    return gTable[static_cast<std::size_t>(index)];
}

std::optional<std::string_view> ColorToIdent(TColor color) {
    for (const auto& [name, value] : kNames)
        if (value == color) return name;
    return std::nullopt;
}

// The name is tried first, so 0x0000FF gives clRed, while 0x123456 gives $00123456. A negative
// value without a name, such as -100, stays decimal.
std::string ColorToString(TColor color) {
    if (auto name = ColorToIdent(color)) return std::string(*name);
    if (color < 0) return std::to_string(color);
    char buf[16];
    std::snprintf(buf, sizeof buf, "$%08X", static_cast<unsigned>(color));
    return buf;
}

// System names return their negative value, left for ColorToRGB to resolve later.
std::optional<TColor> IdentToColor(std::string_view ident) {
    for (const auto& [name, value] : kNames)
        if (SameText(name, ident)) return value;
    return std::nullopt;
}

} // namespace vcl
