#pragma once
// TColor: a 32-bit signed colour. Non-negative values are RGB as $00BBGGRR; negative values name a
// system colour as -(index + 1) and resolve through the one system colour table.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vcl {

using TColor = std::int32_t;

// System colour indices, in the classic order.
enum class SysColor : int {
    ScrollBar,
    Background,
    ActiveCaption,
    InactiveCaption,
    Menu,
    Window,
    WindowFrame,
    MenuText,
    WindowText,
    CaptionText,
    ActiveBorder,
    InactiveBorder,
    AppWorkSpace,
    Highlight,
    HighlightText,
    BtnFace,
    BtnShadow,
    GrayText,
    BtnText,
    InactiveCaptionText,
    BtnHighlight,
    Count
};

constexpr TColor SystemColor(SysColor c) {
    return -(static_cast<TColor>(c) + 1);
}

constexpr TColor clScrollBar = SystemColor(SysColor::ScrollBar);
constexpr TColor clBackground = SystemColor(SysColor::Background);
constexpr TColor clActiveCaption = SystemColor(SysColor::ActiveCaption);
constexpr TColor clInactiveCaption = SystemColor(SysColor::InactiveCaption);
constexpr TColor clMenu = SystemColor(SysColor::Menu);
constexpr TColor clWindow = SystemColor(SysColor::Window);
constexpr TColor clWindowFrame = SystemColor(SysColor::WindowFrame);
constexpr TColor clMenuText = SystemColor(SysColor::MenuText);
constexpr TColor clWindowText = SystemColor(SysColor::WindowText);
constexpr TColor clCaptionText = SystemColor(SysColor::CaptionText);
constexpr TColor clActiveBorder = SystemColor(SysColor::ActiveBorder);
constexpr TColor clInactiveBorder = SystemColor(SysColor::InactiveBorder);
constexpr TColor clAppWorkSpace = SystemColor(SysColor::AppWorkSpace);
constexpr TColor clHighlight = SystemColor(SysColor::Highlight);
constexpr TColor clHighlightText = SystemColor(SysColor::HighlightText);
constexpr TColor clBtnFace = SystemColor(SysColor::BtnFace);
constexpr TColor clBtnShadow = SystemColor(SysColor::BtnShadow);
constexpr TColor clGrayText = SystemColor(SysColor::GrayText);
constexpr TColor clBtnText = SystemColor(SysColor::BtnText);
constexpr TColor clInactiveCaptionText = SystemColor(SysColor::InactiveCaptionText);
constexpr TColor clBtnHighlight = SystemColor(SysColor::BtnHighlight);

constexpr TColor RGB(int r, int g, int b) {
    return static_cast<TColor>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}

constexpr TColor clBlack = 0x000000;
constexpr TColor clMaroon = 0x000080;
constexpr TColor clGreen = 0x008000;
constexpr TColor clOlive = 0x008080;
constexpr TColor clNavy = 0x800000;
constexpr TColor clPurple = 0x800080;
constexpr TColor clTeal = 0x808000;
constexpr TColor clGray = 0x808080;
constexpr TColor clSilver = 0xC0C0C0;
constexpr TColor clRed = 0x0000FF;
constexpr TColor clLime = 0x00FF00;
constexpr TColor clYellow = 0x00FFFF;
constexpr TColor clBlue = 0xFF0000;
constexpr TColor clFuchsia = 0xFF00FF;
constexpr TColor clAqua = 0xFFFF00;
constexpr TColor clWhite = 0xFFFFFF;

// The system colour table: classic values until a host loads the desktop's palette into it.
class SystemColors {
public:
    static TColor Get(SysColor c);
    static void Set(SysColor c, TColor rgb);
    static void ResetToClassic();
};

// Resolves a system colour through the table; RGB values pass through (high byte cleared).
TColor ColorToRGB(TColor color);

// Surface pixels are 0x00RRGGBB; TColor RGB is 0x00BBGGRR.
constexpr std::uint32_t RGBToPixel(TColor rgb) {
    auto v = static_cast<std::uint32_t>(rgb);
    return ((v & 0xFF) << 16) | (v & 0xFF00) | ((v >> 16) & 0xFF);
}
constexpr TColor PixelToRGB(std::uint32_t px) {
    return static_cast<TColor>(((px & 0xFF) << 16) | (px & 0xFF00) | ((px >> 16) & 0xFF));
}
inline std::uint32_t ColorToPixel(TColor color) {
    return RGBToPixel(ColorToRGB(color));
}

// Names as a stored layout writes them ("clBtnFace"), or nothing for a plain RGB value.
std::optional<std::string_view> ColorToIdent(TColor color);
std::optional<TColor> IdentToColor(std::string_view ident);

// The one text of a colour, as layouts and messages write it: its name where it has one
// ("clBtnFace", "clRed"), else "$00BBGGRR" for an RGB value, else the negative number.
std::string ColorToString(TColor color);

} // namespace vcl
