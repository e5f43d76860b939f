// The widget around the ruler: start-up, the scalar properties, sizes and the events it follows.
#include "platform/qt/GraphicHost.h"
#include "platform/qt/QtFont.h"
#include "platform/qt/Startup.h"
#include "widget/Keys.h"
#include "widget/Pointer.h"
#include "widget/RangeTexts.h"
#include "widget/RulerFit.h"
#include "widget/WidgetPrivate.h"

#include <QEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <algorithm>
#include <limits>

// ---- the private side ----------------------------------------------------------------------

DayruleWidgetPrivate::DayruleWidgetPrivate(DayruleWidget& widget)
    : q(widget), FRuler(std::make_shared<vcl::TDayrule>(nullptr)) {
    FRuler->OnRangeSelected = [this](vcl::TObject*, const std::string& start,
                                     const std::string& end,
                                     bool appended) { Selected(start, end, appended); };
    FRuler->OnRangesChanged = [this](vcl::TObject*) { ReportRanges(); };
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
    FHost = new vcl::TGraphicHost(*FRuler, &q);
    FPointer = std::make_unique<dayrule_widget::PointerFeedback>(q, *FRuler, *FHost);
    for (int i = 0; i < static_cast<int>(DayruleColor::Count); ++i)
        FShownColors[i] = vcl::FromQColor(ShownColor(static_cast<DayruleColor>(i)));
}

DayruleWidgetPrivate::~DayruleWidgetPrivate() {
    FPointer.reset();
    delete FHost;
}

void DayruleWidgetPrivate::LayoutRuler() {
    constexpr int kMost = std::numeric_limits<std::int16_t>::max();
    const int cell = std::clamp(q.width(), 0, kMost);
    const int width = vcl::RulerGeometry::WidthRule(cell, FRuler->TimeSlots());
    // The spare columns go to both sides evenly; the parent's background shows through them.
    FRuler->SetBounds((cell - width) / 2, 0, width, std::clamp(q.height(), 0, kMost));
    FHost->SyncGeometry();
}

// The user stored a range. rangesChanged comes first, so that a slot of rangeSelected finds the
// range in ranges() already.
void DayruleWidgetPrivate::Selected(const std::string& start, const std::string& end,
                                    bool appended) {
    ReportRanges();
    const DayruleRange range = dayrule_widget::RangeOfTexts(start, end);
    emit q.rangeSelected(range.start, range.end, appended);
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
    // The labels' font is the widget's own, set here so that it does not follow the parent's.
    QWidget::setFont(vcl::ToQFont(*d->Ruler().Font()));
    d->LayoutRuler();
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
QString DayruleWidget::date() const {
    return QString::fromStdString(d->Ruler().Date());
}

void DayruleWidget::setTimeSlots(int count) {
    const int before = timeSlots();
    d->Ruler().SetTimeSlots(count);
    if (timeSlots() == before) return;
    d->LayoutRuler();
    updateGeometry();
    d->SyncAccessible();
    emit timeSlotsChanged(timeSlots());
}

void DayruleWidget::setStartHour(int hour) {
    const int before = startHour();
    d->Ruler().SetStartHour(hour);
    if (startHour() == before) return;
    d->SyncAccessible();
    emit startHourChanged(startHour());
}

void DayruleWidget::setAmpmFormat(bool on) {
    const bool before = ampmFormat();
    const int hour = startHour();
    d->Ruler().SetAMPMFormat(on);
    if (ampmFormat() == before) return;
    updateGeometry();
    d->SyncAccessible();
    emit ampmFormatChanged(on);
    if (startHour() != hour) emit startHourChanged(startHour());
}

void DayruleWidget::setHalfHourIncrements(bool on) {
    if (on == halfHourIncrements()) return;
    d->Ruler().SetHalfHourIncrements(on);
    d->SyncAccessible();
    emit halfHourIncrementsChanged(on);
}

void DayruleWidget::setCenterTime(bool on) {
    if (on == centerTime()) return;
    d->Ruler().SetCenterTime(on);
    updateGeometry();
    emit centerTimeChanged(on);
}

void DayruleWidget::setDate(const QString& date) {
    const std::string before = d->Ruler().Date();
    d->Ruler().SetDate(date.toStdString());
    if (d->Ruler().Date() == before) return;
    updateGeometry();
    emit dateChanged(this->date());
}

QSize DayruleWidget::sizeHint() const {
    const dayrule_widget::RulerFit fit = dayrule_widget::FitRuler(d->Ruler());
    return {fit.Width, fit.Height};
}

QSize DayruleWidget::minimumSizeHint() const {
    const dayrule_widget::RulerFit fit = dayrule_widget::FitRuler(d->Ruler());
    return {fit.MinimumWidth, fit.Height};
}

bool DayruleWidget::event(QEvent* event) {
    if (!d) return QWidget::event(event);
    switch (event->type()) {
    case QEvent::ApplicationPaletteChange:
        // Sent to every widget, also one with a palette of its own.
        d->FollowPalette();
        break;
    case QEvent::ShortcutOverride: {
        // The ruler's keys work while it has the focus, also where the window has a shortcut
        // on them (Delete, say).
        auto* key = static_cast<QKeyEvent*>(event);
        const vcl::TDayrule& ruler = d->Ruler();
        if (ruler.Geometry().HasGrid() &&
            dayrule_widget::RulerClaimsKey(*key, ruler.Dragging() || ruler.KeySelecting())) {
            key->accept();
            return true;
        }
        break;
    }
    case QEvent::ToolTip:
        if (d->Pointer().ShowTip(*static_cast<QHelpEvent*>(event))) return true;
        break;
    default:
        break;
    }
    return QWidget::event(event);
}

void DayruleWidget::changeEvent(QEvent* event) {
    if (d) {
        switch (event->type()) {
        case QEvent::FontChange:
            d->FollowFont();
            break;
        case QEvent::PaletteChange:
            d->FollowPalette();
            break;
        case QEvent::EnabledChange:
            d->Ruler().SetEnabled(isEnabled());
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
