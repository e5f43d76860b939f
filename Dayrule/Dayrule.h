#pragma once
// TDayrule: the time-slot ruler. A windowless control that shows TimeSlots hour slots from
// StartHour in three bands: the date caption on top, hour lines, ticks and labels in the middle,
// and the selected ranges as blocks at the bottom. Ranges live in SelectedStart / SelectedEnd as
// clock texts, line i of both being range i; dragging across the ruler selects a range that snaps
// to the quarter-hour (or half-hour) grid.
//
// Its designed picture and behaviour are the defaults. Three abilities are for hosts to switch
// on: FitLabels (any width: labels thin out, the caption gives way), EvenLines (one physical
// width for every line at any device pixel ratio) and RightToLeft (the time axis mirrored).

#include "../platform/components/Control.h"
#include "../platform/text/StringList.h"
#include "RulerGeometry.h"
#include "RulerWords.h"

#include <bitset>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vcl {

namespace dayrule_detail {
struct TPaintCache;
// Frees the cache where its type is known (Paint.cpp), so this header does not need it.
struct TPaintCacheDelete {
    void operator()(TPaintCache* cache) const;
};
} // namespace dayrule_detail

// The ranges' start and end texts; a plain string list.
class TTimeList : public TStringList {};
// The About text; a plain string list.
class TAbout : public TStringList {};

// What a press at one x and a release at another store: both ends snapped to the grid point at
// or left of them, then the block widened by one step so that it covers the steps under both
// ends; a block of a whole day or more (across a ruler of 24 slots) is held one step short of
// it, since no pair of texts says a whole day. The mouse, the keys and the pointer texts all take
// it from TDayrule::SelectionBetween.
struct TSelection {
    // False on a ruler too narrow for one pixel a quarter: such a release stores nothing.
    bool Valid = false;
    // The press and release x after snapping and widening, as the drag fields keep them.
    int StartX = 0;
    int EndX = 0;
    // The block's columns: left in, right out.
    int Left = 0;
    int Right = 0;
    // The texts appended to SelectedStart and SelectedEnd.
    std::string Start;
    std::string End;
    // Not valid because the step the selection starts from lies in blocked time.
    bool InBlocked = false;
};

// A stored range as the screen shows it: quarter indices from StartHour, end out. An end text
// before the start runs to the ruler's end, as the paint draws it.
struct TQuarterSpan {
    int Start = 0;
    int End = 0;
    friend bool operator==(const TQuarterSpan&, const TQuarterSpan&) = default;
};

// What a press at one place would do, for the host's cursor and for the press itself. With
// EditRanges False a press below the date band always starts a new range.
enum class TPressAction : std::uint8_t {
    None,        // nothing: the date band, the frame's columns
    NewRange,    // a drag that selects a new range
    ResizeLeft,  // drags a stored range's left edge (its start)
    ResizeRight, // drags a stored range's right edge (its end)
    Move,        // drags a stored range along the ruler
    Remove,      // a right-button click that removes a stored range
};

// A press's action and the range it takes (-1 for none).
struct TPressHit {
    TPressAction Action = TPressAction::None;
    int Index = -1;
    friend bool operator==(const TPressHit&, const TPressHit&) = default;
};

// How much room a ruler wants for its fonts and format (TDayrule::SizeHints). Every width keeps
// the width rule (four equal quarters a slot).
struct TRulerSize {
    // Slots of at least 32 pixels (the ruler's classic 388 x 58) that hold every hour label of the
    // format, and room for the date caption.
    int Width = 0;
    // The narrowest width at which every hour label still ends before the next hour line and the
    // caption fits.
    int MinimumWidth = 0;
    // The lowest height, at least 58, that holds the labels in the tick band and the caption in
    // the date band.
    int Height = 0;
    friend bool operator==(const TRulerSize&, const TRulerSize&) = default;
};

