// The week widget: its rulers, the days it shows, the scalar properties every ruler takes, sizes
// and the events it follows.
#include "platform/qt/Startup.h"
#include "widget/RangeTexts.h"
#include "widget/ScheduleTexts.h"
#include "widget/week/WeekAccessible.h"
#include "widget/week/WeekPrivate.h"

#include <QEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLocale>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>

using dayrule_week::DayAt;
using dayrule_week::IndexOf;
using dayrule_week::kDays;

namespace dayrule_week {

// Qt counts Monday as 1 and Sunday as 7; the rulers and rows count from 0. Monday gives 0, Sunday
// 6, and a value outside the week -1.
int IndexOf(Qt::DayOfWeek day) {
    const int n = static_cast<int>(day);
    return n >= 1 && n <= kDays ? n - 1 : -1;
}

// The reverse of IndexOf, without a range check: the index must be 0 to 6.
Qt::DayOfWeek DayAt(int index) {
    return static_cast<Qt::DayOfWeek>(index + 1);
}

} // namespace dayrule_week

// ---- the private side ----------------------------------------------------------------------

DayruleWeekWidgetPrivate::DayruleWeekWidgetPrivate(DayruleWeekWidget& widget) : q(widget) {
    for (int day = 0; day < kDays; ++day) {
        auto ruler = std::make_shared<vcl::TDayrule>(nullptr);
        // The handlers hold the day's index by value, so one pair of methods serves the seven
        // rulers and still knows which one called.
        ruler->OnRangeSelected = [this, day](vcl::TObject*, const std::string& start,
                                             const std::string& end, bool appended) {
            Selected(day, start, end, appended);
        };
        // The ruler beeped; the week says why once the change is finished.
        ruler->OnRangeRefused = [this, day](vcl::TObject*, vcl::TRuleVerdict why) {
            Refused(day, DayruleResult(dayrule_widget::ErrorOf(why)));
        };
        // As in the day widget: labels that thin out at any width, even lines at any ratio. The
        // week shows no date.
        ruler->SetFitLabels(true);
        ruler->SetEvenLines(true);
        ruler->SetCaptionShown(false);
        // No surface until the widget is shown and its rulers laid out.
        ruler->SetBounds(0, 0, 0, 0);
        FRulers[static_cast<std::size_t>(day)] = std::move(ruler);
        FViews[static_cast<std::size_t>(day)] = std::make_unique<dayrule_week::DayView>(*this, day);
    }
    // The rows are still empty here, so this first call fills them in the locale's order and has
    // no earlier current day to carry over.
    SetRows({}, false);
    // What the widget is given from the start, taken in before anyone listens.
    ResolveColors();
    FollowFont();
    FollowLanguage();
}

DayruleWeekWidgetPrivate::~DayruleWeekWidgetPrivate() = default;

// Takes a day index from 0, not a Qt day, and gives -1 for a day that is not shown.
int DayruleWeekWidgetPrivate::RowOf(int day) const {
    const auto at = std::find(FRows.begin(), FRows.end(), day);
    return at == FRows.end() ? -1 : static_cast<int>(at - FRows.begin());
}

void DayruleWeekWidgetPrivate::SetRows(const std::vector<int>& days, bool set) {
    std::vector<int> rows = days;
    if (rows.empty()) {
        // An empty list means the whole week in the locale's order. With Sunday first, first is 6
        // and the rows become 6, 0, 1, 2, 3, 4, 5.
        const int first = IndexOf(q.locale().firstDayOfWeek());
        for (int i = 0; i < kDays; ++i) rows.push_back((std::max(first, 0) + i) % kDays);
        set = false;
    }
    // Stored before the early return: a list that happens to equal the rows shown still decides
    // whether a later locale change may reorder them.
    FDaysSet = set;
    if (rows == FRows) return;
    // The current day is remembered, not its row number, so that it stays current when the rows
    // are reordered.
    const int current = FRows.empty() ? -1 : FRows[static_cast<std::size_t>(FCurrentRow)];
    CancelDrag();
    FRows = std::move(rows);
    // When the current day is no longer shown, kept is -1: the first row becomes current, and
    // currentDayChanged follows at the end.
    const int kept = RowOf(current);
    // The focus is taken from the old ruler even if its day stays; the line after next gives it
    // back to whichever ruler is current by then.
    if (current >= 0) Ruler(current).SetFocused(false);
    FCurrentRow = std::max(kept, 0);
    RulerOfRow(FCurrentRow).SetFocused(q.hasFocus());
    if (!Made(q)) return;
    LayoutRulers();
    q.updateGeometry();
    q.update();
    SyncAccessible();
    emit q.daysChanged();
    if (kept < 0) emit q.currentDayChanged(q.currentDay());
}

