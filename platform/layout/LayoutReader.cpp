// The layout reader: creates the objects of a parsed layout and applies their properties, in the
// order written, through the published table.
#include "platform/components/Control.h"
#include "platform/glyphs/Font.h"
#include "platform/layout/Layout.h"
#include "platform/layout/LayoutValues.h"
#include "platform/pixels/Geometry.h"
#include "platform/text/StringList.h"

#include <algorithm>
#include <deque>
#include <optional>
#include <string>

namespace vcl {

namespace {

using namespace layout_detail;

// Gives at least one part, even for an empty path, so callers may use parts[0] unchecked. For
// "Font.Style" the first dot is at 4, which gives "Font", and the search goes on at 5 and gives
// "Style". The parts are views into path and must not outlive it.
std::vector<std::string_view> SplitPath(std::string_view path) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t dot = path.find('.', start);
        parts.push_back(path.substr(start, dot == std::string_view::npos ? dot : dot - start));
        if (dot == std::string_view::npos) return parts;
        start = dot + 1;
    }
}

// Carries the state of a single Read. ReadObject records each new component in FCreated,
// AddReference queues references in FReferences, and ResolveReferences notes in FApplied those it
// has set, which Rollback needs when something fails. The lists point into the layout tree and at
// the components, so the tree must live until Read returns.
class TLayoutReader {
public:
    explicit TLayoutReader(TComponent& root) : FRoot(root) {}

    void Read(const TLayoutObject& top) {
        // The root's present size counts towards the pixel total before the layout changes it.
        FPixels = Pixels(FRoot);
        try {
            // Comes before any change to the root, so a layout for an unsuitable class leaves it
            // untouched.
            if (!FRoot.ClassInfo().InheritsFrom(top.ClassName))
                throw ELayoutError(top.ClassLine, top.ClassColumn,
                                   "a " + top.ClassName + " layout cannot be read into a " +
                                       std::string(FRoot.ClassName()));
            if (!top.Name.empty()) {
                CheckName(top);
                Guard(top.NameLine, top.NameColumn, "", [&] { FRoot.SetName(top.Name); });
            }
            ApplyProps(FRoot, top);
            // The top object is depth 1, so its children start at 2, as in the parser.
            for (const auto& child : top.Children) ReadObject(child, FRoot, 2);
            // References are set before any Loaded call, so each Loaded here finds them in place.
            // The created components follow in order of creation, an enclosing one before those
            // nested in it, and the root comes last.
            ResolveReferences();
            for (std::size_t i = 0; i < FCreated.size(); ++i)
                Guard(FCreatedAt[i]->Line, FCreatedAt[i]->Column, "",
                      [&] { FCreated[i]->Loaded(); });
            Guard(top.Line, top.Column, "", [&] { FRoot.Loaded(); });
        } catch (...) {
            // Rollback is noexcept, so the error that led here is the one passed on.
            Rollback();
            throw;
        }
    }

private:
    // Runs a setter; whatever it raises comes back as a layout error at the given place.
    template <class F> static void Guard(int line, int column, std::string_view what, F&& f) {
        try {
            f();
        } catch (const ELayoutError&) {
            // Passed on unchanged, so an error that already has its own place keeps it. For other
            // exceptions the name goes in front: "Width" and "bad size" give "Width: bad size".
            throw;
        } catch (const std::exception& e) {
            throw ELayoutError(line, column,
                               what.empty() ? std::string(e.what())
                                            : std::string(what) + ": " + e.what());
        }
    }

    static void CheckName(const TLayoutObject& obj) {
        // AddReference reads nil as no component, so a component of that name could not be
        // referred to.
        if (SameText(obj.Name, "nil"))
            throw ELayoutError(obj.NameLine, obj.NameColumn, "'nil' cannot name a component");
    }