// An hour label or the date caption as the paint draws it: the slot it labels (counted from
// StartHour; -1 for the caption), its text and its cell in control pixels.
struct TLabelCell {
    int Slot = -1;
    std::string Text;
    TRect Cell;
    friend bool operator==(const TLabelCell&, const TLabelCell&) = default;
};

// Raised after the user stored a new range (a release, Enter or Space): the two texts stored
// (with MergeRanges, those of the range it joined into) and whether they were appended to the
// others (Ctrl) or replaced them.
using TRangeSelectedEvent = std::function<void(TObject* sender, const std::string& start,
                                               const std::string& end, bool appended)>;

// ---- schedules: kinds of range, blocked time and the rules of storing ----------------------

// Quarters of the 24-hour clock: bit q is q x 15 minutes after midnight.
using TDayQuarters = std::bitset<96>;

// What a range that is stored does to the ranges it overlaps (Rules.h).
enum class TOverlapRule : std::uint8_t {
    Allow,  // they stay as they are, overlapping: the designed behaviour
    Merge,  // it joins the ranges of its kind that it overlaps or touches into one (MergeRanges)
    Trim,   // it cuts away the parts of the others it covers; a range cut in two becomes two
    Forbid, // a range that would overlap another is not stored
};

// Why the rules did not let a range be stored, or Stored.
enum class TRuleVerdict : std::uint8_t {
    Stored,
    InBlockedTime, // it would lie in blocked time
    TooShort,      // it, or what a trim leaves of another, is shorter than the minimum
    TooMany,       // there would be more ranges than the maximum
    Overlaps,      // with TOverlapRule::Forbid: it would overlap another range
};

// The rules every range the user or a call stores is held to.
struct TRangeRules {
    TOverlapRule Overlap = TOverlapRule::Allow;
    // The shortest range stored, in quarters; 1 lets any range be.
    int MinimumQuarters = 1;
    // The most ranges kept; 0 for no limit.
    int MaximumRanges = 0;
    // Time where no range may lie.
    TDayQuarters Blocked;
    friend bool operator==(const TRangeRules&, const TRangeRules&) = default;
};

// A kind of range, such as "Comfort" on a thermostat: a name for texts, and the colour its blocks
// are drawn in (none: SelectedColor, the designed block).
struct TRangeKind {
    std::string Name;
    std::optional<TColor> Color;
    friend bool operator==(const TRangeKind&, const TRangeKind&) = default;
};

// The kind a line of the kinds' list says: a whole number from 0 as written; 0 for any other line.
int KindOfLine(std::string_view line);

// The three lists of the ranges as values: to compare, to keep and to put back.
struct TRangeLists {
    std::vector<std::string> Starts;
    std::vector<std::string> Ends;
    std::vector<std::string> Kinds;
    friend bool operator==(const TRangeLists&, const TRangeLists&) = default;
};

// The user's last change of the ranges, for a host that says what it was (an undo step's text).
enum class TChangeAction : std::uint8_t { None, Replace, Append, Resize, Move, Remove };
struct TRangeChange {
    TChangeAction Action = TChangeAction::None;
    // The range before the change (Resize, Move, Remove), and as the user put it (all but
    // Remove), by its texts.
    std::string WasStart, WasEnd;
    std::string NowStart, NowEnd;
    int Kind = 0;
    // What the overlap rule did: the range it joined into, and how many ranges it cut.
    bool Merged = false;
    std::string JoinedStart, JoinedEnd;
    int Trimmed = 0;
};

// Raised when the rules refused what the user asked to store; nothing was stored.
using TRangeRefusedEvent = std::function<void(TObject* sender, TRuleVerdict why)>;

// What a call that stores ranges got: Stored (Index -1), or why range Index (in what was passed)
// was not.
struct TStoreResult {
    TRuleVerdict Verdict = TRuleVerdict::Stored;
    int Index = -1;
    friend bool operator==(const TStoreResult&, const TStoreResult&) = default;
};

