#pragma once
// Pixel assertions shared by the test folders. Colours are TColor RGB ($00BBGGRR) as the canvas
// reads them; areas are TRects (left and top in, right and bottom out), as everywhere else.
//
//   EXPECT_TRUE(AreaIs(canvas, Rect(82, 41, 162, 55), SelectedRGB));
//   const TSurface before = Snapshot(canvas);
//   ...
//   EXPECT_TRUE(SameAs(canvas, before));

#include "platform/canvas/Canvas.h"
#include "platform/pixels/Color.h"
#include "platform/pixels/Geometry.h"
#include "platform/pixels/Png.h"
#include "platform/pixels/Surface.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace vcl::testing {

// "$00BBGGRR" or the colour's name, as a stored layout writes colours.
inline std::string ColorText(TColor c) {
    return ColorToString(c);
}

inline TColor PixelAt(const TSurface& s, int x, int y) {
    return PixelToRGB(s.At(x, y));
}

// "columns 82..161 of rows 41..54"
inline std::string AreaText(const TRect& r) {
    return "columns " + std::to_string(r.Left) + ".." + std::to_string(r.Right - 1) + " of rows " +
           std::to_string(r.Top) + ".." + std::to_string(r.Bottom - 1);
}

// Every pixel of the area has the colour. The area must lie on the surface and not be empty.
inline ::testing::AssertionResult AreaIs(const TSurface& s, const TRect& area, TColor rgb) {
    if (area.Left >= area.Right || area.Top >= area.Bottom || area.Left < 0 || area.Top < 0 ||
        area.Right > s.Width() || area.Bottom > s.Height())
        return ::testing::AssertionFailure() << AreaText(area) << " is not a non-empty area of the "
                                             << s.Width() << "x" << s.Height() << " surface";
    long wrong = 0;
    std::optional<TPoint> first;
    for (int y = area.Top; y < area.Bottom; ++y)
        for (int x = area.Left; x < area.Right; ++x)
            if (PixelAt(s, x, y) != rgb) {
                ++wrong;
                if (!first) first = TPoint{x, y};
            }
    if (wrong == 0) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << AreaText(area) << " should be " << ColorText(rgb) << ", but " << wrong << " of "
           << long{area.Right - area.Left} * (area.Bottom - area.Top) << " pixels differ; first ("
           << first->X << "," << first->Y << ") is " << ColorText(PixelAt(s, first->X, first->Y));
}
inline ::testing::AssertionResult AreaIs(const TCanvas& c, const TRect& area, TColor rgb) {
    return AreaIs(c.Surface(), area, rgb);
}

inline ::testing::AssertionResult PixelIs(const TCanvas& c, int x, int y, TColor rgb) {
    return AreaIs(c.Surface(), Rect(x, y, x + 1, y + 1), rgb);
}

// How many pixels of the area have the colour (the whole surface by default).
inline long CountColor(const TSurface& s, TColor rgb, std::optional<TRect> area = std::nullopt) {
    const TRect r = area.value_or(Rect(0, 0, s.Width(), s.Height()));
    long n = 0;
    for (int y = r.Top; y < r.Bottom; ++y)
        for (int x = r.Left; x < r.Right; ++x) n += PixelAt(s, x, y) == rgb;
    return n;
}

// A copy of what is on the surface now.
inline TSurface Snapshot(const TCanvas& c) {
    return c.Surface();
}

// Pixels that differ between two surfaces of the same size; every pixel when the sizes differ.
inline long CountDiff(const TSurface& a, const TSurface& b) {
    if (a.Width() != b.Width() || a.Height() != b.Height())
        return std::max(long{a.Width()} * a.Height(), long{b.Width()} * b.Height());
    long n = 0;
    for (int y = 0; y < a.Height(); ++y)
        for (int x = 0; x < a.Width(); ++x) n += a.At(x, y) != b.At(x, y);
    return n;
}

inline ::testing::AssertionResult SameAs(const TSurface& now, const TSurface& before) {
    const long n = CountDiff(now, before);
    if (n == 0) return ::testing::AssertionSuccess();
    auto failure = ::testing::AssertionFailure() << n << " pixels differ";
    if (now.Width() == before.Width() && now.Height() == before.Height())
        for (int y = 0; y < now.Height(); ++y)
            for (int x = 0; x < now.Width(); ++x)
                if (now.At(x, y) != before.At(x, y))
                    return failure << "; first (" << x << "," << y << ") is "
                                   << ColorText(PixelAt(now, x, y)) << ", was "
                                   << ColorText(PixelAt(before, x, y));
    return failure << " (sizes " << now.Width() << "x" << now.Height() << " and " << before.Width()
                   << "x" << before.Height() << ")";
}
inline ::testing::AssertionResult SameAs(const TCanvas& c, const TSurface& before) {
    return SameAs(c.Surface(), before);
}

