#pragma once
// Face matching: which font file fontconfig chooses for a font name and style, remembered per
// (name, style). Part of the glyph engine; callers serialise.

#include "platform/glyphs/Font.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <string>
#include <string_view>
#include <unordered_map>

namespace vcl::glyphs {

// What fontconfig chose for a name and style.
struct TFaceChoice {
    std::string File; // empty: nothing found
    int Index = 0;
    bool Embolden = false;
    bool Transformed = false;
    FT_Matrix Matrix{0x10000, 0, 0, 0x10000};
};

// Outline families with the proportions of the classic raster fonts, tried after the name.
const char* ClassicFallback(std::string_view name);

class TFaceMatcher {
public:
    // Takes over one reference to the configuration (null: nothing is ever found).
    explicit TFaceMatcher(FcConfig* config) : FConfig(config) {}
    ~TFaceMatcher();
    TFaceMatcher(const TFaceMatcher&) = delete;
    TFaceMatcher& operator=(const TFaceMatcher&) = delete;

    // The face for the name with fsBold / fsItalic of `style`; the result stays valid for the
    // matcher's life.
    const TFaceChoice& Choose(std::string_view name, TFontStyles style);

private:
    TFaceChoice Match(std::string_view name, TFontStyles style) const;

    struct THash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const {
            return std::hash<std::string_view>{}(s);
        }
    };
    FcConfig* FConfig;
    // One map per style (the two face bits), keyed by name; string_view lookups allocate nothing.
    std::unordered_map<std::string, TFaceChoice, THash, std::equal_to<>> FChoices[4];
};

} // namespace vcl::glyphs
