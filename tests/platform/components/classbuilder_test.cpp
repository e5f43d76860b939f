// How a class builds its published table from its base's.

#include "platform/components/ClassBuilder.h"
#include "platform/components/Control.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

using namespace vcl;

namespace {

// Lists the property names in table order, so a test can compare the order of the rows and not
// just their presence.
std::vector<std::string> Names(const TClassInfo& info) {
    std::vector<std::string> names;
    for (const TPropInfo& p : info.Props) names.emplace_back(p.Name);
    return names;
}

// Gives a fresh builder on the control's table, so no test sees rows that another one published.
TClassBuilder FromControl() {
    return TClassBuilder("TSample", &TControl::StaticClassInfo());
}

TEST(ClassBuilder, PublishedRowsOfTheBaseComeFirstAndMoveWhenPublishedAgain) {
    const TClassInfo info = FromControl()
                                .Publish({"Visible"})
                                .Add(props::Integer("Left", &TControl::Left, &TControl::SetLeft))
                                .Publish({"Name"})
                                .Build();
    // Left and Name stand where they were last published: Left follows Visible because Add came
    // after the first Publish, and Name follows Left. A name published again moves, and no second
    // row for it remains.
    EXPECT_EQ(Names(info), (std::vector<std::string>{"Tag", "Top", "Width", "Height", "Visible",
                                                     "Left", "Name"}));
    EXPECT_EQ(info.Parent, &TControl::StaticClassInfo());
    EXPECT_EQ(info.FindProp("Align"), nullptr) << "declared by the base, not published here";
}

TEST(ClassBuilder, ADefaultIsOverriddenWhereTheRowStands) {
    const TClassInfo info = FromControl().Publish({"Enabled"}).Default("Enabled", false).Build();
    // The row is dereferenced without a null check, which relies on Publish having put Enabled in
    // the table.
    EXPECT_EQ(info.FindProp("Enabled")->Default, TPropValue{false});
    EXPECT_EQ(Names(info).back(), "Enabled");
    // The base keeps its own default.
    TClassInfo again = FromControl().Publish({"Enabled"}).Build();
    EXPECT_EQ(again.FindProp("Enabled")->Default, TPropValue{true});
}

TEST(ClassBuilder, AWrongTableFailsWhenItIsBuilt) {
    // Build is not called in these cases: the exception already comes out of Publish, Default or
    // Add.
    EXPECT_THROW(FromControl().Publish({"Colour"}), std::logic_error) << "no base declares it";
    EXPECT_THROW(FromControl().Default("Align", 1LL), std::logic_error) << "not published";
    // The first Add is accepted; the second meets a row this same class added and throws. Adding
    // Left above passed, so only a repeat within one class is refused.
    auto twice = [] {
        FromControl()
            .Add(props::Boolean("Flag", &TControl::Visible, &TControl::SetVisible))
            .Add(props::Boolean("Flag", &TControl::Visible, &TControl::SetVisible));
    };
    EXPECT_THROW(twice(), std::logic_error);
}

} // namespace
