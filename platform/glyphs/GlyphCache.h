#pragma once
// The face and glyph cache of the glyph engine: a face opened at one size per (name, height,
// style), with its cell metrics, line positions and every glyph rendered so far. Callers
// serialise.

#include "platform/glyphs/FaceMatch.h"
#include "platform/glyphs/Font.h"
#include "platform/glyphs/FontMetrics.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace vcl::glyphs {

struct TGlyph {
    int Advance = 0; // pixels
    int Left = 0;    // bitmap's left edge from the pen position
    int Top = 0;     // bitmap's top row above the baseline
    int Width = 0;
    int Rows = 0;
    std::vector<std::uint8_t> Coverage; // Rows x Width, 0..255
};

// One face at one size with its rendered glyphs.
struct TSizedFace {
    FT_Face Face = nullptr; // null: no face was found; text is empty
    bool Embolden = false;
    int Em = 0;
    TFontMetrics Metrics;
    int UnderlineOffset = 1; // rows below the baseline
    int UnderlineThickness = 1;
    int StrikeOffset = 0; // rows above the baseline
    std::array<const TGlyph*, 128> Ascii{};
    std::unordered_map<char32_t, TGlyph> Glyphs;

    TSizedFace() = default;
    TSizedFace(const TSizedFace&) = delete;
    TSizedFace& operator=(const TSizedFace&) = delete;
    ~TSizedFace() {
        if (Face) FT_Done_Face(Face);
    }
};

class TGlyphCache {
public:
    // Takes over one reference to the configuration (null: no face is ever found).
    explicit TGlyphCache(FcConfig* config);
    ~TGlyphCache();
    TGlyphCache(const TGlyphCache&) = delete;
    TGlyphCache& operator=(const TGlyphCache&) = delete;

    // The face for the font's name and style at `height` (a TFont height).
    TSizedFace& Face(const TFont& font, int height);
    const TGlyph& Glyph(TSizedFace& face, char32_t cp);

private:
    struct TKeyView {
        std::string_view Name;
        int Height;
        TFontStyles Style;
        friend bool operator==(const TKeyView&, const TKeyView&) = default;
    };
    struct TKey {
        std::string Name;
        int Height;
        TFontStyles Style;
        operator TKeyView() const { return {Name, Height, Style}; }
    };
    struct TKeyHash {
        using is_transparent = void;
        std::size_t operator()(const TKeyView& k) const;
        std::size_t operator()(const TKey& k) const { return (*this)(TKeyView(k)); }
    };
    struct TKeyEq {
        using is_transparent = void;
        bool operator()(const TKeyView& a, const TKeyView& b) const { return a == b; }
    };

    std::unique_ptr<TSizedFace> Open(std::string_view name, int height, TFontStyles style);
    TGlyph Render(TSizedFace& f, char32_t cp) const;

    // The matcher goes after the faces: the library is shut down last.
    FT_Library FLibrary = nullptr;
    TFaceMatcher FMatcher;
    std::unordered_map<TKey, std::unique_ptr<TSizedFace>, TKeyHash, TKeyEq> FFaces;
    std::array<std::uint8_t, 256> FDarken{}; // coverage -> drawn coverage
};

} // namespace vcl::glyphs
