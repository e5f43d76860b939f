// Editing stored ranges with the mouse: an edge drag, a move, a right-button removal. The drag
// shows the range's new place with the rubber band, the release stores its new texts in its own
// lines and draws the band again from the lists, so the screen is what the next paint draws.
#include "Dayrule/Editing.h"

#include "Dayrule/ClockText.h"
#include "Dayrule/Dayrule.h"
#include "Dayrule/Marks.h"
#include "Dayrule/Rules.h"
#include "platform/pixels/Geometry.h"
#include "platform/text/DateTime.h"

#include <algorithm>
#include <vector>

namespace vcl {

using namespace dayrule_detail;

namespace {

bool IsEdit(TPressAction action) {
    return action == TPressAction::ResizeLeft || action == TPressAction::ResizeRight ||
           action == TPressAction::Move;
}

} // namespace

void TDayrule::SetEditRanges(bool value) {
    FlagSetter(&TDayrule::FEditRanges, value);
}

TPressHit TDayrule::PressOnAxis(int x, int y, TMouseButton button) const {
    if (FReadOnly || !PressStartsDrag(x, y)) return {};
    if (FEditRanges && InBandRows(y)) {
        const int grab = GrabWidth(Geometry());
        for (int i = RangeCount() - 1; i >= 0; --i) {
            const TRect r = AxisRangeRect(i);
            if (r.Left >= r.Right) continue;
            const TOwnEdges own = OwnEdgesOf(FStartHour, RangeQuarters(i),
                                             ClockArcOf((*FSelectedStart)[i], (*FSelectedEnd)[i]));
            const TPressAction part = PartOfBlock(grab, r.Left, r.Right, x, own);
            if (part == TPressAction::None) continue;
            return {button == mbRight ? TPressAction::Remove : part, i};
        }
    }
    // Blocked time takes no press that would select there.
    if (BlockedOnAxis(x).End > 0) return {};
    return {TPressAction::NewRange, -1};
}

TPressHit TDayrule::Gesture() const {
    if (!FDragging) return {};
    if (FEdit.Action != TPressAction::None) return {FEdit.Action, FEdit.Index};
    return {TPressAction::NewRange, -1};
}

// Every press starts afresh, a second button's during a drag too: whatever the first press
// was editing stays as it is stored.
void TDayrule::BeginEdit(TMouseButton button, int x, int y) {
    FEdit = {};
    const TPressHit hit = PressOnAxis(x, y, button);
    if (hit.Index < 0) return;
    const TQuarterSpan span = RangeQuarters(hit.Index);
    FEdit = {hit.Action, hit.Index, span, span, x};
}

// The pointer's x is held to 16 bits first, as every coordinate of the ruler is: far off the
// ruler it moves the range no further, and the distance cannot overflow.
// Then held to the minimum length and off blocked time (Rules.h).
TQuarterSpan TDayrule::EditedSpan(int x) const {
    const TQuarterSpan now = EditedSpanOf(FEdit.Action, FEdit.Was, Clamp16(x) - FEdit.PressX,
                                          Geometry(), FHalfHourIncrements, FRules.MinimumQuarters);
    return HoldEdit(BlockedOnRuler(FRules.Blocked, FStartHour), FEdit.Action, FEdit.Was, now,
                    GridStepQuarters(FHalfHourIncrements));
}

// The band over the quarters the range would take, as the ruler will show it (a range shown in
// part may show more once moved), held on the ruler as a drag's band is.
bool TDayrule::TrackEdit(int x) {
    if (FEdit.Action == TPressAction::Remove) return true;
    if (!IsEdit(FEdit.Action)) return false;
    FEdit.Now = EditedSpan(x);
    const TSelection texts = EditTexts(FEdit, FEdit.Now);
    const TQuarterSpan band = texts.Valid ? SpanOfTexts(texts.Start, texts.End) : FEdit.Now;
    const RulerGeometry g = Geometry();
    const int last = g.Width() - 2;
    ShowBand({std::clamp(g.QuarterX(band.Start), 2, last), g.DragTop(),
              std::clamp(g.QuarterX(band.End), 2, last), g.DragBottom()});
    return true;
}

// Whether a stored text names a clock time of the ruler's day, rather than reading as its start
// only because it names none (or one after 23:45).
bool TDayrule::ReadsAsTime(std::string_view text) const {
    TDateTime t = 0;
    bool late = false;
    (void)QuarterOfText(text, late);
    return TryStrToTime(text, t) && !late;
}

// The texts stored for a range that shows `span`: the given ones where they are times and show
// it, else the grid's texts of both ends. So an end that an edit or a merge left where it was
// keeps its text as stored, a time past midnight that the ruler's end stands for included, as
// long as that text still shows the same block. Not valid when no pair shows it: a block from
// the start of a ruler that ends at midnight to its end, whose end text reads as the ruler's
// start.
TSelection TDayrule::TextsFor(TQuarterSpan span, std::string start, std::string end) const {
    const RulerGeometry g = Geometry();
    TSelection s;
    s.StartX = s.Left = g.QuarterX(span.Start);
    s.EndX = s.Right = g.QuarterX(span.End);
    if (!ReadsAsTime(start) || !ReadsAsTime(end) || SpanOfTexts(start, end) != span) {
        start = QuarterToTimeText(Clamp16(span.Start));
        end = QuarterToTimeText(Clamp16(span.End));
    }
    s.Valid = SpanOfTexts(start, end) == span;
    s.Start = std::move(start);
    s.End = std::move(end);
    return s;
}

// A resize writes the text of the edge it moved; a move writes both.
//
// A range the ruler shows only in part keeps the time it does not show: a move takes all of it
// along, keeping its length (the block's travel added to both texts' times), and an edge drag
// (only a true edge can be taken) moves that edge alone, the other keeping its text. Such an
// edit is not made where the ruler would not show the range over the block's new place.
TSelection TDayrule::EditTexts(const TEdit& edit, TQuarterSpan span) const {
    if (edit.Index < 0 || edit.Index >= RangeCount()) return {};
    std::string start = (*FSelectedStart)[edit.Index];
    std::string end = (*FSelectedEnd)[edit.Index];
    const std::optional<TClockArc> arc = ClockArcOf(start, end);
    const bool inPart = !OwnEdgesOf(FStartHour, edit.Was, arc).Both();
    if (inPart && edit.Action == TPressAction::Move) {
        const int delta = span.Start - edit.Was.Start;
        start = ClockQuarterText(*this, arc->Start + delta);
        end = ClockQuarterText(*this, arc->End() + delta);
    } else {
        if (edit.Action != TPressAction::ResizeRight)
            start = QuarterToTimeText(Clamp16(span.Start));
        if (edit.Action != TPressAction::ResizeLeft) end = QuarterToTimeText(Clamp16(span.End));
    }
    if (!inPart) {
        // Nor is an edit made whose texts would say no time: the whole day, which no pair says.
        TSelection s = TextsFor(span, std::move(start), std::move(end));
        const std::optional<TClockArc> now = ClockArcOf(s.Start, s.End);
        if (now && now->Length == 0) s.Valid = false;
        return s;
    }
    const RulerGeometry g = Geometry();
    const TQuarterSpan shown = SpanOfTexts(start, end);
    TSelection s;
    s.StartX = s.Left = g.QuarterX(shown.Start);
    s.EndX = s.Right = g.QuarterX(shown.End);
    const std::optional<TClockArc> now = ClockArcOf(start, end);
    s.Valid = now && now->Length > 0 && ShowsOver(shown, span, g.QuarterCount());
    s.Start = std::move(start);
    s.End = std::move(end);
    return s;
}

TSelection TDayrule::EditSelection(int x) const {
    if (!IsEdit(FEdit.Action)) return {};
    return EditTexts(FEdit, EditedSpan(x));
}

// The step under x, held within the range's quarters, so that Delete then removes it.
int TDayrule::CaretFor(int x, TQuarterSpan within) const {
    const RulerGeometry g = Geometry();
    const int q = g.QuarterAt(std::clamp(x, 2, g.Width() - 2));
    return CellOf(within.Start < within.End ? std::clamp(q, within.Start, within.End - 1) : q);
}

// Stores what the press edited; false when a handler of the change freed the ruler.
bool TDayrule::FinishEdit(int x, int y) {
    const TEdit edit = FEdit;
    FEdit = {};
    if (edit.Action == TPressAction::Remove) {
        FCaret = Clamp16(CaretFor(x, {}));
        // A click: the release must come over the block the press took.
        if (PressOnAxis(x, y, mbRight).Index == edit.Index && !DeleteRange(edit.Index))
            return false;
    } else if (IsEdit(edit.Action)) {
        FCaret = Clamp16(CaretFor(x, edit.Now));
        if (!CommitEdit(edit)) return false;
    }
    UpdateFocusMarks();
    return true;
}

bool TDayrule::CommitEdit(const TEdit& edit) {
    // A click, or a drag that came back to where it began, changes nothing; nor does one to a
    // place no texts can show, which would hide the range.
    if (edit.Now == edit.Was) return true;
    const TSelection texts = EditTexts(edit, edit.Now);
    if (!texts.Valid) return true;
    TTimeList& starts = *FSelectedStart;
    TTimeList& ends = *FSelectedEnd;
    const TRangeLists before = Lists();
    TRulesApplied applied;
    {
        const TMarksOff off(*this);
        starts.Put(edit.Index, texts.Start);
        ends.Put(edit.Index, texts.End);
        applied = ApplyRules(edit.Index, RangeCount());
        if (applied.Verdict != TRuleVerdict::Stored) SetLists(before);
        RedrawBand();
    }
    if (applied.Verdict != TRuleVerdict::Stored) return Refuse(applied.Verdict);
    const int placed = applied.Placed;
    FLastChange = {edit.Action == TPressAction::Move ? TChangeAction::Move : TChangeAction::Resize,
                   before.Starts[static_cast<std::size_t>(edit.Index)],
                   before.Ends[static_cast<std::size_t>(edit.Index)],
                   texts.Start,
                   texts.End,
                   RangeKind(placed),
                   applied.Merged,
                   applied.Merged ? starts[placed] : std::string(),
                   applied.Merged ? ends[placed] : std::string(),
                   applied.Trimmed};
    const bool changed = Lists() != before;
    return !changed || Raise(OnRangesChanged);
}

} // namespace vcl
