/*
 * Turns a font name and style into a font file by querying fontconfig, and remembers the answers.
 * Choose looks in the map for the style and calls Match only on a miss; Match builds a pattern,
 * with the family from ClassicFallback as second choice, and copies what it needs out of the
 * result. A failed search is remembered too, as a choice with an empty File, so it is not
 * repeated.
 */
#include "platform/glyphs/FaceMatch.h"

#include "platform/text/SameText.h"

namespace vcl::glyphs {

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

TFaceMatcher::~TFaceMatcher() {
    if (FConfig) FcConfigDestroy(FConfig);
}

const TFaceChoice& TFaceMatcher::Choose(std::string_view name, TFontStyles style) {
    // Match reads only these two bits as well, so styles that differ in other bits can share an
    // entry.
    auto& choices = FChoices[style & (fsBold | fsItalic)];
    if (auto it = choices.find(name); it != choices.end()) return it->second;
    // References to unordered_map elements survive rehashing, so results handed out earlier stay
    // valid as entries are added.
    return choices.emplace(std::string(name), Match(name, style)).first->second;
}

TFaceChoice TFaceMatcher::Match(std::string_view name, TFontStyles style) const {
    TFaceChoice choice;
    if (!FConfig) return choice;
    const std::string family(name);
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    if (const char* fallback = ClassicFallback(name))
        FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(fallback));
    FcPatternAddInteger(pattern, FC_WEIGHT, (style & fsBold) ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern, FC_SLANT, (style & fsItalic) ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
    // FcFontMatch expects both substitutions to have run, the configured rules before the
    // defaults.
    FcConfigSubstitute(FConfig, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    if (FcPattern* match = FcFontMatch(FConfig, pattern, &result)) {
        FcChar8* file = nullptr;
        // The string belongs to match, so it is copied before FcPatternDestroy frees it.
        if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file)
            choice.File = reinterpret_cast<const char*>(file);
        FcPatternGetInteger(match, FC_INDEX, 0, &choice.Index);
        FcBool embolden = FcFalse;
        if (FcPatternGetBool(match, FC_EMBOLDEN, 0, &embolden) == FcResultMatch)
            choice.Embolden = embolden != FcFalse;
        FcMatrix* m = nullptr;
        if (FcPatternGetMatrix(match, FC_MATRIX, 0, &m) == FcResultMatch && m) {
            // FT_Matrix holds 16.16 fixed point: 1.0 becomes 65536, and 0.2 becomes 13107 with the
            // rest cut off.
            auto fixed = [](double v) { return static_cast<FT_Fixed>(v * 0x10000); };
            choice.Matrix = {fixed(m->xx), fixed(m->xy), fixed(m->yx), fixed(m->yy)};
            choice.Transformed = m->xx != 1 || m->xy != 0 || m->yx != 0 || m->yy != 1;
        }
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
    return choice;
}

} // namespace vcl::glyphs
