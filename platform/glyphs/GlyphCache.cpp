#include "platform/glyphs/GlyphCache.h"

#include <algorithm>
#include <cmath>
#include FT_SYNTHESIS_H
#include FT_TRUETYPE_TABLES_H

namespace vcl::glyphs {
namespace {

using i64 = std::int64_t;

constexpr int kDefaultEm = 11;
constexpr int kMaxEm = 256;
constexpr double kGamma = 1.5;

i64 CeilDiv64(i64 v) {
    return v >= 0 ? (v + 63) / 64 : -((-v) / 64);
}
i64 Round64(i64 v) {
    return v >= 0 ? (v + 32) / 64 : -((-v + 32) / 64);
}

// Sets the pixel size and reads the hinted cell metrics back.
bool SetEm(FT_Face face, int em, TFontMetrics& metrics) {
    if (FT_IS_SCALABLE(face)) {
        if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(em)) != 0) return false;
    } else {
        // A bitmap-only face: the strike nearest to the em.
        if (face->num_fixed_sizes <= 0) return false;
        int best = 0;
        for (int k = 1; k < face->num_fixed_sizes; ++k)
            if (std::abs(face->available_sizes[k].height - em) <
                std::abs(face->available_sizes[best].height - em))
                best = k;
        if (FT_Select_Size(face, best) != 0) return false;
    }
    const FT_Size_Metrics& m = face->size->metrics;
    metrics.Ascent = static_cast<int>(std::max<i64>(CeilDiv64(m.ascender), 0));
    metrics.Descent = static_cast<int>(std::max<i64>(CeilDiv64(-m.descender), 0));
    return true;
}

// Em pixels for a TFont height, before a face is known (negative heights and 0).
int EmForHeight(int height) {
    if (height == 0) return kDefaultEm;
    const i64 em = height < 0 ? -static_cast<i64>(height) : static_cast<i64>(height);
    return static_cast<int>(std::clamp<i64>(em, 1, kMaxEm));
}

// Sizes the face for a TFont height; false when FreeType refuses every size.
bool SizeFace(FT_Face face, int height, int& em, TFontMetrics& metrics) {
    em = EmForHeight(height);
    if (height <= 0 || !FT_IS_SCALABLE(face)) return SetEm(face, em, metrics);
    // A cell height: scale the em from the design cell, then shrink until the hinted cell fits.
    const i64 cell = std::clamp<i64>(height, 1, i64{2} * kMaxEm);
    const i64 design = std::max<i64>(face->ascender - face->descender, 1);
    em = static_cast<int>(
        std::clamp<i64>((cell * face->units_per_EM + design / 2) / design, 1, kMaxEm));
    bool ok = SetEm(face, em, metrics);
    while (ok && em > 1 && metrics.Height() > cell) ok = SetEm(face, --em, metrics);
    return ok;
}

// Underline and strike-out positions from the face's tables, in whole rows.
void LineMetrics(TSizedFace& f) {
    FT_Face face = f.Face;
    if (!FT_IS_SCALABLE(face)) {
        f.UnderlineOffset = std::min(1, f.Metrics.Descent);
        f.StrikeOffset = f.Metrics.Ascent / 3;
        return;
    }
    const FT_Fixed scale = face->size->metrics.y_scale;
    const i64 pos = Round64(-FT_MulFix(face->underline_position, scale));
    const i64 thick = Round64(FT_MulFix(face->underline_thickness, scale));
    f.UnderlineThickness = static_cast<int>(std::clamp<i64>(thick, 1, std::max(1, f.Em / 8)));
    f.UnderlineOffset = static_cast<int>(std::clamp<i64>(pos, 1, std::max(1, f.Metrics.Descent)));
    f.StrikeOffset = f.Metrics.Ascent / 3;
    if (auto* os2 = static_cast<TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
        os2 && os2->version != 0xFFFF && os2->yStrikeoutPosition > 0)
        f.StrikeOffset = static_cast<int>(Round64(FT_MulFix(os2->yStrikeoutPosition, scale)));
}

} // namespace