class TDayrule : public TPaintBox {
public:
    explicit TDayrule(TComponent* owner);
    ~TDayrule() override;

    // Properties: read straight from the field, written through the setter, which compares
    // first and then stores (clamped where noted) and asks for a repaint. The setters a host
    // follows say whether what the property reads changed.
    TAbout* About() const { return FAbout.get(); }
    // Any assignment beeps and leaves the six fixed lines; no list raises EAssignError.
    void SetAbout(const TStringList* value);
    TColor Color() const { return FColor; }
    void SetColor(TColor value);
    TColor LineColor() const { return FLineColor; }
    void SetLineColor(TColor value);
    TColor ShadowColor() const { return FShadowColor; }
    void SetShadowColor(TColor value);
    TColor HighlightColor() const { return FHighlightColor; }
    void SetHighlightColor(TColor value);
    TColor DateBoxColor() const { return FDateBoxColor; }
    void SetDateBoxColor(TColor value);
    TColor LineSelectColor() const { return FLineSelectColor; }
    void SetLineSelectColor(TColor value);
    TFont* DateTextFont() const { return FDateTextFont.get(); }
    void SetDateTextFont(const TFont* value);
    const std::string& Date() const { return FDate; }
    // A text the date parser rejects is replaced by "0/0/0".
    bool SetDate(const std::string& value);
    int TimeSlots() const { return FTimeSlots; }
    // Below 1 stores 1, above 24 stores 24.
    bool SetTimeSlots(int value);
    int StartHour() const { return FStartHour; }
    // Outside 0..23 stores 0.
    bool SetStartHour(int value);
    bool AMPMFormat() const { return FAMPMFormat; }
    // Entering AM/PM form moves a start hour above 12 back by 12.
    bool SetAMPMFormat(bool value);
    bool HalfHourIncrements() const { return FHalfHourIncrements; }
    bool SetHalfHourIncrements(bool value);
    bool CenterTime() const { return FCenterTime; }
    bool SetCenterTime(bool value);
    TTimeList* SelectedStart() const { return FSelectedStart.get(); }
    void SetSelectedStart(const TStringList* value);
    TTimeList* SelectedEnd() const { return FSelectedEnd.get(); }
    void SetSelectedEnd(const TStringList* value);
    TColor SelectedColor() const { return FSelectedColor; }
    void SetSelectedColor(TColor value);
    // Whether the mouse edits the stored ranges in place (Editing.cpp); off, a press in the band
    // always selects a new range.
    bool EditRanges() const { return FEditRanges; }
    void SetEditRanges(bool value);
    // Whether a range the user stores joins the ranges it overlaps or touches (Merging.cpp): the
    // overlap rule Merge, kept as the switch it was. Switching it off leaves the rule Allow.
    bool MergeRanges() const { return FRules.Overlap == TOverlapRule::Merge; }
    void SetMergeRanges(bool value);

    // ---- abilities for hosts, all off by default ----
    // Read only: the mouse and the keys change no range. The caret still moves (the arrows,
    // Home, End, a click in the band), so the ranges can still be read one by one; a press
    // starts no drag and no edit, Shift extends nothing, and Enter, Space, Delete and Backspace
    // are left to the host. Switching it on cancels a drag or a pending key selection.
    bool ReadOnly() const { return FReadOnly; }
    void SetReadOnly(bool value);
    // Whether the date caption is drawn on the date band; off, the band shows its colour only
    // (a host's "no date").
    bool CaptionShown() const { return FCaptionShown; }
    void SetCaptionShown(bool value);
    // The words of the labels and texts (RulerWords.h); the defaults are the ruler's own.
    const TRulerWords& Words() const { return FWords; }
    void SetWords(const TRulerWords& value);
    // The hour label of clock hour `hour` (taken modulo 24) in the current form: "9:00",
    // "9:30" with CenterTime, "9:00 AM" in AM/PM form.
    std::string HourLabel(int hour) const;
    // Whether every line of one logical width has one physical width at any device pixel ratio
    // (off by default: each line covers its logical pixels' physical ones, 1 or 2 wide at 1.25).
    // On, a line one pixel wide is floor(r) physical pixels wide wherever it stands, from its
    // column's left edge, and quarters differ by at most one physical pixel; fills keep their
    // edges, so what the mouse lands on is what is drawn there. At 1 and 2 nothing changes.
    bool EvenLines() const { return FEvenLines; }
    bool SetEvenLines(bool value);

