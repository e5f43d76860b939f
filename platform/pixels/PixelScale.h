#pragma once
// The mapping between a logical picture and the physical pixels of a surface at a device pixel
// ratio r: every edge x of the logical picture lands on the physical grid at round(x * r), so a
// logical pixel x covers physical pixels [Edge(x), Edge(x + 1)) and no line gets a half-covered
// edge. At r = 1 both are the same pixels.

#include <cmath>
#include <cstdint>

namespace vcl {

class TPixelScale {
public:
    static constexpr double kMin = 1.0;
    static constexpr double kMax = 8.0;

    constexpr TPixelScale() = default;
    // Ratios below 1 (and NaN) count as 1, ratios above 8 as 8: the surface never has fewer
    // pixels than the logical picture, and never more than 64 times as many. The ratio is held
    // in 32.32 fixed point, exact for the ratios screens use (1.25, 1.5, 2, ...).
    explicit TPixelScale(double ratio)
        : FFixed(static_cast<std::int64_t>(
              std::llround((ratio >= kMin ? (ratio <= kMax ? ratio : kMax) : kMin) * kOne))),
          FWhole(FFixed % kOne == 0 ? FFixed / kOne : 0) {}

    double Ratio() const { return static_cast<double>(FFixed) / kOne; }
    bool IsUnit() const { return FWhole == 1; }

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

    friend bool operator==(const TPixelScale& a, const TPixelScale& b) {
        return a.FFixed == b.FFixed;
    }

private:
    static constexpr int kShift = 32;
    static constexpr std::int64_t kOne = std::int64_t{1} << kShift;
    std::int64_t FFixed = kOne;
    std::int64_t FWhole = 1; // the ratio when it is a whole number, else 0
};

} // namespace vcl
