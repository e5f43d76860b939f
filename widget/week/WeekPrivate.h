#pragma once
// What DayruleWeekWidget keeps behind its Qt-only header: a ruler for each of the seven days,
// the days shown and the caret's day, the gesture in progress, and what the widget last
// reported, so that every signal fires exactly when a value changed.
//
// Every change of the ranges, by the user or by a call, goes through one path: the lists of
// every day as they were (Snapshot), the change on the rulers, then Finish, which pushes one undo
// command for all the days that changed and then raises the signals. So a drag over five days is
// one step to undo, and a slot that deletes the widget finds every day's ranges stored already.

#include "Dayrule/Dayrule.h"
#include "dayrule/DayruleWeekWidget.h"
#include "widget/WidgetPrivate.h"
#include "widget/week/WeekLayout.h"
#include "widget/week/WeekView.h"

#include <QPointer>
#include <QUndoStack>
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QContextMenuEvent;
class QHelpEvent;
class QKeyEvent;
class QMouseEvent;
class QPainter;

namespace dayrule_week {

constexpr int kDays = 7;

// The index of a day in the widget's days, Monday first; -1 for a value that is no day.
int IndexOf(Qt::DayOfWeek day);
Qt::DayOfWeek DayAt(int index);

// One day's ranges as the ruler stores them: the clock texts and the kinds.
using DayLists = vcl::TRangeLists;
using Snapshot = std::array<DayLists, kDays>;
// The typed ranges of a day's lists.
QList<DayruleRange> RangesOf(const DayLists& lists);

// A day's lists before and after a change, for an undo step.
struct DayChange {
    int Day = 0;
    DayLists Before;
    DayLists After;
};

// A new range the user stored on a day, as the ruler reported it.
struct Selection {
    int Day = 0;
    DayruleRange Range;
    bool Appended = false;
};

// What the rules refused on a day during a change.
struct Refusal {
    int Day = 0;
    DayruleResult Result;
};

// The table of kinds before and after a change that replaced it, and the current kind before
// it (which goes back to 0 when the new table lacks it).
struct KindsChange {
    QList<DayruleKind> Before;
    QList<DayruleKind> After;
    int CurrentBefore = 0;
};

} // namespace dayrule_week

class DayruleWeekWidgetPrivate {
public:
    explicit DayruleWeekWidgetPrivate(DayruleWeekWidget& widget);
    ~DayruleWeekWidgetPrivate();
    DayruleWeekWidgetPrivate(const DayruleWeekWidgetPrivate&) = delete;
    DayruleWeekWidgetPrivate& operator=(const DayruleWeekWidgetPrivate&) = delete;

    static DayruleWeekWidgetPrivate& Of(const DayruleWeekWidget& widget) { return *widget.d; }
    static bool Made(const DayruleWeekWidget& widget) { return widget.d != nullptr; }

    // ---- the days (DayruleWeekWidget.cpp) ----
    vcl::TDayrule& Ruler(int day) const { return *FRulers[static_cast<std::size_t>(day)]; }
    // For what may outlive the widget (its accessible cells): empty once the ruler is gone.
    std::weak_ptr<const vcl::TDayrule> RulerHandle(int day) const {
        return FRulers[static_cast<std::size_t>(day)];
    }
    // The days shown, by index, top to bottom; the row of a day (-1 when it is not shown).
    const std::vector<int>& Rows() const { return FRows; }
    int RowOf(int day) const;
    vcl::TDayrule& RulerOfRow(int row) const { return Ruler(FRows[static_cast<std::size_t>(row)]); }
    // The row of the caret's day.
    int CurrentRow() const { return FCurrentRow; }
    // Moves the caret to another row's ruler, at the step it stood at; signals the new day.
    void SetCurrentRow(int row);
    bool DaysSet() const { return FDaysSet; }
    // The rows: the days given, or (none) the seven from the locale's first day.
    void SetRows(const std::vector<int>& days, bool set);
    // Every ruler, for a setting the week gives them all.
    template <typename F> void ForEachRuler(F f) const {
        for (const auto& ruler : FRulers) f(*ruler);
    }

