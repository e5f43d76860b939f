/*
 * Turns parsed layout values into what property setters take, and property values back into layout
 * text. On the reading side ScalarValue picks a conversion by the property's kind and hands
 * numbers, colours and sets to IntegerValue, ColorValue and SetFlags; a value that does not fit
 * ends in FailAtValue, which throws with the value's position. On the writing side ScalarText goes
 * the other way through QuoteString, SetText and ColorToString. Nothing is kept between calls
 * except the constant list of font styles.
 */
#include "platform/layout/LayoutValues.h"

#include "platform/glyphs/Font.h"
#include "platform/pixels/Color.h"

#include <algorithm>
#include <climits>
#include <type_traits>
#include <variant>

namespace vcl::layout_detail {

namespace {
// Takes the wide type so the test comes before any narrowing: 2147483647 passes, 2147483648 does
// not.
bool FitsInt32(long long v) {
    return v >= INT_MIN && v <= INT_MAX;
}
} // namespace

// Never returns, so code after a call may rely on the check that led to it having passed.
void FailAtValue(const TLayoutProp& prop, const std::string& message) {
    throw ELayoutError(prop.ValueLine, prop.ValueColumn, message);
}

const char* DescribeValue(const TPropValue& v) {
    return std::visit(
        [](const auto& value) -> const char* {
            using V = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<V, long long>)
                return "a number";
            else if constexpr (std::is_same_v<V, bool>)
                return "True or False";
            else if constexpr (std::is_same_v<V, std::string>)
                return "a string";
            else if constexpr (std::is_same_v<V, TIdent>)
                return "a name";
            else if constexpr (std::is_same_v<V, TSetValue>)
                return "a set";
            else if constexpr (std::is_same_v<V, TListValue>)
                return "a list";
            else
                return "nothing";
        },
        v);
}

// Built on the first call and kept from then on, so the reference stays valid. The order here is
// the order in which SetText writes a font's styles.
const std::vector<TEnumName>& FontStyleNames() {
    static const std::vector<TEnumName> names{{"fsBold", fsBold},
                                              {"fsItalic", fsItalic},
                                              {"fsUnderline", fsUnderline},
                                              {"fsStrikeOut", fsStrikeOut}};
    return names;
}

// The value a scalar setter takes, from what the layout wrote.
TPropValue ScalarValue(const TPropInfo& p, const TLayoutProp& prop) {
    const std::string name(p.Name);
    const TPropValue& v = prop.Value;
    const auto* num = std::get_if<long long>(&v);
    const auto* id = std::get_if<TIdent>(&v);
    switch (p.Kind) {
    case TPropKind::Integer:
        return IntegerValue(name, prop);
    case TPropKind::Boolean:
        if (const auto* b = std::get_if<bool>(&v)) return *b;
        // True and False may also arrive as plain identifiers, matched through SameText.
        if (id && SameText(id->Name, "True")) return true;
        if (id && SameText(id->Name, "False")) return false;
        FailAtValue(prop, name + " needs True or False");
        break;
    case TPropKind::Color:
        return ColorValue(name, prop);
    case TPropKind::String:
        if (const auto* s = std::get_if<std::string>(&v)) return *s;
        FailAtValue(prop, name + " needs a quoted string, not " + DescribeValue(v));
        break;
    case TPropKind::Enum:
        if (id) {
            // The first matching name wins, and its number is what the setter gets.
            for (const auto& n : p.Names)
                if (SameText(n.Name, id->Name)) return n.Value;
            FailAtValue(prop, "unknown value " + id->Name + " for " + name);
        }
        // A number is accepted only when a listed name has that value. With names worth 0 and 1, a
        // 1 passes and a 2 is rejected.
        if (num) {
            for (const auto& n : p.Names)
                if (n.Value == *num) return n.Value;
            FailAtValue(prop, name + " has no value " + std::to_string(*num));
        }
        FailAtValue(prop, name + " needs one of its names, not " + DescribeValue(v));
        break;
    case TPropKind::Set:
        return SetFlags(p.Names, name, prop);
    // Kinds without a scalar form, such as Strings, Font, Component and Event, leave the switch
    // here and are rejected below.
    default:
        break;
    }
    FailAtValue(prop, name + " cannot be set from a layout");
    return {};
}

