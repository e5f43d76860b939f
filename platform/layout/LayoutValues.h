#pragma once
// How a stored layout spells property values, both ways: what a setter takes from what a layout
// wrote (for the reader), and the text of a value (for the writer).

#include "Layout.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vcl::layout_detail {

// A rejected value, at the place where it starts.
[[noreturn]] void FailAtValue(const TLayoutProp& prop, const std::string& message);

// The kind of a value as a message names it: "a number", "a string", "a set"...
const char* DescribeValue(const TPropValue& v);
// The identifiers of a font's Style set and their flags.
const std::vector<TEnumName>& FontStyleNames();

// Reading. Each raises ELayoutError at the value when it does not fit the property.
TPropValue ScalarValue(const TPropInfo& p, const TLayoutProp& prop);
long long IntegerValue(const std::string& name, const TLayoutProp& prop);
long long ColorValue(const std::string& name, const TLayoutProp& prop);
long long SetFlags(const std::vector<TEnumName>& names, const std::string& name,
                   const TLayoutProp& prop);

// Writing.
std::string QuoteString(std::string_view s);
std::string SetText(const std::vector<TEnumName>& names, long long flags);
// The text of a scalar property's value (a number, name, set, True/False or quoted string);
// nothing for a value of another kind.
std::optional<std::string> ScalarText(const TPropInfo& p, const TPropValue& v);

} // namespace vcl::layout_detail
