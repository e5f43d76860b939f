// A surface's size changes: the pixels that still fit stay where they were, new ones get the
// fill, and the host is told that every pixel may have changed; an empty area marks nothing.

#include "platform/pixels/Surface.h"
#include "support/CaseName.h"

#include <gtest/gtest.h>
#include <utility>

using namespace vcl;

namespace {

struct ResizeCase {
    std::string Name;
    int Width, Height;
};

using vcl::testing::PrintTo;

class SurfaceResize : public ::testing::TestWithParam<ResizeCase> {};

// A 4 x 3 surface whose pixel (x, y) holds 10 * y + x + 1, resized with fill 0xEE.
TEST_P(SurfaceResize, KeepsThePixelsThatFitAndFillsTheRest) {
    const ResizeCase& c = GetParam();
    TSurface s(4, 3);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x) s.At(x, y) = static_cast<std::uint32_t>(10 * y + x + 1);
    (void)s.TakeDirtyArea();
    const std::uint64_t generation = s.Generation();
    s.Resize(c.Width, c.Height, 0xEE);
    ASSERT_EQ(s.Width(), c.Width);
    ASSERT_EQ(s.Height(), c.Height);
    for (int y = 0; y < c.Height; ++y)
        for (int x = 0; x < c.Width; ++x)
            EXPECT_EQ(s.At(x, y),
                      x < 4 && y < 3 ? static_cast<std::uint32_t>(10 * y + x + 1) : 0xEEu)
                << "pixel " << x << ", " << y;
    EXPECT_GT(s.Generation(), generation);
    EXPECT_EQ(s.TakeDirtyArea(), (TRect{0, 0, c.Width, c.Height})) << "the whole new surface";
}

INSTANTIATE_TEST_SUITE_P(Sizes, SurfaceResize,
                         ::testing::Values(ResizeCase{"taller", 4, 5}, ResizeCase{"lower", 4, 2},
                                           ResizeCase{"wider", 6, 3}, ResizeCase{"narrower", 2, 3},
                                           ResizeCase{"both", 5, 4}),
                         vcl::testing::CaseName());

// Which physical pixels a surface has: its four corners, and none a pixel past any edge.
TEST(SurfaceContains, HoldsItsCornersAndNothingPastItsEdges) {
    const TSurface s(20, 10);
    for (const auto& [x, y] : {std::pair{0, 0}, {19, 0}, {0, 9}, {19, 9}})
        EXPECT_TRUE(s.Contains(x, y)) << x << ", " << y;
    for (const auto& [x, y] : {std::pair{-1, 0}, {0, -1}, {20, 9}, {19, 10}})
        EXPECT_FALSE(s.Contains(x, y)) << x << ", " << y;
}

TEST(SurfaceDirtyArea, AnEmptyAreaMarksNothing) {
    TSurface s(20, 10);
    (void)s.TakeDirtyArea();
    s.Touch(2, 3, 5, 6);
    s.Touch(15, 1, 15, 8); // no columns
    s.Touch(1, 9, 18, 9);  // no rows
    EXPECT_EQ(s.TakeDirtyArea(), (TRect{2, 3, 5, 6}));
    s.Touch(15, 1, 15, 8);
    EXPECT_EQ(s.TakeDirtyArea(), TRect{}) << "nothing marked";
}

} // namespace
