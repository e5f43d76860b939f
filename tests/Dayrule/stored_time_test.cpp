// The stored ranges held against the model of the ranges (tests/support/RangeModel.h) over random
// rulers and random gestures: start hours 0-23, 1-24 slots, both grids, AM/PM and 24-hour texts,
// editing and merging on and off, ranges set through the lists as an application would (past
// midnight, past the ruler's end, off the grid, before the ruler's start), then mouse gestures
// and keys driven through the real ruler with its paint pump. After every gesture the lists, the
// events and the screen are checked.
//
// Seeded and reproducible: a failure prints its seed, its ruler and its gestures, shrunk to the
// fewest that still fail. DAYRULE_MODEL_SEED=<seed> DAYRULE_MODEL_CASES=<n> runs other cases.

#include "support/Pixels.h"
#include "support/RangeModel.h"
#include "support/RulerFixture.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

using namespace vcl;
using namespace vcl::testing;

namespace {

struct ModelCase {
    ModelRuler Ruler;
    bool AMPM = false;
    bool Focused = false;
    std::vector<std::string> Starts, Ends;
    std::vector<Gesture> Gestures;
};

struct Failure {
    std::size_t At = 0; // the gesture after which the ruler and the model part
    std::string What;
};

// ---- random rulers, ranges and gestures
// ----------------------------------------------------------

class Random {
public:
    explicit Random(unsigned seed) : FRng(seed) {}
    int Between(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(FRng); }
    bool Chance(int percent) { return Between(0, 99) < percent; }

private:
    std::mt19937 FRng;
};

// A clock text for quarter q as an application might write it: 24-hour or AM/PM, with or without
// a leading zero or seconds, now and then a few minutes before the quarter (which reads as it).
std::string ClockText(Random& rnd, int q, bool ampm) {
    int minutes = q * 15;
    if (q > 0 && rnd.Chance(15)) minutes -= rnd.Between(1, 14);
    const int h = minutes / 60, m = minutes % 60;
    char buf[32];
    const int form = rnd.Between(0, 9);
    if (ampm || form >= 7) {
        const int h12 = h % 12 == 0 ? 12 : h % 12;
        std::snprintf(buf, sizeof buf, form % 2 ? "%02d:%02d %s" : "%d:%02d %s", h12, m,
                      h < 12 ? (form == 8 ? "am" : "AM") : (form == 8 ? "pm" : "PM"));
    } else if (form == 5) {
        std::snprintf(buf, sizeof buf, "%02d:%02d:00", h, m);
    } else if (form == 6) {
        std::snprintf(buf, sizeof buf, "%d:%02d", h, m);
    } else {
        std::snprintf(buf, sizeof buf, "%02d:%02d", h, m);
    }
    return buf;
}

ModelCase RandomRuler(Random& rnd) {
    ModelCase c;
    ModelRuler& r = c.Ruler;
    r.Slots = rnd.Chance(25) ? rnd.Between(20, 24) : rnd.Between(1, 24);
    static const int kPixels[] = {1, 2, 3, 4, 5, 8, 16};
    do {
        r.QuarterPixels = kPixels[rnd.Between(0, 6)];
    } while (r.Width() > 800);
    c.AMPM = rnd.Chance(30);
    r.StartHour = rnd.Between(0, 23);
    // Entering AM/PM form moves a start hour above 12 back by 12.
    if (c.AMPM && r.StartHour > 12) r.StartHour -= 12;
    r.HalfHours = rnd.Chance(35);
    r.EditRanges = rnd.Chance(70);
    r.MergeRanges = rnd.Chance(50);
    c.Focused = rnd.Chance(50);
    const int n = rnd.Between(0, 5);
    for (int i = 0; i < n; ++i) {
        const int rulerStart = 4 * r.StartHour;
        int start = 0;
        int length = rnd.Chance(60) ? rnd.Between(1, 12) : rnd.Between(1, 95);
        switch (rnd.Between(0, 9)) {
        case 0:
        case 1: // anywhere on the clock
            start = rnd.Between(0, 95);
            break;
        case 2:
        case 3:
        case 4: // near the ruler's end, so that it runs past it
            start = rulerStart + r.Quarters() - rnd.Between(0, 8);
            break;
        case 5:
        case 6: // before the ruler's start, running onto it
            start = rulerStart - rnd.Between(1, 8);
            length = std::max(length, rnd.Between(2, 16));
            break;
        default: // on the ruler
            start = rulerStart + rnd.Between(0, std::max(r.Quarters() - 1, 0));
            break;
        }
        if (rnd.Chance(4)) length = 0;
        c.Starts.push_back(ClockText(rnd, (start + 96) % 96, c.AMPM));
        c.Ends.push_back(ClockText(rnd, (start + length + 96) % 96, c.AMPM));
    }
    return c;
}

// A gesture aimed, most of the time, at what the model says the ruler shows.
Gesture RandomGesture(Random& rnd, const ModelRuler& r, const std::vector<ModelRange>& ranges) {
    const int w = r.Width(), stepWidth = r.QuarterPixels * r.Step();
    auto travel = [&] {
        switch (rnd.Between(0, 5)) {
        case 0:
            return 0;
        case 1:
            return rnd.Between(-2 * w, 2 * w);
        default:
            return rnd.Between(-6, 6) * stepWidth + rnd.Between(-stepWidth / 2, stepWidth / 2);
        }
    };
    // The blocks, and of them those of ranges the ruler shows only in part.
    std::vector<int> shown, inPart;
    for (std::size_t i = 0; i < ranges.size(); ++i) {
        const RulerSpan span = Shown(r, ranges[i]);
        if (span.Empty()) continue;
        shown.push_back(static_cast<int>(i));
        if (span.End - span.Start != ranges[i].Arc.Length) inPart.push_back(static_cast<int>(i));
    }
    const int kind = rnd.Between(0, 99);
    if (r.EditRanges && !shown.empty() && kind < 45) {
        const std::vector<int>& from = !inPart.empty() && rnd.Chance(50) ? inPart : shown;
        const RulerSpan span =
            Shown(r, ranges[static_cast<std::size_t>(from[rnd.Between(0, from.size() - 1)])]);
        const int left = r.X(span.Start), right = std::min(r.X(span.End), w);
        const int grab = std::clamp(r.QuarterPixels / 4, 1, 3);
        MouseGesture g;
        g.PressY = r.BandRow();
        switch (rnd.Between(0, 3)) {
        case 0:
            g.PressX = left + rnd.Between(-grab, grab);
            break;
        case 1:
            g.PressX = right + rnd.Between(-grab, grab);
            break;
        default:
            g.PressX = rnd.Between(left, std::max(right - 1, left));
            break;
        }
        g.PressX = std::clamp(g.PressX, 2, w - 2);
        if (rnd.Chance(20)) {
            g.Button = mbRight;
            if (rnd.Chance(30)) g.Moves.push_back(g.PressX + travel());
        } else {
            const int moves = rnd.Between(0, 3);
            for (int i = 0; i < moves; ++i) g.Moves.push_back(g.PressX + travel());
        }
        g.Escape = rnd.Chance(8);
        g.Ctrl = rnd.Chance(30);
        return g;
    }
    if (kind < 75) {
        MouseGesture g;
        const int row = rnd.Between(0, 99);
        g.PressY = row < 90 ? r.BandRow() : row < 97 ? r.Height / 3 + 5 : 10;
        g.PressX = rnd.Chance(95) ? rnd.Between(2, w - 2) : rnd.Between(-4, w + 4);
        if (rnd.Chance(10)) g.Button = rnd.Chance(50) ? mbRight : mbMiddle;
        const int moves = rnd.Between(0, 3);
        for (int i = 0; i < moves; ++i)
            g.Moves.push_back(rnd.Chance(80) ? rnd.Between(0, w) : rnd.Between(-w, 2 * w));
        g.Ctrl = rnd.Chance(75);
        g.Escape = rnd.Chance(5);
        return g;
    }
    KeyGesture g;
    g.Caret = rnd.Between(0, r.Quarters() / r.Step());
    if (rnd.Chance(50)) g.Extend = rnd.Between(-10, 10);
    static const Word kKeys[] = {VK_RETURN, VK_RETURN, VK_RETURN, VK_SPACE,  VK_DELETE,
                                 VK_DELETE, VK_DELETE, VK_BACK,   VK_ESCAPE, VK_ESCAPE};
    g.Key = kKeys[rnd.Between(0, 9)];
    g.Ctrl = rnd.Chance(70);
    return g;
}

// ---- the real ruler
// ------------------------------------------------------------------------------

class Driven {
public:
    explicit Driven(const ModelCase& c) : FRuler(std::make_unique<TDayrule>(nullptr)) {
        TDayrule& r = *FRuler;
        const ModelRuler& m = c.Ruler;
        r.SetBounds(0, 0, m.Width(), m.Height);
        r.SetTimeSlots(m.Slots);
        r.SetAMPMFormat(c.AMPM);
        r.SetStartHour(m.StartHour);
        r.SetHalfHourIncrements(m.HalfHours);
        r.SetEditRanges(m.EditRanges);
        r.SetMergeRanges(m.MergeRanges);
        for (const std::string& s : c.Starts) r.SelectedStart()->Add(s);
        for (const std::string& e : c.Ends) r.SelectedEnd()->Add(e);
        r.SetFocused(c.Focused);
        r.Invalidate();
        Paint();
        r.OnRangesChanged = [this](TObject*) { ++Changes; };
        r.OnRangeSelected = [this](TObject*, const std::string& s, const std::string& e, bool) {
            Selected.emplace_back(s, e);
        };
    }