long long IntegerValue(const std::string& name, const TLayoutProp& prop) {
    const auto* num = std::get_if<long long>(&prop.Value);
    if (!num) FailAtValue(prop, name + " needs a whole number, not " + DescribeValue(prop.Value));
    if (!FitsInt32(*num)) FailAtValue(prop, name + " is out of range");
    return *num;
}

// Accepts a number or a colour name. A name such as clBtnFace yields its negative system value,
// -16, not the RGB behind it, so the property keeps following the system table.
long long ColorValue(const std::string& name, const TLayoutProp& prop) {
    if (const auto* num = std::get_if<long long>(&prop.Value)) {
        if (!FitsInt32(*num)) FailAtValue(prop, name + " is out of range");
        return *num;
    }
    if (const auto* id = std::get_if<TIdent>(&prop.Value)) {
        if (auto c = IdentToColor(id->Name)) return *c;
        FailAtValue(prop, "unknown colour " + id->Name);
    }
    FailAtValue(prop, name + " needs a colour, not " + DescribeValue(prop.Value));
}

long long SetFlags(const std::vector<TEnumName>& names, const std::string& name,
                   const TLayoutProp& prop) {
    const auto* set = std::get_if<TSetValue>(&prop.Value);
    if (!set) FailAtValue(prop, name + " needs a set in [ ], not " + DescribeValue(prop.Value));
    // An empty set gives 0, and an item listed twice changes nothing, since flags are joined with
    // OR.
    long long flags = 0;
    for (const auto& item : set->Items) {
        const auto it = std::find_if(names.begin(), names.end(),
                                     [&](const TEnumName& n) { return SameText(n.Name, item); });
        if (it == names.end())
            FailAtValue(prop,
                        std::string("unknown item ").append(item).append(" in ").append(name));
        flags |= it->Value;
    }
    return flags;
}

// Printable bytes go inside quotes (a quote doubled); bytes below #32 stand outside as #nn.
std::string QuoteString(std::string_view s) {
    if (s.empty()) return "''";
    std::string out;
    bool open = false;
    for (const char ch : s) {
        // Plain char may be signed; without the cast, bytes from 0x80 up would compare as negative
        // and be written as control codes.
        const auto u = static_cast<unsigned char>(ch);
        if (u < 0x20) {
            // A control byte closes the open quote first. The bytes a, 10, b come out as
            // 'a'#10'b', and two control bytes in a row as #13#10 with no quotes between.
            if (open) out += '\'';
            open = false;
            out += '#';
            out += std::to_string(u);
        } else {
            if (!open) out += '\'';
            open = true;
            if (ch == '\'') out += '\'';
            out += ch;
        }
    }
    if (open) out += '\'';
    return out;
}

std::string SetText(const std::vector<TEnumName>& names, long long flags) {
    std::string out = "[";
    bool first = true;
    for (const auto& n : names) {
        // A name is written only when its bits are all present. With A = 1 and B = 2, flags 3 give
        // [A, B] and flags 0 give []. Zero-valued names are skipped because they would match any
        // flags.
        if (n.Value == 0 || (flags & n.Value) != n.Value) continue;
        if (!first) out += ", ";
        out += n.Name;
        first = false;
    }
    return out + "]";
}

// Booleans and strings are recognised by the type held, whatever the property's kind; the kind
// matters only for integers, which may stand for a colour, an enum or a set. When nothing is
// returned, the writer leaves the property out.
std::optional<std::string> ScalarText(const TPropInfo& p, const TPropValue& v) {
    if (const auto* b = std::get_if<bool>(&v)) return *b ? "True" : "False";
    if (const auto* s = std::get_if<std::string>(&v)) return QuoteString(*s);
    const auto* n = std::get_if<long long>(&v);
    if (!n) return std::nullopt;
    switch (p.Kind) {
    case TPropKind::Color:
        return ColorToString(static_cast<TColor>(*n));
    case TPropKind::Enum:
        for (const auto& e : p.Names)
            if (e.Value == *n) return std::string(e.Name);
        return std::to_string(*n);
    case TPropKind::Set:
        return SetText(p.Names, *n);
    default:
        return std::to_string(*n);
    }
}

} // namespace vcl::layout_detail
