/*
 * Turns UTF-8 text in a given font into metrics, widths and blended pixels. A request locks the
 * engine, finds or builds the sized face for the font's name, height and bold and italic bits, and
 * then, for widths and drawing, finds or renders one glyph per code point. fontconfig picks the
 * font file and FreeType opens and renders it; choices, faces and glyphs stay cached for the
 * engine's life. When no face can be opened, text has width 0 and draws nothing, but the metrics
 * still describe a cell. Measuring and drawing add up the same advances, so they agree.
 */
#include "Glyphs.h"

#include "SameText.h"
#include "Surface.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include <mutex>
#include <unordered_map>
#include <vector>
#include FT_FREETYPE_H
#include FT_SYNTHESIS_H
#include FT_TRUETYPE_TABLES_H

namespace vcl {
namespace {

using i64 = std::int64_t;

// Em size in pixels for a font height of 0.
constexpr int kDefaultEm = 11;
// Largest em size asked of a scalable face, which also bounds the size of its cached glyphs: a
// height of -1000 gives an em of 256.
constexpr int kMaxEm = 256;
constexpr char32_t kReplacement = 0xFFFD;
// Only bold and italic choose a face. Underline and strike-out are drawn as rules after the
// glyphs, so fonts that differ just in those share one cached face.
constexpr TFontStyles kFaceStyles = fsBold | fsItalic;
constexpr double kGamma = 1.5;

// Decodes the code point at s[i] and moves i past it. A byte that does not start a complete,
// shortest-form sequence of a scalar value reads as U+FFFD and only that byte is consumed.
char32_t NextCodePoint(std::string_view s, std::size_t& i) {
    const auto lead = static_cast<unsigned char>(s[i++]);
    if (lead < 0x80) return lead;
    int more = 0;
    char32_t cp = 0;
    // Smallest code point that needs this many bytes. A decoded value below it was written in a
    // longer form than necessary and is rejected at the end.
    char32_t least = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        more = 1, cp = lead & 0x1F, least = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        more = 2, cp = lead & 0x0F, least = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        more = 3, cp = lead & 0x07, least = 0x10000;
    } else {
        return kReplacement;
    }
    // i has already passed the lead byte, so returning here or from the loop consumes that byte
    // alone and the next call starts at the byte after it.
    if (s.size() - i < static_cast<std::size_t>(more)) return kReplacement;
    for (int k = 0; k < more; ++k) {
        const auto c = static_cast<unsigned char>(s[i + k]);
        if ((c & 0xC0) != 0x80) return kReplacement;
        // Each continuation byte adds six bits: E2 82 AC starts with 2, becomes 2 * 64 + 2 = 130,
        // then 130 * 64 + 44 = 8364, which is U+20AC.
        cp = (cp << 6) | (c & 0x3F);
    }
    if (cp < least || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return kReplacement;
    i += more;
    return cp;
}

// Outline families with the proportions of the classic raster fonts, tried after the name.
const char* ClassicFallback(std::string_view name) {
    struct TAlias {
        std::string_view Name;
        const char* Family;
    };
    static constexpr TAlias kAliases[] = {
        {"ms sans serif", "Arial"},      {"small fonts", "Arial"},   {"system", "Arial"},
        {"ms serif", "Times New Roman"}, {"courier", "Courier New"}, {"fixedsys", "Courier New"},
        {"terminal", "Courier New"},
    };
    for (const auto& a : kAliases)
        if (SameText(a.Name, name)) return a.Family;
    return nullptr;
}

// FreeType gives sizes in 1/64 pixel. This rounds up to whole pixels, also below zero: 65 gives 2
// and -65 gives -1.
i64 CeilDiv64(i64 v) {
    return v >= 0 ? (v + 63) / 64 : -((-v) / 64);
}
// Rounds 1/64 pixels to the nearest whole pixel, halves away from zero: 31 gives 0, 32 gives 1 and
// -32 gives -1.
i64 Round64(i64 v) {
    return v >= 0 ? (v + 32) / 64 : -((-v + 32) / 64);
}

// Width 0 marks a glyph with nothing to draw; it can still have an Advance, as a space does.
struct TGlyph {
    int Advance = 0; // pixels
    int Left = 0;    // bitmap's left edge from the pen position
    int Top = 0;     // bitmap's top row above the baseline
    int Width = 0;
    int Rows = 0;
    std::vector<std::uint8_t> Coverage; // Rows x Width, 0..255
};

// Cache keys: the heterogeneous lookup with a string_view keeps steady-state calls from
// building a std::string.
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
    // A lookup by view finds an owned key only if both hash alike, so the TKey overload converts
    // and calls this one. Names compare byte for byte, so two spellings of one family get separate
    // entries.
    std::size_t operator()(const TKeyView& k) const {
        std::size_t h = std::hash<std::string_view>{}(k.Name);
        h ^= std::hash<int>{}(k.Height) + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
        return h ^ (static_cast<std::size_t>(k.Style) << 1);
    }
    std::size_t operator()(const TKey& k) const { return (*this)(TKeyView(k)); }
};
struct TKeyEq {
    using is_transparent = void;
    bool operator()(const TKeyView& a, const TKeyView& b) const { return a == b; }
};

// What fontconfig chose for a name and style.
struct TChoice {
    std::string File; // empty: nothing found
    int Index = 0;
    bool Embolden = false;
    bool Transformed = false;
    // 16.16 fixed point, where 0x10000 is 1.0; the identity until fontconfig supplies a matrix.
    FT_Matrix Matrix{0x10000, 0, 0, 0x10000};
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
    // Shortcuts into Glyphs for code points below 128. The pointers stay valid because
    // unordered_map does not move its elements when it grows and none are erased.
    std::array<const TGlyph*, 128> Ascii{};
    std::unordered_map<char32_t, TGlyph> Glyphs;