// The area shows the same pixels on both surfaces (of any sizes that hold it).
inline ::testing::AssertionResult SameArea(const TSurface& now, const TSurface& expected,
                                           const TRect& area) {
    for (const TSurface* s : {&now, &expected})
        if (area.Left < 0 || area.Top < 0 || area.Right > s->Width() || area.Bottom > s->Height())
            return ::testing::AssertionFailure() << AreaText(area) << " is not on the surface";
    long wrong = 0;
    std::optional<TPoint> first;
    for (int y = area.Top; y < area.Bottom; ++y)
        for (int x = area.Left; x < area.Right; ++x)
            if (now.At(x, y) != expected.At(x, y)) {
                ++wrong;
                if (!first) first = TPoint{x, y};
            }
    if (wrong == 0) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << wrong << " pixels of " << AreaText(area) << " differ; first (" << first->X << ","
           << first->Y << ") is " << ColorText(PixelAt(now, first->X, first->Y)) << ", should be "
           << ColorText(PixelAt(expected, first->X, first->Y));
}

// The smallest rectangle holding every pixel of the area that is not `background`; an empty
// rectangle when there is none. For text placement: where did the ink go?
inline TRect InkBounds(const TSurface& s, TColor background,
                       std::optional<TRect> area = std::nullopt) {
    const TRect r = area.value_or(Rect(0, 0, s.Width(), s.Height()));
    TRect ink{r.Right, r.Bottom, r.Left, r.Top};
    for (int y = r.Top; y < r.Bottom; ++y)
        for (int x = r.Left; x < r.Right; ++x)
            if (PixelAt(s, x, y) != background) {
                ink.Left = std::min(ink.Left, x);
                ink.Top = std::min(ink.Top, y);
                ink.Right = std::max(ink.Right, x + 1);
                ink.Bottom = std::max(ink.Bottom, y + 1);
            }
    if (ink.Left >= ink.Right) return {};
    return ink;
}

// The area as text, one string per row, one character per pixel: the legend's character for
// its colour, '?' for any other. Compare with a picture written out in the test:
//   EXPECT_EQ(Picture(s, {{clBlack, '#'}, {clWhite, '.'}}), (Rows{"#..", ".#."}));
using Rows = std::vector<std::string>;
inline Rows Picture(const TSurface& s, const std::vector<std::pair<TColor, char>>& legend,
                    std::optional<TRect> area = std::nullopt) {
    const TRect r = area.value_or(Rect(0, 0, s.Width(), s.Height()));
    Rows rows;
    for (int y = r.Top; y < r.Bottom; ++y) {
        std::string line;
        for (int x = r.Left; x < r.Right; ++x) {
            char ch = '?';
            for (const auto& [color, c] : legend)
                if (PixelAt(s, x, y) == color) {
                    ch = c;
                    break;
                }
            line += ch;
        }
        rows.push_back(std::move(line));
    }
    return rows;
}

// The area as text against an earlier copy of the surface, one character per pixel: '#' where
// the pixel is the earlier one inverted, '.' where it is unchanged, '?' where it is anything else.
// For figures drawn by inverting (the rubber band): compare with a picture written out by hand.
inline Rows InversionPicture(const TSurface& now, const TSurface& before, const TRect& area) {
    Rows rows;
    for (int y = area.Top; y < area.Bottom; ++y) {
        std::string line;
        for (int x = area.Left; x < area.Right; ++x) {
            const std::uint32_t was = before.At(x, y), is = now.At(x, y);
            line += is == was ? '.' : is == (was ^ 0x00FFFFFFu) ? '#' : '?';
        }
        rows.push_back(std::move(line));
    }
    return rows;
}

// Writes the surface as <name>.png into the test output folder (DAYRULE_TEST_OUTPUT, set by the
// test runner) for a person to look at; does nothing when the folder is not set. Returns the
// path written, or an empty string.
inline std::string SaveForReview(const TSurface& s, const std::string& name) {
    const char* dir = std::getenv("DAYRULE_TEST_OUTPUT");
    if (!dir || !*dir) return {};
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    const std::string path = (std::filesystem::path(dir) / (name + ".png")).string();
    return SavePng(s, path) ? path : std::string();
}

} // namespace vcl::testing
