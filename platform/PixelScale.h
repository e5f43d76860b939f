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
    // pixels than the logical picture, and never more than 64 times as many.
    explicit TPixelScale(double ratio)
        : FRatio(ratio >= kMin ? (ratio <= kMax ? ratio : kMax) : kMin), FUnit(FRatio == 1.0) {}

    double Ratio() const { return FRatio; }
    bool IsUnit() const { return FUnit; }

    // round(x * r), halves up. Exact for the coordinates a surface holds.
    std::int64_t Edge(std::int64_t x) const {
        return FUnit ? x
                     : static_cast<std::int64_t>(std::floor(static_cast<double>(x) * FRatio + 0.5));
    }
    // The logical pixel that physical pixel p belongs to: the x with Edge(x) <= p < Edge(x + 1).
    std::int64_t PixelOf(std::int64_t p) const {
        if (FUnit) return p;
        auto x = static_cast<std::int64_t>(std::floor((static_cast<double>(p) + 0.5) / FRatio));
        while (x > 0 && Edge(x) > p) --x;
        while (Edge(x + 1) <= p) ++x;
        return x;
    }

    friend bool operator==(const TPixelScale& a, const TPixelScale& b) {
        return a.FRatio == b.FRatio;
    }

private:
    double FRatio = 1.0;
    bool FUnit = true;
};

} // namespace vcl
