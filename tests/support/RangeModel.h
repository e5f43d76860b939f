#pragma once
// The model of the stored ranges: what every user gesture must do to them, written from the
// ruler's documented behaviour (README, docs/widget.md, the comments of Dayrule.h, Editing.h and
// RangeRuns.h) rather than from its code, so that the real ruler can be held against it after
// every gesture (the property test in tests/Dayrule, the events fuzz target).
//
// Stored time is the user's data. The model keeps every range as the clock time its two texts
// say: an arc of quarter hours on the 24-hour clock, running on past midnight when the end comes
// before the start. What the ruler shows of a range is a second question (Shown): a ruler of a
// few hours shows part of a range past midnight, or none of it, and a gesture can only take what
// the ruler shows.
//
// A gesture is applied in two parts: what the user asks for (an Intent: a new span to replace
// the ranges or to join them, a range's new place, a removal, or nothing) and the rules of
// storing that the stored span is held to (docs/widget.md, "Rules"): it may not lie in blocked
// time nor be shorter than the minimum, the overlap rule combines it with the others (allow
// overlaps, merge, trim them, or forbid it; each one function, chosen in RuleOf), and there may
// be no more ranges than the maximum. A span the rules refuse stores nothing. Blocked time also
// holds what the user asks for: a drag, an edge, a moved block and a key selection stop at it.
//
// The invariant it makes checkable: no clock time that the user did not select over, drag over
// or remove ever leaves the stored ranges, and a cancelled gesture (Escape, a click that moves
// nothing, a right-click released off its block) changes nothing.
//
// Where the documented behaviour leaves a choice open, the model takes the one that keeps the
// user's time:
// - A join is decided by the blocks the ruler shows (they overlap or touch, as the user sees),
//   but the joined range holds all the clock time of the ranges that join, the hours the ruler
//   does not show included.
// - A join that no single range can express (the whole day or more), or whose range the ruler
//   would not show over the blocks that joined, is not made: the range is stored beside them.
// - A move keeps the range's length in clock time, also for a range the ruler shows only in
//   part: its hidden hours go with it.
// - The edge of a block at the ruler's start or end that only stands there because the range
//   runs on beyond it is not the range's edge: a press there takes the block, as a press inside
//   it does. A true edge drags as it always does.
// - An edit whose range the ruler would not show over the block's new place is not made.
// - A removal (a right click, Delete) removes the whole range, the hours the ruler does not show
//   included: the user removed that range. A drag without Ctrl replaces every range, as
//   documented.
// - A selection of a whole day or more (a drag across a ruler of 24 slots) is stored one step
//   short of a day from its start: no texts say a whole day.
// - The rules go by clock time as the texts say it: a trim also cuts the hours of a range the
//   ruler does not show, Forbid refuses an overlap there, and a range an application put in
//   blocked time stays until the user removes it, but no edit of it is stored.
//
// The model reads texts with the reference reader (ReferenceTime.h), not the platform's parser.
// It takes ranges whose four texts name clock times up to 23:45; a text that names none, or a
// time after 23:45, the ruler reads as its start, which is no clock time of the user's.

#include "platform/components/Events.h"

#include <bitset>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace vcl::testing {

inline constexpr int kDayQuarters = 96;

// Quarters of the 24-hour clock: bit q is q x 15 minutes after midnight.
using ClockQuarters = std::bitset<kDayQuarters>;

// Length quarters from Start, running on past midnight; Length 0 holds no time.
struct ClockArc {
    int Start = 0;  // 0..95
    int Length = 0; // 0..95
    int End() const { return (Start + Length) % kDayQuarters; }
    ClockQuarters Quarters() const;
    friend bool operator==(const ClockArc&, const ClockArc&) = default;
};

// "19:00-01:00"; "(none)" for an arc that holds no time.
std::string ArcText(const ClockArc& arc);
// "19:00" for clock quarter q.
std::string QuarterText(int q);

// A stored range as the model reads its two texts.
struct ModelRange {
    std::string StartText, EndText;
    // The times the texts name, in seconds after midnight (the ruler places a text by its exact
    // time, so a time just before StartHour is not StartHour).
    int StartSeconds = 0, EndSeconds = 0;
    // Both times counted up to the next quarter, as the ruler reads them.
    ClockArc Arc;
};

// Nothing when a text names no clock time, or one after 23:45.
std::optional<ModelRange> ReadRange(const std::string& start, const std::string& end);
std::optional<std::vector<ModelRange>> ReadRanges(const std::vector<std::string>& starts,
                                                  const std::vector<std::string>& ends);
// The clock time the ranges hold together.
ClockQuarters HeldTime(const std::vector<ModelRange>& ranges);