    TSizedFace() = default;
    // The destructor closes Face, so a copy would close it twice.
    TSizedFace(const TSizedFace&) = delete;
    TSizedFace& operator=(const TSizedFace&) = delete;
    ~TSizedFace() {
        if (Face) FT_Done_Face(Face);
    }
};

// Blends coverage a (0..255) of `fg` over `bg`, per channel.
inline std::uint32_t Blend(std::uint32_t bg, std::uint32_t fg, unsigned a) {
    if (a == 255) return fg;
    const unsigned inv = 255 - a;
    auto mix = [&](int shift) {
        const unsigned b = (bg >> shift) & 0xFF;
        const unsigned f = (fg >> shift) & 0xFF;
        // Adding 127 before the division rounds to nearest. Black over white at coverage 161 gives
        // (0 * 161 + 255 * 94 + 127) / 255 = 94 in each channel.
        return ((f * a + b * inv + 127) / 255) << shift;
    };
    return mix(16) | mix(8) | mix(0);
}

} // namespace

struct TGlyphEngine::TImpl {
    // The public TGlyphEngine methods hold this for the whole call. The methods here do not lock,
    // and the references they return into the caches are used only while it is held.
    std::mutex Lock;
    FT_Library Library = nullptr;
    FcConfig* Config = nullptr;
    std::unordered_map<TKey, TChoice, TKeyHash, TKeyEq> Choices;
    std::unordered_map<TKey, std::unique_ptr<TSizedFace>, TKeyHash, TKeyEq> Faces;
    std::array<std::uint8_t, 256> Darken{}; // coverage -> drawn coverage

    explicit TImpl(FcConfig* config) : Config(config) {
        // Without a library, Face opens nothing and every font takes the path for a missing face.
        if (FT_Init_FreeType(&Library) != 0) Library = nullptr;
        // The ends stay fixed at 0 and 255 while the middle rises: coverage 128 is drawn as 161.
        for (int i = 0; i < 256; ++i)
            Darken[i] =
                static_cast<std::uint8_t>(std::lround(255.0 * std::pow(i / 255.0, 1.0 / kGamma)));
    }
    ~TImpl() {
        // Faces go first: FT_Done_FreeType also destroys the faces still open in the library, and
        // closing them after it would touch freed memory.
        Faces.clear();
        if (Library) FT_Done_FreeType(Library);
        if (Config) FcConfigDestroy(Config);
    }

