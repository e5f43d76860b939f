// Editing stored ranges with the mouse: an edge drag, a move, a right-button removal. The drag
// shows the range's new place with the rubber band, the release stores its new texts in its own
// lines and draws the band again from the lists, so the screen is what the next paint draws.
#include "Dayrule/Editing.h"

#include "Dayrule/Dayrule.h"
#include "Dayrule/Marks.h"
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

TPressHit TDayrule::PressAt(int x, int y, TMouseButton button) const {
    if (FReadOnly || !PressStartsDrag(x, y)) return {};
    if (FEditRanges && InBandRows(y)) {
        const int grab = GrabWidth(Geometry());
        for (int i = RangeCount() - 1; i >= 0; --i) {
            const TRect r = RangeRect(i);
            if (r.Left >= r.Right) continue;
            const TPressAction part = PartOfBlock(grab, r.Left, r.Right, x);
            if (part == TPressAction::None) continue;
            return {button == mbRight ? TPressAction::Remove : part, i};
        }
    }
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
    const TPressHit hit = PressAt(x, y, button);
    if (hit.Index < 0) return;
    const TQuarterSpan span = RangeQuarters(hit.Index);
    FEdit = {hit.Action, hit.Index, span, span, x};
}

// The pointer's x is held to 16 bits first, as every coordinate of the ruler is: far off the
// ruler it moves the range no further, and the distance cannot overflow.
TQuarterSpan TDayrule::EditedSpan(int x) const {
    return EditedSpanOf(FEdit.Action, FEdit.Was, Clamp16(x) - FEdit.PressX, Geometry(),
                        FHalfHourIncrements);
}

// The band over the quarters the range would take, held on the ruler as a drag's band is.
bool TDayrule::TrackEdit(int x) {
    if (FEdit.Action == TPressAction::Remove) return true;
    if (!IsEdit(FEdit.Action)) return false;
    FEdit.Now = EditedSpan(x);
    const RulerGeometry g = Geometry();
    const int last = g.Width() - 2;
    ShowBand({std::clamp(g.QuarterX(FEdit.Now.Start), 2, last), FDragTop,
              std::clamp(g.QuarterX(FEdit.Now.End), 2, last), FDragBottom});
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
TSelection TDayrule::EditTexts(const TEdit& edit, TQuarterSpan span) const {
    if (edit.Index < 0 || edit.Index >= RangeCount()) return {};
    std::string start = (*FSelectedStart)[edit.Index];
    std::string end = (*FSelectedEnd)[edit.Index];
    if (edit.Action != TPressAction::ResizeRight) start = QuarterToTimeText(Clamp16(span.Start));
    if (edit.Action != TPressAction::ResizeLeft) end = QuarterToTimeText(Clamp16(span.End));
    return TextsFor(span, std::move(start), std::move(end));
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

bool TDayrule::FinishEdit(int x, int y) {
    const TEdit edit = FEdit;
    FEdit = {};
    if (edit.Action == TPressAction::Remove) {
        FCaret = Clamp16(CaretFor(x, {}));
        // A click: the release must come over the block the press took.
        if (PressAt(x, y, mbRight).Index == edit.Index) DeleteRange(edit.Index);
        UpdateFocusMarks();
        return true;
    }
    if (!IsEdit(edit.Action)) return false;
    FCaret = Clamp16(CaretFor(x, edit.Now));
    CommitEdit(edit);
    UpdateFocusMarks();
    return true;
}

void TDayrule::CommitEdit(const TEdit& edit) {
    // A click, or a drag that came back to where it began, changes nothing; nor does one to a
    // place no texts can show, which would hide the range.
    if (edit.Now == edit.Was) return;
    const TSelection texts = EditTexts(edit, edit.Now);
    if (!texts.Valid) return;
    TTimeList& starts = *FSelectedStart;
    TTimeList& ends = *FSelectedEnd;
    const std::vector<std::string> startsBefore = starts.Lines(), endsBefore = ends.Lines();
    {
        const TMarksOff off(*this);
        starts.Put(edit.Index, texts.Start);
        ends.Put(edit.Index, texts.End);
        if (FMergeRanges) MergeAround(edit.Index);
        RedrawBand();
    }
    const bool changed = starts.Lines() != startsBefore || ends.Lines() != endsBefore;
    if (changed && OnRangesChanged) OnRangesChanged(this);
}

void TDayrule::RedrawBand() {
    const RulerGeometry g = Geometry();
    FDragTop = Clamp16(g.DragTop());
    FDragBottom = Clamp16(g.DragBottom());
    WipeBand();
    PaintRanges();
}

} // namespace vcl