    TDayrule& Ruler() { return *FRuler; }
    std::vector<std::string> Starts() const { return FRuler->SelectedStart()->Lines(); }
    std::vector<std::string> Ends() const { return FRuler->SelectedEnd()->Lines(); }

    void Do(const Gesture& gesture) {
        Changes = 0;
        Selected.clear();
        TDayrule& r = *FRuler;
        if (const auto* m = std::get_if<MouseGesture>(&gesture)) {
            const TShiftState shift = m->Ctrl ? ssCtrl : 0;
            r.MouseDown(m->Button, shift, m->PressX, m->PressY);
            for (const int x : m->Moves) r.MouseMove(shift, x, m->PressY);
            if (m->Escape) Key(VK_ESCAPE, 0);
            r.MouseUp(m->Button, shift, m->Moves.empty() ? m->PressX : m->Moves.back(), m->PressY);
            return;
        }
        const auto& k = std::get<KeyGesture>(gesture);
        Key(VK_HOME, 0);
        for (int i = 0; i < k.Caret; ++i) Key(VK_RIGHT, 0);
        for (int i = 0; i < std::abs(k.Extend); ++i)
            Key(k.Extend > 0 ? VK_RIGHT : VK_LEFT, ssShift);
        Key(k.Key, k.Ctrl ? ssCtrl : 0);
    }

