// The one case-insensitive comparison: ASCII letters fold, nothing else does.

#include "platform/components/Component.h"
#include "platform/pixels/Color.h"
#include "platform/text/SameText.h"

#include <gtest/gtest.h>

using namespace vcl;

namespace {

TEST(SameText, FoldsAsciiLettersOnly) {
    struct Case {
        const char* A;
        const char* B;
        bool Same;
    } cases[] = {
        {"Memo1", "MEMO1", true},
        {"clBtnFace", "CLBTNFACE", true},
        {"", "", true},
        {"Memo1", "Memo", false},
        {"Memo1", "Memo\x11", false}, // a digit is no letter
        {"a@", "a`", false},
        {"a[", "a{", false},
        {"_", "\x7f", false},
        {"\xc4", "\xe4", false}, // bytes above ASCII compare as they are
    };
    for (const auto& c : cases) EXPECT_EQ(SameText(c.A, c.B), c.Same) << c.A << " / " << c.B;
}

TEST(SameText, ComponentAndColourNamesCompareThatWay) {
    TComponent owner(nullptr);
    auto* memo = new TComponent(&owner);
    memo->SetName("Memo1");
    EXPECT_EQ(owner.FindComponent("MEMO1"), memo);
    EXPECT_EQ(owner.FindComponent("Memo\x11"), nullptr);
    EXPECT_EQ(IdentToColor("CLRED"), clRed);
    EXPECT_EQ(IdentToColor("cl\x12"
                           "ed"),
              std::nullopt);
}

} // namespace
