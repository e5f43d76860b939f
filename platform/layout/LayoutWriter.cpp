// The layout writer: a component and what it owns, each with the properties its storage rules
// say, in published order.
#include "platform/components/Control.h"
#include "platform/glyphs/Font.h"
#include "platform/layout/Layout.h"
#include "platform/layout/LayoutValues.h"
#include "platform/pixels/Color.h"
#include "platform/text/StringList.h"

#include <map>
#include <set>
#include <string>

namespace vcl {

namespace {

using namespace layout_detail;

class TLayoutWriter {
public:
    explicit TLayoutWriter(const TComponent& root) : FRoot(root) {
        // Each owned component goes inside its parent when that parent is another of the root's
        // components, else directly inside the root.
        for (int i = 0; i < root.ComponentCount(); ++i) {
            const TComponent* c = root.Components(i);
            const TComponent* holder = &root;
            if (const auto* control = dynamic_cast<const TControl*>(c)) {
                const TControl* parent = control->Parent();
                if (parent && parent != c && parent->Owner() == &root) holder = parent;
            }
            FChildren[holder].push_back(c);
        }
    }

    std::string Write() {
        WriteObject(FRoot, 0);
        return std::move(FOut);
    }

private:
    void Line(int depth, const std::string& text) {
        FOut.append(static_cast<std::size_t>(depth) * 2, ' ');
        FOut += text;
        FOut += '\n';
    }

    void WriteObject(const TComponent& c, int depth) {
        FWritten.insert(&c);
        const std::string cls(c.ClassName());
        Line(depth, c.Name().empty() ? "object " + cls : "object " + c.Name() + ": " + cls);
        for (const auto& p : c.ClassInfo().Props) WriteProp(c, p, depth + 1);
        if (auto it = FChildren.find(&c); it != FChildren.end())
            for (const TComponent* child : it->second)
                if (!FWritten.count(child)) WriteObject(*child, depth + 1);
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
        if (p.Stored && !p.Stored(c)) return;
        switch (p.Kind) {
        case TPropKind::Strings:
            WriteStrings(c, p, depth);
            return;
        case TPropKind::Font:
            WriteFont(c, p, depth);
            return;
        case TPropKind::Component:
            WriteReference(c, p, depth);
            return;
        case TPropKind::Event:
            WriteBinding(c, p, depth);
            return;
        default:
            break;
        }
        if (!p.Get) return;
        const TPropValue v = p.Get(c);
        if (p.Default && *p.Default == v) return;
        if (const auto text = ScalarText(p, v)) Line(depth, std::string(p.Name) + " = " + *text);
    }

    // Getters of owned objects take a mutable component; writing reads them only.
    static TComponent& Mutable(const TComponent& c) { return const_cast<TComponent&>(c); }

    void WriteStrings(const TComponent& c, const TPropInfo& p, int depth) {
        const TStringList* list = p.Strings ? p.Strings(Mutable(c)) : nullptr;
        if (!list || list->Count() == 0) return;
        Line(depth, std::string(p.Name) + ".Strings = (");
        for (int i = 0; i < list->Count(); ++i)
            Line(depth + 1, QuoteString(list->Strings(i)) + (i + 1 == list->Count() ? ")" : ""));
    }

    void WriteFont(const TComponent& c, const TPropInfo& p, int depth) {
        const TFont* font = p.Font ? p.Font(Mutable(c)) : nullptr;
        if (!font) return;
        const std::string name(p.Name);
        Line(depth, name + ".Name = " + QuoteString(font->Name()));
        Line(depth, name + ".Height = " + std::to_string(font->Height()));
        Line(depth, name + ".Color = " + ColorToString(font->Color()));
        Line(depth, name + ".Style = " + SetText(FontStyleNames(), font->Style()));
    }

    // Only a named component that the layout itself holds can be named in it.
    void WriteReference(const TComponent& c, const TPropInfo& p, int depth) {
        const TComponent* target = p.GetRef ? p.GetRef(c) : nullptr;
        if (!target || target->Name().empty()) return;
        if (target != &FRoot && target->Owner() != &FRoot) return;
        Line(depth, std::string(p.Name) + " = " + target->Name());
    }

    // The handler name the reader bound last to this event.
    void WriteBinding(const TComponent& c, const TPropInfo& p, int depth) {
        if (p.IsBound && !p.IsBound(c)) return;
        for (auto it = c.EventBindings.rbegin(); it != c.EventBindings.rend(); ++it)
            if (SameText(it->first, p.Name)) {
                Line(depth, std::string(p.Name) + " = " + it->second);
                return;
            }
    }

    const TComponent& FRoot;
    std::map<const TComponent*, std::vector<const TComponent*>> FChildren;
    std::set<const TComponent*> FWritten;
    std::string FOut;
};

} // namespace

std::string WriteLayout(const TComponent& root) {
    return TLayoutWriter(root).Write();
}

} // namespace vcl