    // The clock text of quarter index q ("hh:mm" or "hh:mm AM/PM"); a negative index reads as 0.
    std::string QuarterToTimeText(std::int16_t quarter) const;
    // The quarter index of a clock text, counted up to the next quarter; 0 for a text that is no
    // time or lies before StartHour; 0 with a beep for a time after 23:45.
    std::int16_t TimeTextToQuarter(std::string_view text) const;

    // Whether the time axis runs from the right, as a horizontal slider's does in a
    // right-to-left layout (off by default). The ticks, the blocks, the labels (whose text reads
    // as ever, each in its mirrored place), the caption, the band, the caret and the pointer all
    // mirror through the geometry's ScreenColumn; Left moves the caret on in time, Right back;
    // the frame, its bevels and the focus rectangle stay as they are. Every coordinate a host
    // passes or is given (mouse, RangeRect, CaretRect, SelectionBetween, PressAt...) is a
    // control pixel as the screen shows it; what is stored is the time the user pointed at.
    bool RightToLeft() const { return FRightToLeft; }
    bool SetRightToLeft(bool value);

    // The mapping between quarters and pixels for the current size and direction.
    RulerGeometry Geometry() const {
        return RulerGeometry(static_cast<std::int16_t>(Width()),
                             static_cast<std::int16_t>(Height()), FTimeSlots, FRightToLeft);
    }
    bool Dragging() const { return FDragging; }

    void Dispatch(TMessage& message) override;
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    void MouseMove(TShiftState shift, int x, int y) override;
    void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;

    // What a press at startX and a release at endX would store; nothing is drawn or stored.
    TSelection SelectionBetween(int startX, int endX) const;

    // ---- keyboard (Keyboard.cpp) ----
    // The keys, while the host gives the ruler the focus: Left / Right move the caret one step
    // (a quarter, or half an hour with HalfHourIncrements; right to left, Left goes on in time
    // and Right back, as the caret is seen to move), Home / End to the first and last step;
    // with Shift they extend a pending selection from where the caret was, shown as a rubber
    // band. Enter or Space stores the pending selection, or the caret's step, as a release
    // there would (Ctrl appends). Escape cancels a pending selection or a drag. Delete or
    // Backspace removes the range under the caret. During a drag every key but Escape is
    // swallowed. A key the ruler takes comes back as 0; Escape with nothing to cancel, keys
    // with Alt and other keys come back unchanged. Keys do nothing on a ruler without a grid.
    void KeyDown(Word& key, TShiftState shift) override;
    // The caret's step: the quarter index of its left edge, a whole number of steps and on the
    // ruler (clamped when the ruler shrank since it was set).
    int Caret() const;
    // Moves the caret to the step that holds quarter q (clamped to the ruler); a pending
    // selection stays anchored where it was.
    void SetCaret(int quarter);
    // A key selection is pending (Shift with a caret key), from Anchor() to Caret().
    bool KeySelecting() const { return FKeySelecting; }
    int Anchor() const;
    // The block the caret's step would fill, in control pixels.
    TRect CaretRect() const;
    // The range that shares a step with the caret, of several the last added: the one Delete
    // removes; -1 for none.
    int RangeUnderCaret() const;
    // Whether KeyDown would take this key now (in the ruler's own key codes): what a host asks
    // before a window's shortcut on the same key gets it.
    bool WouldTakeKey(Word key, TShiftState shift) const;

