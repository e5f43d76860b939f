// The change count of a string list: every call that may change the lines moves it, reads and
// refused calls do not.

#include "platform/text/Errors.h"
#include "platform/text/StringList.h"
#include "support/CaseName.h"

#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>

using namespace vcl;

namespace {

struct Change {
    const char* Name;
    std::function<void(TStringList&)> Apply;
};

class StringListChanges : public ::testing::TestWithParam<Change> {};

TEST_P(StringListChanges, MoveTheCount) {
    TStringList l{"a", "b"};
    const auto before = l.ChangeCount();
    GetParam().Apply(l);
    EXPECT_GT(l.ChangeCount(), before);
}

const TStringList kSource{"x"};

INSTANTIATE_TEST_SUITE_P(
    EveryWriter, StringListChanges,
    ::testing::Values(Change{"Add", [](TStringList& l) { l.Add("c"); }},
                      Change{"Put", [](TStringList& l) { l.Put(0, "z"); }},
                      Change{"Put the same text", [](TStringList& l) { l.Put(0, "a"); }},
                      Change{"Delete", [](TStringList& l) { l.Delete(1); }},
                      Change{"Clear", [](TStringList& l) { l.Clear(); }},
                      Change{"Assign", [](TStringList& l) { l.Assign(&kSource); }},
                      Change{"copy assignment", [](TStringList& l) { l = kSource; }},
                      Change{"SetText", [](TStringList& l) { l.SetText("p\nq"); }}),
    vcl::testing::CaseName{});

TEST(StringListChangeCount, ReadsAndRefusedCallsLeaveIt) {
    TStringList l{"a", "b"};
    const auto before = l.ChangeCount();
    (void)l.Count();
    (void)l[1];
    (void)l.Text();
    (void)l.Lines();
    EXPECT_THROW(l.Put(5, "x"), std::out_of_range);
    EXPECT_THROW(l.Delete(-1), std::out_of_range);
    EXPECT_THROW(l.Assign(nullptr), EAssignError);
    l.Assign(&l);
    l = l;
    EXPECT_EQ(l.ChangeCount(), before);
}

TEST(StringListChangeCount, ACopyAssignedOverAListStillCountsAsAChange) {
    // A reader that keyed on the count must see the new lines even when the source's count is
    // the one this list had.
    TStringList a{"1"};
    TStringList b{"2"};
    b.Add("3");
    const auto seen = b.ChangeCount();
    b = a;
    EXPECT_NE(b.ChangeCount(), seen);
    EXPECT_EQ(b, a);
}

} // namespace
