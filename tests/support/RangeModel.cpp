#include "support/RangeModel.h"

#include "platform/text/FormatSettings.h"
#include "support/ReferenceTime.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <sstream>

namespace vcl::testing {

namespace {

constexpr int kSecondsPerQuarter = 900;
constexpr int kLastQuarterSeconds = 23 * 3600 + 45 * 60;
// How far past the ruler's end a next-day time still belongs to the ruler (RangeRuns.h).
constexpr int kQuartersPastTheEnd = 2;
// The ruler's quarters as far as a range end is placed: where blocked time can stop a gesture.
constexpr int kRulerQuarters = 4 * 24 + kQuartersPastTheEnd;
// A side of a free run that no blocked time bounds.
constexpr int kUnbounded = 1 << 20;

int Mod(int a, int b) {
    return ((a % b) + b) % b;
}
int FloorDiv(int a, int b) {
    return (a - Mod(a, b)) / b;
}
int FloorToStep(int q, int step) {
    return FloorDiv(q, step) * step;
}
int CeilToStep(int q, int step) {
    return -FloorToStep(-q, step);
}
int QuartersUp(int seconds) {
    return (seconds + kSecondsPerQuarter - 1) / kSecondsPerQuarter;
}
std::int16_t Clamp16(int v) {
    return static_cast<std::int16_t>(std::clamp(v, -32768, 32767));
}

// ---- what a press takes -----------------------------------------------------------------------

enum class Part { None, NewRange, ResizeLeft, ResizeRight, Move, Remove };

struct Hit {
    Part What = Part::None;
    int Index = -1;
};

bool StartsADrag(const ModelRuler& r, int x, int y) {
    return y > r.Height / 3 && 1 < x && x < r.Width() - 1;
}

bool InBandRows(const ModelRuler& r, int y) {
    return r.Height - r.Height / 3 <= y && y < r.Height - 2;
}

// Whether the block's edges are the range's own: an edge the ruler draws at its start or end
// only because the range runs on beyond it is not.
bool OwnLeft(const ModelRuler& r, const ModelRange& range, RulerSpan shown) {
    return r.ClockOf(shown.Start) == range.Arc.Start;
}
bool OwnRight(const ModelRuler& r, const ModelRange& range, RulerSpan shown) {
    return r.ClockOf(shown.End) == range.Arc.End();
}

// Docs: an edge takes a press within three pixels of its tick, fewer when quarters are narrow (a
// quarter of a quarter's width, at least one); the nearer edge, the right one on a tie; inside,
// the block. Of overlapping blocks the one added last.
Hit PressAt(const ModelRuler& r, const std::vector<ModelRange>& ranges, int x, int y,
            TMouseButton button) {
    if (!StartsADrag(r, x, y)) return {};
    if (r.EditRanges && InBandRows(r, y)) {
        const int grab = std::clamp(r.QuarterPixels / 4, 1, 3);
        for (int i = static_cast<int>(ranges.size()) - 1; i >= 0; --i) {
            const ModelRange& range = ranges[static_cast<std::size_t>(i)];
            const RulerSpan shown = Shown(r, range);
            const int left = std::clamp(r.X(shown.Start), 0, r.Width());
            const int right = std::clamp(r.X(shown.End), 0, r.Width());
            if (shown.Empty() || left >= right) continue;
            const int toLeft = std::abs(x - left), toRight = std::abs(x - right);
            Part part = Part::None;
            if (toRight <= grab && toRight <= toLeft)
                part = OwnRight(r, range, shown) ? Part::ResizeRight : Part::Move;
            else if (toLeft <= grab)
                part = OwnLeft(r, range, shown) ? Part::ResizeLeft : Part::Move;
            else if (left < x && x < right)
                part = Part::Move;
            if (part == Part::None) continue;
            return {button == mbRight ? Part::Remove : part, i};
        }
    }
    // Docs: a press in blocked time starts nothing.
    if (x >= 2 && x < r.X(r.Quarters()) && r.BlockedAt((x - 2) / r.QuarterPixels)) return {};
    return {Part::NewRange, -1};
}

// ---- where blocked time stops a gesture -------------------------------------------------------

// The run of ruler quarters free of blocked time that holds all of `within`, its blocked sides
// on whole steps (a step that reaches into blocked time is not free); kUnbounded where no
// blocked time bounds it. Nothing when `within` holds blocked time itself.
std::optional<RulerSpan> FreeStepsAround(const ModelRuler& r, RulerSpan within) {
    const int from = std::clamp(within.Start, 0, kRulerQuarters);
    const int to = std::clamp(within.End, from, kRulerQuarters);
    for (int q = from; q < to; ++q)
        if (r.BlockedAt(q)) return std::nullopt;
    int lo = from, hi = to;
    while (lo > 0 && !r.BlockedAt(lo - 1)) --lo;
    while (hi < kRulerQuarters && !r.BlockedAt(hi)) ++hi;
    return RulerSpan{lo == 0 ? -kUnbounded : CeilToStep(lo, r.Step()),
                     hi == kRulerQuarters ? kUnbounded : FloorToStep(hi, r.Step())};
}

// ---- where a drag puts things -----------------------------------------------------------------

// A new range (Dayrule.h, TSelection): both ends held on the ruler and snapped to the grid point
// at or left of them, then widened by one step to cover the steps under both.
RulerSpan SelectionSpan(const ModelRuler& r, int pressX, int releaseX) {
    auto snapped = [&](int x) {
        return FloorToStep((std::clamp(x, 2, r.Width() - 2) - 2) / r.QuarterPixels, r.Step());
    };
    const int a = snapped(pressX), b = snapped(releaseX);
    RulerSpan span = b > a ? RulerSpan{a, b + r.Step()} : RulerSpan{b, a + r.Step()};
    // Docs: a drag stops where blocked time begins, on either side of the step it started from;
    // nothing is stored from a step that reaches into it.
    if (r.Blocked.any()) {
        const auto free = FreeStepsAround(r, {a, a + r.Step()});
        if (!free) return {};
        span = {std::max(span.Start, free->Start), std::min(span.End, free->End)};
    }
    // No texts say a whole day: a selection of a day or more is stored a step short of it.
    span.End = std::min(span.End, span.Start + kDayQuarters - r.Step());
    return span;
}

// The grid point nearest to an edge at ruler quarter q moved dx columns; half a step goes right.
int NearestGridPoint(const ModelRuler& r, int q, int dx) {
    const int width = r.QuarterPixels * r.Step();
    return FloorDiv(q * r.QuarterPixels + dx + width / 2, width) * r.Step();
}

// Editing.h: the dragged edge, or for a move the block's left edge, lands on the grid point
// nearest to where the travel takes it; a move keeps the block's length. A start stays at 0 or
// later, an end at the ruler's last grid point or before (one already beyond it may stay there
// but goes no further; so may a moved block's start), an edge one step short of the other, or
// the minimum length short (docs: in whole steps) when the rules have one.
RulerSpan EditedBlock(const ModelRuler& r, Part part, RulerSpan was, int dx) {
    if (dx == 0) return was;
    const int step = r.Step();
    const int last = FloorToStep(r.Quarters(), step);
    const int shortest = CeilToStep(std::max(r.MinimumQuarters, step), step);
    switch (part) {
    case Part::ResizeLeft: {
        const int hi = FloorToStep(was.End - shortest, step);
        if (hi < 0) return was;
        return {std::clamp(NearestGridPoint(r, was.Start, dx), 0, hi), was.End};
    }
    case Part::ResizeRight: {
        const int lo = CeilToStep(was.Start + shortest, step);
        const int hi = std::max(last, was.End);
        if (lo > hi) return was;
        return {was.Start, std::clamp(NearestGridPoint(r, was.End, dx), lo, hi)};
    }
    case Part::Move: {
        const int length = was.End - was.Start;
        const int hi = std::max(FloorToStep(last - length, step), was.Start);
        const int start = std::clamp(NearestGridPoint(r, was.Start, dx), 0, hi);
        return {start, start + length};
    }
    default:
        return was;
    }
}

// Docs: a dragged edge stops where blocked time begins; a moved block stops against blocked time
// rather than jumping over it. A range in blocked time already is not held: what it stores is
// refused.
RulerSpan HeldEdit(const ModelRuler& r, Part part, RulerSpan was, RulerSpan now) {
    const auto free = FreeStepsAround(r, was);
    if (now == was || !free || r.Blocked.none()) return now;
    if (part == Part::ResizeLeft) now.Start = std::max(now.Start, std::min(free->Start, was.Start));
    if (part == Part::ResizeRight) now.End = std::min(now.End, std::max(free->End, was.End));
    if (part == Part::Move) {
        const int length = was.End - was.Start;
        const int lo = std::min(free->Start, was.Start);
        now.Start = std::clamp(now.Start, lo, std::max(free->End - length, lo));
        now.End = now.Start + length;
    }
    return now;
}

// Docs: a key selection stops where blocked time begins: the caret goes no further than the last
// free step from the anchor's.
int HeldCaret(const ModelRuler& r, int anchor, int caret) {
    if (r.Blocked.none()) return caret;
    const auto free = FreeStepsAround(r, {anchor, anchor + r.Step()});
    if (!free) return caret;
    return std::clamp(caret, free->Start, free->End - r.Step());
}

// The clock time of ruler quarters [from, to).
ClockQuarters ClockOfQuarters(const ModelRuler& r, int from, int to) {
    ClockQuarters q;
    if (to - from >= kDayQuarters) return q.set();
    for (int i = from; i < to; ++i) q.set(static_cast<std::size_t>(r.ClockOf(i)));
    return q;
}

ModelRange GridRange(int startQuarter, int endQuarter) {
    ModelRange range;
    range.StartSeconds = Mod(startQuarter, kDayQuarters) * kSecondsPerQuarter;
    range.EndSeconds = Mod(endQuarter, kDayQuarters) * kSecondsPerQuarter;
    range.StartText = QuarterText(startQuarter);
    range.EndText = QuarterText(endQuarter);
    range.Arc = {Mod(startQuarter, kDayQuarters), Mod(endQuarter - startQuarter, kDayQuarters)};
    return range;
}

// Whether the ruler shows `range` over all of `block` that lies on the ruler.
bool ShowsOver(const ModelRuler& r, const ModelRange& range, RulerSpan block) {
    const RulerSpan shown = Shown(r, range);
    const RulerSpan want{block.Start, std::min(block.End, r.Quarters())};
    return !shown.Empty() && shown.Start <= want.Start && shown.End >= want.End;
}

// ---- what the user asks for ------------------------------------------------------------------

struct Intent {
    enum class Kind { Nothing, Replace, Append, Change, Remove };
    Kind What = Kind::Nothing;
    int Index = -1;     // Change, Remove
    ModelRange Range;   // Replace, Append, Change: the span as the ruler stores it
    ClockQuarters Over; // what the user selected over, dragged over or removed
};

Intent NewRange(const ModelRuler& r, RulerSpan span, bool append) {
    // From a step in blocked time nothing is stored.
    if (span.Empty()) return {};
    Intent in;
    in.What = append ? Intent::Kind::Append : Intent::Kind::Replace;
    in.Range = GridRange(r.ClockOf(span.Start), r.ClockOf(span.End));
    if (!append) in.Over.set();
    return in;
}

Intent Removal(const std::vector<ModelRange>& ranges, int index) {
    Intent in;
    in.What = Intent::Kind::Remove;
    in.Index = index;
    in.Over = ranges[static_cast<std::size_t>(index)].Arc.Quarters();
    return in;
}

// An edge drag or a move of range `index`, the pointer travelling dx columns.
Intent Edit(const ModelRuler& r, const std::vector<ModelRange>& ranges, Part part, int index,
            int dx) {
    const ModelRange& old = ranges[static_cast<std::size_t>(index)];
    const RulerSpan was = Shown(r, old);
    const RulerSpan now = HeldEdit(r, part, was, EditedBlock(r, part, was, dx));
    if (now == was) return {};
    ModelRange moved = old;
    const int delta = now.Start - was.Start;
    if (part == Part::Move) {
        moved = GridRange(old.Arc.Start + delta, old.Arc.Start + delta + old.Arc.Length);
    } else if (part == Part::ResizeLeft) {
        const ModelRange edge = GridRange(r.ClockOf(now.Start), old.Arc.End());
        moved.StartText = edge.StartText;
        moved.StartSeconds = edge.StartSeconds;
        moved.Arc = edge.Arc;
    } else {
        const ModelRange edge = GridRange(old.Arc.Start, r.ClockOf(now.End));
        moved.EndText = edge.EndText;
        moved.EndSeconds = edge.EndSeconds;
        moved.Arc = edge.Arc;
    }
    if (moved.Arc.Length == 0 || !ShowsOver(r, moved, now)) return {};
    Intent in;
    in.What = Intent::Kind::Change;
    in.Index = index;
    in.Range = moved;
    // The travel of the dragged edges, a step either side for the snapping.
    const int k = r.QuarterPixels, step = r.Step();
    const int lo = (part == Part::ResizeRight ? was.End : was.Start) + FloorDiv(std::min(dx, 0), k);
    const int hi = (part == Part::ResizeLeft ? was.Start : was.End) - FloorDiv(-std::max(dx, 0), k);
    in.Over = ClockOfQuarters(r, lo - step, hi + step);
    if (part == Part::Move) in.Over |= old.Arc.Quarters();
    return in;
}

Intent OfMouse(const ModelRuler& r, const std::vector<ModelRange>& ranges, const MouseGesture& g) {
    const Hit hit = PressAt(r, ranges, g.PressX, g.PressY, g.Button);
    if (hit.What == Part::None || g.Escape) return {};
    const int last = g.Moves.empty() ? g.PressX : g.Moves.back();
    switch (hit.What) {
    case Part::NewRange: {
        // The release stores what the last move showed: the pointer held on the ruler.
        const int end = g.Moves.empty() ? g.PressX : std::clamp(last, 2, r.Width() - 2);
        return NewRange(r, SelectionSpan(r, g.PressX, end), g.Ctrl);
    }
    case Part::Remove:
        // A click: the release must come over the block the press took.
        if (PressAt(r, ranges, last, g.PressY, mbRight).Index != hit.Index) return {};
        return Removal(ranges, hit.Index);
    default:
        if (g.Moves.empty()) return {};
        return Edit(r, ranges, hit.What, hit.Index, Clamp16(last) - g.PressX);
    }
}

Intent OfKeys(const ModelRuler& r, const std::vector<ModelRange>& ranges, const KeyGesture& g) {
    const int step = r.Step();
    auto cell = [&](int q) {
        const int c = std::clamp(q, 0, std::max(r.Quarters() - step, 0));
        return c - c % step;
    };
    int caret = cell(g.Caret * step);
    const int anchor = caret;
    if (g.Extend != 0) caret = HeldCaret(r, anchor, cell(caret + g.Extend * step));
    switch (g.Key) {
    case VK_RETURN:
    case VK_SPACE:
        return NewRange(r, SelectionSpan(r, r.X(anchor), r.X(caret)), g.Ctrl);
    case VK_DELETE:
    case VK_BACK:
        // The range whose block shares a quarter with the caret's step, of several the last
        // added.
        for (int i = static_cast<int>(ranges.size()) - 1; i >= 0; --i) {
            const RulerSpan shown = Shown(r, ranges[static_cast<std::size_t>(i)]);
            if (!shown.Empty() && shown.Start < caret + step && caret < shown.End)
                return Removal(ranges, i);
        }
        return {};
    default:
        return {};
    }
}

// ---- the rules that combine a stored span with the others --------------------------------------

struct Entry {
    ModelRange Range;
    int KeptFrom = -1;
};

// A rule takes the ranges after the user's span took its place at `placed` and gives the index
// of the range the span ended up in, or -1 when it refuses the span.
using Rule = std::function<int(const ModelRuler&, std::vector<Entry>&, int placed)>;

int AllowOverlaps(const ModelRuler&, std::vector<Entry>&, int placed) {
    return placed;
}

// Docs: a range the user stores that overlaps or touches others joins them into one range,
// which takes the place of the first of them, so what shows as one block is one range. Joined
// by the blocks shown, holding the clock time of them all (see the header).
int MergeOverlaps(const ModelRuler& r, std::vector<Entry>& list, int placed) {
    const std::size_t n = list.size();
    std::vector<RulerSpan> shown(n);
    for (std::size_t i = 0; i < n; ++i) shown[i] = Shown(r, list[i].Range);
    std::vector<bool> member(n, false);
    const auto p = static_cast<std::size_t>(placed);
    member[p] = true;
    RulerSpan hull = shown[p];
    if (hull.Empty()) return placed;
    int count = 1;
    for (bool grew = true; grew;) {
        grew = false;
        for (std::size_t i = 0; i < n; ++i) {
            if (member[i] || shown[i].Empty()) continue;
            if (shown[i].Start > hull.End || hull.Start > shown[i].End) continue;
            member[i] = true;
            hull = {std::min(hull.Start, shown[i].Start), std::max(hull.End, shown[i].End)};
            ++count;
            grew = true;
        }
    }
    if (count < 2) return placed;
    ClockQuarters held;
    for (std::size_t i = 0; i < n; ++i)
        if (member[i]) held |= list[i].Range.Arc.Quarters();
    if (held.all()) return placed;
    // The joined time is one stretch: it starts at a held quarter after a free one.
    int start = 0;
    while (!(held[static_cast<std::size_t>(start)] &&
             !held[static_cast<std::size_t>(Mod(start - 1, kDayQuarters))]))
        ++start;
    const int length = static_cast<int>(held.count());
    const ClockArc joined{start, length};
    if (joined.Quarters() != held) return placed;
    ModelRange range;
    range.Arc = joined;
    bool haveStart = false, haveEnd = false;
    int first = -1;
    for (std::size_t i = 0; i < n; ++i) {
        if (!member[i]) continue;
        if (first < 0) first = static_cast<int>(i);
        const ModelRange& m = list[i].Range;
        if (!haveStart && m.Arc.Start == joined.Start) {
            range.StartText = m.StartText;
            range.StartSeconds = m.StartSeconds;
            haveStart = true;
        }
        if (!haveEnd && m.Arc.End() == joined.End()) {
            range.EndText = m.EndText;
            range.EndSeconds = m.EndSeconds;
            haveEnd = true;
        }
    }
    if (!ShowsOver(r, range, hull)) return placed;
    std::vector<Entry> out;
    for (std::size_t i = 0; i < n; ++i) {
        if (static_cast<int>(i) == first)
            out.push_back({range, -1});
        else if (!member[i])
            out.push_back(list[i]);
    }
    list = std::move(out);
    return first;
}

// Docs: it cuts away the parts of the others it covers, as a thermostat's new block does; a
// range cut in two becomes two, the second after the first, and one it covers goes. A cut end
// is a grid point, an end the cut leaves keeps its text. A piece shorter than the minimum
// refuses the span.
int TrimOverlaps(const ModelRuler& r, std::vector<Entry>& list, int placed) {
    const ClockQuarters cut = list[static_cast<std::size_t>(placed)].Range.Arc.Quarters();
    std::vector<Entry> out;
    int at = -1;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const ModelRange& m = list[i].Range;
        if (static_cast<int>(i) == placed || (m.Arc.Quarters() & cut).none()) {
            if (static_cast<int>(i) == placed) at = static_cast<int>(out.size());
            out.push_back(list[i]);
            continue;
        }
        auto isCut = [&](int k) { return cut[static_cast<std::size_t>(Mod(m.Arc.Start + k, 96))]; };
        for (int k = 0; k < m.Arc.Length;) {
            if (isCut(k)) {
                ++k;
                continue;
            }
            int j = k;
            while (j < m.Arc.Length && !isCut(j)) ++j;
            if (r.MinimumQuarters > 1 && j - k < r.MinimumQuarters) return -1;
            ModelRange piece = GridRange(m.Arc.Start + k, m.Arc.Start + j);
            if (k == 0) {
                piece.StartText = m.StartText;
                piece.StartSeconds = m.StartSeconds;
            }
            if (j == m.Arc.Length) {
                piece.EndText = m.EndText;
                piece.EndSeconds = m.EndSeconds;
            }
            out.push_back({piece, -1});
            k = j;
        }
    }
    list = std::move(out);
    return at;
}

// Docs: a range that would overlap another (of any kind; touching is no overlap) is not stored.
int ForbidOverlaps(const ModelRuler&, std::vector<Entry>& list, int placed) {
    const ClockQuarters mine = list[static_cast<std::size_t>(placed)].Range.Arc.Quarters();
    for (std::size_t i = 0; i < list.size(); ++i)
        if (static_cast<int>(i) != placed && (list[i].Range.Arc.Quarters() & mine).any()) return -1;
    return placed;
}

Rule RuleOf(const ModelRuler& r) {
    if (r.MergeRanges) return MergeOverlaps;
    switch (r.Overlap) {
    case ModelOverlap::Trim:
        return TrimOverlaps;
    case ModelOverlap::Forbid:
        return ForbidOverlaps;
    default:
        return AllowOverlaps;
    }
}

// Docs: a range in blocked time, or shorter than the minimum, is refused.
bool MayBeStored(const ModelRuler& r, const ModelRange& range) {
    if ((range.Arc.Quarters() & r.Blocked).any()) return false;
    return r.MinimumQuarters <= 1 || range.Arc.Length >= r.MinimumQuarters;
}

// Docs: one range more than the maximum is refused; an edit never is.
bool OverTheMaximum(const ModelRuler& r, std::size_t before, std::size_t after) {
    return r.MaximumRanges > 0 && after > static_cast<std::size_t>(r.MaximumRanges) &&
           after > before;
}

Expected Combine(const ModelRuler& r, const std::vector<ModelRange>& ranges, const Intent& in) {
    std::vector<Entry> list;
    for (std::size_t i = 0; i < ranges.size(); ++i)
        list.push_back({ranges[i], static_cast<int>(i)});
    Expected out;
    out.MayLose = in.Over;
    // What the rules refuse stores nothing, as a cancelled gesture.
    const Expected refused{{}, true, {}, {}};
    const bool stores = in.What == Intent::Kind::Replace || in.What == Intent::Kind::Append ||
                        in.What == Intent::Kind::Change;
    if (stores && !MayBeStored(r, in.Range)) return refused;
    switch (in.What) {
    case Intent::Kind::Nothing:
        out.Cancelled = true;
        break;
    case Intent::Kind::Replace:
        list = {{in.Range, -1}};
        out.Selected = in.Range.Arc;
        break;
    case Intent::Kind::Append: {
        list.push_back({in.Range, -1});
        const int at = RuleOf(r)(r, list, static_cast<int>(list.size()) - 1);
        if (at < 0 || OverTheMaximum(r, ranges.size(), list.size())) return refused;
        out.Selected = list[static_cast<std::size_t>(at)].Range.Arc;
        break;
    }
    case Intent::Kind::Change:
        list[static_cast<std::size_t>(in.Index)] = {in.Range, -1};
        if (RuleOf(r)(r, list, in.Index) < 0 || OverTheMaximum(r, ranges.size(), list.size()))
            return refused;
        break;
    case Intent::Kind::Remove:
        list.erase(list.begin() + in.Index);
        break;
    }
    for (const Entry& e : list) out.Ranges.push_back({e.Range.Arc, e.KeptFrom});
    return out;
}

std::string ListText(const std::vector<ClockArc>& arcs) {
    std::string s = "[";
    for (std::size_t i = 0; i < arcs.size(); ++i) s += (i ? ", " : "") + ArcText(arcs[i]);
    return s + "]";
}

std::string TextsOf(const std::vector<std::string>& starts, const std::vector<std::string>& ends) {
    std::string s = "[";
    for (std::size_t i = 0; i < starts.size() && i < ends.size(); ++i)
        s += (i ? ", '" : "'") + starts[i] + "' - '" + ends[i] + "'";
    return s + "]";
}

std::string QuartersText(const ClockQuarters& q) {
    std::string s;
    for (int i = 0; i < kDayQuarters; ++i) {
        if (!q[static_cast<std::size_t>(i)] || q[static_cast<std::size_t>(Mod(i - 1, 96))])
            continue;
        int j = i;
        while (q[static_cast<std::size_t>(Mod(j, 96))] && j - i < kDayQuarters) ++j;
        s += (s.empty() ? "" : ", ") + QuarterText(i) + "-" + QuarterText(j);
    }
    return q.all() ? "the whole day" : s;
}

} // namespace

