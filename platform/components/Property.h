#pragma once
// Published properties: each class publishes an ordered table of descriptors (name, type, read,
// write, storage rule, default), and a class registry creates components by class name. A stored
// layout sets properties by name through these descriptors.

#include "../text/SameText.h"
#include "Component.h"

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace vcl {

class TStringList;
class TFont;

enum class TPropKind : std::uint8_t {
    Integer,   // whole number
    Boolean,   // True / False
    Color,     // TColor: a number or an identifier such as clBtnFace
    String,    // text
    Enum,      // one identifier of a fixed table
    Set,       // a set of identifiers of a fixed table, as bit flags
    Strings,   // an owned TStringList, filled in directly
    Font,      // an owned TFont, its attributes filled in directly
    Component, // a reference to another component of the form, or nil
    Event,     // a handler published by the form
};

// A value as a stored layout writes it.
struct TIdent {
    std::string Name;
    friend bool operator==(const TIdent&, const TIdent&) = default;
};
struct TSetValue {
    std::vector<std::string> Items;
    friend bool operator==(const TSetValue&, const TSetValue&) = default;
};
struct TListValue {
    std::vector<std::string> Items;
    friend bool operator==(const TListValue&, const TListValue&) = default;
};
using TPropValue =
    std::variant<std::monostate, long long, bool, std::string, TIdent, TSetValue, TListValue>;

// Raised for a value of the wrong kind or out of a table, or an unknown property.
class EPropertyError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct TEnumName {
    std::string_view Name;
    long long Value;
};

struct TPropInfo {
    std::string_view Name;
    TPropKind Kind = TPropKind::Integer;

    // Scalar kinds (Integer, Boolean, Color, String, Enum, Set): read and write through the
    // setter. Integer, Color, Enum and Set values travel as long long; Boolean as bool; String
    // as std::string.
    std::function<TPropValue(const TComponent&)> Get;
    std::function<void(TComponent&, const TPropValue&)> Set;

    // Owned objects, filled in directly by a reader (their setters do not run).
    std::function<TStringList*(TComponent&)> Strings;
    std::function<TFont*(TComponent&)> Font;

    // Component references: read the referenced component, write one (or nullptr).
    std::function<TComponent*(const TComponent&)> GetRef;
    std::function<void(TComponent&, TComponent*)> SetRef;

    // Events: bind a published handler; false when its type does not fit the event.
    std::function<bool(TComponent&, const TMethod&)> Bind;
    std::function<bool(const TComponent&)> IsBound;

    // Storage rule: written only when this says so (empty: always), and then only when the value
    // differs from Default (when there is one).
    std::function<bool(const TComponent&)> Stored;
    std::optional<TPropValue> Default;

    // Identifier table of Enum and Set kinds.
    std::vector<TEnumName> Names;
};

struct TClassInfo {
    std::string_view Name;
    const TClassInfo* Parent = nullptr;
    std::function<TComponent*(TComponent* owner)> Create;
    // The complete published table of the class, in published order.
    std::vector<TPropInfo> Props;
    // Rows the class and its ancestors declare without publishing them; a descendant publishes
    // them by name (see TClassBuilder).
    std::vector<TPropInfo> Declared;

    const TPropInfo* FindProp(std::string_view name) const;
    bool InheritsFrom(std::string_view className) const;
};

// The class registry: a layout creates components by class name through it.
void RegisterClass(const TClassInfo& info);
const TClassInfo* FindClass(std::string_view name);

// Builders for the common kinds, from a getter and a setter of class T.
namespace props {

namespace detail {
// A whole number from a layout, as a 32-bit signed value; the property's name goes into the error.
int Int32Of(std::string_view name, const TPropValue& v, const char* needs);
} // namespace detail

// A setter may return a value (whether it changed anything); the table ignores it.
template <class T, class V, class A, class R>
TPropInfo Integer(std::string_view name, V (T::*get)() const, R (T::*set)(A)) {
    TPropInfo p{name, TPropKind::Integer};
    p.Get = [get](const TComponent& c) {
        return TPropValue{static_cast<long long>((static_cast<const T&>(c).*get)())};
    };
    p.Set = [set, name](TComponent& c, const TPropValue& v) {
        (static_cast<T&>(c).*set)(static_cast<A>(detail::Int32Of(name, v, "a whole number")));
    };
    return p;
}

template <class T, class R>
TPropInfo Boolean(std::string_view name, bool (T::*get)() const, R (T::*set)(bool)) {
    TPropInfo p{name, TPropKind::Boolean};
    p.Get = [get](const TComponent& c) { return TPropValue{(static_cast<const T&>(c).*get)()}; };
    p.Set = [set, name](TComponent& c, const TPropValue& v) {
        const auto* b = std::get_if<bool>(&v);
        if (!b) throw EPropertyError(std::string(name) + " needs True or False");
        (static_cast<T&>(c).*set)(*b);
    };
    return p;
}

template <class T, class V>
TPropInfo Color(std::string_view name, V (T::*get)() const, void (T::*set)(V)) {
    TPropInfo p{name, TPropKind::Color};
    p.Get = [get](const TComponent& c) {
        return TPropValue{static_cast<long long>((static_cast<const T&>(c).*get)())};
    };
    p.Set = [set, name](TComponent& c, const TPropValue& v) {
        (static_cast<T&>(c).*set)(static_cast<V>(detail::Int32Of(name, v, "a colour")));
    };
    return p;
}

template <class T, class S, class R>
TPropInfo String(std::string_view name, const std::string& (T::*get)() const, R (T::*set)(S)) {
    TPropInfo p{name, TPropKind::String};
    p.Get = [get](const TComponent& c) { return TPropValue{(static_cast<const T&>(c).*get)()}; };
    p.Set = [set, name](TComponent& c, const TPropValue& v) {
        const auto* s = std::get_if<std::string>(&v);
        if (!s) throw EPropertyError(std::string(name) + " needs a quoted string");
        (static_cast<T&>(c).*set)(*s);
    };
    return p;
}

template <class T, class E>
TPropInfo Enum(std::string_view name, E (T::*get)() const, void (T::*set)(E),
               std::vector<TEnumName> names) {
    TPropInfo p{name, TPropKind::Enum};
    p.Names = std::move(names);
    p.Get = [get](const TComponent& c) {
        return TPropValue{static_cast<long long>((static_cast<const T&>(c).*get)())};
    };
    p.Set = [set](TComponent& c, const TPropValue& v) {
        (static_cast<T&>(c).*set)(static_cast<E>(std::get<long long>(v)));
    };
    return p;
}

template <class T, class L> TPropInfo Strings(std::string_view name, L* (T::*get)() const) {
    TPropInfo p{name, TPropKind::Strings};
    p.Strings = [get](TComponent& c) -> TStringList* { return (static_cast<T&>(c).*get)(); };
    return p;
}

template <class T> TPropInfo FontProp(std::string_view name, TFont* (T::*get)() const) {
    TPropInfo p{name, TPropKind::Font};
    p.Font = [get](TComponent& c) -> TFont* { return (static_cast<T&>(c).*get)(); };
    return p;
}

// An event stored in a public member of type F (TNotifyEvent, TMouseEvent, TMouseMoveEvent...).
template <class T, class F> TPropInfo Event(std::string_view name, F T::*member) {
    TPropInfo p{name, TPropKind::Event};
    p.Bind = [member](TComponent& c, const TMethod& m) {
        if (const auto* f = std::get_if<F>(&m)) {
            static_cast<T&>(c).*member = *f;
            return true;
        }
        return false;
    };
    p.IsBound = [member](const TComponent& c) {
        return static_cast<bool>(static_cast<const T&>(c).*member);
    };
    return p;
}

// A reference to another component of the form, through a getter and a setter of class T.
template <class T>
TPropInfo Component(std::string_view name, TComponent* (T::*get)() const,
                    void (T::*set)(TComponent*)) {
    TPropInfo p{name, TPropKind::Component};
    p.GetRef = [get](const TComponent& c) { return (static_cast<const T&>(c).*get)(); };
    p.SetRef = [set](TComponent& c, TComponent* v) { (static_cast<T&>(c).*set)(v); };
    return p;
}

// Storage rules. A row that follows another object (ParentFont, ParentColor...) is written only
// while it does not follow it; a row that is never written has the rule "never".
template <class T> TPropInfo StoredUnless(TPropInfo p, bool (T::*follows)() const) {
    p.Stored = [follows](const TComponent& c) { return !(static_cast<const T&>(c).*follows)(); };
    return p;
}
inline TPropInfo NeverStored(TPropInfo p) {
    p.Stored = [](const TComponent&) { return false; };
    return p;
}

} // namespace props

} // namespace vcl