    const TChoice& Choose(std::string_view name, TFontStyles style) {
        // The choice of file does not depend on the size, so the height is 0 in these keys and one
        // choice serves all heights.
        const TKeyView key{name, 0, style};
        if (auto it = Choices.find(key); it != Choices.end()) return it->second;
        TChoice choice;
        if (Config) {
            const std::string family(name);
            FcPattern* pattern = FcPatternCreate();
            FcPatternAddString(pattern, FC_FAMILY,
                               reinterpret_cast<const FcChar8*>(family.c_str()));
            if (const char* fallback = ClassicFallback(name))
                FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(fallback));
            FcPatternAddInteger(pattern, FC_WEIGHT,
                                (style & fsBold) ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
            FcPatternAddInteger(pattern, FC_SLANT,
                                (style & fsItalic) ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
            FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
            // fontconfig expects this order: the configuration's substitutions, then the defaults
            // for what is still unset, then the match.
            FcConfigSubstitute(Config, pattern, FcMatchPattern);
            FcDefaultSubstitute(pattern);
            FcResult result = FcResultNoMatch;
            if (FcPattern* match = FcFontMatch(Config, pattern, &result)) {
                FcChar8* file = nullptr;
                // The string belongs to the match pattern, so it is copied into the choice before
                // the pattern is destroyed.
                if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file)
                    choice.File = reinterpret_cast<const char*>(file);
                FcPatternGetInteger(match, FC_INDEX, 0, &choice.Index);
                FcBool embolden = FcFalse;
                if (FcPatternGetBool(match, FC_EMBOLDEN, 0, &embolden) == FcResultMatch)
                    choice.Embolden = embolden != FcFalse;
                FcMatrix* m = nullptr;
                if (FcPatternGetMatrix(match, FC_MATRIX, 0, &m) == FcResultMatch && m) {
                    // Converts to 16.16 fixed point: a slant of 0.2 becomes 13107.
                    auto fixed = [](double v) { return static_cast<FT_Fixed>(v * 0x10000); };
                    choice.Matrix = {fixed(m->xx), fixed(m->xy), fixed(m->yx), fixed(m->yy)};
                    choice.Transformed = m->xx != 1 || m->xy != 0 || m->yx != 0 || m->yy != 1;
                }
                FcPatternDestroy(match);
            }
            FcPatternDestroy(pattern);
        }
        // An empty choice is stored too, so a name that matched nothing is not looked up again.
        return Choices.emplace(TKey{std::string(name), 0, style}, std::move(choice)).first->second;
    }

