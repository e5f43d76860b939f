// Fuzzes the stored-layout reader and writer. An input is one of two kinds:
// - a NUL byte and then the values of a ruler (numbers, flags, colours, texts and list lines of
//   any bytes, a size) and of up to three controls without a surface (a size each), which this
//   target writes into a layout with an encoder of its own (quoted runs, doubled quotes, #nn and
//   #$hh character codes, pieces joined with +). The sizes run up to the layout's pixel limits
//   and past them (Layout.h), the ruler's only past them: where the rules say a Width or Height
//   passes a limit, the layout must be refused at that value and leave nothing behind; otherwise
//   it must load, and the controls must hold the known answers: the same texts and lines to the
//   byte, the colour, the clamped TimeSlots, the StartHour the setters' rules give, the Date the
//   date rule gives, the sizes clamped to 16 bits.
// - anything else: a layout text as it stands. It either is rejected with a layout error that
//   leaves nothing behind, or loads.
// Whatever loaded is written; what was written must load again and write the same text.

#include "Dayrule/Dayrule.h"
#include "fuzz/FuzzChecks.h"
#include "platform/components/Control.h"
#include "platform/layout/Layout.h"
#include "platform/pixels/Geometry.h"
#include "platform/text/DateTime.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <fuzzer/FuzzedDataProvider.h>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

using namespace vcl;
using vcl::fuzz::Die;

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

// A control without a surface, for sizes about the pixel limits: filling surfaces of the limit's
// size would take the fuzzer's time.
class TFuzzBox : public TControl {
public:
    using TControl::TControl;
    const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }
    static const TClassInfo& StaticClassInfo() {
        static const TClassInfo info{
            "TFuzzBox", &TControl::StaticClassInfo(),
            [](TComponent* owner) -> TComponent* { return new TFuzzBox(owner); },
            TControl::StaticClassInfo().Props};
        return info;
    }
};

// Every control owns a surface of its size. The reader's pixel limits keep that bounded (the
// known-values mode runs up to them and past them); here sizes above 1024 are left out only so
// that the fuzzer does not spend its time filling large surfaces.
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

void CheckWrittenReadsBack(TComponent& root) {
    const std::string first = WriteLayout(root);
    TFuzzRoot again(nullptr);
    try {
        ReadLayout(again, first);
    } catch (const ELayoutError& e) {
        Die(e.what(), first);
    }
    const std::string second = WriteLayout(again);
    if (second != first && !Drifts(root))
        Die("the written layout does not read back the same",
            "--- first ---\n" + first + "\n--- second ---\n" + second);
}

// ---- layouts written from known values ------------------------------------------------------

// A string value as the layout format spells it, the spelling chosen by the input: printable
// bytes in quotes (a quote doubled), any byte as #nn or #$hh, pieces now and then joined with +.
std::string Encode(FuzzedDataProvider& in, std::string_view text) {
    if (text.empty()) return "''";
    std::string out;
    bool quoted = false;
    for (const char ch : text) {
        const auto u = static_cast<unsigned char>(ch);
        const int how = in.ConsumeIntegralInRange(0, 7);
        if (how == 0 && !out.empty()) {
            if (quoted) out += '\'';
            out += " +\n      ";
            quoted = false;
        }
        if (u >= 0x20 && u != 0x7F && how < 6) {
            if (!quoted) out += '\'';
            quoted = true;
            out += ch;
            if (ch == '\'') out += '\'';
            continue;
        }
        if (quoted) out += '\'';
        quoted = false;
        char code[8];
        std::snprintf(code, sizeof code, how == 7 ? "#$%02X" : how == 6 ? "#$%x" : "#%u", u);
        out += code;
    }
    if (quoted) out += '\'';
    return out;
}

std::string AnyBytes(FuzzedDataProvider& in, std::size_t most) {
    return in.ConsumeRandomLengthString(most);
}

// A size as the layout writes it, in the order written.
struct KnownSize {
    int Width = 0, Height = 0;
    bool HeightFirst = false;
};

struct KnownRuler {
    std::string Hint, Date;
    long long Color = 0;
    int TimeSlots = 12, StartHour = 0;
    bool AMPM = false;
    std::vector<std::string> Starts;
    KnownSize Size;
    // The controls without a surface, B0, B1, ...
    std::vector<KnownSize> Boxes;
    // Where each Width and Height value stands: line, column, in the order written.
    std::vector<std::pair<int, int>> SizeAt;
};