ClockQuarters ClockArc::Quarters() const {
    ClockQuarters q;
    for (int i = 0; i < Length; ++i) q.set(static_cast<std::size_t>((Start + i) % kDayQuarters));
    return q;
}

std::string QuarterText(int q) {
    q = Mod(q, kDayQuarters);
    char buf[16]; // "hh:mm", with room for any int the compiler cannot rule out
    std::snprintf(buf, sizeof buf, "%02d:%02d", q / 4, q % 4 * 15);
    return buf;
}

std::string ArcText(const ClockArc& arc) {
    if (arc.Length == 0) return "(none)";
    return QuarterText(arc.Start) + "-" + QuarterText(arc.End());
}

std::optional<ModelRange> ReadRange(const std::string& start, const std::string& end) {
    const auto a = ReadClockTime(start, FormatSettings), b = ReadClockTime(end, FormatSettings);
    if (!a || !b) return std::nullopt;
    ModelRange r;
    r.StartText = start;
    r.EndText = end;
    r.StartSeconds = a->Hour * 3600 + a->Minute * 60 + a->Second;
    r.EndSeconds = b->Hour * 3600 + b->Minute * 60 + b->Second;
    if (r.StartSeconds > kLastQuarterSeconds || r.EndSeconds > kLastQuarterSeconds)
        return std::nullopt;
    const int s = QuartersUp(r.StartSeconds), e = QuartersUp(r.EndSeconds);
    r.Arc = {s, Mod(e - s, kDayQuarters)};
    return r;
}

