/*
 * Checks text output from font choice to pixels: which face a font name and style select, how a
 * height becomes an em and a cell, how UTF-8 text is measured, and where its ink lands. Tables of
 * cases feed parameterised tests, which build a TFont with MakeFont, measure it, and in several
 * tests draw on a paper-coloured surface and inspect the ink left there. Replaced global
 * allocation operators feed one counter, which the steady-state test compares before and after
 * repeated painting. The exact faces and cell sizes expected here need Liberation Sans and DejaVu
 * Sans to be installed.
 */
#include "platform/canvas/Canvas.h"
#include "platform/glyphs/Font.h"
#include "platform/glyphs/Glyphs.h"
#include "platform/glyphs/Utf8.h"
#include "platform/pixels/Surface.h"
#include "support/CaseName.h"
#include "support/Pixels.h"

#include <atomic>
#include <climits>
#include <cstdlib>
#include <gtest/gtest.h>
#include <new>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

// Every allocation of this test program is counted, so a test can show that a steady-state call
// allocates nothing. The counting is transparent to every other test. (The helpers stay out of
// line so the compiler does not pair an inlined free with operator new.)
namespace {
// Grows with each counted allocation and is not lowered by a release, so only the difference
// between two readings means something. Relaxed order is enough because no other data is published
// through it.
std::atomic<long> gAllocations{0};
// A request for zero bytes becomes one byte: malloc(0) may return null, which would be taken here
// for exhausted memory, while operator new must return a non-null pointer or throw.
[[gnu::noinline]] void* CountedAlloc(std::size_t n) {
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
[[gnu::noinline]] void Release(void* p) noexcept {
    std::free(p);
}
} // namespace
// Replaces the global operator for the whole test program, libraries that use it included. The
// array form below counts in the same way, so a vector, a string and a new[] all show up in
// gAllocations.
void* operator new(std::size_t n) {
    return CountedAlloc(n);
}
void* operator new[](std::size_t n) {
    return CountedAlloc(n);
}
void operator delete(void* p) noexcept {
    Release(p);
}
void operator delete[](void* p) noexcept {
    Release(p);
}
// The compiler may call the sized forms instead of the plain ones, so they must also end in
// std::free to match the malloc in CountedAlloc. The size is not needed for that.
void operator delete(void* p, std::size_t) noexcept {
    Release(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    Release(p);
}

using namespace vcl;
using namespace vcl::testing;

namespace {

// The background the drawing tests start from. InkBounds is given the same colour, so whatever
// differs from it counts as ink.
constexpr TColor kPaper = clWhite;

// A negative height gives the em directly and a positive one gives the cell to fit: for Arial, -11
// and 13 both lead to an em of 11, as kSizes shows.
TFont MakeFont(const char* name, int height, TFontStyles style = 0, TColor color = clBlack) {
    TFont f;
    f.SetName(name);
    f.SetHeight(height);
    f.SetStyle(style);
    f.SetColor(color);
    return f;
}

using vcl::testing::CaseName;
using vcl::testing::PrintTo;

// ---- Face choice --------------------------------------------------------------------------

struct FaceCase {
    const char* Name;
    const char* FontName;
    TFontStyles Style;
    const char* Family; // the chosen face's family
    const char* StyleName;
};
// The classic Windows names are expected to land on Liberation Sans, while an installed family
// keeps its own name. Bold and italic select another face; underline and strike-out are drawn as
// lines, so they must leave the choice at Regular.
const FaceCase kFaces[] = {
    {"MS Sans Serif", "MS Sans Serif", 0, "Liberation Sans", "Regular"},
    {"MS Sans Serif bold", "MS Sans Serif", fsBold, "Liberation Sans", "Bold"},
    {"names ignore case", "ms sans SERIF", 0, "Liberation Sans", "Regular"},
    {"Small Fonts", "Small Fonts", 0, "Liberation Sans", "Regular"},
    {"Arial italic", "Arial", fsItalic, "Liberation Sans", "Italic"},
    {"Arial bold italic", "Arial", fsBold | fsItalic, "Liberation Sans", "Bold Italic"},
    {"underline does not change the face", "Arial", fsUnderline | fsStrikeOut, "Liberation Sans",
     "Regular"},
    {"installed family", "DejaVu Sans", fsBold, "DejaVu Sans", "Bold"},
};

class FaceChoiceTest : public ::testing::TestWithParam<FaceCase> {};

TEST_P(FaceChoiceTest, FontconfigChoosesASensibleFace) {
    const FaceCase& c = GetParam();
    // FaceName joins family and style with one space, so the case with both style bits expects
    // "Liberation Sans Bold Italic".
    EXPECT_EQ(TGlyphEngine::Instance().FaceName(MakeFont(c.FontName, -11, c.Style)),
              std::string(c.Family) + " " + c.StyleName);
}

INSTANTIATE_TEST_SUITE_P(Cases, FaceChoiceTest, ::testing::ValuesIn(kFaces), CaseName());

TEST(Glyphs, UnknownNamesStillGetAFace) {
    const TFont f = MakeFont("No Such Font At All", -11);
    EXPECT_FALSE(TGlyphEngine::Instance().FaceName(f).empty());
    EXPECT_GT(GlyphTextWidth(f, "abc"), 0);
}

// ---- Sizes --------------------------------------------------------------------------------

struct SizeCase {
    const char* Name;
    int Height;
    int Em;
    TFontMetrics Cell; // Liberation Sans: ascender 0.905 em, descender 0.212 em, rounded out
};
// Ascent and descent are rounded up separately. For em 11, 0.905 x 11 = 9.96 gives 10 and 0.212 x
// 11 = 2.33 gives 3, a cell of 13. The positive heights go the other way: 13 finds em 11 again,
// since em 12 would need 11 + 3 = 14 rows.
const SizeCase kSizes[] = {
    {"em 8", -8, 8, {8, 2}},      {"em 11", -11, 11, {10, 3}},
    {"em 15", -15, 15, {14, 4}},  {"height 0 is the default em", 0, 11, {10, 3}},
    {"cell 13", 13, 11, {10, 3}}, {"cell 18", 18, 15, {14, 4}},
    {"cell 10", 10, 8, {8, 2}},
};

class FontSizeTest : public ::testing::TestWithParam<SizeCase> {};

TEST_P(FontSizeTest, CellRunsFromAscenderToDescender) {
    const SizeCase& c = GetParam();
    const TFont f = MakeFont("Arial", c.Height);
    EXPECT_EQ(TGlyphEngine::Instance().EmPixels(f), c.Em);
    const TFontMetrics m = FontMetrics(f);
    EXPECT_EQ(m.Ascent, c.Cell.Ascent);
    EXPECT_EQ(m.Descent, c.Cell.Descent);
}

INSTANTIATE_TEST_SUITE_P(Cases, FontSizeTest, ::testing::ValuesIn(kSizes), CaseName());

// Not every cell height can be met exactly. For h = 12, em 9 gives 9 + 2 = 11 rows and em 10
// already gives 10 + 3 = 13, so em 9 is the answer and one row stays unused.
TEST(Glyphs, PositiveHeightsGiveTheLargestCellThatFits) {
    for (int h = 6; h <= 40; ++h) {
        const TFont f = MakeFont("Arial", h);
        const int em = TGlyphEngine::Instance().EmPixels(f);
        EXPECT_LE(FontMetrics(f).Height(), h) << h;
        // The next em is asked for by a negative height, which bypasses the fitting under test.
        // Its cell must be too tall, or the engine stopped searching too early.
        EXPECT_GT(FontMetrics(MakeFont("Arial", -(em + 1))).Height(), h) << h;
    }
}

TEST(Glyphs, ExtremeHeightsAreClamped) {
    // INT_MIN is the hard one: its magnitude does not fit in an int, so negating it to get an em
    // would overflow. INT_MIN + 1 is the lowest value that can be negated.
    for (int h : {INT_MIN, INT_MIN + 1, -100000, 100000, INT_MAX}) {
        const TFont f = MakeFont("Arial", h);
        const int em = TGlyphEngine::Instance().EmPixels(f);
        EXPECT_GE(em, 1) << h;
        EXPECT_LE(em, 256) << h;
        EXPECT_GT(GlyphTextWidth(f, "W"), 0) << h;
    }
    // Drawing has to use the clamped size as well as measuring. The surface is larger than the
    // greatest em of 256, and ink over 150 rows tall rules out a fall back to some small default
    // size.
    TSurface s(300, 300, RGBToPixel(kPaper));
    DrawGlyphs(s, MakeFont("Arial", INT_MIN), 0, 0, "W", 0);
    const TRect ink = InkBounds(s, kPaper);
    EXPECT_GT(ink.Bottom - ink.Top, 150) << "drawn at the largest em";
}

// ---- Widths -------------------------------------------------------------------------------

struct SplitCase {
    const char* Name;
    std::string_view Text;
    // Must fall between two UTF-8 sequences, or both halves would contain broken bytes and measure
    // differently. In "accents" the first five bytes are c, a, f and the two bytes of the accented
    // e, so the cut comes just before the space.
    std::size_t At; // byte where the text is cut in two
};
const SplitCase kSplits[] = {
    {"time", "12:00", 2},
    {"date", "6/27/96", 3},
    {"words", "Quick brown fox", 5},
    {"pairs that often kern", "AVAToWa", 3},
    {"accents", "caf\xC3\xA9 \xE2\x82\xAC", 5},
};

class TextWidthTest : public ::testing::TestWithParam<SplitCase> {};

// The sum is exact only if each character advances by whole pixels, whatever stands next to it.
// "AVAToWa" is cut between A and T, where kerning would make the whole narrower than its two
// parts.
TEST_P(TextWidthTest, WidthsAreStableAndAddUp) {
    const SplitCase& c = GetParam();
    for (int height : {-8, -11, -15})
        for (TFontStyles style : {TFontStyles{0}, TFontStyles{fsBold}}) {
            const TFont f = MakeFont("MS Sans Serif", height, style);
            const int whole = GlyphTextWidth(f, c.Text);
            EXPECT_GT(whole, 0);
            EXPECT_EQ(whole, GlyphTextWidth(f, c.Text.substr(0, c.At)) +
                                 GlyphTextWidth(f, c.Text.substr(c.At)));
            TSurface s(200, 30);
            DrawGlyphs(s, f, 0, 0, c.Text, 0xFFFFFF);
            // The font is built anew, so the result must depend on the font's values and not on
            // which object carries them, and drawing in between must not change it.
            EXPECT_EQ(GlyphTextWidth(MakeFont("MS Sans Serif", height, style), c.Text), whole)
                << "the same text in an equal font, after drawing";
        }
}

INSTANTIATE_TEST_SUITE_P(Cases, TextWidthTest, ::testing::ValuesIn(kSplits), CaseName());

TEST(Glyphs, WiderForBoldAndLargerFonts) {
    const std::string_view text = "12:00 Quick brown fox";
    EXPECT_EQ(GlyphTextWidth(MakeFont("Arial", -11), ""), 0);
    EXPECT_LT(GlyphTextWidth(MakeFont("Arial", -11), text),
              GlyphTextWidth(MakeFont("Arial", -11, fsBold), text));
    EXPECT_LT(GlyphTextWidth(MakeFont("Arial", -8), text),
              GlyphTextWidth(MakeFont("Arial", -11), text));
    EXPECT_LT(GlyphTextWidth(MakeFont("Arial", -11), text),
              GlyphTextWidth(MakeFont("Arial", -15), text));
}

// ---- UTF-8 and missing glyphs -------------------------------------------------------------

constexpr std::string_view kFFFD = "\xEF\xBF\xBD";

std::string Repeat(std::string_view s, int n) {
    std::string r;
    for (int k = 0; k < n; ++k) r += s;
    return r;
}

struct Utf8Case {
    const char* Name;
    // An owning string with its own length, because one case holds a NUL byte. That case passes
    // the length 3 explicitly; a plain literal would end after the "a".
    std::string Bytes;
    std::string SameAs; // valid text that must measure and draw the same
};
// Each byte that starts no whole sequence stands for one replacement character. In "\xE2(\xAC" the
// first byte lacks its continuation and gives one, "(" is read normally, and the last byte, a
// continuation on its own, gives another. The first literal is split because "\xFFb" would be
// taken as a single hexadecimal escape.
const Utf8Case kUtf8[] = {
    {"stray byte",
     "a\xFF"
     "b",
     "a" + std::string(kFFFD) + "b"},
    {"lone continuation byte", "\x80", std::string(kFFFD)},
    {"truncated sequence", "x\xE2\x82", "x" + Repeat(kFFFD, 2)},
    {"truncated at the end of a 4-byte sequence", "\xF0\x9F\x98", Repeat(kFFFD, 3)},
    {"overlong encoding", "\xC0\xAF", Repeat(kFFFD, 2)},
    {"overlong 3-byte", "\xE0\x80\xAF", Repeat(kFFFD, 3)},
    {"surrogate", "\xED\xA0\x80", Repeat(kFFFD, 3)},
    {"beyond U+10FFFF", "\xF4\x90\x80\x80", Repeat(kFFFD, 4)},
    {"interrupted sequence", "\xE2(\xAC", std::string(kFFFD) + "(" + std::string(kFFFD)},
    {"NUL bytes are characters", std::string("a\0b", 3),
     std::string("a") + std::string(1, '\0') + "b"},
};

class Utf8Test : public ::testing::TestWithParam<Utf8Case> {};

// Equal widths alone could hide a different glyph of the same advance, so both texts are also
// drawn at the same place on equal surfaces and compared pixel by pixel.
TEST_P(Utf8Test, InvalidBytesReadAsReplacementCharacters) {
    const Utf8Case& c = GetParam();
    const TFont f = MakeFont("MS Sans Serif", -11);
    EXPECT_EQ(GlyphTextWidth(f, c.Bytes), GlyphTextWidth(f, c.SameAs));
    TSurface a(120, 20, RGBToPixel(kPaper)), b(120, 20, RGBToPixel(kPaper));
    DrawGlyphs(a, f, 2, 2, c.Bytes, 0);
    DrawGlyphs(b, f, 2, 2, c.SameAs, 0);
    EXPECT_TRUE(SameAs(a, b));
}

INSTANTIATE_TEST_SUITE_P(Cases, Utf8Test, ::testing::ValuesIn(kUtf8), CaseName());

// The code points a text reads as, one byte at a time where a byte starts no whole sequence.
TEST(Utf8, ReadsEachCodePointAndEveryBadByteAsTheReplacementCharacter) {
    const struct {
        std::string_view Bytes;
        std::u32string Read;
    } cases[] = {
        {"a\xFF" "b", U"a\uFFFDb"},
        {"\xE2\x82\xAC", U"\u20AC"},
        {"\xF0\x9F\x98\x80", U"\U0001F600"},
        {"\xC3\xA9\xC0\xAF", U"\u00E9\uFFFD\uFFFD"},
        {"x\xE2\x82", U"x\uFFFD\uFFFD"},
    };
    for (const auto& c : cases) {
        std::u32string read;
        // NextCodePoint moves i forward itself, hence no increment here. It must advance by at
        // least one byte even on bad input, or this loop would not end.
        for (std::size_t i = 0; i < c.Bytes.size();) read += NextCodePoint(c.Bytes, i);
        EXPECT_TRUE(read == c.Read) << c.Bytes;
    }
}

// Two code points without a glyph, far apart in Unicode, must share one width: that of the box
// drawn in their place.
TEST(Glyphs, MissingGlyphsDrawTheFacesBox) {
    const TFont f = MakeFont("MS Sans Serif", -11);
    const int box = GlyphTextWidth(f, "\xEE\x80\x80"); // U+E000, private use
    EXPECT_GT(box, 0);
    EXPECT_EQ(GlyphTextWidth(f, "\xF4\x8F\xBF\xBD"), box); // U+10FFFD
    // Three missing glyphs would measure exactly 3 * box, so staying below that shows that the
    // three bytes of the euro sign are not measured one by one.
    EXPECT_LT(GlyphTextWidth(f, "\xE2\x82\xAC"), 3 * box) << "the euro sign is one glyph";
    TSurface s(40, 20, RGBToPixel(kPaper));
    DrawGlyphs(s, f, 2, 2, "\xEE\x80\x80", 0);
    const TRect ink = InkBounds(s, kPaper);
    EXPECT_GT(ink.Right - ink.Left, 2);
    EXPECT_LE(ink.Right, 2 + box);
}

// ---- No fonts -----------------------------------------------------------------------------

TEST(Glyphs, WithoutAnyFaceTextIsEmptyButHasACell) {
    // A separate engine built without fonts, so the shared Instance() used by the other tests
    // keeps its faces.
    TGlyphEngine engine{TGlyphEngine::NoFonts{}};
    const TFont f = MakeFont("MS Sans Serif", -11);
    EXPECT_EQ(engine.FaceName(f), "");
    EXPECT_EQ(engine.EmPixels(f), 0);
    EXPECT_EQ(engine.TextWidth(f, "12:00"), 0);
    // With no face to ask, the cell is as tall as the size of the height, whatever its sign: 11
    // for -11 and 20 for 20. Layout code can thus still reserve a line for the text.
    EXPECT_EQ(engine.Metrics(f).Height(), 11);
    EXPECT_GT(engine.Metrics(f).Ascent, engine.Metrics(f).Descent);
    EXPECT_EQ(engine.Metrics(MakeFont("Arial", 20)).Height(), 20);
    TSurface s(40, 20, RGBToPixel(kPaper));
    engine.Draw(s, f, 0, 0, "12:00", 0);
    // Puts the awkward inputs together: no name, a height that cannot be negated, an underline and
    // an invalid byte. Even the underline must leave no mark, since the text has no advance to
    // span.
    engine.Draw(s, MakeFont("", INT_MIN, fsBold | fsUnderline), 0, 0, "\xFF", 0);
    EXPECT_EQ(CountDiff(s, TSurface(40, 20, RGBToPixel(kPaper))), 0);
}

// ---- Placement ----------------------------------------------------------------------------

struct PlaceCase {
    const char* Name;
    const char* FontName;
    int Height;
    TFontStyles Style;
};
const PlaceCase kPlacements[] = {
    {"Small Fonts 8", "Small Fonts", -8, 0},
    {"MS Sans Serif 11", "MS Sans Serif", -11, 0},
    {"MS Sans Serif 11 bold", "MS Sans Serif", -11, fsBold},
    {"Arial 15", "Arial", -15, 0},
    {"Arial 15 bold", "Arial", -15, fsBold},
    {"DejaVu Sans 11", "DejaVu Sans", -11, 0},
};

class PlacementTest : public ::testing::TestWithParam<PlaceCase> {};

// The cell's top-left is at (x, y) and the baseline Ascent rows below it: a capital sits on
// the baseline, a descender reaches below it, and nothing leaves the cell.
TEST_P(PlacementTest, GlyphsSitOnTheBaselineInsideTheCell) {
    const PlaceCase& c = GetParam();
    TSurface s(120, 40, RGBToPixel(kPaper));
    TCanvas canvas(s);
    canvas.Font = MakeFont(c.FontName, c.Height, c.Style);
    canvas.Brush.Style = bsBDiagonal;
    const TFontMetrics m = FontMetrics(canvas.Font);
    // The offset leaves paper above and to the left of the cell, so ink that strays out there is
    // seen instead of being cut off at the surface's edge.
    constexpr int x = 7, y = 5;

    canvas.TextOut(x, y, "H");
    TRect ink = InkBounds(s, kPaper);
    // Bottom is exclusive. With an ascent of 10 the expected value is 5 + 10 = 15, so the last
    // inked row of the H is 14.
    EXPECT_EQ(ink.Bottom, y + m.Ascent) << "the capital ends on the baseline";
    EXPECT_GE(ink.Top, y);
    EXPECT_GE(ink.Left, x);
    EXPECT_LE(ink.Right, x + canvas.TextWidth("H"));

    // Shrinking to nothing first makes all pixels of the second size new ones, filled with paper.
    // The H drawn before can then not count towards the bounds of the next text.
    s.Resize(0, 0);
    s.Resize(120, 40, RGBToPixel(kPaper));
    canvas.TextOut(x, y, "gjpq");
    ink = InkBounds(s, kPaper);
    EXPECT_GT(ink.Bottom, y + m.Ascent) << "descenders go below the baseline";
    EXPECT_LE(ink.Bottom, y + m.Height());
    // One pixel of overhang is allowed on either side, as the tail of a "j" may reach left of its
    // origin. The rows get no such allowance.
    EXPECT_GE(ink.Left, x - 1);
    EXPECT_LE(ink.Right, x + canvas.TextWidth("gjpq") + 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, PlacementTest, ::testing::ValuesIn(kPlacements), CaseName());

TEST(Glyphs, UnderlineAndStrikeOutSpanTheAdvance) {
    for (TFontStyles style : {TFontStyles{fsUnderline}, TFontStyles{fsStrikeOut}}) {
        SCOPED_TRACE(style == fsUnderline ? "underline" : "strike-out");
        const TFont f = MakeFont("Arial", -15, style, clBlue);
        const TFontMetrics m = FontMetrics(f);
        // The thin letters and the space leave gaps in every row of plain text, so a row filled
        // from end to end can only be the drawn line.
        const int w = GlyphTextWidth(f, "i i");
        TSurface s(80, 40, RGBToPixel(kPaper));
        DrawGlyphs(s, f, 10, 10, "i i", ColorToPixel(clBlue));
        int full = -1; // a row in the font colour across the whole advance
        for (int y = 10; y < 10 + m.Height() && full < 0; ++y)
            if (AreaIs(s, Rect(10, y, 10 + w, y + 1), clBlue)) full = y;
        // Stops the round when no row was found, since full would still be -1 and the rectangles
        // below would lie outside the surface.
        ASSERT_GE(full, 0);
        // The row at 10 + Ascent is the first below the baseline. At em 15 the ascent is 14, so an
        // underline is expected at row 24 or lower and a strike-out at row 23 or higher.
        if (style == fsUnderline)
            EXPECT_GE(full, 10 + m.Ascent);
        else
            EXPECT_LT(full, 10 + m.Ascent);
        // The same row must be bare on both sides, so the line starts at the text's origin and
        // ends exactly at its advance.
        EXPECT_TRUE(AreaIs(s, Rect(0, full, 10, full + 1), kPaper));
        EXPECT_TRUE(AreaIs(s, Rect(10 + w, full, 80, full + 1), kPaper));
    }
}

// ---- Steady state -------------------------------------------------------------------------

TEST(Glyphs, SteadyStateDrawingAllocatesNothing) {
    TSurface s(200, 60, RGBToPixel(kPaper));
    TCanvas canvas(s);
    canvas.Font = MakeFont("MS Sans Serif", -11, fsBold);
    const std::string_view text = "12:00 1:30 PM 6/27/96 caf\xC3\xA9";
    auto paint = [&] {
        canvas.Brush.Style = bsSolid;
        canvas.TextOut(3, 3, text);
        canvas.Brush.Style = bsBDiagonal;
        canvas.TextOut(3, 20, text);
        (void)canvas.TextWidth(text);
        (void)canvas.TextHeight(text);
        canvas.Pen.Style = psDot;
        canvas.Pen.Mode = pmNot;
        canvas.Rectangle(2, 2, 150, 50);
        // A new pen drops the dotted style and the pmNot mode set for the rectangle, so the wide
        // line below takes another drawing path.
        canvas.Pen = TPen{};
        canvas.Pen.Width = 3;
        canvas.MoveTo(0, 55);
        canvas.LineTo(199, 40);
        canvas.FillRect(Rect(100, 0, 200, 10));
    };
    paint(); // the first use opens the face and renders the glyphs
    // Read only after the warm-up round. The fifty rounds that follow would also reveal a buffer
    // that grows only now and then, which a single repeat could miss.
    const long before = gAllocations.load();
    for (int k = 0; k < 50; ++k) paint();
    EXPECT_EQ(gAllocations.load() - before, 0);
}

// ---- A sheet to look at -------------------------------------------------------------------

// Renders the ruler's kinds of text at the sizes it uses into glyph_sample.png in the test
// output folder, for a person to judge; checks that every line stays in its cell.
TEST(Glyphs, SampleSheetStaysInsideItsCells) {
    // Room for 18 lines. The cells at the three sizes are 10, 13 and 18 rows plus one spare row
    // each, so six of each take 6 x (11 + 14 + 19) = 264 rows. From y = 4 that ends at 268, and
    // the caption line below still fits.
    TSurface s(460, 330, RGBToPixel(clSilver));
    TCanvas canvas(s);
    canvas.Brush.Style = bsBDiagonal;
    int y = 4;
    for (int height : {-8, -11, -15})
        for (const char* name : {"Small Fonts", "Arial", "MS Sans Serif"})
            for (TFontStyles style : {TFontStyles{0}, TFontStyles{fsBold}}) {
                canvas.Font = MakeFont(name, height, style);
                const std::string text = std::string(name) + (style ? " bold " : " ") +
                                         std::to_string(height) +
                                         ": 12:00 1:30 PM 6/27/96 Quick brown fox";
                const int w = canvas.TextWidth(text);
                const int h = canvas.TextHeight(text);
                canvas.TextOut(4, y, text);
                // The search is limited to this line's own rows, so text drawn earlier on the
                // sheet does not widen the bounds.
                const TRect ink = InkBounds(s, clSilver, Rect(0, y, s.Width(), y + h));
                EXPECT_GE(ink.Left, 3) << text;
                EXPECT_LE(ink.Right, 4 + w + 1) << text;
                // The spare row under the cell is checked before the next line is drawn, so ink
                // found there can only come from this text.
                EXPECT_TRUE(AreaIs(s, Rect(0, y + h, s.Width(), y + h + 1), clSilver)) << text;
                y += h + 1;
            }
    canvas.Font = MakeFont("MS Sans Serif", -11, fsBold, clCaptionText);
    canvas.Brush.Style = bsSolid;
    canvas.Brush.Color = clActiveCaption;
    canvas.TextOut(4, y + 4, "6/27/96 caption text on the date band");
    SaveForReview(s, "glyph_sample");
}

} // namespace
