/*
 * Finds published properties and classes by name through linear scans, and narrows layout numbers
 * to int; RegisterClass fills the one list that FindClass reads, so a class must be registered
 * before it can be found.
 */
#include "platform/components/Property.h"

#include <algorithm>
#include <cstdint>

namespace vcl {

namespace props::detail {
int Int32Of(std::string_view name, const TPropValue& v, const char* needs) {
    // get_if matches the exact alternative, so a bool is refused, not converted.
    const auto* n = std::get_if<long long>(&v);
    if (!n) throw EPropertyError(std::string(name) + " needs " + needs);
    if (*n < INT32_MIN || *n > INT32_MAX)
        throw EPropertyError(std::string(name) + " is out of range");
    return static_cast<int>(*n);
}
} // namespace props::detail

const TPropInfo* TClassInfo::FindProp(std::string_view name) const {
    for (const auto& p : Props)
        if (SameText(p.Name, name)) return &p;
    return nullptr;
}

bool TClassInfo::InheritsFrom(std::string_view className) const {
    for (const TClassInfo* c = this; c; c = c->Parent)
        if (SameText(c->Name, className)) return true;
    return false;
}

namespace {
std::vector<const TClassInfo*>& Registry() {
    static std::vector<const TClassInfo*> classes;
    return classes;
}
} // namespace

void RegisterClass(const TClassInfo& info) {
    auto& r = Registry();
    // Duplicates are judged by address, not by name; the pointer itself is kept, so info must
    // outlive later lookups.
    if (std::find(r.begin(), r.end(), &info) == r.end()) r.push_back(&info);
}

const TClassInfo* FindClass(std::string_view name) {
    for (const TClassInfo* c : Registry())
        if (SameText(c->Name, name)) return c;
    return nullptr;
}

} // namespace vcl
