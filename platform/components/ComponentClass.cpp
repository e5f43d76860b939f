// TComponent's published table and the class name read from it. It is built with the class-table
// builder, which stands above components (a table is made of properties, and a property reads a
// component), so it lives here and not in Component.cpp.
#include "platform/components/ClassBuilder.h"
#include "platform/components/Component.h"

namespace vcl {

const TClassInfo& TComponent::StaticClassInfo() {
    using T = TComponent;
    static const TClassInfo info =
        TClassBuilder("TComponent", nullptr)
            .Creates<TComponent>()
            // The name stands after 'object' in a layout, never as a property line.
            .Add(props::NeverStored(props::String("Name", &T::Name, &T::SetName)))
            .Add(props::Integer("Tag", &T::Tag, &T::SetTag), 0LL)
            .Build();
    return info;
}

const TClassInfo& TComponent::ClassInfo() const {
    return StaticClassInfo();
}

std::string_view TComponent::ClassName() const {
    return ClassInfo().Name;
}

} // namespace vcl