void DayruleWeekWidgetPrivate::SetCurrentRow(int row) {
    // A row past either end is held at the nearest one, so a step beyond the last row changes
    // nothing and emits no signal.
    row = std::clamp(row, 0, static_cast<int>(FRows.size()) - 1);
    if (row == FCurrentRow) return;
    vcl::TDayrule& from = RulerOfRow(FCurrentRow);
    vcl::TDayrule& to = RulerOfRow(row);
    // A pending key selection belongs to its day; the caret takes its step along.
    if (from.KeySelecting()) {
        vcl::Word escape = vcl::VK_ESCAPE;
        from.KeyDown(escape, 0);
    }
    // The caret is copied after the escape has been handled, and before the focus moves.
    to.SetCaret(from.Caret());
    from.SetFocused(false);
    FCurrentRow = row;
    to.SetFocused(q.hasFocus());
    Present();
    q.update(Layout().NameCell(row));
    SyncAccessible();
    emit q.currentDayChanged(q.currentDay());
}

void DayruleWeekWidgetPrivate::Selected(int day, const std::string& start, const std::string& end,
                                        bool appended) {
    // The range stored took the current kind (a join, too: it joins ranges of its kind).
    DayruleRange range = dayrule_widget::RangeOfTexts(start, end);
    range.kind = Ruler(day).CurrentKind();
    // Only queued here, because the ruler is still in the middle of its change when it calls.
    FSelections.push_back({day, range, appended});
}

// ---- the widget ----------------------------------------------------------------------------

DayruleWeekWidget::DayruleWeekWidget(QWidget* parent) : QWidget(parent) {
    // Comes before the private side, whose constructor already creates the rulers.
    vcl::StartPlatform();
    dayrule_week::InstallAccessibleFactory();
    d = std::make_unique<DayruleWeekWidgetPrivate>(*this);
    // The height is fixed to the size hint, so whatever alters the hint has to call
    // updateGeometry().
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setFocusPolicy(Qt::StrongFocus);
    // Moves without a button reach the rulers too: the pointer's shape and the tips follow them.
    setMouseTracking(true);
    d->FollowDirection();
}

DayruleWeekWidget::~DayruleWeekWidget() = default;

QList<Qt::DayOfWeek> DayruleWeekWidget::days() const {
    QList<Qt::DayOfWeek> out;
    for (const int day : d->Rows()) out.append(DayAt(day));
    return out;
}

void DayruleWeekWidget::setDays(const QList<Qt::DayOfWeek>& days) {
    std::vector<int> rows;
    for (const Qt::DayOfWeek day : days) {
        const int index = IndexOf(day);
        // Values that are no weekday are skipped, and a repeated day keeps its first place:
        // Tuesday, Monday, Tuesday gives the rows 1, 0.
        if (index >= 0 && std::find(rows.begin(), rows.end(), index) == rows.end())
            rows.push_back(index);
    }
    // If no usable day is left, this is the same as resetDays().
    d->SetRows(rows, !rows.empty());
}

void DayruleWeekWidget::resetDays() {
    d->SetRows({}, false);
}

Qt::DayOfWeek DayruleWeekWidget::currentDay() const {
    return DayAt(d->Rows()[static_cast<std::size_t>(d->CurrentRow())]);
}