    void ReadObject(const TLayoutObject& obj, TComponent& enclosing, int depth) {
        // The parser has the same limits, but ReadLayout also accepts a ready tree that need not
        // come from it.
        if (depth > kLayoutMaxDepth)
            throw ELayoutError(obj.Line, obj.Column,
                               "objects are nested more than " + std::to_string(kLayoutMaxDepth) +
                                   " deep");
        if (FCreated.size() >= static_cast<std::size_t>(kLayoutMaxObjects))
            throw ELayoutError(obj.Line, obj.Column,
                               "a layout holds at most " + std::to_string(kLayoutMaxObjects) +
                                   " objects");
        // Class and name are checked before Create, so a failure up to that point leaves no new
        // component behind.
        const TClassInfo* info = FindClass(obj.ClassName);
        if (!info)
            throw ELayoutError(obj.ClassLine, obj.ClassColumn, "unknown class " + obj.ClassName);
        if (!info->Create)
            throw ELayoutError(obj.ClassLine, obj.ClassColumn,
                               "class " + obj.ClassName + " cannot be created");
        CheckName(obj);

        TComponent* c = nullptr;
        // The root becomes the owner at every depth; nesting only decides the parent below.
        Guard(obj.ClassLine, obj.ClassColumn, "", [&] { c = info->Create(&FRoot); });
        if (!c)
            throw ELayoutError(obj.ClassLine, obj.ClassColumn,
                               "class " + obj.ClassName + " created nothing");
        // Rollback deletes only what the root owns, so it could not clean up a component with a
        // different owner.
        if (c->Owner() != &FRoot) {
            // Not ours to keep track of; without any owner, nobody else frees it.
            if (!c->Owner()) delete c;
            throw ELayoutError(obj.ClassLine, obj.ClassColumn,
                               "class " + obj.ClassName + " did not take the form as its owner");
        }
        // Recorded before the first setter runs, so Rollback finds the component if anything below
        // throws. Both lists grow together: index i is a component and the object it came from.
        FCreated.push_back(c);
        FCreatedAt.push_back(&obj);
        FPixels += Pixels(*c);

        Guard(obj.NameLine, obj.NameColumn, "", [&] { c->SetName(obj.Name); });
        auto* control = dynamic_cast<TControl*>(c);
        auto* parent = dynamic_cast<TControl*>(&enclosing);
        // Needs controls on both sides. Any other component has no parent set here and belongs to
        // the root only through ownership.
        if (control && parent) Guard(obj.Line, obj.Column, "", [&] { control->SetParent(parent); });
        ApplyProps(*c, obj);
        for (const auto& child : obj.Children) ReadObject(child, *c, depth + 1);
    }

    void ApplyProps(TComponent& c, const TLayoutObject& obj) {
        for (const auto& prop : obj.Props) ApplyProp(c, prop);
    }

    void ApplyProp(TComponent& c, const TLayoutProp& prop) {
        const auto parts = SplitPath(prop.Path);
        const TPropInfo* p = c.ClassInfo().FindProp(parts[0]);
        if (!p)
            throw ELayoutError(prop.Line, prop.Column,
                               "unknown property " + std::string(parts[0]) + " of " +
                                   std::string(c.ClassName()));
        const std::string name(p->Name);

        // Font and Strings properties come first because they alone accept a dotted path; the
        // kinds after them refuse a second part.
        if (p->Kind == TPropKind::Font) {
            if (parts.size() != 2)
                throw ELayoutError(prop.Line, prop.Column,
                                   name + " is set by its parts: " + name +
                                       ".Name, .Height, .Color or .Style");
            ApplyFontPart(c, *p, parts[1], prop);
            return;
        }
        if (p->Kind == TPropKind::Strings) {
            // The list may be written as `Items` or as `Items.Strings`, with the same effect.
            if (parts.size() > 2 || (parts.size() == 2 && !SameText(parts[1], "Strings")))
                throw ELayoutError(prop.Line, prop.Column,
                                   name + " has no part " + std::string(parts.back()));
            FillStrings(c, *p, prop);
            return;
        }
        if (parts.size() != 1)
            throw ELayoutError(prop.Line, prop.Column,
                               name + " has no part " + std::string(parts[1]));

        switch (p->Kind) {
        // A reference is only queued here, since its target may not exist yet; an event is bound
        // at once, because its handler is looked up on the root.
        case TPropKind::Component:
            AddReference(c, *p, prop);
            return;
        case TPropKind::Event:
            BindEvent(c, *p, prop);
            return;
        default:
            break;
        }
        const TPropValue value = ScalarValue(*p, prop);
        if (!p->Set) throw ELayoutError(prop.Line, prop.Column, name + " is read-only");
        // The setter may store something other than the value asked for, so the total changes by
        // what the control really holds before and after. Going from 100 x 50 to 200 x 50 adds
        // 10000 - 5000 = 5000.
        const long long before = Pixels(c);
        CheckPixels(c, name, value, prop, before);
        Guard(prop.ValueLine, prop.ValueColumn, name, [&] { p->Set(c, value); });
        FPixels += Pixels(c) - before;
    }

    // A control's pixels as it holds them: Width x Height, a negative side as none.
    static long long Pixels(const TComponent& c) {
        const auto* control = dynamic_cast<const TControl*>(&c);
        if (!control) return 0;
        // The cast widens the product beyond int. Each side is cut off at 0 on its own, as -10 x
        // -10 would otherwise count as 100 pixels.
        return static_cast<long long>(std::max(control->Width(), 0)) *
               std::max(control->Height(), 0);
    }