    // ---- stored ranges as the screen shows them (Ranges.cpp) ----
    // The ranges the paint shows: one per line pair, none when the lists' lengths differ.
    int RangeCount() const;
    TQuarterSpan RangeQuarters(int index) const;
    // The quarters a range with these two texts shows, as RangeQuarters reads a stored one.
    TQuarterSpan SpanOfTexts(std::string_view start, std::string_view end) const;
    // Range i's block in control pixels (the band's block rows), clipped to the control.
    TRect RangeRect(int index) const;
    // Which range lies under column x, of several the last added; -1 for none.
    int RangeAt(int x) const;
    // Whether a press at (x, y) starts a drag: below the date band, inside the ruler's columns.
    bool PressStartsDrag(int x, int y) const;
    // Whether (x, y) lies in the selection band, over the ruler: where the pointer selects.
    bool InSelectionBand(int x, int y) const;

    // ---- editing stored ranges with the mouse (Editing.cpp) ----
    // With EditRanges, a press in the selection band near a block's left or right edge drags
    // that edge, a press inside a block and a move drags the whole block, a right-button click
    // on a block removes it; a press on empty band selects a new range as always. Of
    // overlapping blocks the one added last is taken. Edges and moves go by whole grid steps,
    // stay on the ruler and keep at least one step; the release stores the range's new texts
    // in its own lines. A click that moves nothing changes nothing; Escape puts the range back.
    // A range the ruler shows only in part keeps the hours it does not show: a move takes them
    // along, and a block's edge that stands at the ruler's start or end only because the range
    // runs on beyond it takes the block rather than an edge (Editing.h).
    //
    // What a press at (x, y) with that button would do; for the host's cursor.
    TPressHit PressAt(int x, int y, TMouseButton button = mbLeft) const;
    // What the press in progress does: None when no button is down, NewRange for a drag that
    // selects a new range.
    TPressHit Gesture() const;

    // ---- the hour labels, the caption and the room they need (Labels.cpp) ----
    // Worked out from the slot count, the label format, the two fonts and the date, placing the
    // texts as the paint places them. With FitLabels the minimum width is the narrowest ruler
    // whose grid shows: 4 + 4 x TimeSlots, one pixel a quarter.
    TRulerSize SizeHints() const;
    // Whether the labels and the caption fit any width (off by default, so the designed picture
    // stays): where the labels would run into each other or past the ruler's end, only every
    // 2nd, 3rd, 4th, 6th or 12th hour is labelled, counted from the first slot, which is always
    // labelled while its label fits the ruler at all (then none is). Each label keeps 2 pixels
    // from the hour line where the next labelled hour's room begins, and from the ruler's ends;
    // labels are drawn over the ticks they cross. A caption too wide for the date band (3
    // pixels from both edges) shows the date without its year instead, or nothing. At widths
    // where every label fits its own slot the picture is the designed one.
    bool FitLabels() const { return FFitLabels; }
    bool SetFitLabels(bool value);
    // The labels the paint draws, in slot order, and the caption (an empty text when hidden).
    std::vector<TLabelCell> HourLabels() const;
    TLabelCell Caption() const;

    // ---- texts for hosts: tooltips and screen readers (Texts.cpp) ----
    static constexpr const char* kAccessibleName = "Time ruler";
    // The time a press at (x, y) and a release there would store ("01:30"); empty where a press
    // starts no drag or takes a stored range.
    std::string PressText(int x, int y) const;
    // During a drag, what a release at x would store ("01:30 - 03:15"): for an edit, the edited
    // range's new texts (before it joins others); empty otherwise and for a removal.
    std::string DragText(int x) const;
    // What Enter would store now: the pending selection or the caret's step ("01:30 - 01:45").
    std::string KeyText() const;
    // What the ruler shows: "00:00 to 12:00, quarter hours"; for a whole day, "24 hours from
    // 08:00, quarter hours".
    std::string Description() const;
    // Range i as stored: "09:00 to 10:30".
    std::string RangeName(int index) const;
    // Every range, in list order: "09:00 to 10:30, 13:00 to 14:00"; empty without ranges.
    std::string ValueText() const;
    // A time text as the texts above say it: with the words' designators in place of a stored
    // "AM" or "PM".
    std::string ShownTime(std::string_view text) const;