// Mostly small sizes; now and then a window's, an area about one control's limit (just inside, at
// it, just past it) or any values, past 16 bits too.
KnownSize AnySize(FuzzedDataProvider& in) {
    KnownSize s;
    s.HeightFirst = in.ConsumeBool();
    switch (in.ConsumeIntegralInRange(0, 7)) {
    case 0: {
        const int side = in.ConsumeIntegralInRange(1, 32767);
        const long long fits = kLayoutMaxControlPixels / side;
        const int other =
            static_cast<int>(std::min<long long>(fits, 40'000)) + in.ConsumeIntegralInRange(-2, 2);
        s.Width = in.ConsumeBool() ? side : other;
        s.Height = s.Width == side ? other : side;
        break;
    }
    case 1:
        s.Width = in.ConsumeIntegralInRange(-40'000, 40'000);
        s.Height = in.ConsumeIntegralInRange(-40'000, 40'000);
        break;
    case 2:
        s.Width = in.ConsumeIntegralInRange(-8, 1100);
        s.Height = in.ConsumeIntegralInRange(-8, 1100);
        break;
    default:
        s.Width = in.ConsumeIntegralInRange(-8, 120);
        s.Height = in.ConsumeIntegralInRange(-8, 120);
        break;
    }
    return s;
}

// The ruler's: a small size, or one past one control's limit, which is refused before any
// surface is made for it: a width that keeps the ruler's 58 rows small, then a height that
// passes the limit. (Surfaces about the limit's size would take the fuzzer's time to fill.)
KnownSize AnyRulerSize(FuzzedDataProvider& in) {
    KnownSize s;
    if (in.ConsumeIntegralInRange(0, 3) != 0) {
        s.HeightFirst = in.ConsumeBool();
        s.Width = in.ConsumeIntegralInRange(-8, 120);
        s.Height = in.ConsumeIntegralInRange(-8, 120);
        return s;
    }
    s.Width = in.ConsumeIntegralInRange(1025, 4096);
    s.Height =
        in.ConsumeIntegralInRange(static_cast<int>(kLayoutMaxControlPixels / s.Width) + 1, 40'000);
    return s;
}

int Lines(const std::string& text) {
    return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

// Writes a ruler's size, noting where its values stand.
void WriteSize(std::string& t, const KnownSize& s, std::vector<std::pair<int, int>>& at) {
    const std::pair<const char*, int> sides[] = {{"Width", s.Width}, {"Height", s.Height}};
    for (int i = 0; i < 2; ++i) {
        const auto& [name, value] = sides[s.HeightFirst ? 1 - i : i];
        const std::string head = std::string("    ") + name + " = ";
        at.emplace_back(Lines(t) + 1, static_cast<int>(head.size()) + 1);
        t += head + std::to_string(value) + "\n";
    }
}

std::string WriteKnown(FuzzedDataProvider& in, KnownRuler& k) {
    k.Hint = AnyBytes(in, 40);
    k.Date = in.ConsumeBool() ? std::string("6/27/96") : AnyBytes(in, 300);
    k.Color = in.ConsumeIntegral<std::int32_t>();
    k.TimeSlots = in.ConsumeIntegral<std::int32_t>() % 40;
    k.StartHour = in.ConsumeIntegral<std::int32_t>() % 30;
    k.AMPM = in.ConsumeBool();
    const int lines = in.ConsumeIntegralInRange(0, 4);
    for (int i = 0; i < lines; ++i) k.Starts.push_back(AnyBytes(in, 20));
    k.Size = AnyRulerSize(in);
    const int boxes = in.ConsumeIntegralInRange(0, 3);
    for (int i = 0; i < boxes; ++i) k.Boxes.push_back(AnySize(in));

    char color[24];
    std::snprintf(color, sizeof color, k.Color >= 0 && in.ConsumeBool() ? "$%llX" : "%lld",
                  k.Color);
    std::string t = "object Root: TFuzzRoot\n  object R: TDayrule\n";
    t += "    Hint = " + Encode(in, k.Hint) + "\n";
    t += "    Color = " + std::string(color) + "\n";
    t += "    Date = " + Encode(in, k.Date) + "\n";
    t += "    TimeSlots = " + std::to_string(k.TimeSlots) + "\n";
    t += "    StartHour = " + std::to_string(k.StartHour) + "\n";
    t += std::string("    AMPMFormat = ") + (k.AMPM ? "True" : "False") + "\n";
    if (!k.Starts.empty()) {
        t += "    SelectedStart.Strings = (";
        for (const std::string& s : k.Starts) t += "\n      " + Encode(in, s);
        t += ")\n";
    }
    WriteSize(t, k.Size, k.SizeAt);
    t += "  end\n";
    for (std::size_t i = 0; i < k.Boxes.size(); ++i) {
        t += "  object B" + std::to_string(i) + ": TFuzzBox\n";
        WriteSize(t, k.Boxes[i], k.SizeAt);
        t += "  end\n";
    }
    return t + "end\n";
}

// The size a control holds for a written one: 16 bits, and no pixels for a negative side.
long long Side(int written) {
    return std::max<int>(Clamp16(written), 0);
}

// Which Width or Height value the limits refuse, from Layout.h's rules: the first that would
// give its control more than kLayoutMaxControlPixels, or the root and the controls together
// more than kLayoutMaxPixels; -1 for none. Each control starts at the size it is made with.
int RefusedSize(const KnownRuler& k) {
    const TFuzzRoot root(nullptr);
    const TDayrule ruler(nullptr);
    const TFuzzBox box(nullptr);
    long long total = Side(root.Width()) * Side(root.Height());
    int index = 0;
    for (std::size_t c = 0; c <= k.Boxes.size(); ++c) {
        const KnownSize& s = c == 0 ? k.Size : k.Boxes[c - 1];
        const TControl& fresh = c == 0 ? static_cast<const TControl&>(ruler) : box;
        long long w = Side(fresh.Width()), h = Side(fresh.Height());
        total += w * h;
        for (int i = 0; i < 2; ++i, ++index) {
            const bool height = s.HeightFirst == (i == 0);
            const long long before = w * h;
            (height ? h : w) = Side(height ? s.Height : s.Width);
            if (w * h > kLayoutMaxControlPixels || total - before + w * h > kLayoutMaxPixels)
                return index;
            total += w * h - before;
        }
    }
    return -1;
}

// The answers from the rules, not from the reader: TimeSlots clamps to 1..24; a StartHour
// outside 0..23 is 0, and entering AM/PM form afterwards takes 12 off one above 12; a Date keeps
// its first 255 characters when they read as a date, else it is 0/0/0.
void CheckKnownAnswers(const KnownRuler& k, const TDayrule& r, const std::string& layout) {
    int start = k.StartHour >= 0 && k.StartHour <= 23 ? k.StartHour : 0;
    if (k.AMPM && start > 12) start -= 12;
    TDateTime ignored = 0;
    const std::string date =
        TryStrToDate(k.Date.substr(0, 255), ignored) ? k.Date.substr(0, 255) : "0/0/0";
    const char* wrong = nullptr;
    if (r.Hint() != k.Hint) wrong = "Hint";
    if (r.Color() != k.Color) wrong = "Color";
    if (r.TimeSlots() != std::clamp(k.TimeSlots, 1, 24)) wrong = "TimeSlots";
    if (r.StartHour() != start) wrong = "StartHour";
    if (r.AMPMFormat() != k.AMPM) wrong = "AMPMFormat";
    if (r.Date() != date) wrong = "Date";
    if (r.SelectedStart()->Lines() != k.Starts) wrong = "SelectedStart";
    if (r.Width() != Clamp16(k.Size.Width)) wrong = "Width";
    if (r.Height() != Clamp16(k.Size.Height)) wrong = "Height";
    if (wrong) Die(std::string("a known layout read ") + wrong + " wrong", layout);
}

void CheckKnownBoxes(const KnownRuler& k, const TComponent& root, const std::string& layout) {
    for (std::size_t i = 0; i < k.Boxes.size(); ++i) {
        const auto* b = dynamic_cast<const TControl*>(root.FindComponent("B" + std::to_string(i)));
        if (!b) Die("a control of a known layout is missing", layout);
        if (b->Width() != Clamp16(k.Boxes[i].Width) || b->Height() != Clamp16(k.Boxes[i].Height))
            Die("a known layout read a control's size wrong", layout);
    }
}

void FuzzKnownValues(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    KnownRuler known;
    const std::string layout = WriteKnown(in, known);
    const int refused = RefusedSize(known);
    TFuzzRoot root(nullptr);
    try {
        ReadLayout(root, layout);
    } catch (const ELayoutError& e) {
        if (refused < 0)
            Die(std::string("a layout of known values was rejected: ") + e.what(), layout);
        const auto [line, column] = known.SizeAt[static_cast<std::size_t>(refused)];
        if (e.Line() != line || e.Column() != column || root.ComponentCount() != 0)
            Die(std::string("a layout past the pixel limits was refused elsewhere: ") + e.what(),
                layout);
        return;
    }
    if (refused >= 0) Die("a layout past the pixel limits was read", layout);
    const auto* r = dynamic_cast<const TDayrule*>(root.FindComponent("R"));
    if (!r) Die("the ruler of a known layout is missing", layout);
    CheckKnownAnswers(known, *r, layout);
    CheckKnownBoxes(known, root, layout);
    CheckWrittenReadsBack(root);
}

// ---- layouts as they stand ------------------------------------------------------------------

int FuzzText(std::string_view text) {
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
    CheckWrittenReadsBack(root);
    return 0;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    RegisterDayruleClasses();
    RegisterClass(TFuzzBox::StaticClassInfo());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 0 && data[0] == 0) {
        FuzzKnownValues(data + 1, size - 1);
        return 0;
    }
    return FuzzText(std::string_view(reinterpret_cast<const char*>(data), size));
}
