#pragma once
// The one case-insensitive comparison of the platform: identifiers, property and class names,
// component names, colour names, font names and layout resource names all compare this way.
// Only the ASCII letters fold; every other byte compares as it is, whatever the C locale says.

#include <algorithm>
#include <string_view>

namespace vcl {

constexpr char FoldAsciiCase(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

constexpr bool SameText(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return FoldAsciiCase(x) == FoldAsciiCase(y);
           });
}

} // namespace vcl
