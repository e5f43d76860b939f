#pragma once
// What DayruleWidget keeps behind its Qt-only header: the ruler, the view that shows its surface
// on the widget and takes the widget's mouse to it, and what the widget last reported, so that
// every signal fires exactly when a value changed.

#include "Dayrule/ColorRoles.h"
#include "Dayrule/Dayrule.h"
#include "dayrule/DayruleWidget.h"
#include "platform/qt/WidgetSurface.h"
#include "widget/AccessibleReport.h"

#include <QDate>
#include <QPointer>
#include <QUndoStack>
#include <array>
#include <memory>
#include <string>
#include <vector>

class QKeyEvent;
class QPaintEvent;
class QTouchEvent;

namespace dayrule_widget {
class PointerFeedback;
class TouchGestures;
} // namespace dayrule_widget

// The colour properties, as the ruler's table of them names them.
using DayruleColor = vcl::TColorRole;

class DayruleWidgetPrivate {
public:
    explicit DayruleWidgetPrivate(DayruleWidget& widget);
    ~DayruleWidgetPrivate();
    DayruleWidgetPrivate(const DayruleWidgetPrivate&) = delete;
    DayruleWidgetPrivate& operator=(const DayruleWidgetPrivate&) = delete;

    // The private side of a widget, for the widget's helpers (its accessible interface).
    static DayruleWidgetPrivate& Of(const DayruleWidget& widget) { return *widget.d; }
    // Whether the widget's constructor has made its private side yet.
    static bool Made(const DayruleWidget& widget) { return widget.d != nullptr; }

    vcl::TDayrule& Ruler() const { return *FRuler; }
    // For what may outlive the widget (its accessible items): empty once the ruler is gone.
    std::weak_ptr<const vcl::TDayrule> RulerHandle() const { return FRuler; }
    vcl::TWidgetSurface& View() { return FView; }
    dayrule_widget::PointerFeedback& Pointer() const { return *FPointer; }

    // The width rule in the widget's cell: the ruler takes the widest width of equal quarters
    // that fits, centred, and the view shows it there.
    void LayoutRuler();
    // The ruler's direction from the widget's layout direction and invertedAppearance.
    void FollowDirection();
    bool InvertedAppearance() const { return FInvertedAppearance; }
    // Whether that changed anything.
    bool SetInvertedAppearance(bool on);
    // Draws the exposed part of the ruler from its surface.
    void Paint(const QPaintEvent& event);
    // A touch event: the first finger drives the ruler's own gestures (Touch.cpp).
    bool Touch(QTouchEvent& event);

    QList<DayruleRange> Ranges() const;
    // Replaces the ruler's lists when they differ; signals when the ranges did change. With
    // undoableCalls and a stack, a change pushes a command of that text.
    void StoreLists(const vcl::TRangeLists& lists, const QString& undoText);
    // Stores ranges as a call asks, under the rules (TDayrule::StoreRanges), the same way.
    DayruleResult StoreRanges(const vcl::TRangeLists& ranges, bool append, const QString& undoText);
    // Signals rangesChanged when the ranges differ from the ones last reported.
    void ReportRanges();

    // UndoCommands.cpp: the user changed the ranges; one command goes onto the stack.
    void RecordUserChange();
    // A command from `before` to the lists now, when they differ and there is a stack.
    void PushUndo(const vcl::TRangeLists& before, const QString& text);
    // An undo or a redo: the lists as they were, a gesture in progress cancelled first.
    void RestoreLists(const vcl::TRangeLists& lists);
    QUndoStack* UndoStack() const { return FUndoStack; }
    void SetUndoStack(QUndoStack* stack) { FUndoStack = stack; }
    bool UndoableCalls() const { return FUndoableCalls; }
    void SetUndoableCalls(bool on) { FUndoableCalls = on; }
    // Ctrl+Z, Ctrl+Shift+Z: whether the key was one of them and was taken.
    bool UndoKey(const QKeyEvent& event);

    // ScheduleRules.cpp: the rules refused a gesture; the user is told why.
    void Refused(vcl::TRuleVerdict why);
    QList<DayruleKind> Kinds() const { return FKinds; }
    void SetKindTable(const QList<DayruleKind>& kinds) { FKinds = kinds; }
    QList<DayruleRange> Blocked() const { return FBlocked; }
    void SetBlockedList(const QList<DayruleRange>& blocked) { FBlocked = blocked; }

    QColor ShownColor(DayruleColor role) const;
    // Chooses a colour for the role; an invalid one gives the role back to the palette.
    void SetColor(DayruleColor role, const QColor& color);
    // Gives the ruler the colours the widget shows now: each chosen colour, and for the others
    // the widget's own palette (its Disabled group while disabled), then signals every colour
    // that now reads differently. For any change of the palette, the style sheet or the state.
    void ResolveColors();
    // QWidget's font changed: it becomes the labels' font, and bold, the caption's unless one
    // was chosen.
    void FollowFont();
    // Chooses the caption's font; a font that sets nothing (QFont()) gives back the default.
    void SetDateFont(const QFont& font);
    // The words of the labels and texts in the application's language, with the user's time
    // separator; after a change of the language or the locale.
    void FollowLanguage();

    QDate Date() const { return FDate; }
    QString DateText() const { return FKnownDateText; }
    // Shows the date in the short date format, or no caption for an invalid date; signals what
    // changed.
    void SetDate(const QDate& date);
    // Shows the caption text as the ruler reads it; the date becomes what that text reads as.
    void SetDateText(const QString& text);

    // KeyboardFocus.cpp: hands a key to the ruler; whether the ruler took it (true also when a
    // slot deleted the widget meanwhile: nothing of it may be touched then).
    bool Key(const QKeyEvent& event);
    // The widget took or lost the keyboard focus.
    void FocusChanged(bool focused);
    // What assistive technology is told follows the ruler now.
    void SyncAccessible() { FAccessible.Sync(q, *FRuler); }

private:
    void ReportColor(DayruleColor role);
    void ReportDate(const QDate& date, const std::string& text);
    void Selected(const std::string& start, const std::string& end, bool appended);

    DayruleWidget& q;
    // Shared only with weak handles, which see when it is gone.
    std::shared_ptr<vcl::TDayrule> FRuler;
    // The ruler on the widget; goes before the ruler it shows.
    vcl::TWidgetSurface FView;
    std::unique_ptr<dayrule_widget::PointerFeedback> FPointer;
    std::unique_ptr<dayrule_widget::TouchGestures> FTouch;
    dayrule_widget::AccessibleReport FAccessible;
    QList<DayruleRange> FKnownRanges;
    bool FInvertedAppearance = false;
    // The lists as last reported: what an undo step of the next change goes back to.
    vcl::TRangeLists FKnownLists;
    QPointer<QUndoStack> FUndoStack;
    bool FUndoableCalls = false;
    QList<DayruleKind> FKinds;
    QList<DayruleRange> FBlocked;
    std::array<vcl::TColor, static_cast<int>(DayruleColor::Count)> FShownColors{};
    // The colours set on the widget; an invalid one follows the palette.
    std::array<QColor, static_cast<int>(DayruleColor::Count)> FChosenColors{};
    // The caption's font as set on the widget; what it leaves unset follows the labels' font.
    QFont FChosenDateFont;
    // The caption's date (invalid while no caption shows) and text (empty then), as last
    // reported.
    QDate FDate;
    QString FKnownDateText;
};