void DayruleWeekWidget::setCurrentDay(Qt::DayOfWeek day) {
    // A day that is not shown, or is no weekday, has no row, and the call is ignored.
    const int row = d->RowOf(IndexOf(day));
    if (row >= 0) d->SetCurrentRow(row);
}

int DayruleWeekWidget::timeSlots() const {
    // Monday's ruler answers for the week here and in the getters below, whether or not Monday is
    // shown. This holds as long as the setters give each value to the rulers together.
    return d->Ruler(0).TimeSlots();
}
int DayruleWeekWidget::startHour() const {
    return d->Ruler(0).StartHour();
}
bool DayruleWeekWidget::ampmFormat() const {
    return d->Ruler(0).AMPMFormat();
}
bool DayruleWeekWidget::halfHourIncrements() const {
    return d->Ruler(0).HalfHourIncrements();
}
bool DayruleWeekWidget::centerTime() const {
    return d->Ruler(0).CenterTime();
}
bool DayruleWeekWidget::editRanges() const {
    return d->Ruler(0).EditRanges();
}
bool DayruleWeekWidget::mergeRanges() const {
    return d->Ruler(0).MergeRanges();
}
bool DayruleWeekWidget::isReadOnly() const {
    return d->Ruler(0).ReadOnly();
}
bool DayruleWeekWidget::invertedAppearance() const {
    return d->InvertedAppearance();
}

void DayruleWeekWidget::setTimeSlots(int count) {
    const int before = timeSlots();
    d->ForEachRuler([count](vcl::TDayrule& r) { r.SetTimeSlots(count); });
    // The ruler decides what it accepts, so the result is read back: if the count did not change
    // there is no new layout and no signal, and otherwise the signal carries the count actually
    // stored.
    if (timeSlots() == before) return;
    d->LayoutRulers();
    updateGeometry();
    d->SyncAccessible();
    emit timeSlotsChanged(timeSlots());
}

void DayruleWeekWidget::setStartHour(int hour) {
    const int before = startHour();
    d->ForEachRuler([hour](vcl::TDayrule& r) { r.SetStartHour(hour); });
    // Compared after the change, as in setTimeSlots, so the signal reports the hour the ruler
    // kept.
    if (startHour() == before) return;
    d->SyncAccessible();
    emit startHourChanged(startHour());
}

// As in the day widget: the AM/PM ruler shows every start hour, so the hour is put back.
void DayruleWeekWidget::setAmpmFormat(bool on) {
    if (on == ampmFormat()) return;
    const int hour = startHour();
    d->ForEachRuler([on, hour](vcl::TDayrule& r) {
        r.SetAMPMFormat(on);
        r.SetStartHour(hour);
    });
    updateGeometry();
    d->LayoutRulers();
    d->SyncAccessible();
    emit ampmFormatChanged(on);
}

void DayruleWeekWidget::setHalfHourIncrements(bool on) {
    if (on == halfHourIncrements()) return;
    d->ForEachRuler([on](vcl::TDayrule& r) { r.SetHalfHourIncrements(on); });
    d->SyncAccessible();
    emit halfHourIncrementsChanged(on);
}

void DayruleWeekWidget::setCenterTime(bool on) {
    if (on == centerTime()) return;
    d->ForEachRuler([on](vcl::TDayrule& r) { r.SetCenterTime(on); });
    updateGeometry();
    d->LayoutRulers();
    emit centerTimeChanged(on);
}

void DayruleWeekWidget::setEditRanges(bool on) {
    if (on == editRanges()) return;
    d->ForEachRuler([on](vcl::TDayrule& r) { r.SetEditRanges(on); });
    emit editRangesChanged(on);
}

void DayruleWeekWidget::setMergeRanges(bool on) {
    if (on == mergeRanges()) return;
    // Reached only on a real change: asking for the state already in force leaves the overlap rule
    // alone, while switching merging off selects Allow.
    setOverlapRule(on ? DayruleWidget::OverlapRule::Merge : DayruleWidget::OverlapRule::Allow);
}

