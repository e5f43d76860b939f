/*
 * Keeps the ownership tree and the life token that watches test. A component joins its owner's
 * list when constructed; its destructor drops the token, frees what it owns and then leaves that
 * list.
 */
#include "platform/components/Component.h"

#include "platform/text/SameText.h"

#include <algorithm>

namespace vcl {

TComponentWatch::TComponentWatch(const TComponent& component) {
    // The token is made on the first watch, so components that are never watched allocate none.
    if (!component.FLife) component.FLife = std::make_shared<const bool>(true);
    FLife = component.FLife;
}

TComponent::TComponent(TComponent* owner) : FOwner(owner) {
    if (FOwner) FOwner->FComponents.push_back(this);
}

TComponent::~TComponent() {
    // Watches see the component gone from here on, also while its owned components go.
    FLife.reset();
    DestroyComponents();
    if (FOwner) {
        // DestroyComponents relies on this removal: its loop ends only because each deleted child
        // shortens the list.
        auto& siblings = FOwner->FComponents;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    }
}

void TComponent::DestroyComponents() {
    // Last created, first freed; each child leaves the list in its own destructor.
    while (!FComponents.empty()) delete FComponents.back();
}

bool TComponent::IsValidIdent(std::string_view name) {
    if (name.empty()) return false;
    auto alpha = [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
    };
    // The first character may not be a digit: "_a1" passes and "1a" fails.
    if (!alpha(name[0])) return false;
    return std::all_of(name.begin(), name.end(),
                       [&](char c) { return alpha(c) || (c >= '0' && c <= '9'); });
}

void TComponent::SetName(std::string name) {
    if (name == FName) return;
    if (!name.empty() && !IsValidIdent(name))
        throw EComponentError("'" + name + "' is not a valid component name");
    if (!name.empty() && FOwner) {
        // The lookup may find this component itself when SameText matches its old and new names;
        // that is no clash.
        if (TComponent* other = FOwner->FindComponent(name); other && other != this)
            throw EComponentError("A component named " + name + " already exists");
    }
    FName = std::move(name);
}

TComponent* TComponent::FindComponent(std::string_view name) const {
    // Without this, an empty name would match the first unnamed component.
    if (name.empty()) return nullptr;
    for (TComponent* c : FComponents)
        if (SameText(c->Name(), name)) return c;
    return nullptr;
}

std::optional<TMethod> TComponent::MethodAddress(std::string_view) const {
    return std::nullopt;
}

} // namespace vcl
