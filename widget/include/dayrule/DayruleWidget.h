#pragma once
// DayruleWidget: the time-slot ruler as an ordinary QWidget. Hour slots with quarter and
// half-hour ticks, hour labels and a date caption; the user drags across the bottom band to
// select a time range, which snaps to the quarter-hour (or half-hour) grid and replaces the
// selected ranges, or is added to them when Ctrl is held at the release.
//
// It works in any QApplication. The first widget made starts what the ruler needs from the
// application once: the user's time and date formats, the desktop bell, and the paint pump on
// the event loop. Each widget takes its colours from its own palette (its own, its parents',
// a style sheet's or the application's), its labels' font from its font, and its words from the
// application's translators.
//
// This header includes Qt only; the ruler behind it stays private.

#include "dayrule/DayruleKind.h"
#include "dayrule/DayruleRange.h"
#include "dayrule/DayruleResult.h"

#include <QColor>
#include <QDate>
#include <QFont>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTime>
#include <QWidget>
#include <memory>

QT_BEGIN_NAMESPACE
class QUndoStack;
QT_END_NAMESPACE

class DayruleWidgetPrivate;

class DayruleWidget : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int timeSlots READ timeSlots WRITE setTimeSlots NOTIFY timeSlotsChanged)
    Q_PROPERTY(int startHour READ startHour WRITE setStartHour NOTIFY startHourChanged)
    Q_PROPERTY(bool ampmFormat READ ampmFormat WRITE setAmpmFormat NOTIFY ampmFormatChanged)
    Q_PROPERTY(bool halfHourIncrements READ halfHourIncrements WRITE setHalfHourIncrements NOTIFY
                   halfHourIncrementsChanged)
    Q_PROPERTY(bool centerTime READ centerTime WRITE setCenterTime NOTIFY centerTimeChanged)
    Q_PROPERTY(QDate date READ date WRITE setDate NOTIFY dateChanged)
    Q_PROPERTY(QString dateText READ dateText WRITE setDateText NOTIFY dateTextChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(QColor lineColor READ lineColor WRITE setLineColor NOTIFY lineColorChanged)
    Q_PROPERTY(QColor shadowColor READ shadowColor WRITE setShadowColor NOTIFY shadowColorChanged)
    Q_PROPERTY(QColor highlightColor READ highlightColor WRITE setHighlightColor NOTIFY
                   highlightColorChanged)
    Q_PROPERTY(
        QColor dateBoxColor READ dateBoxColor WRITE setDateBoxColor NOTIFY dateBoxColorChanged)
    Q_PROPERTY(QColor lineSelectColor READ lineSelectColor WRITE setLineSelectColor NOTIFY
                   lineSelectColorChanged)
    Q_PROPERTY(
        QColor selectedColor READ selectedColor WRITE setSelectedColor NOTIFY selectedColorChanged)
    Q_PROPERTY(QColor textColor READ textColor WRITE setTextColor NOTIFY textColorChanged)
    Q_PROPERTY(
        QColor dateTextColor READ dateTextColor WRITE setDateTextColor NOTIFY dateTextColorChanged)
    // QWidget's font, with a signal: the font of the hour labels.
    Q_PROPERTY(QFont font READ font WRITE setFont NOTIFY fontChanged)
    Q_PROPERTY(
        QFont dateTextFont READ dateTextFont WRITE setDateTextFont NOTIFY dateTextFontChanged)
    Q_PROPERTY(QList<DayruleRange> ranges READ ranges WRITE replaceRanges NOTIFY rangesChanged)
    Q_PROPERTY(bool editRanges READ editRanges WRITE setEditRanges NOTIFY editRangesChanged)
    Q_PROPERTY(bool mergeRanges READ mergeRanges WRITE setMergeRanges NOTIFY mergeRangesChanged)
    Q_PROPERTY(bool readOnly READ isReadOnly WRITE setReadOnly NOTIFY readOnlyChanged)
    Q_PROPERTY(bool invertedAppearance READ invertedAppearance WRITE setInvertedAppearance NOTIFY
                   invertedAppearanceChanged)
    Q_PROPERTY(QList<DayruleKind> kinds READ kinds NOTIFY kindsChanged)
    Q_PROPERTY(int currentKind READ currentKind WRITE setCurrentKind NOTIFY currentKindChanged)
    Q_PROPERTY(QList<DayruleRange> blockedRanges READ blockedRanges NOTIFY blockedRangesChanged)
    Q_PROPERTY(
        int minimumLength READ minimumLength WRITE setMinimumLength NOTIFY minimumLengthChanged)
    Q_PROPERTY(
        int maximumRanges READ maximumRanges WRITE setMaximumRanges NOTIFY maximumRangesChanged)
    Q_PROPERTY(
        OverlapRule overlapRule READ overlapRule WRITE setOverlapRule NOTIFY overlapRuleChanged)
    Q_PROPERTY(
        bool undoableCalls READ undoableCalls WRITE setUndoableCalls NOTIFY undoableCallsChanged)

public:
    // What a range the user or a call stores does to the ranges it overlaps.
    enum class OverlapRule {
        // They stay as they are, overlapping: the designed behaviour.
        Allow,
        // It joins the ranges of its kind that it overlaps or touches into one (mergeRanges).
        Merge,
        // It cuts away the parts of the others it covers; a range cut in two becomes two.
        Trim,
        // A range that would overlap another is not stored.
        Forbid,
    };
    Q_ENUM(OverlapRule)

    explicit DayruleWidget(QWidget* parent = nullptr);
    ~DayruleWidget() override;

    // 1 to 24; a value below 1 stores 1, above 24 stores 24.
    int timeSlots() const;
    // 0 to 23; a value outside stores 0.
    int startHour() const;
    // 12-hour labels and texts with AM/PM; switching it leaves the start hour as it is.
    bool ampmFormat() const;
    bool halfHourIncrements() const;
    bool centerTime() const;
    // The caption's date, shown in the user's short date format; invalid when no caption shows.
    QDate date() const;
    // The caption as text: the date in the short date format, or a text set with setDateText
    // (one that does not read as a date in that format shows "0/0/0"); empty without a caption.
    QString dateText() const;

    // Colours read as they show now. Setting an invalid QColor gives a colour back its default,
    // which follows the widget's palette; a valid one is used as it is (alpha ignored).
    QColor color() const;
    QColor lineColor() const;
    QColor shadowColor() const;
    QColor highlightColor() const;
    QColor dateBoxColor() const;
    QColor lineSelectColor() const;
    QColor selectedColor() const;
    QColor textColor() const;
    QColor dateTextColor() const;

    QFont dateTextFont() const;

    // The mouse edits the stored ranges in place: drag a block's edge to resize it, drag the
    // block to move it, click it with the right button to remove it.
    bool editRanges() const;
    // A range the user stores joins the ranges it overlaps or touches into one.
    bool mergeRanges() const;
    // The user cannot change the ranges, by the mouse or the keys; the focus, the caret keys and
    // what screen readers see stay, and calls still change them.
    bool isReadOnly() const;
    // As a horizontal QSlider's: the time axis runs from the right in a right-to-left layout
    // (layoutDirection()) and from the left otherwise; inverted, the other way round. Left and
    // Right follow what the user sees.
    bool invertedAppearance() const;

    // The selected ranges, in the order they were added.
    QList<DayruleRange> ranges() const;
    int rangeCount() const;
    // Replaces all ranges. Times between quarters round up to the next quarter.
    DayruleResult setRanges(const QList<DayruleRange>& ranges);
    // The same, as the property's WRITE (setProperty("ranges", ...), QML, style sheets): a list
    // setRanges refuses stores nothing and is reported with qWarning(), since a property write
    // has no result.
    void replaceRanges(const QList<DayruleRange>& ranges);
    DayruleResult addRange(const DayruleRange& range);
    DayruleResult addRange(QTime start, QTime end) { return addRange(DayruleRange(start, end)); }
    DayruleResult removeRange(int index);

    // Kinds of range: a name and a colour each, range.kind being the index. Empty: every range
    // is of kind 0, drawn in selectedColor (as is a kind without a colour of its own). Refused
    // when a name is empty, too long or repeated, or when a stored range's kind would lose its
    // entry.
    QList<DayruleKind> kinds() const;
    DayruleResult setKinds(const QList<DayruleKind>& kinds);
    // The kind of the ranges the user selects from now on; 0 by default.
    int currentKind() const;

    // Time where no range may lie, drawn as a hatch over the band: gestures stop at it and calls
    // that would store a range in it are refused. Refused when a stored range lies in it.
    QList<DayruleRange> blockedRanges() const;
    DayruleResult setBlockedRanges(const QList<DayruleRange>& ranges);

    // The rules every range the user or a call stores is held to: the shortest range in quarter
    // hours (1 to 95; 1 by default), the most ranges (0, the default, for no limit) and the
    // overlap rule (Allow by default). A gesture they refuse stores nothing and raises
    // rangeRefused; a call they refuse says why in its result. They change no stored range.
    int minimumLength() const;
    int maximumRanges() const;
    OverlapRule overlapRule() const;

    // Undo: every change the user makes to the ranges pushes one command onto the stack, whose
    // undo and redo put the ranges and their kinds back; Ctrl+Z and Ctrl+Shift+Z on the focused
    // widget undo and redo. Without a stack (the default) nothing is kept. The widget does not
    // own the stack; it may be shared with other editors of the application.
    QUndoStack* undoStack() const;
    void setUndoStack(QUndoStack* stack);
    // Whether the calls that change ranges (setRanges, addRange, removeRange, clearRanges,
    // setRangeTexts) push commands too; off by default, so that loading ranges is no step to undo.
    bool undoableCalls() const;

    // The ranges as clock texts, line i of both lists being range i ("09:15", "01:30 PM").
    QStringList startTexts() const;
    QStringList endTexts() const;
    // Replaces all ranges by texts, kept as written.
    DayruleResult setRangeTexts(const QStringList& starts, const QStringList& ends);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

public Q_SLOTS:
    void setTimeSlots(int count);
    void setStartHour(int hour);
    void setAmpmFormat(bool on);
    void setHalfHourIncrements(bool on);
    void setCenterTime(bool on);
    // An invalid date shows no caption.
    void setDate(const QDate& date);
    void setDateText(const QString& text);
    void setColor(const QColor& color);
    void setLineColor(const QColor& color);
    void setShadowColor(const QColor& color);
    void setHighlightColor(const QColor& color);
    void setDateBoxColor(const QColor& color);
    void setLineSelectColor(const QColor& color);
    void setSelectedColor(const QColor& color);
    void setTextColor(const QColor& color);
    void setDateTextColor(const QColor& color);
    void setDateTextFont(const QFont& font);
    void setEditRanges(bool on);
    void setMergeRanges(bool on);
    void setReadOnly(bool on);
    void setInvertedAppearance(bool on);
    void clearRanges();
    // A kind without an entry in kinds() (other than 0) is ignored.
    void setCurrentKind(int kind);
    void clearBlockedRanges();
    void setMinimumLength(int quarters);
    void setMaximumRanges(int count);
    void setOverlapRule(DayruleWidget::OverlapRule rule);
    void setUndoableCalls(bool on);

Q_SIGNALS:
    void timeSlotsChanged(int count);
    void startHourChanged(int hour);
    void ampmFormatChanged(bool on);
    void halfHourIncrementsChanged(bool on);
    void centerTimeChanged(bool on);
    void dateChanged(const QDate& date);
    void dateTextChanged(const QString& text);
    void colorChanged(const QColor& color);
    void lineColorChanged(const QColor& color);
    void shadowColorChanged(const QColor& color);
    void highlightColorChanged(const QColor& color);
    void dateBoxColorChanged(const QColor& color);
    void lineSelectColorChanged(const QColor& color);
    void selectedColorChanged(const QColor& color);
    void textColorChanged(const QColor& color);
    void dateTextColorChanged(const QColor& color);
    void fontChanged(const QFont& font);
    void dateTextFontChanged(const QFont& font);
    void editRangesChanged(bool on);
    void mergeRangesChanged(bool on);
    void readOnlyChanged(bool on);
    void invertedAppearanceChanged(bool on);
    // The stored ranges changed, by the user or by a call.
    void rangesChanged();
    // The user finished a drag that selected a new range: the range stored (with mergeRanges, the
    // one it joined into), and whether it was added to the others. Not for edits and removals.
    void rangeSelected(QTime start, QTime end, bool appended);
    void kindsChanged();
    void currentKindChanged(int kind);
    void blockedRangesChanged();
    void minimumLengthChanged(int quarters);
    void maximumRangesChanged(int count);
    void overlapRuleChanged(DayruleWidget::OverlapRule rule);
    void undoableCallsChanged(bool on);
    // The rules refused what the user asked to store (a drag, an edit, Enter): nothing was
    // stored, the widget beeped and shows the result's message as a tooltip.
    void rangeRefused(const DayruleResult& result);

protected:
    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    friend class DayruleWidgetPrivate;
    std::unique_ptr<DayruleWidgetPrivate> d;
};
