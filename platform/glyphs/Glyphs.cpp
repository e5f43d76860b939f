/*
 * Measures and draws text through one process-wide engine that the free functions forward to. Each
 * measuring, drawing or query method takes the engine's lock, asks the cache for the face matching
 * the font, and works on that face until it returns. Measuring uses the font's own height, while
 * drawing first converts it to the surface's scale.
 */
#include "platform/glyphs/Glyphs.h"

#include "platform/glyphs/GlyphBlend.h"
#include "platform/glyphs/GlyphCache.h"
#include "platform/glyphs/Utf8.h"

#include <algorithm>
#include <atomic>
#include <climits>
#include <cmath>
#include <mutex>

namespace vcl {

using glyphs::TGlyphCache;
using glyphs::TSizedFace;

// Lock covers the faces and glyphs as well as the lookup: the cache hands out references that
// other calls may fill in, so they are used only while it is held.
struct TGlyphEngine::TImpl {
    std::mutex Lock;
    TGlyphCache Cache;
    explicit TImpl(FcConfig* config) : Cache(config) {}
};

namespace {
std::atomic<bool> gShareCurrentConfiguration{false};

FcConfig* EngineConfiguration() {
    // fontconfig's current configuration, loaded by whoever uses it first; the reference taken
    // here keeps it alive for the engine. A configuration of our own is freed with the engine.
    if (gShareCurrentConfiguration.load()) return FcConfigReference(nullptr);
    return FcInitLoadConfigAndFonts();
}
} // namespace

void ShareCurrentFontConfiguration() {
    gShareCurrentConfiguration.store(true);
}

TGlyphEngine::TGlyphEngine() : TGlyphEngine(std::make_unique<TImpl>(EngineConfiguration())) {}

TGlyphEngine::TGlyphEngine(NoFonts) : TGlyphEngine(std::make_unique<TImpl>(FcConfigCreate())) {}

TGlyphEngine::TGlyphEngine(std::unique_ptr<TImpl> impl) : FImpl(std::move(impl)) {}

// Defaulted here because destroying the unique_ptr needs TImpl to be complete.
TGlyphEngine::~TGlyphEngine() = default;

TGlyphEngine& TGlyphEngine::Instance() {
    // Initialisation of a local static is thread-safe, so concurrent first calls still build a
    // single engine.
    static TGlyphEngine engine;
    return engine;
}

TFontMetrics TGlyphEngine::Metrics(const TFont& font) {
    std::lock_guard lock(FImpl->Lock);
    return FImpl->Cache.Face(font, font.Height()).Metrics;
}

int TGlyphEngine::TextWidth(const TFont& font, std::string_view utf8) {
    std::lock_guard lock(FImpl->Lock);
    TGlyphCache& cache = FImpl->Cache;
    TSizedFace& f = cache.Face(font, font.Height());
    if (!f.Face) return 0;
    // Summed in 64 bits and capped at INT_MAX, so very long text cannot wrap to a negative width.
    std::int64_t width = 0;
    for (std::size_t i = 0; i < utf8.size();)
        width += cache.Glyph(f, NextCodePoint(utf8, i)).Advance;
    return static_cast<int>(std::min<std::int64_t>(width, INT_MAX));
}

void TGlyphEngine::Draw(TSurface& surface, const TFont& font, int x, int y, std::string_view utf8,
                        std::uint32_t pixel, double scale) {
    std::lock_guard lock(FImpl->Lock);
    TGlyphCache& cache = FImpl->Cache;
    // Height is part of the cache key, so a font of height -11 drawn at scale 2 uses a separate
    // entry for -22 beside the one used for measuring.
    TSizedFace& f = cache.Face(font, PhysicalFontHeight(font.Height(), scale));
    glyphs::DrawText(surface, cache, f, x, y, utf8, pixel, font.Style());
}

std::string TGlyphEngine::FaceName(const TFont& font) {
    std::lock_guard lock(FImpl->Lock);
    const TSizedFace& f = FImpl->Cache.Face(font, font.Height());
    if (!f.Face) return {};
    // FreeType may leave either name null, and a std::string cannot be built from a null pointer.
    std::string name = f.Face->family_name ? f.Face->family_name : "";
    if (f.Face->style_name) name.append(" ").append(f.Face->style_name);
    return name;
}

int TGlyphEngine::EmPixels(const TFont& font) {
    std::lock_guard lock(FImpl->Lock);
    const TSizedFace& f = FImpl->Cache.Face(font, font.Height());
    // For a positive height on a scalable face, Em is what remained after shrinking to fit the
    // cell, not the height itself.
    return f.Face ? f.Em : 0;
}

int PhysicalFontHeight(int height, double scale) {
    // Written as a negated comparison so that NaN, like zero and negative scales, returns the
    // height unchanged.
    if (scale == 1.0 || !(scale > 0.0)) return height;
    // Height 0 is the default em of 11 pixels.
    const double logical = height == 0 ? -11.0 : static_cast<double>(height);
    // Halves round away from zero: -11 at 1.5 is -16.5 and becomes -17. The clamp precedes the
    // cast because converting an out-of-range double to int is undefined.
    const double physical = std::round(logical * scale);
    return static_cast<int>(std::clamp(physical, double{INT_MIN} + 1, double{INT_MAX}));
}

TFontMetrics FontMetrics(const TFont& font) {
    return TGlyphEngine::Instance().Metrics(font);
}

int GlyphTextWidth(const TFont& font, std::string_view utf8) {
    return TGlyphEngine::Instance().TextWidth(font, utf8);
}

// Advances are rounded at the physical size, so the drawn length can differ slightly from
// GlyphTextWidth times scale.
void DrawGlyphs(TSurface& surface, const TFont& font, int x, int y, std::string_view utf8,
                std::uint32_t pixel, double scale) {
    TGlyphEngine::Instance().Draw(surface, font, x, y, utf8, pixel, scale);
}

} // namespace vcl