std::size_t TGlyphCache::TKeyHash::operator()(const TKeyView& k) const {
    std::size_t h = std::hash<std::string_view>{}(k.Name);
    h ^= std::hash<int>{}(k.Height) + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
    return h ^ (static_cast<std::size_t>(k.Style) << 1);
}

TGlyphCache::TGlyphCache(FcConfig* config) : FMatcher(config) {
    if (FT_Init_FreeType(&FLibrary) != 0) FLibrary = nullptr;
    for (int i = 0; i < 256; ++i)
        FDarken[i] =
            static_cast<std::uint8_t>(std::lround(255.0 * std::pow(i / 255.0, 1.0 / kGamma)));
}

TGlyphCache::~TGlyphCache() {
    FFaces.clear();
    if (FLibrary) FT_Done_FreeType(FLibrary);
}

TSizedFace& TGlyphCache::Face(const TFont& font, int height) {
    const TFontStyles style = font.Style() & (fsBold | fsItalic);
    const TKeyView key{font.Name(), height, style};
    if (auto it = FFaces.find(key); it != FFaces.end()) return *it->second;
    auto& slot = FFaces[TKey{font.Name(), height, style}];
    slot = Open(font.Name(), height, style);
    return *slot;
}

std::unique_ptr<TSizedFace> TGlyphCache::Open(std::string_view name, int height,
                                              TFontStyles style) {
    auto sized = std::make_unique<TSizedFace>();
    const TFaceChoice& choice = FMatcher.Choose(name, style);
    FT_Face face = nullptr;
    if (FLibrary && !choice.File.empty() &&
        FT_New_Face(FLibrary, choice.File.c_str(), choice.Index, &face) != 0)
        face = nullptr;
    if (face) {
        int em = 0;
        TFontMetrics metrics;
        if (SizeFace(face, height, em, metrics)) {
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
            FT_Done_Face(face);
        }
    }
    if (!sized->Face) {
        const int em = EmForHeight(height);
        sized->Metrics.Descent = em / 5;
        sized->Metrics.Ascent = em - sized->Metrics.Descent;
    }
    return sized;
}

const TGlyph& TGlyphCache::Glyph(TSizedFace& f, char32_t cp) {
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
TGlyph TGlyphCache::Render(TSizedFace& f, char32_t cp) const {
    TGlyph g;
    FT_Face face = f.Face;
    const FT_UInt index = FT_Get_Char_Index(face, cp); // 0: the missing-glyph box
    if (FT_Load_Glyph(face, index, FT_LOAD_TARGET_LIGHT) != 0) return g;
    FT_GlyphSlot slot = face->glyph;
    if (f.Embolden) FT_GlyphSlot_Embolden(slot);
    g.Advance = static_cast<int>(std::max<i64>(Round64(slot->advance.x), 0));
    if (slot->format != FT_GLYPH_FORMAT_BITMAP && FT_Render_Glyph(slot, FT_RENDER_MODE_LIGHT) != 0)
        return g;
    const FT_Bitmap& bm = slot->bitmap;
    if (bm.pixel_mode != FT_PIXEL_MODE_GRAY && bm.pixel_mode != FT_PIXEL_MODE_MONO) return g;
    g.Left = slot->bitmap_left;
    g.Top = slot->bitmap_top;
    g.Width = static_cast<int>(bm.width);
    g.Rows = static_cast<int>(bm.rows);
    g.Coverage.resize(static_cast<std::size_t>(g.Width) * g.Rows);
    const unsigned grays = bm.num_grays > 1 ? bm.num_grays - 1 : 1;
    for (int y = 0; y < g.Rows; ++y) {
        const unsigned char* src = bm.buffer + static_cast<std::ptrdiff_t>(y) * bm.pitch;
        std::uint8_t* dst = g.Coverage.data() + static_cast<std::size_t>(y) * g.Width;
        for (int x = 0; x < g.Width; ++x) {
            if (bm.pixel_mode == FT_PIXEL_MODE_MONO)
                dst[x] = (src[x >> 3] & (0x80 >> (x & 7))) ? 255 : 0;
            else
                dst[x] = FDarken[src[x] * 255u / grays];
        }
    }
    return g;
}

} // namespace vcl::glyphs
