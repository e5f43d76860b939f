/*
 * Checks a string list's order, index bounds, copying, long entries and line splitting; each test
 * builds its own lists, so none depends on another.
 */
#include "platform/text/Errors.h"
#include "platform/text/StringList.h"

#include <gtest/gtest.h>

using namespace vcl;

TEST(StringList, AddKeepsOrderAndDuplicates) {
    TStringList l;
    l.Add("b");
    l.Add("a");
    l.Add("b");
    EXPECT_EQ(l.Count(), 3);
    EXPECT_EQ(l[0], "b");
    EXPECT_EQ(l[1], "a");
    EXPECT_EQ(l[2], "b");
    // Valid indexes end at Count() - 1, so 3 is the first one past the end.
    EXPECT_THROW((void)l[3], std::out_of_range);
    EXPECT_THROW((void)l[-1], std::out_of_range);
}

TEST(StringList, AssignCopiesAndNilLeavesContents) {
    TStringList a{"1", "2", "3"};
    TStringList b{"x"};
    b.Assign(&a);
    EXPECT_EQ(b, a);
    a.Add("4");
    EXPECT_EQ(b.Count(), 3) << "the copy is independent of its source";
    EXPECT_THROW(b.Assign(nullptr), EAssignError);
    EXPECT_EQ(b.Count(), 3);
    // Clearing the target before copying would lose the lines here, as source and target are one
    // list.
    b.Assign(&b);
    EXPECT_EQ(b.Count(), 3);
}

TEST(StringList, EntriesOfAnyLength) {
    TStringList l;
    const std::string big(1 << 20, 'x');
    l.Add(big);
    EXPECT_EQ(l[0].size(), big.size());
}

TEST(StringList, TextRoundTrip) {
    // A line break ends a line rather than separating two: "a\n" gives one line, "a\n\n" adds an
    // empty one.
    struct Case {
        const char* text;
        std::vector<std::string> lines;
    } cases[] = {
        {"", {}},     {"a", {"a"}}, {"a\n", {"a"}}, {"a\n\n", {"a", ""}}, {"a\r\nb", {"a", "b"}},
        {"\n", {""}},
    };
    for (const auto& c : cases) {
        TStringList l;
        l.SetText(c.text);
        EXPECT_EQ(l.Lines(), c.lines) << c.text;
    }
}
