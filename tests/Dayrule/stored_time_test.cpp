// The stored ranges held against the model of the ranges (tests/support/RangeModel.h) over random
// rulers and random gestures: start hours 0-23, 1-24 slots, both grids, AM/PM and 24-hour texts,
// editing and merging on and off, the axis mirrored or not, ranges set through the lists as an
// application would (past midnight, past the ruler's end, off the grid, before the ruler's
// start), then mouse gestures and keys driven through the real ruler with its paint pump. After
// every gesture the lists, the events and the screen are checked.
//
// Seeded and reproducible: a failure prints its seed, its ruler and its gestures, shrunk to the
// fewest that still fail. DAYRULE_MODEL_SEED=<seed> DAYRULE_MODEL_CASES=<n> runs other cases.

#include "support/RangeModel.h"
#include "support/RangeModelDriver.h"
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

struct GestureCase {
    ModelCase Case;
    std::vector<Gesture> Gestures;
};

struct Failure {
    std::size_t At = 0; // the gesture after which the ruler and the model part
    std::string What;
};

class Seeded : public Choices {
public:
    explicit Seeded(unsigned seed) : FRng(seed) {}
    int Between(int lo, int hi) override {
        return std::uniform_int_distribution<int>(lo, hi)(FRng);
    }

private:
    std::mt19937 FRng;
};

// Plays the case's gestures on a real ruler; the first point where it and the model part.
std::optional<Failure> Play(const GestureCase& c) {
    ModelRun run(c.Case);
    for (std::size_t i = 0; i < c.Gestures.size(); ++i) {
        std::string what = run.Step(c.Gestures[i]);
        // The paint is taken in any case, so that the next gesture starts from it.
        if (!run.ScreenIsAPaint() && what.empty() && !run.PaintMayDiffer())
            what = "the screen is not what a paint draws";
        if (!what.empty()) return Failure{i, what};
    }
    return std::nullopt;
}

// A new case with gestures aimed at what the ruler shows after each one.
GestureCase Generate(unsigned seed, int gestures) {
    Seeded choose(seed);
    GestureCase c{RandomCase(choose), {}};
    ModelRun run(c.Case);
    for (int i = 0; i < gestures; ++i) {
        const auto ranges = ReadRanges(run.Starts(), run.Ends());
        if (!ranges) break;
        c.Gestures.push_back(RandomGesture(choose, run.Shape(), *ranges));
        run.Perform(c.Gestures.back());
    }
    return c;
}

// The fewest gestures and ranges that still fail, removing one at a time.
GestureCase Shrink(GestureCase c, Failure& failure) {
    c.Gestures.resize(failure.At + 1);
    for (bool smaller = true; smaller;) {
        smaller = false;
        for (std::size_t i = c.Gestures.size(); i-- > 0;) {
            GestureCase fewer = c;
            fewer.Gestures.erase(fewer.Gestures.begin() + static_cast<std::ptrdiff_t>(i));
            if (auto f = Play(fewer)) {
                c = std::move(fewer);
                c.Gestures.resize(f->At + 1);
                failure = *f;
                smaller = true;
            }
        }
        for (std::size_t i = c.Case.Starts.size(); i-- > 0;) {
            GestureCase fewer = c;
            fewer.Case.Starts.erase(fewer.Case.Starts.begin() + static_cast<std::ptrdiff_t>(i));
            fewer.Case.Ends.erase(fewer.Case.Ends.begin() + static_cast<std::ptrdiff_t>(i));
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

std::string Report(unsigned seed, const GestureCase& c, const Failure& f) {
    std::ostringstream s;
    s << "seed " << seed << " (DAYRULE_MODEL_SEED=" << seed << " DAYRULE_MODEL_CASES=1)\n"
      << CaseText(c.Case) << "\ngestures:\n";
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
        GestureCase c = Generate(seed, 14);
        auto failure = Play(c);
        if (!failure) continue;
        c = Shrink(std::move(c), *failure);
        ADD_FAILURE() << Report(seed, c, *failure);
        ++failures;
    }
}
