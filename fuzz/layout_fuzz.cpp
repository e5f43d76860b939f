// Fuzzes the stored-layout reader and writer: any input either is rejected with a layout error
// that leaves nothing behind, or loads; what loaded is written, and what was written must load
// again and write the same text.

#include "Dayrule/Dayrule.h"
#include "platform/Control.h"
#include "platform/Layout.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

using namespace vcl;

namespace {

// The root a layout is read into: a paint box that publishes one handler of each kind that the
// platform's controls take.
class TFuzzRoot : public TPaintBox {
public:
    using TPaintBox::TPaintBox;

    std::optional<TMethod> MethodAddress(std::string_view name) const override {
        if (SameText(name, "Clicked")) return TMethod{TNotifyEvent([](TObject*) {})};
        if (SameText(name, "Pressed"))
            return TMethod{TMouseEvent([](TObject*, TMouseButton, TShiftState, int, int) {})};
        if (SameText(name, "Moved"))
            return TMethod{TMouseMoveEvent([](TObject*, TShiftState, int, int) {})};
        return std::nullopt;
    }

    const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }
    static const TClassInfo& StaticClassInfo() {
        static const TClassInfo info{"TFuzzRoot", &TPaintBox::StaticClassInfo(), nullptr,
                                     TPaintBox::StaticClassInfo().Props};
        return info;
    }
};

[[noreturn]] void Die(const char* what, const std::string& a, const std::string& b = {}) {
    std::fprintf(stderr, "%s\n--- first ---\n%s\n--- second ---\n%s\n", what, a.c_str(), b.c_str());
    std::abort();
}

// Every control owns a surface of its size; a layout that asks for huge controls is a memory
// matter, not a reader one, so those inputs are left out.
bool AsksForHugeSurfaces(const TLayoutObject& obj) {
    for (const auto& p : obj.Props) {
        const auto* n = std::get_if<long long>(&p.Value);
        if (n && (SameText(p.Path, "Width") || SameText(p.Path, "Height")) && *n > 1024)
            return true;
    }
    for (const auto& child : obj.Children)
        if (AsksForHugeSurfaces(child)) return true;
    return false;
}

// The cases where reading what was written may not give the same text, because the storage rules
// leave a value out that a new object does not have:
// - a property equal to its published default that a new object holds otherwise (a ruler's
//   ParentFont is False when created, while the default is True);
// - an empty string list that a new object fills (the ruler's About text);
// - a ruler in AM/PM form with a start hour above 12 (only reachable by setting StartHour after
//   AMPMFormat; read back in published order, entering AM/PM form takes 12 off).
bool DriftsByTheStorageRules(TComponent& c, TComponent& fresh) {
    if (auto* r = dynamic_cast<TDayrule*>(&c); r && r->AMPMFormat() && r->StartHour() > 12)
        return true;
    for (const auto& p : c.ClassInfo().Props) {
        if (p.Kind == TPropKind::Strings && p.Strings) {
            const TStringList* mine = p.Strings(c);
            const TStringList* theirs = p.Strings(fresh);
            if (mine && theirs && mine->Count() == 0 && theirs->Count() > 0) return true;
        } else if (p.Default && p.Get) {
            if (p.Get(c) == *p.Default && p.Get(fresh) != *p.Default) return true;
        }
    }
    return false;
}

bool Drifts(TComponent& root) {
    {
        TFuzzRoot fresh(nullptr);
        if (DriftsByTheStorageRules(root, fresh)) return true;
    }
    for (int i = 0; i < root.ComponentCount(); ++i) {
        TComponent& c = *root.Components(i);
        if (!c.ClassInfo().Create) continue;
        std::unique_ptr<TComponent> fresh(c.ClassInfo().Create(nullptr));
        if (DriftsByTheStorageRules(c, *fresh)) return true;
    }
    return false;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    RegisterDayruleClasses();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    TLayoutObject parsed;
    try {
        parsed = ParseLayout(text);
    } catch (const ELayoutError& e) {
        if (e.Line() < 1 || e.Column() < 1) Die("a parse error without a place", e.what());
        return 0;
    }
    if (AsksForHugeSurfaces(parsed)) return -1;

    TFuzzRoot root(nullptr);
    try {
        ReadLayout(root, parsed);
    } catch (const ELayoutError& e) {
        if (root.ComponentCount() != 0) Die("a failed read left components behind", e.what());
        if (e.Line() < 1 || e.Column() < 1) Die("a read error without a place", e.what());
        return 0;
    }

    const std::string first = WriteLayout(root);
    TFuzzRoot again(nullptr);
    try {
        ReadLayout(again, first);
    } catch (const ELayoutError& e) {
        Die(e.what(), first);
    }
    const std::string second = WriteLayout(again);
    if (second != first && !Drifts(root))
        Die("the written layout does not read back the same", first, second);
    return 0;
}