    // ---- geometry and the picture (WeekPaint.cpp) ----
    dayrule_week::WeekLayout Layout() const;
    // The widest day name shown, with room at both ends.
    int NameWidth() const;
    // Gives every ruler its width and height for the widget's size.
    void LayoutRulers();
    // The day's name as the row shows it.
    QString DayName(int day) const;
    void Paint(QPainter& painter, const QRect& exposed);
    // Presents what the rulers changed since the last present (after the rulers' mouse and key
    // handlers drew on them; the paint pump presents after paints).
    void Present();
    // A day's view presented physical pixels `area` of its surface: the row redraws them.
    void Presented(int day, const vcl::TRect& area);

    // ---- changes of the ranges (WeekRanges.cpp) ----
    dayrule_week::Snapshot Lists() const;
    QList<DayruleRange> Ranges(int day) const;
    // Replaces a day's lists, asking for the paint; raises nothing.
    void PutLists(int day, const dayrule_week::DayLists& lists);
    // Pushes one undo command for the days that differ from `before` (when `undoable` and there
    // is a stack), then signals them, and what the rules refused during the change. A change
    // that replaced the table of kinds says so in `kinds`, for its undo step and the signal. A
    // slot may delete the widget: the caller touches nothing after it.
    void Finish(const dayrule_week::Snapshot& before, const QString& undoText, bool undoable,
                const std::optional<dayrule_week::KindsChange>& kinds = std::nullopt);
    // An undo or a redo: the days' lists (and the table of kinds) as the command has them, a
    // gesture in progress cancelled first.
    void Restore(const std::vector<dayrule_week::DayChange>& changes,
                 const std::optional<dayrule_week::KindsChange>& kinds, bool after);
    // Stores ranges on a day as a call or a paste asks, under the day's rules
    // (TDayrule::StoreRanges): refused, the day keeps its ranges and the result says why, the
    // index counted in what was passed.
    DayruleResult StoreOn(int day, const dayrule_week::DayLists& ranges, bool append);
    // The same on several days, all or none: the first refusal puts back every day, and says
    // which day refused in `refused`.
    DayruleResult StoreOnDays(const std::vector<int>& days, const dayrule_week::DayLists& ranges,
                              int* refused = nullptr);
    // The rules refused the user's change on a day: the user is told why when the change
    // finishes.
    void Refused(int day, const DayruleResult& result) { FRefusals.push_back({day, result}); }

    // ---- kinds, blocked time and the rules (WeekRules.cpp) ----
    const QList<DayruleKind>& Kinds() const { return FKinds; }
    // Gives the table to the widget and every ruler; a current kind it lacks goes back to 0.
    // Raises nothing.
    void PutKinds(const QList<DayruleKind>& kinds);
    const QList<DayruleRange>& Blocked(int day) const {
        return FBlocked[static_cast<std::size_t>(day)];
    }
    void SetBlocked(int day, const QList<DayruleRange>& blocked);
    // Gives every ruler the rules with one of them changed.
    template <typename F> void ChangeRules(F change) {
        for (int day = 0; day < dayrule_week::kDays; ++day) {
            vcl::TRangeRules rules = Ruler(day).Rules();
            change(rules);
            Ruler(day).SetRules(rules);
        }
    }
    QUndoStack* UndoStack() const { return FUndoStack; }
    void SetUndoStack(QUndoStack* stack) { FUndoStack = stack; }
    bool UndoableCalls() const { return FUndoableCalls; }
    void SetUndoableCalls(bool on) { FUndoableCalls = on; }
    // The user's copy, paste and clear of the caret's day, and Ctrl+Z, Ctrl+Shift+Z: whether the
    // key was one of them and was taken.
    bool DayKey(const QKeyEvent& event);
    // Whether DayKey would take the key.
    bool WouldTakeDayKey(const QKeyEvent& event) const;
    // The user's edits of whole days (the keys, the context menu).
    void CopyToClipboard(int day) const;
    void PasteFromClipboard(int day);
    void ClearDayAsUser(int day);
    void ClearAllAsUser();
    void CopyDayAsUser(int from, const std::vector<int>& to);
    bool CanPaste() const;

