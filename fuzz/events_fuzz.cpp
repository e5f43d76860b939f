// Fuzzes the ruler with a byte-driven stream of events. The first byte chooses one of two kinds
// of run.
//
// Three runs in four hold the stored ranges against the model of the ranges
// (tests/support/RangeModel.h). A small ruler that follows the width rule (1 to 24 slots, nine
// rulers in ten of at most six, from any start hour, 1 to 3 columns a quarter, either grid,
// either clock form, editing, merging and read only on or off, and the rules of storing: an
// overlap rule, a minimum length, a maximum number and blocked time, mostly none) starts with
// up to six ranges an
// application put in its lists (past midnight, past the ruler's end, begun before its start, off
// the grid, empty). Then up to 20 steps: mouse gestures (a press of any button, moves and a
// release, most of them aimed at the blocks the model says the ruler shows, some with Escape before
// the release), key gestures (the caret walked from the nearer end with Home and Right or End and
// Left, Shift+Right or Shift+Left, then Enter, Space, Delete, Backspace or Escape, with or
// without Ctrl), the switches flipped, the rules changed or the lists replaced as an
// application would (with the paint it asks for), and screen checks. After every gesture:
// - the lists pair up and hold the clock time the model says, range by range, in its order, the
//   ranges the gesture did not touch with their texts as written;
// - no clock time that the user did not select over, drag over or remove has left them, and a
//   cancelled gesture (Escape, a click that moves nothing, a right-click released off its block)
//   or one the rules refuse changed nothing;
// - OnRangesChanged came once exactly when the lists changed, and OnRangeSelected once with the
//   range the model says for a new range (with merging, the one it joined into), else never.
// After every step TimeSlots is in 1..24, StartHour in 0..23 and the surface the control's size.
// At a screen check and at the end of the run, the surface is exactly what a full paint then
// gives, unless a new range past the end of a ruler that reaches midnight was stored since the
// last paint (the release draws it to the control's edge, the paint to the ruler's end).
//
// The other runs start from the demo's ruler (one in four) or a new one with its defaults and
// take up to 64 events of any kind: sizes (most surfaces up to 30,000 pixels, some up to
// 200,000), properties, colours, fonts, list contents (any bytes, any lengths), kinds (a table,
// the current kind, lines of the kinds' list of any bytes), presses, moves and releases of any
// button with any shift state at any coordinates, and paints. After every
// event:
// - TimeSlots is in 1..24 and StartHour in 0..23;
// - the surface is max(Width, 0) x max(Height, 0) pixels;
// - a release that commits a new range on a ruler with a grid leaves one new text at the end of
//   each list (after the old lines with Ctrl, alone without), each a time text; otherwise the
//   lists keep their lengths. So lists that were of equal length stay so: only the fuzzer itself
//   makes them unequal;
// - with editing switched on, a release that edits or removes a range adds none, leaves paired
//   lists paired and lists that do not pair up alone; with merging, a new range appended to
//   paired lists leaves them paired, one to one more than before;
// - after a release that the input marks for a screen check, the surface is exactly what a full
//   paint then gives, whenever the surface showed the last paint's picture before the drag (no
//   request pending, no list edited since), the lists were of equal length or the release
//   replaces them (no Ctrl), the bands are apart (Height of 30 and more), the height is still
//   that of the last press (the drag keeps the band rows of the press), the caption and the
//   labels keep out of the selection band (which a release wipes), and the ruler with the
//   widened block ends before midnight (a range past midnight is stored as early-morning texts,
//   which a paint puts elsewhere).
// Drawing outside the surface is the address sanitizer's to catch.

#include "Dayrule/Dayrule.h"
#include "fuzz/FuzzChecks.h"
#include "platform/canvas/Canvas.h"
#include "platform/components/Beep.h"
#include "platform/components/Control.h"
#include "platform/pixels/Surface.h"
#include "platform/text/DateTime.h"
#include "platform/text/FormatSettings.h"
#include "tests/support/DemoRuler.h"
#include "tests/support/RangeModelDriver.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fuzzer/FuzzedDataProvider.h>
#include <memory>
#include <string>
#include <vector>

