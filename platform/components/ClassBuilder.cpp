/*
 * Builds a class's property table from copies of the base's published and declared rows, then
 * edits those copies in call order. A row sits in one of two lists, and publishing moves it to the
 * end of the published one. Because each step works on what earlier steps left, the order of calls
 * decides the order of the rows.
 */
#include "platform/components/ClassBuilder.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace vcl {

namespace {

std::vector<TPropInfo>::iterator Find(std::vector<TPropInfo>& rows, std::string_view name) {
    return std::find_if(rows.begin(), rows.end(),
                        [&](const TPropInfo& p) { return SameText(p.Name, name); });
}

// Takes the row of that name out of `rows`, if it is there.
std::optional<TPropInfo> Take(std::vector<TPropInfo>& rows, std::string_view name) {
    const auto it = Find(rows, name);
    if (it == rows.end()) return std::nullopt;
    // The row is moved out before the erase, which invalidates the iterator.
    TPropInfo row = std::move(*it);
    rows.erase(it);
    return row;
}

} // namespace

TClassBuilder::TClassBuilder(std::string_view name, const TClassInfo* base) {
    FInfo.Name = name;
    FInfo.Parent = base;
    if (base) {
        FInfo.Props = base->Props;
        FInfo.Declared = base->Declared;
    }
}

// Looks only at rows this class brought in itself, so reusing an inherited name passes and hides
// the inherited row.
void TClassBuilder::CheckNew(std::string_view name) const {
    for (std::string_view own : FOwn)
        if (SameText(own, name))
            throw std::logic_error(std::string(FInfo.Name) + " describes " + std::string(name) +
                                   " twice");
}

TClassBuilder& TClassBuilder::Publish(std::initializer_list<std::string_view> names) {
    for (std::string_view name : names) {
        // Taking the row out and appending it is what moves it: published rows A, B, C become B,
        // C, A after Publish of A.
        std::optional<TPropInfo> row = Take(FInfo.Props, name);
        if (!row) row = Take(FInfo.Declared, name);
        if (!row)
            throw std::logic_error(std::string(FInfo.Name) + " publishes " + std::string(name) +
                                   ", which no base declares");
        FInfo.Props.push_back(std::move(*row));
    }
    return *this;
}

void TClassBuilder::Own(TPropInfo row, std::vector<TPropInfo>& into) {
    CheckNew(row.Name);
    FOwn.push_back(row.Name);
    // A row of the base's of the same name is hidden by this one.
    Take(FInfo.Props, row.Name);
    Take(FInfo.Declared, row.Name);
    // The new row goes in after both removals; pushed earlier, it could be the one Take finds and
    // removes.
    into.push_back(std::move(row));
}

TClassBuilder& TClassBuilder::Add(TPropInfo row) {
    Own(std::move(row), FInfo.Props);
    return *this;
}

TClassBuilder& TClassBuilder::Add(TPropInfo row, TPropValue defaultValue) {
    row.Default = std::move(defaultValue);
    return Add(std::move(row));
}

TClassBuilder& TClassBuilder::Declare(TPropInfo row) {
    Own(std::move(row), FInfo.Declared);
    return *this;
}

TClassBuilder& TClassBuilder::Declare(TPropInfo row, TPropValue defaultValue) {
    row.Default = std::move(defaultValue);
    return Declare(std::move(row));
}

TClassBuilder& TClassBuilder::Default(std::string_view name, TPropValue value) {
    // Searches published rows only, so a row the base merely declares must go through Publish
    // before Default.
    const auto it = Find(FInfo.Props, name);
    if (it == FInfo.Props.end())
        throw std::logic_error(std::string(FInfo.Name) + " gives " + std::string(name) +
                               " a default, but does not publish it");
    it->Default = std::move(value);
    return *this;
}

} // namespace vcl