    // Sets the pixel size and reads the hinted cell metrics back.
    static bool SetEm(FT_Face face, int em, TFontMetrics& metrics) {
        if (FT_IS_SCALABLE(face)) {
            if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(em)) != 0) return false;
        } else {
            // A bitmap-only face: the strike nearest to the em.
            if (face->num_fixed_sizes <= 0) return false;
            // The comparison is strict, so of two strikes equally near the em the earlier one
            // wins.
            int best = 0;
            for (int k = 1; k < face->num_fixed_sizes; ++k)
                if (std::abs(face->available_sizes[k].height - em) <
                    std::abs(face->available_sizes[best].height - em))
                    best = k;
            if (FT_Select_Size(face, best) != 0) return false;
        }
        const FT_Size_Metrics& m = face->size->metrics;
        // Rounding up keeps the hinted outline inside the cell. The descender is negative below
        // the baseline, so its sign is turned to give a count of rows.
        metrics.Ascent = static_cast<int>(std::max<i64>(CeilDiv64(m.ascender), 0));
        metrics.Descent = static_cast<int>(std::max<i64>(CeilDiv64(-m.descender), 0));
        return true;
    }

    // Em pixels for a TFont height, before a face is known (negative heights and 0).
    static int EmForHeight(int height) {
        if (height == 0) return kDefaultEm;
        // Widened before the sign changes, because negating the smallest int would overflow.
        const i64 em = height < 0 ? -static_cast<i64>(height) : static_cast<i64>(height);
        return static_cast<int>(std::clamp<i64>(em, 1, kMaxEm));
    }

    TSizedFace& Face(const TFont& font) {
        const TFontStyles style = font.Style() & kFaceStyles;
        const TKeyView key{font.Name(), font.Height(), style};
        if (auto it = Faces.find(key); it != Faces.end()) return *it->second;

        auto sized = std::make_unique<TSizedFace>();
        const TChoice& choice = Choose(font.Name(), style);
        FT_Face face = nullptr;
        if (Library && !choice.File.empty() &&
            FT_New_Face(Library, choice.File.c_str(), choice.Index, &face) != 0)
            face = nullptr;
        if (face) {
            int em = EmForHeight(font.Height());
            TFontMetrics metrics;
            bool ok = true;
            if (font.Height() > 0 && FT_IS_SCALABLE(face)) {
                // A cell height: scale the em from the design cell, then shrink until the
                // hinted cell fits.
                const i64 cell = std::clamp<i64>(font.Height(), 1, i64{2} * kMaxEm);
                // With height 16, 2048 units per em, ascender 1854 and descender -434, the design
                // cell is 2288 and the em (16 * 2048 + 1144) / 2288 = 14.
                const i64 design = std::max<i64>(face->ascender - face->descender, 1);
                em = static_cast<int>(
                    std::clamp<i64>((cell * face->units_per_EM + design / 2) / design, 1, kMaxEm));
                // Hinting and rounding can make the real cell taller than the design predicts, so
                // the em drops a pixel at a time until the cell fits or the em is 1.
                ok = SetEm(face, em, metrics);
                while (ok && em > 1 && metrics.Height() > cell) ok = SetEm(face, --em, metrics);
            } else {
                ok = SetEm(face, em, metrics);
            }
            if (ok) {
                // FreeType keeps the transform with the face and applies it to each glyph loaded
                // later, so setting it once is enough.
                if (choice.Transformed) {
                    FT_Matrix matrix = choice.Matrix;
                    FT_Set_Transform(face, &matrix, nullptr);
                }
                sized->Face = face;
                sized->Em = em;
                sized->Metrics = metrics;
                sized->Embolden = choice.Embolden;
                LineMetrics(*sized);
            } else {
                // No size could be set. The TSizedFace has not taken the face yet, so it has to be
                // closed here.
                FT_Done_Face(face);
            }
        }
        // Without a face the cell is made up from the em, so that lines still have a height:
        // height -11 gives descent 2 and ascent 9.
        if (!sized->Face) {
            const int em = EmForHeight(font.Height());
            sized->Metrics.Descent = em / 5;
            sized->Metrics.Ascent = em - sized->Metrics.Descent;
        }
        // Faces holds pointers, so the returned object keeps its address as the map grows. A
        // failed lookup is cached like any other and is not retried.
        auto& slot = Faces[TKey{font.Name(), font.Height(), style}];
        slot = std::move(sized);
        return *slot;
    }

    // Underline and strike-out positions from the face's tables, in whole rows.
    static void LineMetrics(TSizedFace& f) {
        FT_Face face = f.Face;
        if (!FT_IS_SCALABLE(face)) {
            f.UnderlineOffset = std::min(1, f.Metrics.Descent);
            f.StrikeOffset = f.Metrics.Ascent / 3;
            return;
        }
        const FT_Fixed scale = face->size->metrics.y_scale;
        // The font measures the underline position upwards, so a position below the baseline is
        // negative and changes sign here.
        const i64 pos = Round64(-FT_MulFix(face->underline_position, scale));
        const i64 thick = Round64(FT_MulFix(face->underline_thickness, scale));
        // Between one row and an eighth of the em: at most 1 row for an em of 11, 3 for an em of
        // 24.
        f.UnderlineThickness = static_cast<int>(std::clamp<i64>(thick, 1, std::max(1, f.Em / 8)));
        f.UnderlineOffset =
            static_cast<int>(std::clamp<i64>(pos, 1, std::max(1, f.Metrics.Descent)));
        f.StrikeOffset = f.Metrics.Ascent / 3;
        // The OS/2 table's strike-out position replaces the guess of a third of the ascent;
        // version 0xFFFF is FreeType's mark for a table that is not there.
        if (auto* os2 = static_cast<TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
            os2 && os2->version != 0xFFFF && os2->yStrikeoutPosition > 0)
            f.StrikeOffset = static_cast<int>(Round64(FT_MulFix(os2->yStrikeoutPosition, scale)));
    }

    const TGlyph& Glyph(TSizedFace& f, char32_t cp) {
        // Needs a face that was opened; Width and Draw return early when there is none.
        if (cp < f.Ascii.size() && f.Ascii[cp]) return *f.Ascii[cp];
        if (auto it = f.Glyphs.find(cp); it != f.Glyphs.end()) return it->second;
        TGlyph g = Render(f, cp);
        const TGlyph& stored = f.Glyphs.emplace(cp, std::move(g)).first->second;
        if (cp < f.Ascii.size()) f.Ascii[cp] = &stored;
        return stored;
    }

    // Light (vertical-only) hinting keeps stems crisp on the rows that matter at 8 to 15 pixels
    // without distorting the shapes; its advances are whole pixels, so widths are stable. Plain
    // linear coverage makes one-pixel stems look washed out at these sizes, so coverage goes
    // through a gamma of 1.5 (monochrome rendering was tried: it clumps letters at 8 pixels and
    // loses the difference between bold and regular at 11).
    TGlyph Render(TSizedFace& f, char32_t cp) const {
        TGlyph g;
        FT_Face face = f.Face;
        const FT_UInt index = FT_Get_Char_Index(face, cp); // 0: the missing-glyph box
        if (FT_Load_Glyph(face, index, FT_LOAD_TARGET_LIGHT) != 0) return g;
        FT_GlyphSlot slot = face->glyph;
        // Emboldening can widen the glyph, so it comes before the advance is read.
        if (f.Embolden) FT_GlyphSlot_Embolden(slot);
        g.Advance = static_cast<int>(std::max<i64>(Round64(slot->advance.x), 0));
        // A glyph that cannot be rendered is returned blank but keeps its advance, so the text
        // after it stays in place.
        if (slot->format != FT_GLYPH_FORMAT_BITMAP &&
            FT_Render_Glyph(slot, FT_RENDER_MODE_LIGHT) != 0)
            return g;
        const FT_Bitmap& bm = slot->bitmap;
        if (bm.pixel_mode != FT_PIXEL_MODE_GRAY && bm.pixel_mode != FT_PIXEL_MODE_MONO) return g;
        g.Left = slot->bitmap_left;
        g.Top = slot->bitmap_top;
        g.Width = static_cast<int>(bm.width);
        g.Rows = static_cast<int>(bm.rows);
        g.Coverage.resize(static_cast<std::size_t>(g.Width) * g.Rows);
        // Scales the bitmap's own grey range to 0..255: with 256 levels the divisor is 255, and
        // with 16 levels a value of 8 becomes 136.
        const unsigned grays = bm.num_grays > 1 ? bm.num_grays - 1 : 1;
        for (int y = 0; y < g.Rows; ++y) {
            const unsigned char* src = bm.buffer + static_cast<std::ptrdiff_t>(y) * bm.pitch;
            std::uint8_t* dst = g.Coverage.data() + static_cast<std::size_t>(y) * g.Width;
            for (int x = 0; x < g.Width; ++x) {
                // Monochrome rows pack eight pixels to a byte, leftmost in the highest bit: column
                // 10 is tested in byte 1 with mask 0x20.
                if (bm.pixel_mode == FT_PIXEL_MODE_MONO)
                    dst[x] = (src[x >> 3] & (0x80 >> (x & 7))) ? 255 : 0;
                else
                    dst[x] = Darken[src[x] * 255u / grays];
            }
        }
        return g;
    }

    int Width(const TFont& font, std::string_view utf8) {
        TSizedFace& f = Face(font);
        if (!f.Face) return 0;
        i64 width = 0;
        // NextCodePoint moves i by at least one byte, so the loop ends on malformed text too. The
        // sum is 64-bit and is capped at INT_MAX below.
        for (std::size_t i = 0; i < utf8.size();) width += Glyph(f, NextCodePoint(utf8, i)).Advance;
        return static_cast<int>(std::min<i64>(width, INT_MAX));
    }

    void Draw(TSurface& s, const TFont& font, int x, int y, std::string_view utf8,
              std::uint32_t pixel) {
        TSizedFace& f = Face(font);
        if (!f.Face || s.Empty()) return;
        // y is the top of the cell. Positions are 64-bit so that coordinates near the int limits
        // do not overflow before clipping.
        const i64 baseline = i64{y} + f.Metrics.Ascent;
        const i64 w = s.Width();
        const i64 h = s.Height();
        i64 pen = x;
        for (std::size_t i = 0; i < utf8.size();) {
            const TGlyph& g = Glyph(f, NextCodePoint(utf8, i));
            const i64 gx = pen + g.Left;
            const i64 gy = baseline - g.Top;
            // The pen moves before the clipping test, so a glyph outside the surface still takes
            // its width.
            pen += g.Advance;
            if (g.Width == 0 || gx >= w || gy >= h || gx + g.Width <= 0 || gy + g.Rows <= 0)
                continue;
            const int x0 = static_cast<int>(std::max<i64>(gx, 0));
            const int x1 = static_cast<int>(std::min<i64>(gx + g.Width, w));
            const int y0 = static_cast<int>(std::max<i64>(gy, 0));
            const int y1 = static_cast<int>(std::min<i64>(gy + g.Rows, h));
            for (int row = y0; row < y1; ++row) {
                // Offset by gx so that the surface column indexes the coverage directly: column gx
                // reads the first byte of the glyph's row.
                const std::uint8_t* cov =
                    g.Coverage.data() + static_cast<std::size_t>(row - gy) * g.Width - gx;
                std::uint32_t* dst = s.Row(row);
                for (int col = x0; col < x1; ++col)
                    if (const unsigned a = cov[col]) dst[col] = Blend(dst[col], pixel, a);
            }
        }
        // Fills full rows from the start of the text to the final pen position, clipped to the
        // surface, so spaces are ruled too; empty text gives no rule.
        auto rule = [&](i64 top, int thickness) {
            const i64 r0 = std::max<i64>(top, 0);
            const i64 r1 = std::min<i64>(top + thickness, h);
            const i64 c0 = std::max<i64>(x, 0);
            const i64 c1 = std::min<i64>(pen, w);
            if (c0 >= c1) return;
            for (i64 row = r0; row < r1; ++row)
                std::fill(s.Row(static_cast<int>(row)) + c0, s.Row(static_cast<int>(row)) + c1,
                          pixel);
        };
        if (font.Style() & fsUnderline) rule(baseline + f.UnderlineOffset, f.UnderlineThickness);
        if (font.Style() & fsStrikeOut) rule(baseline - f.StrikeOffset, f.UnderlineThickness);
    }
};

