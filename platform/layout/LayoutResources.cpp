// The layouts compiled into the program, by name.
#include "platform/layout/Layout.h"

#include <deque>
#include <string>

namespace vcl {

namespace {

struct Resource {
    std::string Name;
    std::string Text;
};

// Entries are never removed, so a text handed out stays valid for the program's life.
std::deque<Resource>& Resources() {
    static std::deque<Resource> resources;
    return resources;
}

} // namespace

void RegisterLayoutResource(std::string_view name, std::string_view text) {
    Resources().push_back({std::string(name), std::string(text)});
}

std::string_view FindLayoutResource(std::string_view name) {
    const auto& r = Resources();
    for (auto it = r.rbegin(); it != r.rend(); ++it)
        if (SameText(it->Name, name)) return it->Text;
    throw ELayoutError(0, 0, "no layout resource named " + std::string(name));
}

} // namespace vcl
