// The pixels a stored layout may ask for: a layout of a few bytes must not make surfaces of
// gigabytes. Each control may have at most kLayoutMaxControlPixels (Width x Height, as the
// control holds them after its 16-bit clamp), all of them together kLayoutMaxPixels; a layout
// that asks for more is refused at the value that would pass the limit, before its setter runs.
//
// The controls here have no surface: each records the largest area it ever took, which shows
// that a refused size was never applied.

#include "platform/components/Control.h"
#include "platform/layout/Layout.h"
#include "support/CaseName.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>

using namespace vcl;

namespace {

using vcl::testing::PrintTo;

long long gLargest = 0;

// A control without a surface that notes the largest Width x Height it was given.
class TSized : public TControl {
public:
    explicit TSized(TComponent* owner) : TControl(owner) {}
    const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }
    static const TClassInfo& StaticClassInfo() {
        static const TClassInfo info{
            "TSized", &TControl::StaticClassInfo(),
            [](TComponent* owner) -> TComponent* { return new TSized(owner); },
            TControl::StaticClassInfo().Props};
        return info;
    }

protected:
    void Resized() override {
        gLargest = std::max(gLargest,
                            static_cast<long long>(std::max(Width(), 0)) * std::max(Height(), 0));
    }
};

// 2^25 and 2^26, worked out by hand: an 8K UHD screen (7680 x 4320, 33,177,600 pixels) fits in
// one control. 32767 x 1024 = 33,553,408 fits in one; 32767 x 1025 = 33,586,175 does not.
constexpr long long kOne = 33'554'432;
constexpr long long kAll = 67'108'864;

std::string Sized(const char* name, const char* first, const char* second) {
    return std::string("  object ") + name + ": TSized\n    " + first + "\n    " + second +
           "\n  end\n";
}

struct Refused {
    const char* Name;
    std::string Text;
    int Line, Column;
    const char* Message;
};

const Refused kRefused[] = {
    {"one control of 32767 x 32767",
     "object F: TSized\n" + Sized("A", "Width = 32767", "Height = 32767") + "end\n", 4, 14,
     "at most 33554432 pixels"},
    {"its height first, then its width",
     "object F: TSized\n" + Sized("A", "Height = 32767", "Width = 32767") + "end\n", 4, 13,
     "at most 33554432 pixels"},
    {"one row past the limit",
     "object F: TSized\n" + Sized("A", "Width = 32767", "Height = 1025") + "end\n", 4, 14,
     "at most 33554432 pixels"},
    {"a size past 16 bits counts as the control holds it",
     "object F: TSized\n" + Sized("A", "Height = 2000", "Width = 100000") + "end\n", 4, 13,
     "at most 33554432 pixels"},
    {"the root itself", "object F: TSized\n  Width = 8192\n  Height = 8192\nend\n", 3, 12,
     "at most 33554432 pixels"},
    {"three controls each at the limit",
     "object F: TSized\n" + Sized("A", "Width = 32767", "Height = 1024") +
         Sized("B", "Width = 32767", "Height = 1024") +
         Sized("C", "Width = 32767", "Height = 1024") + "end\n",
     12, 14, "at most 67108864 pixels together"},
};

class LayoutLimits : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterClass(TSized::StaticClassInfo());
        gLargest = 0;
    }
};

class LayoutRefuses : public LayoutLimits, public ::testing::WithParamInterface<Refused> {};

TEST_P(LayoutRefuses, AtTheValueBeforeItIsApplied) {
    const Refused& c = GetParam();
    TSized root(nullptr);
    try {
        ReadLayout(root, c.Text);
        FAIL() << "accepted";
    } catch (const ELayoutError& e) {
        EXPECT_EQ(e.Line(), c.Line) << e.what();
        EXPECT_EQ(e.Column(), c.Column) << e.what();
        EXPECT_NE(e.Message().find(c.Message), std::string::npos) << e.what();
    }
    EXPECT_EQ(root.ComponentCount(), 0) << "nothing half built";
    EXPECT_LE(gLargest, kOne) << "no control ever took a refused size";
}

INSTANTIATE_TEST_SUITE_P(Cases, LayoutRefuses, ::testing::ValuesIn(kRefused),
                         vcl::testing::CaseName());

TEST_F(LayoutLimits, ControlsUpToTheLimitsLoadAsWritten) {
    EXPECT_EQ(kLayoutMaxControlPixels, kOne);
    EXPECT_EQ(kLayoutMaxPixels, kAll);
    // 33,553,408 + 33,553,408 + 1 x 1 of the root: 67,106,817, within 2^26.
    TSized root(nullptr);
    ReadLayout(root, "object F: TSized\n  Width = 1\n  Height = 1\n" +
                         Sized("A", "Width = 32767", "Height = 1024") +
                         Sized("B", "Height = 32767", "Width = 1024") +
                         Sized("C", "Width = -5", "Height = 32767") + "end\n");
    auto size = [&](const char* name) {
        const auto* c = dynamic_cast<const TControl*>(root.FindComponent(name));
        return c ? std::pair(c->Width(), c->Height()) : std::pair(0, 0);
    };
    EXPECT_EQ(size("A"), std::pair(32767, 1024));
    EXPECT_EQ(size("B"), std::pair(1024, 32767));
    EXPECT_EQ(size("C"), std::pair(-5, 32767)) << "no width, no pixels";
}

} // namespace