// What a stored range does to the others it overlaps while MergeRanges is off (with it on, they
// join): they stay, it cuts away what it covers of them, or it is not stored.
enum class ModelOverlap { Allow, Trim, Forbid };

// The ruler as the model sees it, its width following the width rule: QuarterPixels columns a
// quarter, quarter q starting at column 2 + q x QuarterPixels.
struct ModelRuler {
    int StartHour = 0;
    int Slots = 12;
    int QuarterPixels = 4;
    int Height = 58;
    bool HalfHours = false;
    bool EditRanges = false;
    bool MergeRanges = false;
    // Read only (Dayrule.h): the mouse and the keys change no range.
    bool ReadOnly = false;
    // The rules of storing: the overlap rule while MergeRanges is off, the shortest range in
    // quarters, the most ranges (0: no limit) and the clock time where no range may lie.
    ModelOverlap Overlap = ModelOverlap::Allow;
    int MinimumQuarters = 1;
    int MaximumRanges = 0;
    ClockQuarters Blocked;
    // The time axis mirrored: the gestures are the same on the axis, done at the mirrored
    // columns, with Left and Right swapped.
    bool RightToLeft = false;

    int Width() const { return 4 + 4 * Slots * QuarterPixels; }
    int Quarters() const { return 4 * Slots; }
    int Step() const { return HalfHours ? 2 : 1; }
    int X(int q) const { return 2 + q * QuarterPixels; }
    // The clock quarter that ruler quarter q (counted from StartHour) stands for.
    int ClockOf(int q) const;
    bool PassesMidnight() const { return StartHour + Slots > 24; }
    // Whether ruler quarter q lies in blocked time.
    bool BlockedAt(int q) const { return Blocked[static_cast<std::size_t>(ClockOf(q))]; }
    // Row 45 of the demo's height: the selection band, where editing presses take blocks.
    int BandRow() const { return Height - Height / 3 + 6; }
};

std::string RulerText(const ModelRuler& ruler);

// Ruler quarters from StartHour, end out.
struct RulerSpan {
    int Start = 0;
    int End = 0;
    bool Empty() const { return Start >= End; }
    friend bool operator==(const RulerSpan&, const RulerSpan&) = default;
};

// Where the ruler shows a range (RangeRuns.h): each text placed at its quarter from StartHour,
// counted up; a time before StartHour on the next-day part of a ruler that runs past midnight,
// as far as two quarters past its end; any other time before StartHour at the ruler's start. An
// end before the start runs to the ruler's end. Empty when the range starts right of the ruler's
// end or ends where it starts.
RulerSpan Shown(const ModelRuler& ruler, const ModelRange& range);

// A press, moves, and a release where the last move went (at the press when there are none),
// all on the press's row.
struct MouseGesture {
    TMouseButton Button = mbLeft;
    int PressX = 0;
    int PressY = 45;
    std::vector<int> Moves;
    bool Ctrl = false;   // held at the release
    bool Escape = false; // pressed after the moves, before the release
};

// The caret walked to step Caret of the ruler (Home, then Right Caret times; the driver may
// come from the other end with End and Left), then Shift+Right (Extend > 0) or Shift+Left
// (Extend < 0) |Extend| times, then Key (Enter, Space, Delete, Backspace or Escape), with Ctrl
// when Ctrl is set.
struct KeyGesture {
    int Caret = 0;
    int Extend = 0;
    Word Key = VK_RETURN;
    bool Ctrl = false;
};

using Gesture = std::variant<MouseGesture, KeyGesture>;
std::string GestureText(const Gesture& gesture);

// What a gesture must leave.
struct Expected {
    struct Range {
        ClockArc Arc;
        // The index before the gesture of a range that must keep its two texts as they were
        // written; -1 for a range the gesture stored.
        int KeptFrom = -1;
    };
    std::vector<Range> Ranges;
    // Nothing changes: the same texts, no event.
    bool Cancelled = false;
    // The range OnRangeSelected reports (a new range; with merging, the one it joined into).
    std::optional<ClockArc> Selected;
    // The clock time the gesture may take out of the stored ranges: what the user selected
    // over, dragged over or removed.
    ClockQuarters MayLose;
};

Expected Apply(const ModelRuler& ruler, const std::vector<ModelRange>& ranges,
               const Gesture& gesture);

// What the ruler did, held against what the gesture must do: its lists after the gesture, the
// number of OnRangesChanged events and the (start, end) texts of each OnRangeSelected. Empty
// when it matches; else what differs.
std::string Mismatch(const Expected& expected, const std::vector<ModelRange>& before,
                     const std::vector<std::string>& starts, const std::vector<std::string>& ends,
                     int changes, const std::vector<std::pair<std::string, std::string>>& selected);

} // namespace vcl::testing