    // ---- kinds of range, blocked time and the rules (Kinds.cpp, Storing.cpp, Rules.h) ----
    // Kinds: range i is of the kind on line i of SelectedKind, a third list beside the two
    // clock-text lists, read as kind 0 where it has no line (an empty list: every range is of
    // kind 0). The ruler keeps the list empty while every range is of kind 0, so the texts and
    // stored layouts read as they did before kinds; nothing of the kinds is written to a layout.
    // Blocks are drawn in their kind's colour, and a kind's name goes into the texts that name a
    // range ("09:00 to 10:30, Comfort").
    const std::vector<TRangeKind>& Kinds() const { return FKinds; }
    void SetKinds(std::vector<TRangeKind> kinds);
    // The kind a new range the user selects takes; 0 unless set (a negative kind stores 0).
    int CurrentKind() const { return FCurrentKind; }
    void SetCurrentKind(int kind);
    TStringList* SelectedKind() const { return FSelectedKind.get(); }
    // Range i's kind: its line of SelectedKind as a number, 0 without one.
    int RangeKind(int index) const;
    // The colour blocks of a kind are drawn in: its own, else SelectedColor.
    TColor KindColor(int kind) const;
    // The rules every range the user or a call stores is held to (Rules.h). With the defaults
    // (Allow, no minimum beyond one quarter, no maximum, nothing blocked) the ruler behaves as it
    // always has. Changing them changes no stored range.
    const TRangeRules& Rules() const { return FRules; }
    void SetRules(const TRangeRules& rules);
    // Blocked time: spans of the clock where no range may lie, drawn as a hatch over the band.
    // Gestures stop at it; what would still lie in it is refused.
    bool QuarterBlocked(int quarter) const;
    // The run of blocked ruler quarters at the control's column x; empty where x is not blocked.
    TQuarterSpan BlockedAt(int x) const;
    // The first range that holds time of `quarters` (as its texts say it), -1 for none: what a
    // host checks before it blocks them.
    int RangeIn(const TDayQuarters& quarters) const;

    // The three lists as values, and putting them back (an undo): asks for a paint when they
    // differ; raises no event.
    TRangeLists Lists() const;
    void SetLists(const TRangeLists& lists);
    // Stores ranges as a host's call asks (start text, end text and kind line each), under the
    // rules: each in turn, as if the user had added it after the others, onto the stored ranges
    // (`append`) or in their place. A range the rules refuse refuses the whole call, which then
    // stores nothing. Raises no event.
    TStoreResult StoreRanges(const TRangeLists& ranges, bool append);
    // Cancels a drag or a pending key selection, as Escape does: nothing is stored. For a host
    // that changes the ranges under the user's hands (an undo).
    void CancelGesture();
    // What the user's last change of the ranges was; set before OnRangesChanged is raised.
    const TRangeChange& LastChange() const { return FLastChange; }

    // Raised once, exactly when the user changed the stored ranges: a release, Enter or Space
    // that stored something other than what was there, an edge drag or a move that changed a
    // range, Delete, Backspace or a right-button click that removed one. Changes made through
    // the properties or the lists themselves raise nothing.
    TNotifyEvent OnRangesChanged;
    // Raised after every new range the user stored (before OnRangesChanged); not for edits and
    // removals of stored ranges.
    TRangeSelectedEvent OnRangeSelected;
    // Raised, after a beep, when the rules refused a gesture: nothing was stored.
    TRangeRefusedEvent OnRangeRefused;

    const TClassInfo& ClassInfo() const override;
    static const TClassInfo& StaticClassInfo();