    // The size a Width or Height would give the control, counted before its setter makes a
    // surface of it (Layout.h).
    void CheckPixels(const TComponent& c, const std::string& name, const TPropValue& value,
                     const TLayoutProp& prop, long long before) const {
        // Values for anything but the Width or Height of a control pass without a check.
        const auto* control = dynamic_cast<const TControl*>(&c);
        const bool width = SameText(name, "Width");
        if (!control || (!width && !SameText(name, "Height"))) return;
        // std::get throws unless the value holds an integer, so ScalarValue must deliver one for
        // these two properties.
        const long long side =
            std::max<int>(Clamp16(static_cast<int>(std::get<long long>(value))), 0);
        const long long other = std::max(width ? control->Height() : control->Width(), 0);
        const long long after = side * other;
        if (after > kLayoutMaxControlPixels)
            FailAtValue(prop, "a control may have at most " +
                                  std::to_string(kLayoutMaxControlPixels) +
                                  " pixels (Width x Height), not " + std::to_string(after));
        // FPixels already contains this control's old area, so that is taken out first. With a
        // total of 12000 and a control going from 5000 to 10000, the new total is 17000.
        if (FPixels - before + after > kLayoutMaxPixels)
            FailAtValue(prop, "the controls of a layout may have at most " +
                                  std::to_string(kLayoutMaxPixels) + " pixels together, not " +
                                  std::to_string(FPixels - before + after));
    }

    // The list is filled in directly: its property setter does not run.
    void FillStrings(TComponent& c, const TPropInfo& p, const TLayoutProp& prop) {
        const std::string name(p.Name);
        const auto* lines = std::get_if<TListValue>(&prop.Value);
        if (!lines)
            FailAtValue(prop,
                        name + " needs a list of strings in ( ), not " + DescribeValue(prop.Value));
        // A missing accessor and an accessor that returns null end in the same error.
        TStringList* list = p.Strings ? p.Strings(c) : nullptr;
        if (!list) throw ELayoutError(prop.Line, prop.Column, name + " has no list to fill");
        Guard(prop.Line, prop.Column, name, [&] {
            // The layout replaces what the list held, so () empties it.
            list->Clear();
            for (const auto& line : lines->Items) list->Add(line);
        });
    }

    // Set once every object exists (ResolveReferences).
    void AddReference(TComponent& c, const TPropInfo& p, const TLayoutProp& prop) {
        const std::string name(p.Name);
        const auto* id = std::get_if<TIdent>(&prop.Value);
        if (!id)
            FailAtValue(prop,
                        name + " needs a component name or nil, not " + DescribeValue(prop.Value));
        if (!p.SetRef) throw ELayoutError(prop.Line, prop.Column, name + " cannot be set");
        // nil is stored as an empty name, which ResolveReferences turns into a null target. The
        // position is that of the value, because a later failure concerns the name written there.
        FReferences.push_back({&c, &p, SameText(id->Name, "nil") ? std::string() : id->Name,
                               prop.ValueLine, prop.ValueColumn});
    }

    // Binds a handler the root publishes, and remembers its name for the writer.
    void BindEvent(TComponent& c, const TPropInfo& p, const TLayoutProp& prop) {
        const std::string name(p.Name);
        const auto* id = std::get_if<TIdent>(&prop.Value);
        if (!id)
            FailAtValue(prop, name + " needs a handler name, not " + DescribeValue(prop.Value));
        if (!p.Bind) throw ELayoutError(prop.Line, prop.Column, name + " cannot be bound");
        std::optional<TMethod> method;
        // The handler is looked up on the root, not on c, whichever component has the event.
        Guard(prop.ValueLine, prop.ValueColumn, name,
              [&] { method = FRoot.MethodAddress(id->Name); });
        if (!method) FailAtValue(prop, "unknown handler " + id->Name);
        bool bound = false;
        Guard(prop.ValueLine, prop.ValueColumn, name, [&] { bound = p.Bind(c, *method); });
        if (!bound) FailAtValue(prop, "handler " + id->Name + " does not fit " + name);
        auto& bindings = c.EventBindings;
        // Runs only after the bind succeeded. An event bound twice keeps one entry, with the
        // handler bound last.
        std::erase_if(bindings, [&](const auto& b) { return SameText(b.first, p.Name); });
        bindings.emplace_back(name, id->Name);
    }

