#pragma once
// TComponent: named objects with an owner. The owner frees what it owns when it is destroyed; a
// component destroyed first leaves its owner's list.

#include "Events.h"

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace vcl {

struct TClassInfo;

// A handler a form publishes by name, for a stored layout to bind to an event property.
using TMethod =
    std::variant<TNotifyEvent, TMouseEvent, TMouseMoveEvent, TDragDropEvent, TDragOverEvent>;

class EComponentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class TComponent;

// Watches a component across a call that may free it. A handler of an event may delete the
// component that raised it (a form closing itself, a slot deleting its widget), as a Qt slot may
// delete its sender; the code that raised the event then returns at once, touching nothing of the
// component, when Alive() says it is gone.
class TComponentWatch {
public:
    explicit TComponentWatch(const TComponent& component);
    bool Alive() const { return !FLife.expired(); }

private:
    std::weak_ptr<const void> FLife;
};

class TComponent : public TObject {
public:
    explicit TComponent(TComponent* owner);
    ~TComponent() override;
    TComponent(const TComponent&) = delete;
    TComponent& operator=(const TComponent&) = delete;

    TComponent* Owner() const { return FOwner; }
    const std::string& Name() const { return FName; }
    // A name is empty or an identifier, unique among the owner's components.
    void SetName(std::string name);
    long Tag() const { return FTag; }
    void SetTag(long tag) { FTag = tag; }

    int ComponentCount() const { return static_cast<int>(FComponents.size()); }
    TComponent* Components(int index) const {
        return FComponents.at(static_cast<std::size_t>(index));
    }
    TComponent* FindComponent(std::string_view name) const;
    // Frees every owned component, last created first. A derived class whose children depend on
    // its own parts (a form and its widgets) calls this in its destructor.
    void DestroyComponents();

    // The published class description: name, factory and property table.
    virtual const TClassInfo& ClassInfo() const;
    static const TClassInfo& StaticClassInfo();
    std::string_view ClassName() const;

    // Handlers published by name (a form's event handlers); nothing by default.
    virtual std::optional<TMethod> MethodAddress(std::string_view name) const;

    // Event properties bound by a stored layout, as (property, handler name), so a writer can
    // write them back.
    std::vector<std::pair<std::string, std::string>> EventBindings;

    // Called by the layout reader once every property of the component was applied.
    virtual void Loaded() {}

    static bool IsValidIdent(std::string_view name);

protected:
    // Raises an event with this component as the sender; false when a handler freed the
    // component, and then the caller returns at once without touching it. The handler runs from
    // a copy, so that it stays whole while it frees the component that holds it.
    template <class Event, class... Args> bool Raise(const Event& event, Args&&... args) {
        if (!event) return true;
        const TComponentWatch watch(*this);
        const Event handler = event;
        handler(this, std::forward<Args>(args)...);
        return watch.Alive();
    }

private:
    friend class TComponentWatch;

    // Made by the first watch and shared with the watches only: they see it go with the
    // component.
    mutable std::shared_ptr<const bool> FLife;
    TComponent* FOwner = nullptr;
    std::string FName;
    long FTag = 0;
    std::vector<TComponent*> FComponents;
};

} // namespace vcl
