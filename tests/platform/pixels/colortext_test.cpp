// The one text of a colour, as layouts and test messages write it.

#include "platform/pixels/Color.h"

#include <cstdint>
#include <gtest/gtest.h>

using namespace vcl;

namespace {

TEST(ColorToString, NamesWhereThereIsANameElseTheNumber) {
    struct Case {
        TColor Color;
        const char* Text;
    } cases[] = {
        {clBtnFace, "clBtnFace"}, {clRed, "clRed"},           {clBlack, "clBlack"},
        {-5, "clMenu"},           {0x123456, "$00123456"},    {0x1000000, "$01000000"},
        {-100, "-100"},           {INT32_MIN, "-2147483648"},
    };
    for (const auto& c : cases) EXPECT_EQ(ColorToString(c.Color), c.Text) << c.Text;
}

} // namespace