    // A font's attributes are set on the owned font itself; its OnChange runs as for any change.
    void ApplyFontPart(TComponent& c, const TPropInfo& p, std::string_view part,
                       const TLayoutProp& prop) {
        const std::string name = std::string(p.Name) + "." + std::string(part);
        TFont* font = p.Font ? p.Font(c) : nullptr;
        if (!font)
            throw ELayoutError(prop.Line, prop.Column,
                               std::string(p.Name) + " has no font to fill");
        const TPropValue& v = prop.Value;
        if (SameText(part, "Name")) {
            const auto* s = std::get_if<std::string>(&v);
            if (!s) FailAtValue(prop, name + " needs a quoted string, not " + DescribeValue(v));
            Guard(prop.ValueLine, prop.ValueColumn, name, [&] { font->SetName(*s); });
        } else if (SameText(part, "Height")) {
            // The value is converted and checked before the font is touched, so a wrong type
            // leaves the font unchanged; Color and Style work the same way.
            const long long height = IntegerValue(name, prop);
            Guard(prop.ValueLine, prop.ValueColumn, name,
                  [&] { font->SetHeight(static_cast<int>(height)); });
        } else if (SameText(part, "Color")) {
            const long long color = ColorValue(name, prop);
            Guard(prop.ValueLine, prop.ValueColumn, name,
                  [&] { font->SetColor(static_cast<TColor>(color)); });
        } else if (SameText(part, "Style")) {
            const long long style = SetFlags(FontStyleNames(), name, prop);
            Guard(prop.ValueLine, prop.ValueColumn, name,
                  [&] { font->SetStyle(static_cast<TFontStyles>(style)); });
        } else {
            throw ELayoutError(prop.Line, prop.Column,
                               std::string(p.Name) + " has no part " + std::string(part));
        }
    }

    // References may name objects written further down, so they wait until every object exists.
    void ResolveReferences() {
        for (const auto& ref : FReferences) {
            TComponent* target = nullptr;
            // For nil the target stays null and SetRef still runs, which clears a reference the
            // component had before.
            if (!ref.Name.empty()) {
                target = FRoot.FindComponent(ref.Name);
                // The root is tried only when FindComponent finds nothing, so a component it finds
                // under that name wins over the root.
                if (!target && SameText(FRoot.Name(), ref.Name)) target = &FRoot;
                if (!target)
                    throw ELayoutError(ref.Line, ref.Column, "unknown component " + ref.Name);
            }
            Guard(ref.Line, ref.Column, std::string(ref.Prop->Name),
                  [&] { ref.Prop->SetRef(*ref.Owner, target); });
            // Noted only after SetRef returned, so Rollback visits just the references that were
            // really set.
            FApplied.push_back(&ref);
        }
    }

    // Compares addresses without following them. A null pointer gives false, as ReadObject never
    // records one.
    bool Created(const TComponent* c) const {
        return std::find(FCreated.begin(), FCreated.end(), c) != FCreated.end();
    }

    // Leaves the root as if no nested object had been read: the root drops references to what is
    // about to go, then everything created is freed, last created first.
    void Rollback() noexcept {
        // References held by created components need no care, as those components are freed below.
        // Names and plain properties already set on the root keep their new values.
        for (const Reference* ref : FApplied) {
            if (ref->Owner != &FRoot || !ref->Prop->GetRef) continue;
            // An exception that left this noexcept function would end the program, so a failing
            // accessor is skipped and the cleanup goes on.
            try {
                // Asks for the present value instead of relying on the one once set, as a later
                // line may have changed it. A reference to a component that was there before the
                // read stays.
                if (Created(ref->Prop->GetRef(FRoot))) ref->Prop->SetRef(FRoot, nullptr);
            } catch (...) {
            }
        }
        for (auto it = FCreated.rbegin(); it != FCreated.rend(); ++it) {
            // Only what the root still owns: a component may have freed another one.
            bool owned = false;
            // *it may already be freed, so it is compared as an address with the root's present
            // list and not followed. The list is searched anew for each component, since each
            // delete may change it.
            for (int i = 0; i < FRoot.ComponentCount() && !owned; ++i)
                owned = FRoot.Components(i) == *it;
            if (owned) delete *it;
        }
        FCreated.clear();
    }

    struct Reference {
        TComponent* Owner;
        const TPropInfo* Prop;
        std::string Name; // empty: nil
        int Line;
        int Column;
    };

    TComponent& FRoot;
    std::vector<TComponent*> FCreated;
    std::vector<const TLayoutObject*> FCreatedAt;
    // FApplied points at these elements; a deque does not move them when more are added at its
    // end.
    std::deque<Reference> FReferences;
    std::vector<const Reference*> FApplied;
    // The pixels of the root and of every control created so far.
    long long FPixels = 0;
};

} // namespace

void ReadLayout(TComponent& root, const TLayoutObject& layout) {
    TLayoutReader(root).Read(layout);
}

void ReadLayout(TComponent& root, std::string_view text) {
    // The whole text is parsed before the reader starts, so a syntax error leaves the root
    // untouched. The temporary tree lives until the inner call returns, as the reader's pointers
    // into it require.
    ReadLayout(root, ParseLayout(text));
}

} // namespace vcl
