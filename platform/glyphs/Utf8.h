#pragma once
// UTF-8 decoding for the text path: one code point at a time, never failing.

#include <cstddef>
#include <string_view>

namespace vcl {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

// Decodes the code point at s[i] and moves i past it. A byte that does not start a complete,
// shortest-form sequence of a scalar value reads as U+FFFD and only that byte is consumed.
constexpr char32_t NextCodePoint(std::string_view s, std::size_t& i) {
    const auto lead = static_cast<unsigned char>(s[i++]);
    if (lead < 0x80) return lead;
    int more = 0;
    char32_t cp = 0;
    char32_t least = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        more = 1, cp = lead & 0x1F, least = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        more = 2, cp = lead & 0x0F, least = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        more = 3, cp = lead & 0x07, least = 0x10000;
    } else {
        return kReplacementCharacter;
    }
    if (s.size() - i < static_cast<std::size_t>(more)) return kReplacementCharacter;
    for (int k = 0; k < more; ++k) {
        const auto c = static_cast<unsigned char>(s[i + k]);
        if ((c & 0xC0) != 0x80) return kReplacementCharacter;
        cp = (cp << 6) | (c & 0x3F);
    }
    if (cp < least || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return kReplacementCharacter;
    i += more;
    return cp;
}

} // namespace vcl