    // Whether the next full paint gives what is on the surface now.
    bool ScreenIsAPaint() {
        const TSurface now = FRuler->Surface();
        FRuler->Invalidate();
        Paint();
        return SameAs(FRuler->Surface(), now);
    }

    int Changes = 0;
    std::vector<std::pair<std::string, std::string>> Selected;

private:
    void Key(Word key, TShiftState shift) { FRuler->KeyDown(key, shift); }
    static void Paint() {
        for (int i = 0; i < 4 && PaintPending(); ++i) ProcessPaintMessages();
    }
    std::unique_ptr<TDayrule> FRuler;
};

// Plays the case's gestures on a real ruler; the first point where it and the model part.
std::optional<Failure> Play(const ModelCase& c) {
    Driven d(c);
    for (std::size_t i = 0; i < c.Gestures.size(); ++i) {
        const auto before = ReadRanges(d.Starts(), d.Ends());
        if (!before) return Failure{i, "the model cannot read the lists"};
        const Expected expected = Apply(c.Ruler, *before, c.Gestures[i]);
        d.Do(c.Gestures[i]);
        std::string what = Mismatch(expected, *before, d.Starts(), d.Ends(), d.Changes, d.Selected);
        // A new range that runs past the end of a ruler that reaches midnight is drawn to the
        // control's edge at the release and to the ruler's end by the paint: the paint is
        // still taken, so that the next gesture starts from it.
        const bool reachesMidnight = 4 * c.Ruler.StartHour + c.Ruler.Quarters() + 2 > 96;
        if (!d.ScreenIsAPaint() && what.empty() && !(expected.Selected && reachesMidnight))
            what = "the screen is not what a paint draws";
        if (!what.empty()) return Failure{i, what};
    }
    return std::nullopt;
}

// A new case with gestures aimed at the model's view of the ranges after each one.
ModelCase Generate(unsigned seed, int gestures) {
    Random rnd(seed);
    ModelCase c = RandomRuler(rnd);
    Driven d(c);
    for (int i = 0; i < gestures; ++i) {
        const auto ranges = ReadRanges(d.Starts(), d.Ends());
        if (!ranges) break;
        c.Gestures.push_back(RandomGesture(rnd, c.Ruler, *ranges));
        d.Do(c.Gestures.back());
    }
    return c;
}

// The fewest gestures and ranges that still fail, removing one at a time.
ModelCase Shrink(ModelCase c, Failure& failure) {
    c.Gestures.resize(failure.At + 1);
    for (bool smaller = true; smaller;) {
        smaller = false;
        for (std::size_t i = c.Gestures.size(); i-- > 0;) {
            ModelCase fewer = c;
            fewer.Gestures.erase(fewer.Gestures.begin() + static_cast<std::ptrdiff_t>(i));
            if (auto f = Play(fewer)) {
                c = std::move(fewer);
                c.Gestures.resize(f->At + 1);
                failure = *f;
                smaller = true;
            }
        }
        for (std::size_t i = c.Starts.size(); i-- > 0;) {
            ModelCase fewer = c;
            fewer.Starts.erase(fewer.Starts.begin() + static_cast<std::ptrdiff_t>(i));
            fewer.Ends.erase(fewer.Ends.begin() + static_cast<std::ptrdiff_t>(i));
            if (auto f = Play(fewer)) {
                c = std::move(fewer);
                c.Gestures.resize(f->At + 1);
                failure = *f;
                smaller = true;
            }
        }
    }
    return c;
}

std::string Report(unsigned seed, const ModelCase& c, const Failure& f) {
    std::ostringstream s;
    s << "seed " << seed << " (DAYRULE_MODEL_SEED=" << seed << " DAYRULE_MODEL_CASES=1)\n"
      << "ruler: " << RulerText(c.Ruler) << (c.AMPM ? ", AM/PM" : "")
      << (c.Focused ? ", focused" : "") << "\nranges:";
    for (std::size_t i = 0; i < c.Starts.size(); ++i)
        s << " '" << c.Starts[i] << "' - '" << c.Ends[i] << "'";
    s << "\ngestures:\n";
    for (std::size_t i = 0; i < c.Gestures.size(); ++i)
        s << "  " << i + 1 << ". " << GestureText(c.Gestures[i]) << "\n";
    s << "after gesture " << f.At + 1 << ": " << f.What;
    return s.str();
}

unsigned FromEnvironment(const char* name, unsigned fallback) {
    const char* v = std::getenv(name);
    return v != nullptr && *v != '\0' ? static_cast<unsigned>(std::strtoul(v, nullptr, 10))
                                      : fallback;
}

using StoredTimeTest = RulerTest;

} // namespace

// About 7,000 gestures on 500 rulers.
TEST_F(StoredTimeTest, EveryGestureDoesToTheRangesWhatTheModelSays) {
    const unsigned first = FromEnvironment("DAYRULE_MODEL_SEED", 19);
    const unsigned cases = FromEnvironment("DAYRULE_MODEL_CASES", 500);
    int failures = 0;
    for (unsigned seed = first; seed < first + cases && failures < 3; ++seed) {
        ModelCase c = Generate(seed, 14);
        auto failure = Play(c);
        if (!failure) continue;
        c = Shrink(std::move(c), *failure);
        ADD_FAILURE() << Report(seed, c, *failure);
        ++failures;
    }
}