// TImpl takes over the configuration and destroys it with the engine.
TGlyphEngine::TGlyphEngine() : FImpl(std::make_unique<TImpl>(FcInitLoadConfigAndFonts())) {}

// An empty fontconfig configuration lists no fonts, so this engine runs the path for a missing
// face.
TGlyphEngine::TGlyphEngine(NoFonts) : FImpl(std::make_unique<TImpl>(FcConfigCreate())) {}

TGlyphEngine::~TGlyphEngine() = default;

TGlyphEngine& TGlyphEngine::Instance() {
    // Built on first use; the language makes that initialization run once even when several
    // threads arrive together.
    static TGlyphEngine engine;
    return engine;
}

TFontMetrics TGlyphEngine::Metrics(const TFont& font) {
    std::lock_guard lock(FImpl->Lock);
    return FImpl->Face(font).Metrics;
}

int TGlyphEngine::TextWidth(const TFont& font, std::string_view utf8) {
    std::lock_guard lock(FImpl->Lock);
    return FImpl->Width(font, utf8);
}

void TGlyphEngine::Draw(TSurface& surface, const TFont& font, int x, int y, std::string_view utf8,
                        std::uint32_t pixel) {
    std::lock_guard lock(FImpl->Lock);
    FImpl->Draw(surface, font, x, y, utf8, pixel);
}

std::string TGlyphEngine::FaceName(const TFont& font) {
    std::lock_guard lock(FImpl->Lock);
    const TSizedFace& f = FImpl->Face(font);
    // Without a face the name is empty, just as EmPixels reports 0.
    if (!f.Face) return {};
    std::string name = f.Face->family_name ? f.Face->family_name : "";
    if (f.Face->style_name) name.append(" ").append(f.Face->style_name);
    return name;
}

int TGlyphEngine::EmPixels(const TFont& font) {
    std::lock_guard lock(FImpl->Lock);
    const TSizedFace& f = FImpl->Face(font);
    return f.Face ? f.Em : 0;
}

TFontMetrics FontMetrics(const TFont& font) {
    return TGlyphEngine::Instance().Metrics(font);
}

int GlyphTextWidth(const TFont& font, std::string_view utf8) {
    return TGlyphEngine::Instance().TextWidth(font, utf8);
}

void DrawGlyphs(TSurface& surface, const TFont& font, int x, int y, std::string_view utf8,
                std::uint32_t pixel) {
    TGlyphEngine::Instance().Draw(surface, font, x, y, utf8, pixel);
}

} // namespace vcl
