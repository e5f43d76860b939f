// The widget around the ruler: start-up, the scalar properties, sizes and the events it follows.
#include "Dayrule/CaptionDate.h"
#include "platform/qt/KeyCodes.h"
#include "platform/qt/Startup.h"
#include "widget/Accessible.h"
#include "widget/Pointer.h"
#include "widget/RangeTexts.h"
#include "widget/Touch.h"
#include "widget/WidgetPrivate.h"
#include "widget/Words.h"

#include <QEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>
#include <QTouchEvent>
#include <algorithm>
#include <limits>

// ---- the private side ----------------------------------------------------------------------

DayruleWidgetPrivate::DayruleWidgetPrivate(DayruleWidget& widget)
    : q(widget), FRuler(std::make_shared<vcl::TDayrule>(nullptr)), FView(widget, *FRuler) {
    FRuler->OnRangeSelected = [this](vcl::TObject*, const std::string& start,
                                     const std::string& end,
                                     bool appended) { Selected(start, end, appended); };
    // A slot of the undo stack may delete the widget while the command goes onto it.
    FRuler->OnRangesChanged = [this](vcl::TObject*) {
        // After a new range, Selected has reported these lists already.
        if (FRuler->Lists() == FKnownLists) return;
        const QPointer<DayruleWidget> alive(&q);
        RecordUserChange();
        if (alive) ReportRanges();
    };
    FRuler->OnRangeRefused = [this](vcl::TObject*, vcl::TRuleVerdict why) { Refused(why); };
    // After each of the ruler's mouse handlers the pointer's shape and a drag's tip follow.
    FRuler->OnMouseDown = [this](vcl::TObject*, vcl::TMouseButton, vcl::TShiftState, int x, int y) {
        FPointer->Follow(x, y);
    };
    FRuler->OnMouseMove = [this](vcl::TObject*, vcl::TShiftState, int x, int y) {
        FPointer->Follow(x, y);
    };
    FRuler->OnMouseUp = [this](vcl::TObject*, vcl::TMouseButton, vcl::TShiftState, int x, int y) {
        FPointer->Follow(x, y);
    };
    // A widget shrinks to its minimum size hint: the labels thin out and the caption gives way.
    FRuler->SetFitLabels(true);
    // On a screen of ratio 1.25, 1.5 or 1.75 every line of the grid is as wide as every other.
    FRuler->SetEvenLines(true);
    FPointer = std::make_unique<dayrule_widget::PointerFeedback>(q, *FRuler, FView);
    FTouch = std::make_unique<dayrule_widget::TouchGestures>(q, *FRuler, FView);
    // No surface until the widget is shown and its ruler laid out (LayoutRuler).
    FRuler->SetBounds(0, 0, 0, 0);
    // What the widget is given from the start, taken in before anyone listens: its palette, its
    // font, its language and today's date.
    ResolveColors();
    FollowFont();
    FollowLanguage();
    SetDate(QDate::currentDate());
}

DayruleWidgetPrivate::~DayruleWidgetPrivate() = default;

void DayruleWidgetPrivate::LayoutRuler() {
    // Until the widget is shown, its size is a layout's guess: the ruler takes its place (and its
    // surface its size, at the screen's ratio) when the widget is shown.
    if (!q.isVisible()) return;
    constexpr int kMost = std::numeric_limits<std::int16_t>::max();
    const int cell = std::clamp(q.width(), 0, kMost);
    const int width = vcl::RulerGeometry::WidthRule(cell, FRuler->TimeSlots());
    // The spare columns go to both sides evenly (at a fractional ratio, up to a few columns
    // fewer on the left, so that the ruler's left edge lies on the device grid); the parent's
    // background shows through them.
    const QRect before = FView.Area();
    // At the ratio of the screen the widget will show on, so that its surface is made at the
    // size it is shown at and not once more when it is shown.
    FView.FollowPixelRatio();
    const int left = vcl::ColumnOnDeviceGrid(q, (cell - width) / 2);
    FRuler->SetBounds(left, 0, width, std::clamp(q.height(), 0, kMost));
    FView.SetOrigin({FRuler->Left(), FRuler->Top()});
    if (FView.Area() != before) q.update();
    // Where the ruler covers the whole widget, Qt need not draw the parent behind it first.
    q.setAttribute(Qt::WA_OpaquePaintEvent, FView.Area() == q.rect());
}

void DayruleWidgetPrivate::Paint(const QPaintEvent& event) {
    // A ratio that changed without a screen change (a desktop setting) shows here first.
    if (q.devicePixelRatioF() != FRuler->Surface().Scale().Ratio()) FView.FollowPixelRatio();
    QPainter p(&q);
    FView.Paint(p, event.rect());
}

bool DayruleWidgetPrivate::Touch(QTouchEvent& event) {
    const QPointer<DayruleWidget> alive(&q);
    const bool handled = FTouch->Event(event);
    // A cancelled press or a removal raises no release of its own: the tip and the shape follow
    // here, unless a slot deleted the widget meanwhile.
    if (handled && alive) FPointer->AfterKey();
    return handled;
}