std::optional<std::vector<ModelRange>> ReadRanges(const std::vector<std::string>& starts,
                                                  const std::vector<std::string>& ends) {
    if (starts.size() != ends.size()) return std::nullopt;
    std::vector<ModelRange> out;
    for (std::size_t i = 0; i < starts.size(); ++i) {
        auto r = ReadRange(starts[i], ends[i]);
        if (!r) return std::nullopt;
        out.push_back(std::move(*r));
    }
    return out;
}

ClockQuarters HeldTime(const std::vector<ModelRange>& ranges) {
    ClockQuarters q;
    for (const ModelRange& r : ranges) q |= r.Arc.Quarters();
    return q;
}

int ModelRuler::ClockOf(int q) const {
    return Mod(4 * StartHour + q, kDayQuarters);
}

std::string RulerText(const ModelRuler& r) {
    std::ostringstream s;
    s << r.Slots << " slots from " << r.StartHour << ":00, " << r.QuarterPixels << " px a quarter ("
      << r.Width() << " x " << r.Height << "), " << (r.HalfHours ? "half-hour" : "quarter")
      << " grid" << (r.EditRanges ? ", editing" : "") << (r.MergeRanges ? ", merging" : "")
      << (r.ReadOnly ? ", read only" : "") << (r.RightToLeft ? ", right to left" : "");
    if (!r.MergeRanges && r.Overlap != ModelOverlap::Allow)
        s << (r.Overlap == ModelOverlap::Trim ? ", trim" : ", forbid");
    if (r.MinimumQuarters > 1) s << ", at least " << r.MinimumQuarters << " quarters";
    if (r.MaximumRanges > 0) s << ", at most " << r.MaximumRanges << " ranges";
    if (r.Blocked.any()) s << ", blocked " << QuartersText(r.Blocked);
    return s.str();
}

