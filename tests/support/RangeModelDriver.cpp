/*
 * Draws random rulers, lists and gestures from one stream of choices, then plays the gestures on a
 * real ruler and compares the outcome with the model's. RandomCase settles the ruler's shape
 * first, because the rules and the lists are placed relative to its start hour and length.
 * ModelRun keeps that shape beside the real ruler, and its setters change both together. A step
 * reads the lists, asks the model what should happen, performs the gesture and reports the
 * difference. Each draw uses up the stream, so adding or reordering draws changes what a given
 * seed produces.
 */
#include "support/RangeModelDriver.h"

#include "platform/components/Control.h"
#include "platform/pixels/Surface.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>

namespace vcl::testing {

// Pairs the lists by index and stops at the shorter one, so an entry without a partner is not
// printed.
std::string CaseText(const ModelCase& c) {
    std::ostringstream s;
    s << "ruler: " << RulerText(c.Ruler) << (c.AMPM ? ", AM/PM" : "")
      << (c.Focused ? ", focused" : "") << "\nranges:";
    for (std::size_t i = 0; i < c.Starts.size() && i < c.Ends.size(); ++i)
        s << " '" << c.Starts[i] << "' - '" << c.Ends[i] << "'";
    return s.str();
}

// Expects q from 0 to 95. Quarter 0 is never moved earlier, as its minutes would turn negative.
// For q = 36 the shift gives 8:46 to 8:59, strictly between two quarters.
std::string ClockText(Choices& choose, int q, bool ampm) {
    int minutes = q * 15;
    if (q > 0 && choose.Chance(15)) minutes -= choose.Between(1, 14);
    const int h = minutes / 60, m = minutes % 60;
    char buf[32];
    // Forms 0 to 4 give the plain padded text, 5 adds seconds, 6 drops the leading zero and 7 to 9
    // carry a marker. With `ampm` all ten forms take the marker branch, where odd ones pad the
    // hour and 8 alone is in lower case.
    const int form = choose.Between(0, 9);
    if (ampm || form >= 7) {
        // Hours 0 and 12 both become 12, so 0:30 is "12:30 AM" and 13:30 is "1:30 PM".
        const int h12 = h % 12 == 0 ? 12 : h % 12;
        const bool lower = form == 8;
        std::snprintf(buf, sizeof buf, form % 2 ? "%02d:%02d %s" : "%d:%02d %s", h12, m,
                      h < 12 ? (lower ? "am" : "AM") : (lower ? "pm" : "PM"));
    } else if (form == 5) {
        std::snprintf(buf, sizeof buf, "%02d:%02d:00", h, m);
    } else if (form == 6) {
        std::snprintf(buf, sizeof buf, "%d:%02d", h, m);
    } else {
        std::snprintf(buf, sizeof buf, "%02d:%02d", h, m);
    }
    return buf;
}

ModelCase RandomCase(Choices& choose, const CaseLimits& limits) {
    ModelCase c;
    ModelRuler& r = c.Ruler;
    if (choose.Chance(limits.SmallRulers))
        r.Slots = choose.Between(1, 6);
    else
        r.Slots = choose.Chance(25) ? choose.Between(20, 24) : choose.Between(1, 24);
    static const int kPixels[] = {1, 2, 3, 4, 5, 8, 16};
    // Counts the leading sizes within the limit, which relies on kPixels being in ascending order.
    // A limit of 5 gives five kinds, 1 to 5 pixels; a limit below 1 gives none, and the index then
    // stays at 0.
    int kinds = 0;
    while (kinds < 7 && kPixels[kinds] <= limits.MaxQuarterPixels) ++kinds;
    // Draws again while the ruler is wider than 800. One pixel per quarter is accepted at any
    // width, so even the longest ruler has a size that ends the loop.
    do {
        r.QuarterPixels = kPixels[choose.Between(0, std::max(kinds - 1, 0))];
    } while (r.Width() > 800 && r.QuarterPixels > 1);
    c.AMPM = choose.Chance(30);
    r.StartHour = choose.Between(0, 23);
    // Entering AM/PM form moves a start hour above 12 back by 12.
    if (c.AMPM && r.StartHour > 12) r.StartHour -= 12;
    r.HalfHours = choose.Chance(35);
    r.EditRanges = choose.Chance(70);
    r.MergeRanges = choose.Chance(50);
    r.ReadOnly = choose.Chance(8);
    // Must follow the slots and the start hour, from which the blocked times are reckoned.
    RandomRules(choose, r);
    c.Focused = choose.Chance(50);
    RandomLists(choose, c, limits.MaxRanges);
    r.RightToLeft = choose.Chance(25);
    return c;
}

void RandomRules(Choices& choose, ModelRuler& r) {
    static const ModelOverlap kOverlaps[] = {ModelOverlap::Allow, ModelOverlap::Allow,
                                             ModelOverlap::Trim, ModelOverlap::Forbid};
    // Allow stands twice in the table, so it comes up half the time, Trim and Forbid a quarter
    // each.
    r.Overlap = kOverlaps[choose.Between(0, 3)];
    r.MinimumQuarters = choose.Chance(75) ? 1 : choose.Between(2, 6);
    r.MaximumRanges = choose.Chance(75) ? 0 : choose.Between(1, 5);
    // Cleared before the early return, so that a ruler given new rules does not keep its old
    // blocked time.
    r.Blocked.reset();
    if (choose.Chance(50)) return;
    for (int n = choose.Between(1, 2); n > 0; --n) {
        // Mostly on the ruler, now and then anywhere on the clock.
        const int start = choose.Chance(80) ? 4 * r.StartHour + choose.Between(0, r.Quarters())
                                            : choose.Between(0, 95);
        // Blocks a run of 1 to 12 quarters that wraps at midnight: in a day of 96, a run of 4 from
        // quarter 94 blocks 94, 95, 0 and 1.
        for (int i = choose.Between(1, 12); i > 0; --i)
            r.Blocked.set(static_cast<std::size_t>((start + i - 1) % kDayQuarters));
    }
}

void RandomLists(Choices& choose, ModelCase& c, int maxRanges) {
    const ModelRuler& r = c.Ruler;
    c.Starts.clear();
    c.Ends.clear();
    const int n = choose.Between(0, maxRanges);
    for (int i = 0; i < n; ++i) {
        const int rulerStart = 4 * r.StartHour;
        int start = 0;
        // At most 95 quarters, one short of a whole day, whose end would read the same as its
        // start.
        int length = choose.Chance(60) ? choose.Between(1, 12) : choose.Between(1, 95);
        switch (choose.Between(0, 9)) {
        case 0:
        case 1: // anywhere on the clock
            start = choose.Between(0, 95);
            break;
        case 2:
        case 3:
        case 4: // near the ruler's end, so that it runs past it
            start = rulerStart + r.Quarters() - choose.Between(0, 8);
            break;
        case 5:
        case 6: // before the ruler's start, running onto it
            start = rulerStart - choose.Between(1, 8);
            // Lengthens short ranges so that more of them reach the ruler; one begun 8 quarters
            // early with a length of 3 still ends before it.
            length = std::max(length, choose.Between(2, 16));
            break;
        default: // on the ruler
            start = rulerStart + choose.Between(0, std::max(r.Quarters() - 1, 0));
            break;
        }
        // An empty range: both texts name the same quarter.
        if (choose.Chance(4)) length = 0;
        // The added 96 keeps the remainder from going negative for starts before midnight: -5
        // becomes 91, or 22:45. Ends wrap too, so start 88 with length 12 ends at quarter 4, or
        // 01:00, earlier on the clock than it began.
        c.Starts.push_back(ClockText(choose, (start + 96) % 96, c.AMPM));
        c.Ends.push_back(ClockText(choose, (start + length + 96) % 96, c.AMPM));
    }
}

// With editing on and a range in view, 45 in 100 gestures grab a range, 30 press elsewhere or at
// random and 25 use the keyboard. Otherwise the first share falls through to the random presses,
// making them 75.
Gesture RandomGesture(Choices& choose, const ModelRuler& r, const std::vector<ModelRange>& ranges) {
    const int w = r.Width(), stepWidth = r.QuarterPixels * r.Step();
    // Mostly whole steps plus up to half a step either way, to try the rounding between steps.
    // With 8 pixels a quarter and a step of 2 quarters, that is up to 96 pixels and 8 more. The
    // rest stay put or go as far as two ruler widths.
    auto travel = [&] {
        switch (choose.Between(0, 5)) {
        case 0:
            return 0;
        case 1:
            return choose.Between(-2 * w, 2 * w);
        default:
            return choose.Between(-6, 6) * stepWidth +
                   choose.Between(-stepWidth / 2, stepWidth / 2);
        }
    };
    // The blocks, and of them those of ranges the ruler shows only in part.
    std::vector<int> shown, inPart;
    for (std::size_t i = 0; i < ranges.size(); ++i) {
        const RulerSpan span = Shown(r, ranges[i]);
        if (span.Empty()) continue;
        shown.push_back(static_cast<int>(i));
        // Fewer quarters in view than the range is long means the ruler cuts it off.
        if (span.End - span.Start != ranges[i].Arc.Length) inPart.push_back(static_cast<int>(i));
    }
    const int kind = choose.Between(0, 99);
    if (r.EditRanges && !shown.empty() && kind < 45) {
        const std::vector<int>& from = !inPart.empty() && choose.Chance(50) ? inPart : shown;
        const int target =
            from[static_cast<std::size_t>(choose.Between(0, static_cast<int>(from.size()) - 1))];
        const RulerSpan span = Shown(r, ranges[static_cast<std::size_t>(target)]);
        const int left = r.X(span.Start), right = std::min(r.X(span.End), w);
        // How far a press may miss an edge: 1 pixel for narrow quarters, 2 at 8 pixels, 3 at 16.
        const int grab = std::clamp(r.QuarterPixels / 4, 1, 3);
        MouseGesture g;
        g.PressY = r.BandRow();
        switch (choose.Between(0, 3)) {
        case 0:
            g.PressX = left + choose.Between(-grab, grab);
            break;
        case 1:
            g.PressX = right + choose.Between(-grab, grab);
            break;
        default:
            // The span's end is exclusive, hence the last column is right - 1; the max keeps the
            // bounds in order when the block has no width.
            g.PressX = choose.Between(left, std::max(right - 1, left));
            break;
        }
        // std::clamp needs its bounds in order, so the ruler must be at least 4 pixels wide.
        g.PressX = std::clamp(g.PressX, 2, w - 2);
        if (choose.Chance(20)) {
            g.Button = mbRight;
            if (choose.Chance(30)) g.Moves.push_back(g.PressX + travel());
        } else {
            const int moves = choose.Between(0, 3);
            for (int i = 0; i < moves; ++i) g.Moves.push_back(g.PressX + travel());
        }
        g.Escape = choose.Chance(8);
        g.Ctrl = choose.Chance(30);
        return g;
    }
    if (kind < 75) {
        MouseGesture g;
        const int row = choose.Between(0, 99);
        g.PressY = row < 90 ? r.BandRow() : row < 97 ? r.Height / 3 + 5 : 10;
        g.PressX = choose.Chance(95) ? choose.Between(2, w - 2) : choose.Between(-4, w + 4);
        if (choose.Chance(10)) g.Button = choose.Chance(50) ? mbRight : mbMiddle;
        const int moves = choose.Between(0, 3);
        for (int i = 0; i < moves; ++i)
            g.Moves.push_back(choose.Chance(80) ? choose.Between(0, w) : choose.Between(-w, 2 * w));
        g.Ctrl = choose.Chance(75);
        g.Escape = choose.Chance(5);
        return g;
    }
    KeyGesture g;
    // The upper bound is one past the last step; Perform brings it back to the last one.
    g.Caret = choose.Between(0, r.Quarters() / r.Step());
    if (choose.Chance(50)) g.Extend = choose.Between(-10, 10);
    static const Word kKeys[] = {VK_RETURN, VK_RETURN, VK_RETURN, VK_SPACE,  VK_DELETE,
                                 VK_DELETE, VK_DELETE, VK_BACK,   VK_ESCAPE, VK_ESCAPE};
    g.Key = kKeys[choose.Between(0, 9)];
    g.Ctrl = choose.Chance(70);
    return g;
}

void PaintAll() {
    // The bound of four rounds keeps a ruler that asks for a paint during every paint from hanging
    // the run.
    for (int i = 0; i < 4 && PaintPending(); ++i) ProcessPaintMessages();
}

ModelRun::ModelRun(const ModelCase& c)
    : FRuler(std::make_unique<TDayrule>(nullptr)), FShape(c.Ruler) {
    TDayrule& r = *FRuler;
    r.SetBounds(0, 0, FShape.Width(), FShape.Height);
    r.SetTimeSlots(FShape.Slots);
    r.SetAMPMFormat(c.AMPM);
    r.SetStartHour(FShape.StartHour);
    r.SetHalfHourIncrements(FShape.HalfHours);
    r.SetEditRanges(FShape.EditRanges);
    r.SetMergeRanges(FShape.MergeRanges);
    r.SetReadOnly(FShape.ReadOnly);
    r.SetRightToLeft(FShape.RightToLeft);
    ApplyRules();
    for (const std::string& s : c.Starts) r.SelectedStart()->Add(s);
    for (const std::string& e : c.Ends) r.SelectedEnd()->Add(e);
    r.SetFocused(c.Focused);
    r.Invalidate();
    PaintAll();
    // Attached only after the lists are filled and painted, so the set-up is not counted. The
    // handlers capture this, which is why a run cannot be copied.
    r.OnRangesChanged = [this](TObject*) { ++FChanges; };
    r.OnRangeSelected = [this](TObject*, const std::string& s, const std::string& e, bool) {
        FSelected.emplace_back(s, e);
    };
}

ModelRun::~ModelRun() = default;

void ModelRun::Key(Word key, TShiftState shift) {
    // Mirrored, on in time is to the left.
    if (FShape.RightToLeft && (key == VK_LEFT || key == VK_RIGHT))
        key = key == VK_LEFT ? VK_RIGHT : VK_LEFT;
    FRuler->KeyDown(key, shift);
}

void ModelRun::Perform(const Gesture& gesture) {
    TDayrule& r = *FRuler;
    if (const auto* m = std::get_if<MouseGesture>(&gesture)) {
        const TShiftState shift = m->Ctrl ? ssCtrl : 0;
        // The gesture's columns are the axis's; mirrored, the screen's run the other way.
        const auto screen = [&](int x) { return FShape.RightToLeft ? r.Width() - x : x; };
        r.MouseDown(m->Button, shift, screen(m->PressX), m->PressY);
        for (const int x : m->Moves) r.MouseMove(shift, screen(x), m->PressY);
        // Sent while the button is still down, so the release comes after the Escape.
        if (m->Escape) Key(VK_ESCAPE, 0);
        r.MouseUp(m->Button, shift, screen(m->Moves.empty() ? m->PressX : m->Moves.back()),
                  m->PressY);
        return;
    }
    // The caret walks from the nearer end, as a user would.
    const auto& k = std::get<KeyGesture>(gesture);
    // Index of the last step: 24 quarters in steps of 2 give 11. A caret at 8 is then reached by
    // End and three moves back, one at 5 by Home and five forward.
    const int steps = std::max(FShape.Quarters() / FShape.Step() - 1, 0);
    const int to = std::min(k.Caret, steps);
    if (to <= steps / 2) {
        Key(VK_HOME, 0);
        for (int i = 0; i < to; ++i) Key(VK_RIGHT, 0);
    } else {
        Key(VK_END, 0);
        for (int i = to; i < steps; ++i) Key(VK_LEFT, 0);
    }
    for (int i = 0; i < std::abs(k.Extend); ++i) Key(k.Extend > 0 ? VK_RIGHT : VK_LEFT, ssShift);
    Key(k.Key, k.Ctrl ? ssCtrl : 0);
}

std::string ModelRun::Step(const Gesture& gesture) {
    FPaintMayDiffer = false;
    // Read before the gesture, which changes the lists; the model has to start from the same
    // ranges. If they cannot be read, the gesture is not performed.
    const auto before =
        ReadRanges(FRuler->SelectedStart()->Lines(), FRuler->SelectedEnd()->Lines());
    if (!before) return "the model cannot read the lists";
    const Expected expected = Apply(FShape, *before, gesture);
    FChanges = 0;
    FSelected.clear();
    Perform(gesture);
    // True from one quarter before midnight on: 24 quarters from 18:00 give 72 + 24 + 2 = 98,
    // above 96, while from 17:00 they give 94.
    FPaintMayDiffer =
        expected.Selected && 4 * FShape.StartHour + FShape.Quarters() + 2 > kDayQuarters;
    return Mismatch(expected, *before, FRuler->SelectedStart()->Lines(),
                    FRuler->SelectedEnd()->Lines(), FChanges, FSelected);
}

bool ModelRun::ScreenIsAPaint() {
    // Held by value, because the paint below redraws the surface it is compared with. The sizes
    // are compared first, so memcmp reads equal amounts from both.
    const TSurface now = FRuler->Surface();
    FRuler->Invalidate();
    PaintAll();
    const TSurface& painted = FRuler->Surface();
    return painted.Width() == now.Width() && painted.Height() == now.Height() &&
           std::memcmp(painted.Data(), now.Data(), now.Bytes()) == 0;
}

void ModelRun::SetSwitches(bool editRanges, bool mergeRanges, bool halfHours, bool readOnly) {
    FShape.EditRanges = editRanges;
    FShape.MergeRanges = mergeRanges;
    FShape.HalfHours = halfHours;
    FShape.ReadOnly = readOnly;
    FRuler->SetEditRanges(editRanges);
    FRuler->SetMergeRanges(mergeRanges);
    FRuler->SetHalfHourIncrements(halfHours);
    FRuler->SetReadOnly(readOnly);
    // Merging off leaves the ruler's overlap rule Allow: the shape's own goes back.
    ApplyRules();
    PaintAll();
}

// Takes only the four rule fields; the slots, start hour and switches in `rules` are ignored.
void ModelRun::SetRules(const ModelRuler& rules) {
    FShape.Overlap = rules.Overlap;
    FShape.MinimumQuarters = rules.MinimumQuarters;
    FShape.MaximumRanges = rules.MaximumRanges;
    FShape.Blocked = rules.Blocked;
    ApplyRules();
    PaintAll();
}

// Merging outranks the shape's overlap rule, which stays in FShape and returns once merging is
// off. Allow matches no branch and leaves the default of TRangeRules.
void ModelRun::ApplyRules() {
    TRangeRules rules;
    if (FShape.MergeRanges)
        rules.Overlap = TOverlapRule::Merge;
    else if (FShape.Overlap == ModelOverlap::Trim)
        rules.Overlap = TOverlapRule::Trim;
    else if (FShape.Overlap == ModelOverlap::Forbid)
        rules.Overlap = TOverlapRule::Forbid;
    rules.MinimumQuarters = FShape.MinimumQuarters;
    rules.MaximumRanges = FShape.MaximumRanges;
    rules.Blocked = FShape.Blocked;
    FRuler->SetRules(rules);
}

// FShape needs no update here, since Step reads the lists afresh each time.
void ModelRun::SetLists(const std::vector<std::string>& starts,
                        const std::vector<std::string>& ends) {
    FRuler->SelectedStart()->Clear();
    FRuler->SelectedEnd()->Clear();
    for (const std::string& s : starts) FRuler->SelectedStart()->Add(s);
    for (const std::string& e : ends) FRuler->SelectedEnd()->Add(e);
    FRuler->Invalidate();
    PaintAll();
}

} // namespace vcl::testing