void DayruleWeekWidget::setReadOnly(bool on) {
    if (on == isReadOnly()) return;
    // The drag ends while the rulers can still be edited; only then do they become read-only.
    d->CancelDrag();
    d->ForEachRuler([on](vcl::TDayrule& r) { r.SetReadOnly(on); });
    d->Present();
    emit readOnlyChanged(on);
}

void DayruleWeekWidget::setInvertedAppearance(bool on) {
    if (d->SetInvertedAppearance(on)) emit invertedAppearanceChanged(on);
}

QSize DayruleWeekWidget::sizeHint() const {
    const vcl::TRulerSize size = d->Ruler(0).SizeHints();
    dayrule_week::WeekShape shape;
    // The height comes from the number of days shown and one ruler's height, which stands for the
    // other rows too. The width adds the column of day names to the ruler's own.
    shape.Rows = static_cast<int>(d->Rows().size());
    shape.TimeSlots = timeSlots();
    shape.RulerHeight = size.Height;
    return {d->NameWidth() + size.Width, dayrule_week::WeekLayout(shape).Height()};
}

QSize DayruleWeekWidget::minimumSizeHint() const {
    const vcl::TRulerSize size = d->Ruler(0).SizeHints();
    // Only the width can shrink; the height equals the hint's, in line with the fixed vertical
    // policy.
    return {d->NameWidth() + size.MinimumWidth, sizeHint().height()};
}

bool DayruleWeekWidget::event(QEvent* event) {
    // d stays null until the private side is fully built, and an event may arrive before that.
    if (!d) return QWidget::event(event);
    switch (event->type()) {
    case QEvent::ApplicationPaletteChange:
        d->ResolveColors();
        break;
    case QEvent::ShortcutOverride: {
        // The rulers' keys and the week's own work while it has the focus, also where the window
        // has a shortcut on them.
        auto* key = static_cast<QKeyEvent*>(event);
        if (d->WouldTakeKey(*key)) {
            // Accepting the override makes Qt deliver the key as an ordinary key press instead of
            // triggering the shortcut.
            key->accept();
            return true;
        }
        break;
    }
    case QEvent::ToolTip:
        // Without a tip of the week's own, the event goes on to QWidget, which shows the widget's
        // toolTip() if one is set.
        if (d->ShowTip(*static_cast<QHelpEvent*>(event))) return true;
        break;
    case QEvent::Show:
        // The rulers start with empty bounds and get their places here.
        d->LayoutRulers();
        break;
    default:
        break;
    }
    return QWidget::event(event);
}

void DayruleWeekWidget::changeEvent(QEvent* event) {
    if (d) {
        switch (event->type()) {
        case QEvent::FontChange:
            d->FollowFont();
            break;
        case QEvent::PaletteChange:
        case QEvent::StyleChange:
            d->ResolveColors();
            break;
        case QEvent::EnabledChange:
            // As in setReadOnly, a drag is ended before the rulers change state.
            d->CancelDrag();
            d->ForEachRuler([this](vcl::TDayrule& r) { r.SetEnabled(isEnabled()); });
            d->ResolveColors();
            break;
        case QEvent::LanguageChange:
            d->FollowLanguage();
            break;
        case QEvent::LocaleChange:
            // The day names, and the first day of the week when the days follow the locale.
            if (!d->DaysSet()) d->SetRows({}, false);
            d->FollowLanguage();
            break;
        case QEvent::LayoutDirectionChange:
            d->FollowDirection();
            break;
        default:
            break;
        }
    }
    QWidget::changeEvent(event);
}

void DayruleWeekWidget::resizeEvent(QResizeEvent* event) {
    // The rulers are no child widgets, so Qt does not resize them along with the week.
    d->LayoutRulers();
    QWidget::resizeEvent(event);
}

void DayruleWeekWidget::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    d->Paint(painter, event->rect());
}