using namespace vcl;

namespace {

// Surfaces are Width x Height pixels of 4 bytes. Most resizes keep them to 30,000 pixels, under
// the size the address sanitizer maps afresh for every allocation; one in sixteen allows
// 200,000, which still lets either side reach the 16-bit limit. So every run stays quick under
// the sanitizers.
constexpr long long kMostPixels = 30'000;
constexpr long long kMaxPixels = 200'000;

// DAYRULE_FUZZ_TRACE=1 prints every event of a run, to replay a failing input by hand.
bool gTrace = false;

void Trace(const char* what, const TDayrule& r, int a = 0, int b = 0, int c = 0, int d = 0) {
    if (!gTrace) return;
    std::fprintf(stderr,
                 "%-8s %6d %6d %6d %6d | %dx%d slots %d start %d ampm %d half %d dragging %d "
                 "lists %d/%d pending %d\n",
                 what, a, b, c, d, r.Width(), r.Height(), r.TimeSlots(), r.StartHour(),
                 r.AMPMFormat(), r.HalfHourIncrements(), r.Dragging(), r.SelectedStart()->Count(),
                 r.SelectedEnd()->Count(), r.PaintRequested());
}

[[noreturn]] void Die(const char* what, const TDayrule& r, const std::string& more = {}) {
    char state[200];
    std::snprintf(state, sizeof state,
                  "  Width %d Height %d TimeSlots %d StartHour %d surface %d x %d lists %d/%d",
                  r.Width(), r.Height(), r.TimeSlots(), r.StartHour(), r.Surface().Width(),
                  r.Surface().Height(), r.SelectedStart()->Count(), r.SelectedEnd()->Count());
    vcl::fuzz::Die(what, state + (more.empty() ? "" : "\n  " + more));
}

// A size within the 16-bit range that keeps the surface bounded given the other side.
int BoundedSide(FuzzedDataProvider& in, int other) {
    // Mostly sizes a window would give, now and then anything in (and beyond) 16 bits.
    int v = in.ConsumeIntegralInRange<int>(0, 7) == 0
                ? in.ConsumeIntegralInRange<int>(-40'000, 40'000)
                : in.ConsumeIntegralInRange<int>(-8, 1100);
    const long long o = std::max(std::min(other, 32767), 1);
    const long long pixels = in.ConsumeIntegralInRange<int>(0, 15) == 0 ? kMaxPixels : kMostPixels;
    const long long limit = pixels / o;
    if (v > limit) v = static_cast<int>(limit);
    return v;
}

int AnyCoordinate(FuzzedDataProvider& in) {
    switch (in.ConsumeIntegralInRange<int>(0, 3)) {
    case 0:
        return in.ConsumeIntegral<int>();
    case 1:
        return in.ConsumeIntegral<std::int16_t>();
    default:
        return in.ConsumeIntegralInRange<int>(-8, 800);
    }
}

TMouseButton AnyButton(FuzzedDataProvider& in) {
    return static_cast<TMouseButton>(in.ConsumeIntegralInRange<int>(0, 2));
}

TColor AnyColor(FuzzedDataProvider& in) {
    return in.ConsumeBool() ? in.ConsumeIntegral<TColor>()
                            : static_cast<TColor>(0x80000000u | in.ConsumeIntegralInRange(0u, 30u));
}

std::string AnyText(FuzzedDataProvider& in) {
    if (in.ConsumeBool()) {
        static const char* const kTexts[] = {"01:15",    "02:30", "23:45", "23:50", "09:00 AM",
                                             "12:00 PM", "24:00", "",      "x",     "00:00"};
        return kTexts[in.ConsumeIntegralInRange<int>(0, 9)];
    }
    return in.ConsumeRandomLengthString(64);
}

void CheckInvariants(const TDayrule& r) {
    if (r.TimeSlots() < 1 || r.TimeSlots() > 24) Die("TimeSlots outside 1..24", r);
    if (r.StartHour() < 0 || r.StartHour() > 23) Die("StartHour outside 0..23", r);
    if (r.Surface().Width() != std::max(r.Width(), 0) ||
        r.Surface().Height() != std::max(r.Height(), 0))
        Die("the surface is not the control's size", r);
}

// What a release did to the lists: a new range, an edit or a removal, or a join.
void CheckTheLists(const TDayrule& r, bool commits, bool edits, bool ctrl, int starts, int ends) {
    const TTimeList& s = *r.SelectedStart();
    const TTimeList& e = *r.SelectedEnd();
    if (!commits) {
        if (s.Count() != starts || e.Count() != ends) Die("a release without a drag stored", r);
        return;
    }
    // An edit or a removal changes only lists that pair up, and adds nothing.
    if (edits) {
        if (s.Count() != e.Count() && starts == ends) Die("an edit broke the lists' pairs", r);
        if (s.Count() > starts || e.Count() > ends) Die("an edit added a range", r);
        if (starts != ends && (s.Count() != starts || e.Count() != ends))
            Die("an edit changed lists that do not pair up", r);
        return;
    }
    // A new range that joins others leaves fewer, still paired.
    if (r.MergeRanges() && starts == ends && ctrl) {
        if (s.Count() != e.Count() || s.Count() < 1 || s.Count() > starts + 1)
            Die("a join broke the lists' pairs", r);
        return;
    }
    if (s.Count() != (ctrl ? starts + 1 : 1) || e.Count() != (ctrl ? ends + 1 : 1))
        Die("a commit did not add exactly one range", r);
    TDateTime t = 0;
    if (!TryStrToTime(s[s.Count() - 1], t) || !TryStrToTime(e[e.Count() - 1], t))
        Die("a commit stored something that is no time text", r);
}

// The caption's and the labels' cells end above the rows a release wipes (a font may be made
// large enough to reach into the selection band, and a paint draws text there that a release
// wipes away), with two rows to spare for glyphs that overhang their cell.
bool TextsKeepOutOfTheSelectionBand(const TDayrule& r) {
    TSurface scratch(1, 1);
    TCanvas c(scratch);
    const int bandTop = r.Height() - r.Geometry().BandHeight();
    c.Font.Assign(r.DateTextFont());
    if (4 + c.TextHeight("") + 2 > bandTop) return false;
    c.Font.Assign(r.Font());
    const int labelTop = bandTop + r.Font()->Height() - r.Height() / 6;
    return labelTop + c.TextHeight("") + 2 <= bandTop;
}

// What a release leaves on the surface is what the next full paint gives.
void CheckThePictureAgainstAPaint(TDayrule& r) {
    const TSurface released = r.Surface();
    r.Invalidate();
    for (int i = 0; i < 8 && PaintPending(); ++i) ProcessPaintMessages();
    const TSurface& painted = r.Surface();
    if (painted.Width() != released.Width() || painted.Height() != released.Height())
        Die("a paint after a release changed the size", r);
    if (gTrace) {
        int n = 0, x0 = painted.Width(), y0 = painted.Height(), x1 = -1, y1 = -1;
        for (int y = 0; y < painted.Height(); ++y)
            for (int x = 0; x < painted.Width(); ++x)
                if (painted.At(x, y) != released.At(x, y)) {
                    ++n;
                    x0 = std::min(x0, x), y0 = std::min(y0, y);
                    x1 = std::max(x1, x), y1 = std::max(y1, y);
                }
        Trace("compared", r, n, x0 * 10000 + x1, y0 * 10000 + y1);
    }
    for (int y = 0; y < painted.Height(); ++y)
        for (int x = 0; x < painted.Width(); ++x)
            if (painted.At(x, y) != released.At(x, y)) {
                char what[120];
                std::snprintf(what, sizeof what,
                              "first difference at (%d,%d): %06X after the release, %06X painted",
                              x, y, released.At(x, y), painted.At(x, y));
                Die("after a release the surface is not what a full paint gives", r, what);
            }
}

// The ruler's height at the last press.
struct Press {
    int Height = 0;
};

// `shown` says whether the surface shows the last paint's picture; a release keeps it so.
void Release(TDayrule& r, FuzzedDataProvider& in, bool& shown, const Press& press) {
    const TMouseButton button = AnyButton(in);
    const TShiftState shift = in.ConsumeIntegral<TShiftState>();
    const int x = AnyCoordinate(in), y = AnyCoordinate(in);
    const bool check = in.ConsumeIntegralInRange<int>(0, 3) == 0;
    const bool commits = r.Dragging() && r.Geometry().HasGrid();
    const bool edits = r.Gesture().Action != TPressAction::NewRange;
    const bool ctrl = (shift & ssCtrl) != 0;
    const int starts = r.SelectedStart()->Count(), ends = r.SelectedEnd()->Count();
    const bool comparable = shown && !r.PaintRequested() && (starts == ends || !ctrl) &&
                            r.Height() >= 30 && r.StartHour() + r.TimeSlots() <= 23 &&
                            press.Height == r.Height() && TextsKeepOutOfTheSelectionBand(r);
    r.MouseUp(button, shift, x, y);
    Trace("up", r, static_cast<int>(button), shift, x, y);
    if (r.Dragging()) Die("a release left the drag going", r);
    CheckTheLists(r, commits, edits, ctrl, starts, ends);
    if (comparable && check) CheckThePictureAgainstAPaint(r);
    shown = (comparable && check) || (shown && !commits);
}

// ---- the model's runs ---------------------------------------------------------------------------

// The model's choices, taken from the input.
class FromBytes : public vcl::testing::Choices {
public:
    explicit FromBytes(FuzzedDataProvider& in) : FIn(in) {}
    int Between(int lo, int hi) override { return FIn.ConsumeIntegralInRange<int>(lo, hi); }

private:
    FuzzedDataProvider& FIn;
};

// One step of a model's run, kept to say what led to a failure; its text is made only then.
struct ModelStep {
    enum class Kind { Gesture, Switches, Rules, Lists, ScreenCheck } What = Kind::Gesture;
    vcl::testing::Gesture Done;
    bool Edit = false, Merge = false, Half = false, ReadOnly = false;
    std::vector<std::string> Starts, Ends;
    vcl::testing::ModelRuler Rules;
};

std::string StepText(const ModelStep& s) {
    using Kind = ModelStep::Kind;
    switch (s.What) {
    case Kind::Gesture:
        return vcl::testing::GestureText(s.Done);
    case Kind::Switches:
        return std::string("switches: ") + (s.Edit ? "editing " : "") +
               (s.Merge ? "merging " : "") + (s.ReadOnly ? "read only " : "") +
               (s.Half ? "half hours" : "quarters");
    case Kind::Rules:
        return "rules: " + vcl::testing::RulerText(s.Rules);
    case Kind::Lists: {
        std::string t = "lists:";
        for (std::size_t i = 0; i < s.Starts.size(); ++i)
            t += " '" + s.Starts[i] + "' - '" + s.Ends[i] + "'";
        return t;
    }
    default:
        return "screen check";
    }
}

[[noreturn]] void DieInModelRun(const char* what, const vcl::testing::ModelCase& start,
                                const std::vector<ModelStep>& steps, vcl::testing::ModelRun& run,
                                const std::string& detail = {}) {
    std::string more = vcl::testing::CaseText(start) + "\nsteps:";
    for (std::size_t i = 0; i < steps.size(); ++i)
        more += "\n  " + std::to_string(i + 1) + ". " + StepText(steps[i]);
    if (!detail.empty()) more += "\n" + detail;
    Die(what, run.Ruler(), more);
}

void RunTheModel(FuzzedDataProvider& in) {
    using namespace vcl::testing;
    using Kind = ModelStep::Kind;
    FromBytes choose(in);
    const ModelCase start = RandomCase(choose, {3, 6, 90});
    ModelRun run(start);
    std::vector<ModelStep> steps;
    // Since the last paint, a new range was stored that the paint may draw otherwise.
    bool mayDiffer = false;
    auto checkTheScreen = [&] {
        if (!run.ScreenIsAPaint() && !mayDiffer)
            DieInModelRun("the surface is not what a full paint gives", start, steps, run);
        mayDiffer = false;
    };
    for (int step = 0; step < 20 && in.remaining_bytes() > 0; ++step) {
        ModelStep& s = steps.emplace_back();
        switch (choose.Between(0, 15)) {
        case 0:
            s.What = Kind::Switches;
            s.Edit = choose.Chance(70);
            s.Merge = choose.Chance(50);
            s.Half = choose.Chance(35);
            s.ReadOnly = choose.Chance(10);
            run.SetSwitches(s.Edit, s.Merge, s.Half, s.ReadOnly);
            break;
        case 1: {
            ModelCase lists = start;
            lists.Ruler = run.Shape();
            RandomLists(choose, lists, 6);
            s.What = Kind::Lists;
            s.Starts = lists.Starts;
            s.Ends = lists.Ends;
            run.SetLists(lists.Starts, lists.Ends);
            mayDiffer = false;
            break;
        }
        case 2:
            s.What = Kind::ScreenCheck;
            checkTheScreen();
            break;
        case 3:
            s.What = Kind::Rules;
            s.Rules = run.Shape();
            RandomRules(choose, s.Rules);
            run.SetRules(s.Rules);
            break;
        default: {
            const auto ranges = ReadRanges(run.Ruler().SelectedStart()->Lines(),
                                           run.Ruler().SelectedEnd()->Lines());
            if (!ranges) DieInModelRun("the model cannot read the lists", start, steps, run);
            s.Done = RandomGesture(choose, run.Shape(), *ranges);
            if (const std::string what = run.Step(s.Done); !what.empty())
                DieInModelRun("the ruler and the model part", start, steps, run, what);
            mayDiffer = mayDiffer || run.PaintMayDiffer();
            break;
        }
        }
        CheckInvariants(run.Ruler());
    }
    checkTheScreen();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    gTrace = std::getenv("DAYRULE_FUZZ_TRACE") != nullptr;
    ResetFormatSettings();
    SetBeepSink({});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    if (in.ConsumeIntegralInRange<int>(0, 3) != 0) {
        RunTheModel(in);
        return 0;
    }
    // Either the demo's ruler or a new one with its defaults.
    auto ruler = in.ConsumeIntegralInRange<int>(0, 3) == 0 ? vcl::testing::MakeDemoRuler()
                                                           : std::make_unique<TDayrule>(nullptr);
    TDayrule& r = *ruler;

    bool shown = false; // the surface shows the last paint's picture
    Press press;
    for (int step = 0; step < 64 && in.remaining_bytes() > 0; ++step) {
        const int event = in.ConsumeIntegralInRange<int>(0, 21);
        switch (event) {
        case 0: {
            const int w = BoundedSide(in, std::max(r.Height(), 1));
            const int h = BoundedSide(in, std::max(w, 1));
            const int left = in.ConsumeIntegral<std::int16_t>();
            const int top = in.ConsumeIntegral<std::int16_t>();
            r.SetBounds(left, top, w, h);
            break;
        }
        case 1:
            r.SetWidth(BoundedSide(in, std::max(r.Height(), 1)));
            break;
        case 2:
            r.SetHeight(BoundedSide(in, std::max(r.Width(), 1)));
            break;
        case 3:
            r.SetTimeSlots(in.ConsumeBool() ? in.ConsumeIntegralInRange(0, 25)
                                            : in.ConsumeIntegral<int>());
            break;
        case 4:
            r.SetStartHour(in.ConsumeBool() ? in.ConsumeIntegralInRange(-1, 24)
                                            : in.ConsumeIntegral<int>());
            break;
        case 5:
            r.SetAMPMFormat(in.ConsumeBool());
            break;
        case 6:
            r.SetHalfHourIncrements(in.ConsumeBool());
            break;
        case 7:
            r.SetCenterTime(in.ConsumeBool());
            break;
        case 8: {
            const TColor c = AnyColor(in);
            switch (in.ConsumeIntegralInRange<int>(0, 7)) {
            case 0:
                r.SetColor(c);
                break;
            case 1:
                r.SetLineColor(c);
                break;
            case 2:
                r.SetShadowColor(c);
                break;
            case 3:
                r.SetHighlightColor(c);
                break;
            case 4:
                r.SetDateBoxColor(c);
                break;
            case 5:
                r.SetLineSelectColor(c);
                break;
            case 6:
                r.SetSelectedColor(c);
                break;
            default:
                r.Font()->SetColor(c);
                break;
            }
            break;
        }
        case 9: {
            // A few faces at bounded sizes: every (name, height, style) is cached for good.
            static const char* const kNames[] = {"Small Fonts", "Arial", "MS Sans Serif",
                                                 "no such face"};
            TFont& f = in.ConsumeBool() ? *r.Font() : *r.DateTextFont();
            f.SetName(kNames[in.ConsumeIntegralInRange<int>(0, 3)]);
            f.SetHeight(in.ConsumeIntegralInRange<int>(-40, 40));
            f.SetStyle(in.ConsumeIntegralInRange<int>(0, 15));
            r.Invalidate();
            break;
        }
        case 10:
            r.SelectedStart()->Add(AnyText(in));
            shown = false;
            break;
        case 11:
            r.SelectedEnd()->Add(AnyText(in));
            shown = false;
            break;
        case 12: {
            const std::string a = AnyText(in), b = AnyText(in);
            r.SelectedStart()->Add(a);
            r.SelectedEnd()->Add(b);
            shown = false;
            break;
        }
        case 13: {
            shown = false;
            TTimeList& list = in.ConsumeBool() ? *r.SelectedStart() : *r.SelectedEnd();
            if (in.ConsumeBool() || list.Count() == 0)
                list.Clear();
            else
                list.Delete(in.ConsumeIntegralInRange<int>(0, list.Count() - 1));
            break;
        }
        case 14:
            r.SetDate(in.ConsumeRandomLengthString(300));
            break;
        case 15: {
            // One argument at a time, so an input always means the same events.
            const TMouseButton button = AnyButton(in);
            const TShiftState shift = in.ConsumeIntegral<TShiftState>();
            const int x = AnyCoordinate(in);
            const int y = AnyCoordinate(in);
            r.MouseDown(button, shift, x, y);
            press = {r.Height()};
            Trace("down", r, static_cast<int>(button), shift, x, y);
            break;
        }
        case 16:
        case 17: {
            const TShiftState shift = in.ConsumeIntegral<TShiftState>();
            const int x = AnyCoordinate(in);
            const int y = AnyCoordinate(in);
            r.MouseMove(shift, x, y);
            Trace("move", r, 0, shift, x, y);
            break;
        }
        case 18:
            Release(r, in, shown, press);
            break;
        case 19:
            r.SetEditRanges(in.ConsumeBool());
            r.SetMergeRanges(in.ConsumeBool());
            break;
        case 21: {
            // Kinds: a table of up to three, some with colours, any current kind, and lines of
            // the kinds' list of any bytes (a line that reads as no kind is kind 0).
            std::vector<TRangeKind> kinds(
                static_cast<std::size_t>(in.ConsumeIntegralInRange(0, 3)));
            for (TRangeKind& k : kinds) {
                k.Name = AnyText(in);
                if (in.ConsumeBool()) k.Color = AnyColor(in);
            }
            r.SetKinds(std::move(kinds));
            r.SetCurrentKind(in.ConsumeIntegralInRange(-1, 4));
            if (in.ConsumeBool()) r.SelectedKind()->Clear();
            for (int n = in.ConsumeIntegralInRange(0, 3); n > 0; --n)
                r.SelectedKind()->Add(in.ConsumeBool()
                                          ? std::to_string(in.ConsumeIntegralInRange(0, 4))
                                          : AnyText(in));
            shown = false;
            break;
        }
        default:
            if (in.ConsumeBool()) r.Invalidate();
            if (PaintPending()) {
                ProcessPaintMessages();
                shown = !r.PaintRequested();
            }
            break;
        }
        if (event < 15 || event >= 19) Trace(event == 20 ? "paint" : "event", r, event);
        CheckInvariants(r);
    }
    // One last paint of whatever the stream left.
    r.Invalidate();
    ProcessPaintMessages();
    ProcessPaintMessages();
    CheckInvariants(r);
    return 0;
}
