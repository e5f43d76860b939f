#pragma once
// Random rulers, ranges and gestures for the model of the ranges (RangeModel.h), and a real
// ruler driven by them and held against the model after each gesture. Shared by the property
// test (choices from a seeded generator) and the events fuzz target (choices from its bytes).

#include "Dayrule/Dayrule.h"
#include "support/RangeModel.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace vcl::testing {

// Where the choices come from.
class Choices {
public:
    virtual ~Choices() = default;
    // A number from lo to hi, both included.
    virtual int Between(int lo, int hi) = 0;
    bool Chance(int percent) { return Between(0, 99) < percent; }
};

// A ruler and the ranges an application put in its lists.
struct ModelCase {
    ModelRuler Ruler;
    bool AMPM = false;
    bool Focused = false;
    std::vector<std::string> Starts, Ends;
};

std::string CaseText(const ModelCase& c);

// A clock text for quarter q as an application might write it: 24-hour or AM/PM (always AM/PM
// when `ampm`), with or without a leading zero or seconds, now and then a few minutes before
// the quarter (which reads as the quarter).
std::string ClockText(Choices& choose, int q, bool ampm);
// How big the random rulers get.
struct CaseLimits {
    int MaxQuarterPixels = 16;
    int MaxRanges = 5;
    // The share, in percent, of rulers of at most six slots (which paint quickly).
    int SmallRulers = 0;
};

// A ruler within the limits and its ranges.
ModelCase RandomCase(Choices& choose, const CaseLimits& limits = {});
// Rules of storing for the ruler, most of the time none: the overlap rule (with merging off),
// a minimum and a maximum, and blocked time on the ruler or near it.
void RandomRules(Choices& choose, ModelRuler& ruler);
// Up to `maxRanges` ranges for the case's ruler, many of them past midnight, past the ruler's
// end or begun before its start, in its lists' place.
void RandomLists(Choices& choose, ModelCase& c, int maxRanges);
// A gesture aimed, most of the time, at what the model says the ruler shows.
Gesture RandomGesture(Choices& choose, const ModelRuler& ruler,
                      const std::vector<ModelRange>& ranges);

// A real ruler set up as the case says and painted, its events counted, driven gesture by
// gesture.
class ModelRun {
public:
    explicit ModelRun(const ModelCase& c);
    ~ModelRun();
    ModelRun(const ModelRun&) = delete;
    ModelRun& operator=(const ModelRun&) = delete;

    TDayrule& Ruler() { return *FRuler; }
    const ModelRuler& Shape() const { return FShape; }
    std::vector<std::string> Starts() const { return FRuler->SelectedStart()->Lines(); }
    std::vector<std::string> Ends() const { return FRuler->SelectedEnd()->Lines(); }

    // Does the gesture on the ruler and nothing else.
    void Perform(const Gesture& gesture);
    // Does the gesture and holds what it did against the model: empty when they agree, else
    // what differs.
    std::string Step(const Gesture& gesture);
    // Whether the last step stored a new range that may show differently after the next paint:
    // one past the end of a ruler that reaches midnight is drawn to the control's edge at the
    // release and to the ruler's end by the paint.
    bool PaintMayDiffer() const { return FPaintMayDiffer; }
    // Whether the next full paint gives what is on the surface now; the paint stays.
    bool ScreenIsAPaint();

    // Switches, as an application would, and the paint they ask for.
    void SetSwitches(bool editRanges, bool mergeRanges, bool halfHours, bool readOnly);
    // The rules of storing of `rules` (its overlap rule, minimum, maximum and blocked time), as
    // an application would set them, and the paint they ask for.
    void SetRules(const ModelRuler& rules);
    // Replaces the lists, as an application would, and asks for the paint.
    void SetLists(const std::vector<std::string>& starts, const std::vector<std::string>& ends);

private:
    void Key(Word key, TShiftState shift);
    // The shape's rules, on the ruler.
    void ApplyRules();
    std::unique_ptr<TDayrule> FRuler;
    ModelRuler FShape;
    int FChanges = 0;
    std::vector<std::pair<std::string, std::string>> FSelected;
    bool FPaintMayDiffer = false;
};

// Delivers the pending paints until none is left (the width rule may ask for one more).
void PaintAll();

} // namespace vcl::testing
