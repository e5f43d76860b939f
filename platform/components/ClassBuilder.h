#pragma once
// TClassBuilder: the one way a class describes itself for the class registry and stored layouts.
// A class starts from its base's published rows, in the base's order, and then, in the order it
// publishes them:
//
//   static const TClassInfo info = TClassBuilder("TButton", &TWinControl::StaticClassInfo())
//       .Creates<TButton>()
//       .Publish({"Caption"})                                  // declared by a base
//       .Add(props::Boolean("Default", &T::Default, &T::SetDefault), false)
//       .Publish({"Font", "ParentFont", "TabOrder", "Visible", "OnClick"})
//       .Build();
//
// Publishing a row by name that the base published already moves it to that place; a new row of
// the same name as an inherited one hides it. A name the base does not know, or a row added twice,
// raises std::logic_error when the table is built, so a wrong table fails at the first use of the
// class rather than leaving a property unknown.

#include "Property.h"

#include <initializer_list>
#include <string_view>

namespace vcl {

class TClassBuilder {
public:
    // `base` is null only for the root class.
    TClassBuilder(std::string_view name, const TClassInfo* base);

    // A layout may create the class by name: a new T owned by the given owner.
    template <class T> TClassBuilder& Creates() {
        FInfo.Create = [](TComponent* owner) -> TComponent* { return new T(owner); };
        return *this;
    }

    // Publishes rows the base declares or publishes, in this order, at this place.
    TClassBuilder& Publish(std::initializer_list<std::string_view> names);
    // Publishes a row of this class at this place, with no default or the given one.
    TClassBuilder& Add(TPropInfo row);
    TClassBuilder& Add(TPropInfo row, TPropValue defaultValue);
    // Declares a row that this class does not publish and its descendants may.
    TClassBuilder& Declare(TPropInfo row);
    TClassBuilder& Declare(TPropInfo row, TPropValue defaultValue);
    // Gives a published row another default, where it stands.
    TClassBuilder& Default(std::string_view name, TPropValue value);

    TClassInfo Build() const { return FInfo; }

private:
    void CheckNew(std::string_view name) const;
    void Own(TPropInfo row, std::vector<TPropInfo>& into);

    TClassInfo FInfo;
    std::vector<std::string_view> FOwn; // the rows this class added or declared itself
};

} // namespace vcl