RulerSpan Shown(const ModelRuler& r, const ModelRange& range) {
    const int base = r.StartHour * 3600;
    auto place = [&](int seconds) {
        if (seconds > base) return QuartersUp(seconds - base);
        if (r.PassesMidnight() && seconds < base) {
            const int nextDay = 4 * (24 - r.StartHour) + QuartersUp(seconds);
            if (nextDay <= r.Quarters() + kQuartersPastTheEnd) return nextDay;
        }
        return 0;
    };
    RulerSpan span{place(range.StartSeconds), place(range.EndSeconds)};
    if (span.Start > span.End) span.End = r.Quarters();
    if (span.Start > r.Quarters() || span.Start >= span.End) return {};
    return span;
}

std::string GestureText(const Gesture& gesture) {
    std::ostringstream s;
    if (const auto* m = std::get_if<MouseGesture>(&gesture)) {
        static const char* const kButtons[] = {"left", "right", "middle"};
        s << "mouse " << kButtons[static_cast<int>(m->Button)] << " press " << m->PressX << ","
          << m->PressY;
        if (!m->Moves.empty()) {
            s << " moves";
            for (const int x : m->Moves) s << " " << x;
        }
        if (m->Escape) s << " Escape";
        s << " release" << (m->Ctrl ? " with Ctrl" : "");
    } else {
        const auto& k = std::get<KeyGesture>(gesture);
        const char* key = k.Key == VK_RETURN   ? "Enter"
                          : k.Key == VK_SPACE  ? "Space"
                          : k.Key == VK_DELETE ? "Delete"
                          : k.Key == VK_BACK   ? "Backspace"
                                               : "Escape";
        s << "keys: Home, Right x" << k.Caret;
        if (k.Extend != 0)
            s << ", Shift+" << (k.Extend > 0 ? "Right x" : "Left x") << std::abs(k.Extend);
        s << ", " << (k.Ctrl ? "Ctrl+" : "") << key;
    }
    return s.str();
}