    // The fixed lines of the About text.
    static constexpr const char* kTitleLine = "TDayrule - Version 1.0";
    static constexpr const char* kRuleLine = "-----------------------------";
    static constexpr const char* kNoticeLine = "Free to use, change and share; no warranty.";
    static constexpr const char* kSloganLine = "Every quarter hour in its place.";

protected:
    void WMPaint(TMessage& message);
    void ComposeFromLayers();
    void FillRange(const TRect& rect);
    void DrawBandTicks();
    // The one commit of a selection, for the mouse and the keys: snaps the ends, wipes the band
    // unless appending, fills the block, stores the texts, redraws the band's ticks and raises
    // the events. Like every function here that raises an event, it returns false when a handler
    // freed the ruler, and its caller then returns at once.
    [[nodiscard]] bool CommitSelection(int startX, int endX, bool append);
    // Removes range i as the user asked: redraws the band from the lists as a paint would and
    // raises OnRangesChanged. An index with no range does nothing.
    [[nodiscard]] bool DeleteRange(int index);
    // Wipes the band's rows back to the background, ready for blocks and ticks.
    void WipeBand();
    // Draws the band again from the lists, as a paint would, under the marks.
    void RedrawBand();
    // Puts the inverted marks (band, focus rectangle, caret) back after a paint covered them.
    void MarksAfterPaint();
    void FocusChanged() override;

private:
    // An inverted mark on the surface: whether it is there and where it was drawn, so it is
    // only ever erased by drawing it again at the same place.
    struct TMark {
        bool Shown = false;
        TRect At;
    };
    class TMarksOff;
    // A press that edits a stored range: which, how, the quarters it showed at the press and
    // those it shows now, and the x of the press.
    struct TEdit {
        TPressAction Action = TPressAction::None;
        int Index = -1;
        TQuarterSpan Was;
        TQuarterSpan Now;
        int PressX = 0;
    };

    // The surface's line rule as EvenLines says, lines to the right of their columns when the
    // picture is mirrored, so that what lies beside a line belongs to the quarter it shows.
    void FollowLineRule();
    void ColorSetter(TColor TDayrule::*field, TColor value);
    bool FlagSetter(bool TDayrule::*field, bool value);
    // The static picture, drawn on a layer's canvas (Paint.cpp).
    void RebuildLayers(bool paired);
    void DrawStatic(TCanvas& c);
    void DrawSlot(TCanvas& c, int x, const TLabelCell* label);
    void DrawText(TCanvas& c, const TLabelCell& text);
    bool FitsHeight(int h) const;
    int WidestLabel() const;
    void DrawDateBand(TCanvas& c);
    void DrawLines(TCanvas& c);
    void FillRange(TCanvas& c, const TRect& rect);
    void DrawBandTicks(TCanvas& c);
    // SelectionBetween for columns of the time axis (the control's unless mirrored).
    TSelection SelectionOnAxis(int startX, int endX) const;
    // The rubber band over axis columns, or (ShowBandAt) where the control shows it.
    void ShowBand(const TRect& rect);
    void ShowBandAt(const TRect& rect);
    void HideBand();
    void UpdateFocusMarks();
    void HideFocusMarks();
    TRect FocusRectWanted() const;
    TRect CaretRectWanted() const;
    TRect KeyBandRect() const;
    int CaretStep() const;
    int CellOf(int quarter) const;
    void MoveCaret(int quarter, TShiftState shift);
    [[nodiscard]] bool CommitKeySelection(bool append);
    void CancelKeySelection();
    void CancelDrag();
    [[nodiscard]] bool DeleteRangeAtCaret();
    int RangeOver(int from, int to) const;
    // RangeRect and PressAt on the time axis.
    TRect AxisRangeRect(int index) const;
    TPressHit PressOnAxis(int x, int y, TMouseButton button) const;
    std::int16_t QuarterOfText(std::string_view text, bool& late) const;
    bool InBandRows(int y) const;
    void BeginEdit(TMouseButton button, int x, int y);
    bool TrackEdit(int x);
    [[nodiscard]] bool FinishEdit(int x, int y);
    [[nodiscard]] bool CommitEdit(const TEdit& edit);
    TQuarterSpan EditedSpan(int x) const;
    TSelection EditSelection(int x) const;
    TSelection EditTexts(const TEdit& edit, TQuarterSpan span) const;
    bool ReadsAsTime(std::string_view text) const;
    TSelection TextsFor(TQuarterSpan span, std::string start, std::string end) const;
    int CaretFor(int x, TQuarterSpan within) const;
    int MergeAround(int index);
    // Storing.cpp: the rules applied once the lists hold range `placed` as stored, with `before`
    // ranges before the change; the range's index after it, or why it may not stay.
    struct TRulesApplied {
        TRuleVerdict Verdict = TRuleVerdict::Stored;
        int Placed = -1;
        bool Merged = false;
        int Trimmed = 0;
    };
    TRulesApplied ApplyRules(int placed, int before);
    std::optional<int> TrimAround(int placed, int* placedAfter);
    [[nodiscard]] bool Refuse(TRuleVerdict why);
    // Kinds.cpp: the kinds' list kept beside the texts.
    bool KindsShown() const;
    void AddKindLine(int kind);
    void DeleteKindLine(int index);
    void TidyKinds();
    std::string WithKind(std::string text, int kind) const;
    // BandKinds.cpp: blocked time and blocks in their kinds' colours, over the composed band.
    void PaintKindsAndBlocked();
    int HeldDragX(int x) const;
    TQuarterSpan BlockedOnAxis(int x) const;