void DayruleWidgetPrivate::FollowDirection() {
    if (!FRuler->SetRightToLeft(q.isRightToLeft() != FInvertedAppearance)) return;
    // What a press does under the pointer, and where the items are, moved with the axis.
    FPointer->Refresh();
    SyncAccessible();
}

bool DayruleWidgetPrivate::SetInvertedAppearance(bool on) {
    if (on == FInvertedAppearance) return false;
    FInvertedAppearance = on;
    FollowDirection();
    return true;
}

// The user stored a range. rangesChanged comes first, so that a slot of rangeSelected finds the
// range in ranges() already; the ruler's change event after this one then has nothing to add.
// A slot of either signal may delete the widget: then nothing more is said. (The texts belong to
// the ruler's commit, which outlives this call.)
void DayruleWidgetPrivate::Selected(const std::string& start, const std::string& end,
                                    bool appended) {
    const QPointer<DayruleWidget> alive(&q);
    RecordUserChange();
    if (!alive) return;
    ReportRanges();
    if (!alive) return;
    const DayruleRange range = dayrule_widget::RangeOfTexts(start, end);
    emit q.rangeSelected(range.start, range.end, appended);
}

void DayruleWidgetPrivate::FollowLanguage() {
    FRuler->SetWords(dayrule_widget::TranslatedWords());
    q.updateGeometry();
    // Not while the widget is being made: asking for its accessible interface then would leave
    // a plain widget's interface in Qt's cache.
    if (Made(q)) SyncAccessible();
}

void DayruleWidgetPrivate::SetDate(const QDate& date) {
    // An invalid QDate reads as year, month and day 0: no date, so no caption.
    const bool shown = vcl::ShowCaptionDate(*FRuler, date.year(), date.month(), date.day());
    ReportDate(shown ? date : QDate(), shown ? FRuler->Date() : std::string());
}

void DayruleWidgetPrivate::SetDateText(const QString& text) {
    vcl::ShowCaptionText(*FRuler, text.toStdString());
    int year = 0, month = 0, day = 0;
    const bool read = vcl::CaptionDate(*FRuler, year, month, day);
    ReportDate(read ? QDate(year, month, day) : QDate(), FRuler->Date());
}

void DayruleWidgetPrivate::ReportDate(const QDate& date, const std::string& text) {
    // Also called while the widget is being made, so it reads its own fields only.
    const QString now = QString::fromStdString(text);
    const bool dateChanged = date != FDate, textChanged = now != FKnownDateText;
    FDate = date;
    FKnownDateText = now;
    // A slot of the first may delete the widget.
    const QPointer<DayruleWidget> alive(&q);
    if (textChanged) {
        q.updateGeometry();
        emit q.dateTextChanged(FKnownDateText);
    }
    if (dateChanged && alive) emit q.dateChanged(FDate);
}

// ---- the widget ----------------------------------------------------------------------------

DayruleWidget::DayruleWidget(QWidget* parent) : QWidget(parent) {
    // Before the ruler is made: it takes today's date in the user's format.
    vcl::StartPlatform();
    dayrule_widget::InstallAccessibleFactory();
    d = std::make_unique<DayruleWidgetPrivate>(*this);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // Tab and a click give it the focus; the ruler shows it with a focus rectangle and a caret.
    setFocusPolicy(Qt::StrongFocus);
    // Moves without a button reach the ruler too: the pointer's shape and the hover tips follow
    // them.
    setMouseTracking(true);
    // A finger drags on the ruler itself (Touch.h) rather than through mouse events Qt would
    // make of it, where a tap would store a range.
    setAttribute(Qt::WA_AcceptTouchEvents);
    d->LayoutRuler();
    // A widget made in a right-to-left application is right to left from the start.
    d->FollowDirection();
}

DayruleWidget::~DayruleWidget() = default;

int DayruleWidget::timeSlots() const {
    return d->Ruler().TimeSlots();
}
int DayruleWidget::startHour() const {
    return d->Ruler().StartHour();
}
bool DayruleWidget::ampmFormat() const {
    return d->Ruler().AMPMFormat();
}
bool DayruleWidget::halfHourIncrements() const {
    return d->Ruler().HalfHourIncrements();
}
bool DayruleWidget::centerTime() const {
    return d->Ruler().CenterTime();
}
QDate DayruleWidget::date() const {
    return d->Date();
}
QString DayruleWidget::dateText() const {
    return d->DateText();
}
bool DayruleWidget::isReadOnly() const {
    return d->Ruler().ReadOnly();
}

void DayruleWidget::setTimeSlots(int count) {
    if (!d->Ruler().SetTimeSlots(count)) return;
    d->LayoutRuler();
    updateGeometry();
    d->SyncAccessible();
    emit timeSlotsChanged(timeSlots());
}

void DayruleWidget::setStartHour(int hour) {
    if (!d->Ruler().SetStartHour(hour)) return;
    d->SyncAccessible();
    emit startHourChanged(startHour());
}

