#pragma once
// DayruleWeekWidget: a week of time-slot rulers as one QWidget, the schedule editor of a camera
// recorder, a thermostat or a door's access times. One row per day (seven by default, from the
// locale's first day of the week), the day's name at the row's start, and one hour axis at the
// top, the ruler's own labels and ticks; each row is a ruler's band with the day's ranges.
//
// Each day is a ruler of its own, so a row selects, snaps, edits and merges exactly as a
// DayruleWidget does, with the day widget's kinds of range, blocked time and rules of storing
// on every day. A drag that runs across rows stores the same range on every day it covers, as
// one gesture (and one undo step), each day holding it to its rules; Ctrl at the release adds
// it to each day's ranges.
// Up and Down move the keyboard's caret from day to day, every other key works as on one day.
// Days are copied, pasted and cleared with the keys, the context menu or the calls below.
//
// The ranges of all seven days are kept whichever days are shown, and read and written as a
// DayruleSchedule (<dayrule/DayruleScheduleFile.h> saves it as JSON or iCalendar).
//
// This header includes Qt only; the rulers behind it stay private.

#include "dayrule/DayruleKind.h"
#include "dayrule/DayruleRange.h"
#include "dayrule/DayruleResult.h"
#include "dayrule/DayruleSchedule.h"
#include "dayrule/DayruleWidget.h"

#include <QColor>
#include <QFont>
#include <QList>
#include <QTime>
#include <QWidget>
#include <memory>

QT_BEGIN_NAMESPACE
class QUndoStack;
QT_END_NAMESPACE

class DayruleWeekWidgetPrivate;

