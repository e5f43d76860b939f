// The layout writer: a component and what it owns, each with the properties its storage rules
// say, in published order.
#include "Color.h"
#include "Control.h"
#include "Font.h"
#include "Layout.h"
#include "LayoutValues.h"
#include "StringList.h"

#include <map>
#include <set>
#include <string>

namespace vcl {

namespace {

using namespace layout_detail;

// Built for one pass: the constructor sorts the root's components under their holders, then Write
// recurses from the root and appends finished lines to FOut.
class TLayoutWriter {
public:
    explicit TLayoutWriter(const TComponent& root) : FRoot(root) {
        // Each owned component goes inside its parent when that parent is another of the root's
        // components, else directly inside the root.
        for (int i = 0; i < root.ComponentCount(); ++i) {
            const TComponent* c = root.Components(i);
            const TComponent* holder = &root;
            // A control parented to the root stays with the default holder, as do non-controls and
            // controls whose parent has another owner. Pushing in component order keeps siblings
            // in that order.
            if (const auto* control = dynamic_cast<const TControl*>(c)) {
                const TControl* parent = control->Parent();
                if (parent && parent != c && parent->Owner() == &root) holder = parent;
            }
            FChildren[holder].push_back(c);
        }
    }

    std::string Write() {
        WriteObject(FRoot, 0);
        // Call it once per writer: the text is moved out and FWritten stays filled.
        return std::move(FOut);
    }

private:
    void Line(int depth, const std::string& text) {
        FOut.append(static_cast<std::size_t>(depth) * 2, ' ');
        FOut += text;
        FOut += '\n';
    }

    void WriteObject(const TComponent& c, int depth) {
        // Marked before its children are visited, so a parent loop ends here instead of recursing
        // forever.
        FWritten.insert(&c);
        const std::string cls(c.ClassName());
        Line(depth, c.Name().empty() ? "object " + cls : "object " + c.Name() + ": " + cls);
        for (const auto& p : c.ClassInfo().Props) WriteProp(c, p, depth + 1);
        if (auto it = FChildren.find(&c); it != FChildren.end())
            for (const TComponent* child : it->second)
                if (!FWritten.count(child)) WriteObject(*child, depth + 1);
        // With A parented to B and B to A, neither is listed under the root. A is then written at
        // depth 1 with B inside it, and B's own child A is skipped as already written.
        if (&c == &FRoot) {
            // Controls whose parents point at one another in a loop never come up above: they
            // go directly inside the root.
            for (int i = 0; i < FRoot.ComponentCount(); ++i)
                if (!FWritten.count(FRoot.Components(i))) WriteObject(*FRoot.Components(i), 1);
        }
        Line(depth, "end");
    }

    void WriteProp(const TComponent& c, const TPropInfo& p, int depth) {
        if (SameText(p.Name, "Name")) return; // the name stands after 'object'
        // A property without a Stored predicate goes on to the checks below.
        if (p.Stored && !p.Stored(c)) return;
        const std::string name(p.Name);
        // Getters of owned objects take a mutable component; writing reads them only.
        auto& mc = const_cast<TComponent&>(c);
        switch (p.Kind) {
        case TPropKind::Strings: {
            const TStringList* list = p.Strings ? p.Strings(mc) : nullptr;
            // The closing parenthesis is attached to the last string, so an empty list has no line
            // to carry it and is left out whole.
            if (!list || list->Count() == 0) return;
            Line(depth, name + ".Strings = (");
            for (int i = 0; i < list->Count(); ++i)
                Line(depth + 1,
                     QuoteString(list->Strings(i)) + (i + 1 == list->Count() ? ")" : ""));
            return;
        }
        // All four attributes are written together, with no comparison against a default; only
        // Stored can hold them back.
        case TPropKind::Font: {
            const TFont* font = p.Font ? p.Font(mc) : nullptr;
            if (!font) return;
            Line(depth, name + ".Name = " + QuoteString(font->Name()));
            Line(depth, name + ".Height = " + std::to_string(font->Height()));
            Line(depth, name + ".Color = " + ColorToString(font->Color()));
            Line(depth, name + ".Style = " + SetText(FontStyleNames(), font->Style()));
            return;
        }
        case TPropKind::Component: {
            const TComponent* target = p.GetRef ? p.GetRef(c) : nullptr;
            if (!target || target->Name().empty()) return;
            // A reference is written as a bare name, so the target must be the root or a component
            // it owns, the only objects this layout contains.
            if (target != &FRoot && target->Owner() != &FRoot) return;
            Line(depth, name + " = " + target->Name());
            return;
        }
        case TPropKind::Event: {
            if (p.IsBound && !p.IsBound(c)) return;
            // Searched from the back, so when a name was bound twice the later handler wins. A
            // bound event with no recorded name writes nothing.
            for (auto it = c.EventBindings.rbegin(); it != c.EventBindings.rend(); ++it)
                if (SameText(it->first, p.Name)) {
                    Line(depth, name + " = " + it->second);
                    return;
                }
            return;
        }
        default:
            break;
        }
        if (!p.Get) return;
        const TPropValue v = p.Get(c);
        // Variant equality needs the same alternative as well as the same value: a default of
        // integer 0 does not suppress a bool False.
        if (p.Default && *p.Default == v) return;
        std::string text;
        if (const auto* n = std::get_if<long long>(&v)) {
            switch (p.Kind) {
            case TPropKind::Color:
                text = ColorToString(static_cast<TColor>(*n));
                break;
            case TPropKind::Enum: {
                // The number stays as the text when no name has this value.
                text = std::to_string(*n);
                for (const auto& e : p.Names)
                    if (e.Value == *n) {
                        text = std::string(e.Name);
                        break;
                    }
                break;
            }
            case TPropKind::Set:
                text = SetText(p.Names, *n);
                break;
            default:
                text = std::to_string(*n);
                break;
            }
        } else if (const auto* b = std::get_if<bool>(&v)) {
            text = *b ? "True" : "False";
        } else if (const auto* s = std::get_if<std::string>(&v)) {
            text = QuoteString(*s);
        } else {
            // A value that is neither integer, bool nor string has no text form here and is
            // skipped.
            return;
        }
        Line(depth, name + " = " + text);
    }

    const TComponent& FRoot;
    std::map<const TComponent*, std::vector<const TComponent*>> FChildren;
    // Keeps each component to one object block, shared by the nested walk and the root's final
    // sweep.
    std::set<const TComponent*> FWritten;
    std::string FOut;
};

} // namespace

std::string WriteLayout(const TComponent& root) {
    return TLayoutWriter(root).Write();
}

} // namespace vcl