    std::unique_ptr<TAbout> FAbout;
    std::unique_ptr<TTimeList> FSelectedStart;
    std::unique_ptr<TTimeList> FSelectedEnd;
    std::string FDate;
    TColor FColor = 0;
    TColor FSelectedColor = 0;
    TColor FLineColor = 0;
    TColor FShadowColor = 0;
    TColor FHighlightColor = 0;
    TColor FDateBoxColor = 0;
    TColor FLineSelectColor = 0;
    std::unique_ptr<TFont> FDateTextFont;
    std::int16_t FTimeSlots = 0;
    std::int16_t FStartHour = 0;
    bool FAMPMFormat = false;
    bool FHalfHourIncrements = false;
    bool FCenterTime = false;
    bool FDragging = false;
    std::int16_t FDragStartX = 0;
    std::int16_t FDragEndX = 0;
    // The rubber band (of a drag or of a pending key selection), the focus rectangle and the
    // caret, each drawn by inversion.
    TMark FBand;
    TMark FFocusMark;
    TMark FCaretMark;
    // The caret's quarter index and the anchor of a pending key selection.
    std::int16_t FCaret = 0;
    std::int16_t FAnchor = 0;
    bool FKeySelecting = false;
    bool FEditRanges = false;
    bool FReadOnly = false;
    bool FCaptionShown = true;
    TRulerWords FWords;
    bool FFitLabels = false;
    bool FEvenLines = false;
    bool FRightToLeft = false;
    TEdit FEdit;
    std::unique_ptr<TStringList> FSelectedKind;
    std::vector<TRangeKind> FKinds;
    int FCurrentKind = 0;
    TRangeRules FRules;
    TRangeChange FLastChange;
    // The layers and parsed ranges a paint reuses, made at the first paint (PaintCache.h).
    std::unique_ptr<dayrule_detail::TPaintCache, dayrule_detail::TPaintCacheDelete> FPaintCache;
    dayrule_detail::TPaintCache& PaintCache();
};

// Registers TDayrule and the platform core's classes, so a stored layout can create a ruler by
// name. Idempotent and cheap after the first call (see RegisterCoreClasses).
void RegisterDayruleClasses();

} // namespace vcl