Expected Apply(const ModelRuler& ruler, const std::vector<ModelRange>& ranges,
               const Gesture& gesture) {
    // Read only, the user asks for nothing.
    if (ruler.ReadOnly) return Combine(ruler, ranges, {});
    const Intent in = std::holds_alternative<MouseGesture>(gesture)
                          ? OfMouse(ruler, ranges, std::get<MouseGesture>(gesture))
                          : OfKeys(ruler, ranges, std::get<KeyGesture>(gesture));
    return Combine(ruler, ranges, in);
}

std::string Mismatch(const Expected& expected, const std::vector<ModelRange>& before,
                     const std::vector<std::string>& starts, const std::vector<std::string>& ends,
                     int changes,
                     const std::vector<std::pair<std::string, std::string>>& selected) {
    bool changed = starts.size() != before.size() || ends.size() != before.size();
    for (std::size_t i = 0; !changed && i < before.size(); ++i)
        changed = starts[i] != before[i].StartText || ends[i] != before[i].EndText;
    auto stored = [&] { return "stored " + TextsOf(starts, ends); };
    if (starts.size() != ends.size()) return "the lists no longer pair up: " + stored();
    if (changes != (changed ? 1 : 0))
        return std::to_string(changes) + " OnRangesChanged for lists that " +
               (changed ? "changed" : "did not change") + ": " + stored();
    if (expected.Cancelled) {
        if (changed) return "a cancelled gesture changed the ranges: " + stored();
        if (!selected.empty()) return "a cancelled gesture raised OnRangeSelected";
        return {};
    }
    const auto after = ReadRanges(starts, ends);
    if (!after) return "a text the ruler stored names no clock time: " + stored();
    const ClockQuarters lost = HeldTime(before) & ~HeldTime(*after) & ~expected.MayLose;
    if (lost.any())
        return "lost clock time the user did not select over, drag over or remove: " +
               QuartersText(lost) + "; " + stored();
    std::vector<ClockArc> want, got;
    for (const Expected::Range& r : expected.Ranges) want.push_back(r.Arc);
    for (const ModelRange& r : *after) got.push_back(r.Arc);
    bool same = want.size() == got.size();
    for (std::size_t i = 0; same && i < want.size(); ++i)
        same = want[i] == got[i] || (want[i].Length == 0 && got[i].Length == 0);
    if (!same) return "stored " + ListText(got) + ", the model says " + ListText(want);
    for (std::size_t i = 0; i < want.size(); ++i) {
        const int from = expected.Ranges[i].KeptFrom;
        if (from < 0) continue;
        const ModelRange& was = before[static_cast<std::size_t>(from)];
        if (starts[i] != was.StartText || ends[i] != was.EndText)
            return "range " + std::to_string(i) +
                   " was rewritten, not kept as written: " + stored();
    }
    if (expected.Selected.has_value() != (selected.size() == 1) || selected.size() > 1)
        return std::to_string(selected.size()) + " OnRangeSelected, the model says " +
               (expected.Selected ? "one" : "none");
    if (expected.Selected) {
        const auto reported = ReadRange(selected[0].first, selected[0].second);
        if (!reported || !(reported->Arc == *expected.Selected))
            return "OnRangeSelected reported '" + selected[0].first + "' - '" + selected[0].second +
                   "', the model says " + ArcText(*expected.Selected);
    }
    return {};
}

} // namespace vcl::testing