    // ---- the mouse (WeekMouse.cpp) ----
    bool Press(const QMouseEvent& event);
    bool Move(const QMouseEvent& event);
    bool Release(const QMouseEvent& event);
    // A drag over several days ends without storing anything (Escape, a property that cancels it).
    void CancelDrag();
    bool Dragging() const;
    // The pointer left the rulers or the widget.
    void PointerOutside();
    bool ShowTip(const QHelpEvent& event);

    // ---- the keyboard (WeekKeys.cpp) ----
    bool Key(const QKeyEvent& event);
    bool WouldTakeKey(const QKeyEvent& event) const;
    void FocusChanged(bool focused);

    // ---- the context menu (WeekMenu.cpp) ----
    void ContextMenu(const QContextMenuEvent& event);

    // ---- colours, fonts, words, direction (WeekAppearance.cpp) ----
    QColor ShownColor(DayruleColor role) const;
    void SetColor(DayruleColor role, const QColor& color);
    void ResolveColors();
    void FollowFont();
    void FollowLanguage();
    void FollowDirection();
    bool InvertedAppearance() const { return FInvertedAppearance; }
    bool SetInvertedAppearance(bool on);

    // ---- accessibility (WeekAccessible.cpp) ----
    void SyncAccessible();
    // The most ranges of any day shown: the accessible table's columns.
    int MostRanges() const;

private:
    void Selected(int day, const std::string& start, const std::string& end, bool appended);
    // Tells the user why the rules refused, where the user looks, and signals it.
    void ReportRefusals(const std::vector<dayrule_week::Refusal>& refusals);
    void ReportColor(DayruleColor role);
    // The rulers a drag over several days covers now (rows First to Last); each has been given
    // the press, at the press's column.
    void Cover(int first, int last);
    QPoint RulerPoint(int row, QPointF at) const;
    void FollowPointer(int row, const QPoint& at);

    DayruleWeekWidget& q;
    // Monday first. Shared only with weak handles, which see when one is gone.
    std::array<std::shared_ptr<vcl::TDayrule>, dayrule_week::kDays> FRulers;
    // The rulers as the rows show them; each goes before its ruler.
    std::array<std::unique_ptr<dayrule_week::DayView>, dayrule_week::kDays> FViews;
    std::vector<int> FRows;
    bool FDaysSet = false;
    int FCurrentRow = 0;
    // The ranges of each day as last reported.
    std::array<QList<DayruleRange>, dayrule_week::kDays> FKnown;
    // The new ranges the rulers reported during the change in progress.
    std::vector<dayrule_week::Selection> FSelections;
    // What the rules refused during the change in progress.
    std::vector<dayrule_week::Refusal> FRefusals;
    QList<DayruleKind> FKinds;
    std::array<QList<DayruleRange>, dayrule_week::kDays> FBlocked;
    QPointer<QUndoStack> FUndoStack;
    bool FUndoableCalls = false;
    bool FInvertedAppearance = false;
    std::array<vcl::TColor, static_cast<int>(DayruleColor::Count)> FShownColors{};
    std::array<QColor, static_cast<int>(DayruleColor::Count)> FChosenColors{};
    // A press on a row: its row, the ruler's column of the press, and the rows a new range
    // covers so far (First to Last) when the press started one; -1 while no button is down.
    struct Drag {
        int PressRow = -1;
        int PressX = 0;
        int LastX = 0;
        bool Spreads = false;
        int First = -1;
        int Last = -1;
        dayrule_week::Snapshot Before;
    } FDrag;
    // The accessible report: the value and the focused cell last announced.
    QString FAccessibleValue;
    int FAccessibleFocus = -1;
};