class DayruleWeekWidget : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QList<Qt::DayOfWeek> days READ days WRITE setDays RESET resetDays NOTIFY daysChanged)
    Q_PROPERTY(
        Qt::DayOfWeek currentDay READ currentDay WRITE setCurrentDay NOTIFY currentDayChanged)
    Q_PROPERTY(DayruleSchedule schedule READ schedule WRITE replaceSchedule NOTIFY scheduleChanged)
    Q_PROPERTY(int timeSlots READ timeSlots WRITE setTimeSlots NOTIFY timeSlotsChanged)
    Q_PROPERTY(int startHour READ startHour WRITE setStartHour NOTIFY startHourChanged)
    Q_PROPERTY(bool ampmFormat READ ampmFormat WRITE setAmpmFormat NOTIFY ampmFormatChanged)
    Q_PROPERTY(bool halfHourIncrements READ halfHourIncrements WRITE setHalfHourIncrements NOTIFY
                   halfHourIncrementsChanged)
    Q_PROPERTY(bool centerTime READ centerTime WRITE setCenterTime NOTIFY centerTimeChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(QColor lineColor READ lineColor WRITE setLineColor NOTIFY lineColorChanged)
    Q_PROPERTY(QColor shadowColor READ shadowColor WRITE setShadowColor NOTIFY shadowColorChanged)
    Q_PROPERTY(QColor highlightColor READ highlightColor WRITE setHighlightColor NOTIFY
                   highlightColorChanged)
    Q_PROPERTY(QColor lineSelectColor READ lineSelectColor WRITE setLineSelectColor NOTIFY
                   lineSelectColorChanged)
    Q_PROPERTY(
        QColor selectedColor READ selectedColor WRITE setSelectedColor NOTIFY selectedColorChanged)
    Q_PROPERTY(QColor textColor READ textColor WRITE setTextColor NOTIFY textColorChanged)
    // QWidget's font, with a signal: the font of the hour labels and the day names.
    Q_PROPERTY(QFont font READ font WRITE setFont NOTIFY fontChanged)
    Q_PROPERTY(bool editRanges READ editRanges WRITE setEditRanges NOTIFY editRangesChanged)
    Q_PROPERTY(bool mergeRanges READ mergeRanges WRITE setMergeRanges NOTIFY mergeRangesChanged)
    Q_PROPERTY(bool readOnly READ isReadOnly WRITE setReadOnly NOTIFY readOnlyChanged)
    Q_PROPERTY(bool invertedAppearance READ invertedAppearance WRITE setInvertedAppearance NOTIFY
                   invertedAppearanceChanged)
    Q_PROPERTY(
        bool undoableCalls READ undoableCalls WRITE setUndoableCalls NOTIFY undoableCallsChanged)
    Q_PROPERTY(QList<DayruleKind> kinds READ kinds NOTIFY kindsChanged)
    Q_PROPERTY(int currentKind READ currentKind WRITE setCurrentKind NOTIFY currentKindChanged)
    Q_PROPERTY(
        int minimumLength READ minimumLength WRITE setMinimumLength NOTIFY minimumLengthChanged)
    Q_PROPERTY(
        int maximumRanges READ maximumRanges WRITE setMaximumRanges NOTIFY maximumRangesChanged)
    Q_PROPERTY(DayruleWidget::OverlapRule overlapRule READ overlapRule WRITE setOverlapRule NOTIFY
                   overlapRuleChanged)

public:
    explicit DayruleWeekWidget(QWidget* parent = nullptr);
    ~DayruleWeekWidget() override;

    // The days shown, one row each, top to bottom. By default the seven days of the week from
    // the first day of the widget's locale, following the locale; set, the list as given, each
    // day at most once. The days not shown keep their ranges.
    QList<Qt::DayOfWeek> days() const;
    // The day of the keyboard's caret: the day Up and Down move from, and the one the keys that
    // copy, paste and clear a day act on. Always one of days().
    Qt::DayOfWeek currentDay() const;

    // The ranges of one day, as DayruleWidget keeps them: times between quarters round up to the
    // next quarter; an end before the start runs past midnight. A value that is no day of the
    // week is refused (NoSuchDay).
    QList<DayruleRange> ranges(Qt::DayOfWeek day) const;
    DayruleResult setRanges(Qt::DayOfWeek day, const QList<DayruleRange>& ranges);
    DayruleResult addRange(Qt::DayOfWeek day, const DayruleRange& range);
    DayruleResult removeRange(Qt::DayOfWeek day, int index);

    // The calls that store ranges hold them to the rules of the day, as DayruleWidget's do, and
    // to the table of kinds: a range the rules refuse refuses the call, which stores nothing.

    // All seven days at once, with the table of kinds: setSchedule gives the week the schedule's
    // kinds too. A schedule the widget refuses (a range refused on some day) stores nothing, on
    // no day, and leaves the kinds as they were.
    DayruleSchedule schedule() const;
    DayruleResult setSchedule(const DayruleSchedule& schedule);
    // The same, as the property's WRITE: a schedule setSchedule refuses is reported with
    // qWarning(), since a property write has no result.
    void replaceSchedule(const DayruleSchedule& schedule);

    // Gives each day of `to` the ranges of `from`, in place of its own (a day of `to` equal to
    // `from` is left as it is), under each day's rules. NoSuchDay for a value that is no day, or
    // a day's refusal: nothing changed then, on any day.
    DayruleResult copyDay(Qt::DayOfWeek from, const QList<Qt::DayOfWeek>& to);

    int timeSlots() const;
    int startHour() const;
    bool ampmFormat() const;
    bool halfHourIncrements() const;
    bool centerTime() const;

    // As DayruleWidget's: read as they show; an invalid QColor gives a colour back its default,
    // which follows the widget's palette.
    QColor color() const;
    QColor lineColor() const;
    QColor shadowColor() const;
    QColor highlightColor() const;
    QColor lineSelectColor() const;
    QColor selectedColor() const;
    QColor textColor() const;

    bool editRanges() const;
    bool mergeRanges() const;
    bool isReadOnly() const;
    bool invertedAppearance() const;

    // Undo: every change the user makes (a drag, over one day or several, a key, a copy, a paste,
    // a clear) pushes one command onto the stack, whose undo and redo put back every day it
    // changed; Ctrl+Z and Ctrl+Shift+Z on the focused widget undo and redo. Without a stack (the
    // default) nothing is kept. The widget does not own the stack.
    QUndoStack* undoStack() const;
    void setUndoStack(QUndoStack* stack);
    // Whether the calls that change ranges (setRanges, addRange, removeRange, setSchedule,
    // copyDay, clearDay, clearAll) push commands too; off by default, so that loading a week is no
    // step to undo.
    bool undoableCalls() const;

    // Kinds of range, as DayruleWidget has them, for every day: a name and a colour each,
    // range.kind being the index. Refused when a name is empty, too long or repeated, or when a
    // stored range's kind on any day would lose its entry.
    QList<DayruleKind> kinds() const;
    DayruleResult setKinds(const QList<DayruleKind>& kinds);
    // The kind of the ranges the user selects from now on, on every day; 0 by default.
    int currentKind() const;

    // Time where no range may lie, drawn as a hatch: each day's own, set for one day or for every
    // day at once. Gestures stop at it and calls that would store a range in it are refused.
    // Refused when a stored range lies in it (for every day: on any day), nothing changed then.
    QList<DayruleRange> blockedRanges(Qt::DayOfWeek day) const;
    DayruleResult setBlockedRanges(Qt::DayOfWeek day, const QList<DayruleRange>& ranges);
    DayruleResult setBlockedRanges(const QList<DayruleRange>& ranges);

    // The rules every range the user or a call stores is held to, the same on every day, as
    // DayruleWidget's: the shortest range in quarter hours (1 to 95), the most ranges a day
    // keeps (0 for no limit) and the overlap rule (mergeRanges is the rule Merge).
    int minimumLength() const;
    int maximumRanges() const;
    DayruleWidget::OverlapRule overlapRule() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

public Q_SLOTS:
    void setDays(const QList<Qt::DayOfWeek>& days);
    // The seven days from the locale's first day of the week again.
    void resetDays();
    // A day that is not shown is ignored.
    void setCurrentDay(Qt::DayOfWeek day);
    void clearDay(Qt::DayOfWeek day);
    void clearAll();
    void setTimeSlots(int count);
    void setStartHour(int hour);
    void setAmpmFormat(bool on);
    void setHalfHourIncrements(bool on);
    void setCenterTime(bool on);
    void setColor(const QColor& color);
    void setLineColor(const QColor& color);
    void setShadowColor(const QColor& color);
    void setHighlightColor(const QColor& color);
    void setLineSelectColor(const QColor& color);
    void setSelectedColor(const QColor& color);
    void setTextColor(const QColor& color);
    void setEditRanges(bool on);
    void setMergeRanges(bool on);
    void setReadOnly(bool on);
    void setInvertedAppearance(bool on);
    void setUndoableCalls(bool on);
    // A kind without an entry in kinds() (other than 0) is ignored.
    void setCurrentKind(int kind);
    // Unblocks every day.
    void clearBlockedRanges();
    void setMinimumLength(int quarters);
    void setMaximumRanges(int count);
    void setOverlapRule(DayruleWidget::OverlapRule rule);

Q_SIGNALS:
    void daysChanged();
    void currentDayChanged(Qt::DayOfWeek day);
    // The ranges of one or more days changed, by the user or by a call: once for each change,
    // after every rangesChanged(day) it brings.
    void scheduleChanged();
    // The ranges of `day` changed.
    void rangesChanged(Qt::DayOfWeek day);
    // The user stored a new range on `day` (a drag over several days: once for each day it
    // covered, in the order of the rows), as DayruleWidget::rangeSelected says it.
    void rangeSelected(Qt::DayOfWeek day, QTime start, QTime end, bool appended);
    void timeSlotsChanged(int count);
    void startHourChanged(int hour);
    void ampmFormatChanged(bool on);
    void halfHourIncrementsChanged(bool on);
    void centerTimeChanged(bool on);
    void colorChanged(const QColor& color);
    void lineColorChanged(const QColor& color);
    void shadowColorChanged(const QColor& color);
    void highlightColorChanged(const QColor& color);
    void lineSelectColorChanged(const QColor& color);
    void selectedColorChanged(const QColor& color);
    void textColorChanged(const QColor& color);
    void fontChanged(const QFont& font);
    void editRangesChanged(bool on);
    void mergeRangesChanged(bool on);
    void readOnlyChanged(bool on);
    void invertedAppearanceChanged(bool on);
    void undoableCallsChanged(bool on);
    void kindsChanged();
    void currentKindChanged(int kind);
    // The blocked time of one or more days changed.
    void blockedRangesChanged();
    void minimumLengthChanged(int quarters);
    void maximumRangesChanged(int count);
    void overlapRuleChanged(DayruleWidget::OverlapRule rule);
    // The rules refused what the user asked to store on `day` (a drag, over that day or several,
    // an edit, a key, a paste or a copy): nothing was stored on that day, the widget beeped and
    // shows why as a tooltip. A drag over several days stores on the days that take it.
    void rangeRefused(Qt::DayOfWeek day, const DayruleResult& result);

protected:
    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    friend class DayruleWeekWidgetPrivate;
    std::unique_ptr<DayruleWeekWidgetPrivate> d;
};
