#pragma once
// The mapping between a logical picture and the physical pixels of a surface at a device pixel
// ratio r: every edge x of the logical picture lands on the physical grid at round(x * r), so a
// logical pixel x covers physical pixels [Edge(x), Edge(x + 1)) and no line gets a half-covered
// edge. At r = 1 both are the same pixels.
//
// At a ratio that is no whole number, logical pixels are floor(r) or floor(r) + 1 physical pixels
// wide, so a line one logical pixel wide would be 1 or 2 physical pixels wide depending on where
// it stands (at 1.25 every fourth column is 2 wide). Even lines (TLineRule::Even) give every line
// of one logical width one physical width: a line across logical pixels x - a .. x + b is
// (a + 1 + b) x floor(r) physical pixels wide, its pixel x in the part of that column nearest the
// column's left edge (the right edge for EvenMirrored, a picture mirrored left to right; rows
// always keep to their top edge). Fills keep every edge at round(x * r); what a line leaves of
// its column shows what lies beneath. At whole ratios both rules are the same.

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace vcl {

enum class TLineRule : std::uint8_t { Enlarged, Even, EvenMirrored };

class TPixelScale {
public:
    static constexpr double kMin = 1.0;
    static constexpr double kMax = 8.0;

    constexpr TPixelScale() = default;
    // Ratios below 1 (and NaN) count as 1, ratios above 8 as 8: the surface never has fewer
    // pixels than the logical picture, and never more than 64 times as many. The ratio is held
    // in 32.32 fixed point, exact for the ratios screens use (1.25, 1.5, 2, ...).
    explicit TPixelScale(double ratio, TLineRule lines = TLineRule::Enlarged)
        : FFixed(static_cast<std::int64_t>(
              std::llround((ratio >= kMin ? (ratio <= kMax ? ratio : kMax) : kMin) * kOne))),
          FWhole(FFixed % kOne == 0 ? FFixed / kOne : 0), FLines(lines) {}

    double Ratio() const { return static_cast<double>(FFixed) / kOne; }
    bool IsUnit() const { return FWhole == 1; }
    TLineRule Lines() const { return FLines; }
    // The same mapping at another ratio, or with another line rule.
    TPixelScale WithRatio(double ratio) const { return TPixelScale(ratio, FLines); }
    TPixelScale WithLines(TLineRule lines) const {
        TPixelScale s = *this;
        s.FLines = lines;
        return s;
    }

    // round(x * r), halves up, for any x.
    std::int64_t Edge(std::int64_t x) const {
        if (FWhole != 0) return x * FWhole; // 1, 2, 3, ...: no rounding to do
        // 128 bits keep the product exact for every coordinate a canvas works with.
        __extension__ typedef __int128 i128;
        return static_cast<std::int64_t>((static_cast<i128>(x) * FFixed + kOne / 2) >> kShift);
    }
    // The logical pixel that physical pixel p belongs to: the x with Edge(x) <= p < Edge(x + 1).
    std::int64_t PixelOf(std::int64_t p) const {
        if (IsUnit()) return p;
        auto x = static_cast<std::int64_t>(std::floor((static_cast<double>(p) + 0.5) / Ratio()));
        while (Edge(x) > p) --x;
        while (Edge(x + 1) <= p) ++x;
        return x;
    }
    // The logical pixel drawn under a position given in device-independent units, as a window
    // system reports the pointer (physical pixel p from p / r on): the physical pixel there and
    // the logical pixel it belongs to. What the mouse lands on is then what was drawn under it,
    // also with even lines, which stay within their columns.
    std::int64_t PixelUnder(double position) const {
        constexpr double kFar = 1e15; // a pointer this far off holds its place
        const double p = std::clamp(position, -kFar, kFar);
        if (IsUnit()) return static_cast<std::int64_t>(std::floor(p));
        // The small margin keeps p / r * r from falling just short of p.
        return PixelOf(static_cast<std::int64_t>(std::floor(p * Ratio() + 1e-6)));
    }

    // Physical pixels across a line of one logical pixel under the even rule: floor(r), which no
    // column is narrower than.
    std::int64_t LineUnit() const { return FFixed >> kShift; }
    // The physical pixels [First, Last) across a line over logical pixels x - before .. x + after
    // of one axis: its columns for a vertical line, its rows for a horizontal one.
    struct TSpan {
        std::int64_t First = 0;
        std::int64_t Last = 0;
    };
    TSpan LineAcross(std::int64_t x, std::int64_t before, std::int64_t after, bool columns) const {
        if (!EvenLines()) return {Edge(x - before), Edge(x + after + 1)};
        const std::int64_t u = LineUnit();
        if (columns && FLines == TLineRule::EvenMirrored) {
            const std::int64_t end = Edge(x + 1) + after * u;
            return {end - (before + 1 + after) * u, end};
        }
        const std::int64_t first = Edge(x) - before * u;
        return {first, first + (before + 1 + after) * u};
    }
    // Whether lines here are drawn otherwise than the pixels they cover: under an even rule at a
    // ratio that is no whole number.
    bool EvenLines() const { return FLines != TLineRule::Enlarged && FWhole == 0; }

    friend bool operator==(const TPixelScale& a, const TPixelScale& b) {
        return a.FFixed == b.FFixed && a.FLines == b.FLines;
    }

private:
    static constexpr int kShift = 32;
    static constexpr std::int64_t kOne = std::int64_t{1} << kShift;
    std::int64_t FFixed = kOne;
    std::int64_t FWhole = 1; // the ratio when it is a whole number, else 0
    TLineRule FLines = TLineRule::Enlarged;
};

} // namespace vcl