// The ruler's own switch moves a start hour above 12 back by 12, a rule of its stored layouts.
// The widget keeps the hours the user was looking at instead: the AM/PM ruler shows every start
// hour (from 14 its labels read 2:00 PM, 3:00 PM, ...), so the hour is put back.
void DayruleWidget::setAmpmFormat(bool on) {
    const int hour = startHour();
    if (!d->Ruler().SetAMPMFormat(on)) return;
    d->Ruler().SetStartHour(hour);
    updateGeometry();
    d->SyncAccessible();
    emit ampmFormatChanged(on);
}

void DayruleWidget::setHalfHourIncrements(bool on) {
    if (!d->Ruler().SetHalfHourIncrements(on)) return;
    d->SyncAccessible();
    emit halfHourIncrementsChanged(on);
}

void DayruleWidget::setCenterTime(bool on) {
    if (!d->Ruler().SetCenterTime(on)) return;
    updateGeometry();
    emit centerTimeChanged(on);
}

void DayruleWidget::setDate(const QDate& date) {
    d->SetDate(date);
}

void DayruleWidget::setDateText(const QString& text) {
    d->SetDateText(text);
}

void DayruleWidget::setReadOnly(bool on) {
    if (on == isReadOnly()) return;
    d->Ruler().SetReadOnly(on);
    // A drag it cancelled takes its band along; the cursor no longer offers a selection.
    d->View().Present();
    d->Pointer().Refresh();
    emit readOnlyChanged(on);
}

QSize DayruleWidget::sizeHint() const {
    const vcl::TRulerSize size = d->Ruler().SizeHints();
    return {size.Width, size.Height};
}

QSize DayruleWidget::minimumSizeHint() const {
    const vcl::TRulerSize size = d->Ruler().SizeHints();
    return {size.MinimumWidth, size.Height};
}

bool DayruleWidget::invertedAppearance() const {
    return d->InvertedAppearance();
}

void DayruleWidget::setInvertedAppearance(bool on) {
    if (d->SetInvertedAppearance(on)) emit invertedAppearanceChanged(on);
}

bool DayruleWidget::event(QEvent* event) {
    if (!d) return QWidget::event(event);
    switch (event->type()) {
    case QEvent::ApplicationPaletteChange:
        // Sent to every widget, also one with a palette of its own.
        d->ResolveColors();
        break;
    case QEvent::ShortcutOverride: {
        // The ruler's keys work while it has the focus, also where the window has a shortcut
        // on them (Delete, say).
        auto* key = static_cast<QKeyEvent*>(event);
        const std::optional<vcl::Word> code = vcl::VirtualKeyOf(key->key());
        if (code && d->Ruler().WouldTakeKey(*code, vcl::KeyShiftState(*key))) {
            key->accept();
            return true;
        }
        break;
    }
    case QEvent::ToolTip:
        if (d->Pointer().ShowTip(*static_cast<QHelpEvent*>(event))) return true;
        break;
    case QEvent::CursorChange:
        d->Pointer().CursorChanged();
        break;
    case QEvent::Show:
    case QEvent::ScreenChangeInternal:
        // Shown on a screen, or moved to another: the ruler draws at its ratio, on its grid.
        d->View().FollowPixelRatio();
        d->LayoutRuler();
        break;
    case QEvent::Move:
        d->LayoutRuler();
        break;
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
        if (d->Touch(*static_cast<QTouchEvent*>(event))) return true;
        break;
    default:
        break;
    }
    return QWidget::event(event);
}

void DayruleWidget::paintEvent(QPaintEvent* event) {
    d->Paint(*event);
}

// The mouse goes to the ruler, mapped to its pixels; what misses it (the spare columns beside
// it) goes on to QWidget and from there to the parent, as over any widget that takes no click.
void DayruleWidget::mousePressEvent(QMouseEvent* event) {
    if (!d->View().Press(*event)) QWidget::mousePressEvent(event);
}

void DayruleWidget::mouseDoubleClickEvent(QMouseEvent* event) {
    if (!d->View().DoubleClick(*event)) QWidget::mouseDoubleClickEvent(event);
}

void DayruleWidget::mouseMoveEvent(QMouseEvent* event) {
    if (d->View().Move(*event)) return;
    d->Pointer().Outside();
    QWidget::mouseMoveEvent(event);
}

void DayruleWidget::mouseReleaseEvent(QMouseEvent* event) {
    if (!d->View().Release(*event)) QWidget::mouseReleaseEvent(event);
}

void DayruleWidget::leaveEvent(QEvent* event) {
    d->Pointer().Outside();
    QWidget::leaveEvent(event);
}

void DayruleWidget::changeEvent(QEvent* event) {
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
            d->Ruler().SetEnabled(isEnabled());
            d->ResolveColors();
            break;
        case QEvent::LanguageChange:
        case QEvent::LocaleChange:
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

void DayruleWidget::resizeEvent(QResizeEvent* event) {
    d->LayoutRuler();
    QWidget::resizeEvent(event);
}
