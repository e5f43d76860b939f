// The Quick item around the ruler: start-up, properties, ranges, and presenting the surface.
#include "qml/DayRulerItem.h"

#include "Dayrule/CaptionDate.h"
#include "Dayrule/QuarterTimes.h"
#include "platform/qt/QtFont.h"
#include "platform/qt/Startup.h"
#include "widget/schedule/QuarterGrid.h"

#include <QDateTime>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QtQml/qqmlinfo.h>
#include <algorithm>
#include <cstdint>
#include <limits>

using vcl::TColorRole;

namespace {

// The notify signal of each colour, in the order of vcl::TColorRole.
using ColorSignal = void (DayRulerItem::*)(const QColor&);
const ColorSignal kColorChanged[] = {
    &DayRulerItem::colorChanged,         &DayRulerItem::lineColorChanged,
    &DayRulerItem::shadowColorChanged,   &DayRulerItem::highlightColorChanged,
    &DayRulerItem::dateBoxColorChanged,  &DayRulerItem::lineSelectColorChanged,
    &DayRulerItem::selectedColorChanged, &DayRulerItem::textColorChanged,
    &DayRulerItem::dateTextColorChanged,
};
// ReportColor indexes the table by the role's number, so a role without a signal must stop the
// build. Only the count is checked here; the order has to be kept by hand.
static_assert(std::size(kColorChanged) == static_cast<std::size_t>(vcl::kColorRoles));

QString ClockOf(QTime time) {
    return time.isValid() ? time.toString(QStringLiteral("HH:mm")) : QString();
}

// "HH:mm" of a stored clock text, empty for a text that names no time the ruler has.
QString ClockOfText(std::string_view text) {
    return ClockOf(dayrule_schedule::TimeOfMinute(vcl::QuarterMinute(text)));
}

// Builds the map that the range functions return to QML. Called with no arguments it is the
// success: ok is true, index is -1 and the message is empty. An error without a message of its own
// takes the text of DayruleResult; the cast requires both error enums to use the same numbers.
QVariantMap Result(DayRulerItem::RangeError error = DayRulerItem::NoError, int index = -1,
                   QString message = {}) {
    if (message.isEmpty() && error != DayRulerItem::NoError)
        message = DayruleResult(static_cast<DayruleResult::Error>(error), index).message();
    return {{QStringLiteral("ok"), error == DayRulerItem::NoError},
            {QStringLiteral("error"), static_cast<int>(error)},
            {QStringLiteral("index"), index},
            {QStringLiteral("message"), message}};
}

// The quarter minute of a time from QML: a clock text ("09:30", "9:30", "09:30:10") or a Date,
// whose local time of day counts. Sets `error` for anything else.
int QuarterMinuteOf(const QVariant& value, DayRulerItem::RangeError& error) {
    QTime time;
    switch (value.metaType().id()) {
    case QMetaType::QString: {
        const QString text = value.toString().trimmed();
        // The formats are tried in turn and each must match the whole text: "9:30" and "09:30"
        // read with the first, "09:30:10" fails it and reads with the second.
        for (const char* format : {"H:mm", "H:mm:ss"}) {
            time = QTime::fromString(text, QString::fromLatin1(format));
            if (time.isValid()) break;
        }
        if (!time.isValid()) error = DayRulerItem::UnreadableText;
        break;
    }
    case QMetaType::QDateTime:
        // The conversion comes before the time is taken, so a value of 08:00 UTC counts as 09:00
        // where local time is one hour ahead.
        time = value.toDateTime().toLocalTime().time();
        break;
    case QMetaType::QTime:
        time = value.toTime();
        break;
    default:
        break;
    }
    // A text that did not read has set UnreadableText already, and that more exact error is kept.
    // This catches the rest: values of other types and empty dates or times.
    if (!time.isValid() && error == DayRulerItem::NoError) error = DayRulerItem::InvalidTime;
    return dayrule_schedule::QuarterMinute(time);
}

// Why a range from QML cannot be stored, or NoError with its two quarter minutes.
DayRulerItem::RangeError CheckRange(const QVariant& start, const QVariant& end, int& startMinute,
                                    int& endMinute) {
    DayRulerItem::RangeError startError = DayRulerItem::NoError, endError = DayRulerItem::NoError;
    startMinute = QuarterMinuteOf(start, startError);
    endMinute = QuarterMinuteOf(end, endError);
    // Both ends have been read by now; when both fail, the start's error is the one reported. The
    // two minutes mean something to the caller only when NoError comes back.
    if (startError != DayRulerItem::NoError) return startError;
    if (endError != DayRulerItem::NoError) return endError;
    return static_cast<DayRulerItem::RangeError>(
        dayrule_schedule::CheckRange(startMinute, endMinute, DayruleResult::InvalidTime));
}

} // namespace

// Makes the ruler, connects its callbacks, then records the colours and description it starts
// with, so that later reports compare against real values. The font and date go through the
// ordinary setters, which need the ruler to exist.
DayRulerItem::DayRulerItem(QQuickItem* parent) : QQuickItem(parent) {
    // Before the ruler is made: it takes today's date in the user's format.
    vcl::StartPlatform();
    FRuler = std::make_unique<vcl::TDayrule>(nullptr);
    // The callbacks capture this, which holds because the item owns the ruler they are set on.
    FRuler->OnRangeSelected = [this](vcl::TObject*, const std::string& start,
                                     const std::string& end,
                                     bool appended) { Selected(start, end, appended); };
    // After a new range, Selected has reported these lists already.
    FRuler->OnRangesChanged = [this](vcl::TObject*) {
        if (FRuler->Lists() != FKnownLists) ReportRanges();
    };
    // As in the widget: labels that thin out on a narrow ruler, and lines of one width at any
    // device pixel ratio.
    FRuler->SetFitLabels(true);
    FRuler->SetEvenLines(true);
    setFlag(ItemHasContents);
    setAcceptedMouseButtons(Qt::LeftButton | Qt::RightButton | Qt::MiddleButton);
    setAcceptTouchEvents(true);
    // Tab and a press give it the focus, as the widget's StrongFocus does.
    setActiveFocusOnTab(true);
    // One timeout for each start: a finger that stays down reaches HoldTouch once and not again
    // and again.
    FHold.setSingleShot(true);
    connect(&FHold, &QTimer::timeout, this, &DayRulerItem::HoldTouch);
    // The starting colours are noted without a signal; ReportColor emits only when a role later
    // differs from what is noted here.
    for (int i = 0; i < vcl::kColorRoles; ++i)
        FShownColors[i] = vcl::ColorToRGB(vcl::RoleColor(*FRuler, static_cast<TColorRole>(i)));
    FDescription = QString::fromStdString(FRuler->Description());
    // Taken in before anyone listens: the application's font and today's date.
    setFont(QGuiApplication::font());
    setDate(QDate::currentDate());
    // setFont and setDate update the implicit size only if they changed something, so it is set
    // here in any case.
    UpdateImplicitSize();
    LayoutRuler();
}

DayRulerItem::~DayRulerItem() = default;

// ---- presenting ----------------------------------------------------------------------------

vcl::TGraphicControl& DayRulerItem::Control() const {
    return *FRuler;
}

// Takes the ruler's surface over into the image. When Follow returns false nothing is scheduled;
// otherwise the flag tells updatePaintNode to make a new texture and update() asks Qt Quick to
// call it. Handlers call this after they pass something to the ruler.
bool DayRulerItem::Present() {
    if (!FImage.Follow(FRuler->Surface())) return false;
    FNewTexture = true;
    update();
    return true;
}

// A role can show another colour without any setter being called, because its value is resolved to
// RGB only when read. Each role is therefore compared again, and ReportColor stays silent for
// those that resolve to the same RGB.
void DayRulerItem::SystemColorsChanged() {
    FRuler->Invalidate();
    for (int i = 0; i < vcl::kColorRoles; ++i) ReportColor(static_cast<TColorRole>(i));
}

// One texture of the surface's physical size over the ruler's logical rectangle: one surface
// pixel per device pixel, never smoothed.
QSGNode* DayRulerItem::updatePaintNode(QSGNode* node, UpdatePaintNodeData*) {
    const QImage& image = FImage.Image();
    // With nothing to show, the old node must be deleted here: Qt Quick leaves that to the item
    // when it returns null.
    if (image.isNull() || !window()) {
        delete node;
        return nullptr;
    }
    auto* imageNode = static_cast<QSGImageNode*>(node);
    if (!imageNode) {
        imageNode = window()->createImageNode();
        imageNode->setFiltering(QSGTexture::Nearest);
        // The node deletes its texture when it gets another one or is itself deleted, so the item
        // keeps no pointer to it.
        imageNode->setOwnsTexture(true);
        // A fresh node has no texture, even if the image is the one shown before, for example
        // after the scene graph was released. Without this it would stay empty until the next
        // change of the surface.
        FNewTexture = true;
    }
    if (FNewTexture) {
        imageNode->setTexture(window()->createTextureFromImage(image));
        FNewTexture = false;
    }
    // Set on each call, since the ruler can move inside the item while its picture stays the same.
    // The size is in logical units: an image 600 pixels wide with a device pixel ratio of 1.5
    // covers 400.
    imageNode->setRect(
        QRectF(QPointF(FRuler->Left(), FRuler->Top()), image.deviceIndependentSize()));
    return imageNode;
}

// The width rule in the item's cell: the ruler takes the widest width of equal quarters that
// fits, centred, and what is left on either side shows what lies behind the item.
void DayRulerItem::LayoutRuler() {
    constexpr int kMost = std::numeric_limits<std::int16_t>::max();
    // Clamps before the cast, so a negative size gives 0 and a huge one 32767. The fraction is cut
    // off: a width of 640.7 becomes a cell of 640.
    const auto whole = [](qreal v) { return static_cast<int>(std::clamp<qreal>(v, 0, kMost)); };
    const int cell = whole(width());
    const int rulerWidth = vcl::RulerGeometry::WidthRule(cell, FRuler->TimeSlots());
    // Half of what is left goes to the left side: a ruler 610 wide in a cell of 640 starts at 15.
    // ClientPixel takes the same offset off the pointer's position.
    FRuler->SetBounds((cell - rulerWidth) / 2, 0, rulerWidth, whole(height()));
    // A new position alone may bring no new picture, so the repaint is asked for here and not left
    // to Present.
    update();
}

// Without a window there is no ratio to follow, and the ruler keeps the scale it had.
void DayRulerItem::FollowPixelRatio() {
    if (window()) FRuler->SetScale(window()->effectiveDevicePixelRatio());
}

// To be called after each change that can alter the ruler's size hints, such as slots, fonts,
// clock format or caption. Layouts in QML size the item from these values.
void DayRulerItem::UpdateImplicitSize() {
    const vcl::TRulerSize size = FRuler->SizeHints();
    setImplicitSize(size.Width, size.Height);
}

void DayRulerItem::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    // A move alone needs no new layout: the ruler's bounds are relative to the item.
    if (newGeometry.size() != oldGeometry.size()) LayoutRuler();
}

void DayRulerItem::itemChange(ItemChange change, const ItemChangeData& value) {
    switch (change) {
    // A scene change also comes when the item leaves its window, which is why FollowPixelRatio
    // checks for one.
    case ItemSceneChange:
    case ItemDevicePixelRatioHasChanged:
        FollowPixelRatio();
        break;
    case ItemEnabledHasChanged:
        FRuler->SetEnabled(isEnabled());
        break;
    default:
        break;
    }
    QQuickItem::itemChange(change, value);
}

// ---- scalar properties ---------------------------------------------------------------------

int DayRulerItem::timeSlots() const {
    return FRuler->TimeSlots();
}
int DayRulerItem::startHour() const {
    return FRuler->StartHour();
}
bool DayRulerItem::ampmFormat() const {
    return FRuler->AMPMFormat();
}
bool DayRulerItem::halfHourIncrements() const {
    return FRuler->HalfHourIncrements();
}
bool DayRulerItem::centerTime() const {
    return FRuler->CenterTime();
}
bool DayRulerItem::editRanges() const {
    return FRuler->EditRanges();
}
bool DayRulerItem::mergeRanges() const {
    return FRuler->MergeRanges();
}
bool DayRulerItem::isReadOnly() const {
    return FRuler->ReadOnly();
}

// Compares what the ruler holds before and after the call, not the argument, so the signal carries
// the count really in use and is left out when the ruler kept its old one.
void DayRulerItem::setTimeSlots(int count) {
    const int before = timeSlots();
    FRuler->SetTimeSlots(count);
    if (timeSlots() == before) return;
    // The width rule depends on the number of slots, so the ruler has to be laid out again
    // although the item's size did not change.
    LayoutRuler();
    UpdateImplicitSize();
    ReportTexts();
    emit timeSlotsChanged(timeSlots());
}

void DayRulerItem::setStartHour(int hour) {
    const int before = startHour();
    FRuler->SetStartHour(hour);
    if (startHour() == before) return;
    // The texts are reported before the property's own signal, so a handler of startHourChanged
    // already reads the new description.
    ReportTexts();
    emit startHourChanged(startHour());
}

// As the widget does: the start hour stays, so the hours in view stay (the ruler's own switch
// would move a start hour above 12 back by 12).
void DayRulerItem::setAmpmFormat(bool on) {
    if (on == ampmFormat()) return;
    // Has to be read before the switch. With a start hour of 14 the switch would leave 2, and the
    // call after it puts 14 back.
    const int hour = startHour();
    FRuler->SetAMPMFormat(on);
    FRuler->SetStartHour(hour);
    UpdateImplicitSize();
    ReportTexts();
    emit ampmFormatChanged(on);
}

void DayRulerItem::setHalfHourIncrements(bool on) {
    if (on == halfHourIncrements()) return;
    FRuler->SetHalfHourIncrements(on);
    ReportTexts();
    emit halfHourIncrementsChanged(on);
}

void DayRulerItem::setCenterTime(bool on) {
    if (on == centerTime()) return;
    FRuler->SetCenterTime(on);
    UpdateImplicitSize();
    emit centerTimeChanged(on);
}

void DayRulerItem::setDate(const QDate& date) {
    // An invalid QDate reads as year, month and day 0: no date, so no caption.
    const bool shown = vcl::ShowCaptionDate(*FRuler, date.year(), date.month(), date.day());
    ReportDate(shown ? date : QDate());
}

// Gives the text to the ruler first, then asks which date the caption stands for. If none can be
// read, the date property becomes an invalid QDate, while the text property still follows what the
// caption shows.
void DayRulerItem::setDateText(const QString& text) {
    vcl::ShowCaptionText(*FRuler, text.toStdString());
    int year = 0, month = 0, day = 0;
    const bool read = vcl::CaptionDate(*FRuler, year, month, day);
    ReportDate(read ? QDate(year, month, day) : QDate());
}

// The common end of setDate and setDateText. Both stored values are replaced before either signal
// goes out, so a handler of one finds the other up to date. A hidden caption reports an empty
// text.
void DayRulerItem::ReportDate(const QDate& date) {
    const QString text =
        FRuler->CaptionShown() ? QString::fromStdString(FRuler->Date()) : QString();
    const bool dateChanged = date != FDate, textChanged = text != FDateText;
    FDate = date;
    FDateText = text;
    if (textChanged) {
        UpdateImplicitSize();
        emit dateTextChanged(FDateText);
    }
    // The local flag hides the signal of the same name, hence the this-> in front.
    if (dateChanged) emit this->dateChanged(FDate);
}

void DayRulerItem::setReadOnly(bool on) {
    if (on == isReadOnly()) return;
    FRuler->SetReadOnly(on);
    // A drag it cancelled takes its band along.
    Present();
    emit readOnlyChanged(on);
}

void DayRulerItem::setEditRanges(bool on) {
    if (on == editRanges()) return;
    FRuler->SetEditRanges(on);
    emit editRangesChanged(on);
}

void DayRulerItem::setMergeRanges(bool on) {
    if (on == mergeRanges()) return;
    FRuler->SetMergeRanges(on);
    emit mergeRangesChanged(on);
}

// ---- colours and fonts ---------------------------------------------------------------------

QColor DayRulerItem::ShownColor(TColorRole role) const {
    return vcl::ToQColor(vcl::RoleColor(*FRuler, role));
}

// An invalid QColor stands for a reset and puts the role's default colour back. Whether a signal
// follows is left to ReportColor.
void DayRulerItem::SetColor(TColorRole role, const QColor& color) {
    vcl::SetRoleColor(*FRuler, role,
                      color.isValid() ? vcl::FromQColor(color) : vcl::DefaultRoleColor(role));
    ReportColor(role);
}

// Emits the role's signal if its resolved RGB differs from the last one reported. Replacing a
// system colour by a fixed colour of the same RGB is therefore silent. The new value is noted
// before the signal, so a handler that sets the colour again is compared with the current one.
void DayRulerItem::ReportColor(TColorRole role) {
    const vcl::TColor now = vcl::ColorToRGB(vcl::RoleColor(*FRuler, role));
    vcl::TColor& shown = FShownColors[static_cast<int>(role)];
    if (now == shown) return;
    shown = now;
    // Taken out first: GCC 12 with the undefined-behaviour sanitizer miscompiles a member
    // pointer read from an array in the call itself.
    const ColorSignal changed = kColorChanged[static_cast<int>(role)];
    emit(this->*changed)(vcl::ToQColor(now));
}

QColor DayRulerItem::color() const {
    return ShownColor(TColorRole::Background);
}
QColor DayRulerItem::lineColor() const {
    return ShownColor(TColorRole::Line);
}
QColor DayRulerItem::shadowColor() const {
    return ShownColor(TColorRole::Shadow);
}
QColor DayRulerItem::highlightColor() const {
    return ShownColor(TColorRole::Highlight);
}
QColor DayRulerItem::dateBoxColor() const {
    return ShownColor(TColorRole::DateBox);
}
QColor DayRulerItem::lineSelectColor() const {
    return ShownColor(TColorRole::LineSelect);
}
QColor DayRulerItem::selectedColor() const {
    return ShownColor(TColorRole::Selected);
}
QColor DayRulerItem::textColor() const {
    return ShownColor(TColorRole::Text);
}
QColor DayRulerItem::dateTextColor() const {
    return ShownColor(TColorRole::DateText);
}

void DayRulerItem::setColor(const QColor& c) {
    SetColor(TColorRole::Background, c);
}
void DayRulerItem::setLineColor(const QColor& c) {
    SetColor(TColorRole::Line, c);
}
void DayRulerItem::setShadowColor(const QColor& c) {
    SetColor(TColorRole::Shadow, c);
}
void DayRulerItem::setHighlightColor(const QColor& c) {
    SetColor(TColorRole::Highlight, c);
}
void DayRulerItem::setDateBoxColor(const QColor& c) {
    SetColor(TColorRole::DateBox, c);
}
void DayRulerItem::setLineSelectColor(const QColor& c) {
    SetColor(TColorRole::LineSelect, c);
}
void DayRulerItem::setSelectedColor(const QColor& c) {
    SetColor(TColorRole::Selected, c);
}
void DayRulerItem::setTextColor(const QColor& c) {
    SetColor(TColorRole::Text, c);
}
void DayRulerItem::setDateTextColor(const QColor& c) {
    SetColor(TColorRole::DateText, c);
}

QFont DayRulerItem::font() const {
    return vcl::ToQFont(*FRuler->Font());
}

QFont DayRulerItem::dateTextFont() const {
    return vcl::ToQFont(*FRuler->DateTextFont());
}

void DayRulerItem::setFont(const QFont& font) {
    // A QFont has no colour, so the ruler's present one is carried over; otherwise the comparison
    // and the new font would lose it.
    const vcl::TFont wanted = vcl::FromQFont(font, FRuler->Font()->Color());
    if (!(wanted == *FRuler->Font())) {
        FRuler->SetFont(&wanted);
        UpdateImplicitSize();
        emit fontChanged(this->font());
    }
    // Runs even when the label font is unchanged: at start-up the application's font may equal the
    // ruler's own while the caption has not been made bold yet.
    FollowFont();
}

// The caption's font is the labels' in bold until one is chosen.
void DayRulerItem::FollowFont() {
    if (FDateFontChosen) return;
    QFont bold = font();
    bold.setBold(true);
    const vcl::TFont wanted = vcl::FromQFont(bold, FRuler->DateTextFont()->Color());
    if (wanted == *FRuler->DateTextFont()) return;
    FRuler->SetDateTextFont(&wanted);
    UpdateImplicitSize();
    emit dateTextFontChanged(dateTextFont());
}

void DayRulerItem::setDateTextFont(const QFont& font) {
    // Set before the comparison, so choosing the very font the caption already has still stops it
    // from following the labels.
    FDateFontChosen = true;
    const vcl::TFont wanted = vcl::FromQFont(font, FRuler->DateTextFont()->Color());
    if (wanted == *FRuler->DateTextFont()) return;
    FRuler->SetDateTextFont(&wanted);
    UpdateImplicitSize();
    emit dateTextFontChanged(dateTextFont());
}

// Lets the caption follow the label font again. FollowFont does the change and emits only if the
// chosen font differs from the bold label font.
void DayRulerItem::resetDateTextFont() {
    FDateFontChosen = false;
    FollowFont();
}

// ---- ranges --------------------------------------------------------------------------------

// One range for each line of both lists, as the widget reads them; the ruler keeps no kinds yet.
QList<DayruleRange> DayRulerItem::StoredRanges() const {
    const vcl::TTimeList& starts = *FRuler->SelectedStart();
    const vcl::TTimeList& ends = *FRuler->SelectedEnd();
    // The two lists can differ in length; a line without a partner is no range, so three starts
    // and two ends give two ranges.
    const int n = std::min(starts.Count(), ends.Count());
    QList<DayruleRange> out;
    out.reserve(n);
    // No line is skipped, even one that names no time, so entry i stands for line i of both lists
    // and its index is valid for removeRange.
    for (int i = 0; i < n; ++i)
        out.append({dayrule_schedule::TimeOfMinute(vcl::QuarterMinute(starts[i])),
                    dayrule_schedule::TimeOfMinute(vcl::QuarterMinute(ends[i]))});
    return out;
}

// Reads the ruler's lists on each call and gives the times as "HH:mm", whatever clock format the
// ruler uses. A line that names no time gives an empty text.
QVariantList DayRulerItem::ranges() const {
    QVariantList out;
    for (const DayruleRange& r : StoredRanges())
        out.append(QVariantMap{{QStringLiteral("start"), ClockOf(r.start)},
                               {QStringLiteral("end"), ClockOf(r.end)},
                               {QStringLiteral("kind"), r.kind}});
    return out;
}

// Replaces the whole list or nothing: the texts are collected first, and the first bad entry
// returns its error and index before the ruler is touched.
QVariantMap DayRulerItem::setRanges(const QVariantList& ranges) {
    std::vector<std::string> starts, ends;
    const bool ampm = ampmFormat();
    for (int i = 0; i < ranges.size(); ++i) {
        const QVariantMap range = ranges[i].toMap();
        // The ruler keeps no kinds yet: a kind other than 0 would be lost, so it is refused.
        const QVariant kind = range.value(QStringLiteral("kind"));
        bool whole = false;
        // A missing or null kind passes, and so does 0. A kind of 2 fails on its value; "abc"
        // converts to 0 but leaves whole false. The conversion must stay on the left, since it
        // sets the flag that the right side reads.
        if (kind.isValid() && !kind.isNull() && (kind.toInt(&whole) != 0 || !whole))
            return Result(NoSuchKind, i);
        int start = 0, end = 0;
        const RangeError error = CheckRange(range.value(QStringLiteral("start")),
                                            range.value(QStringLiteral("end")), start, end);
        if (error != NoError) return Result(error, i);
        // The ruler stores texts, so the checked minutes are written back in its current clock
        // format.
        starts.push_back(vcl::ClockText(start, ampm));
        ends.push_back(vcl::ClockText(end, ampm));
    }
    return StoreTexts(starts, ends);
}

// A property write has no result to hand back, so a refusal becomes a QML warning and the old
// ranges stay.
void DayRulerItem::writeRanges(const QVariantList& ranges) {
    const QVariantMap result = setRanges(ranges);
    if (!result.value(QStringLiteral("ok")).toBool())
        qmlWarning(this) << "ranges not set: "
                         << result.value(QStringLiteral("message")).toString();
}

// Works on copies of the raw lines, so the ranges already there keep their texts exactly and only
// the new pair is formatted.
QVariantMap DayRulerItem::addRange(const QVariant& start, const QVariant& end) {
    std::vector<std::string> starts = FRuler->SelectedStart()->Lines();
    std::vector<std::string> ends = FRuler->SelectedEnd()->Lines();
    int from = 0, to = 0;
    const RangeError error = CheckRange(start, end, from, to);
    // The index given is the place the new range would have had: 3 when three starts are stored.
    if (error != NoError) return Result(error, static_cast<int>(starts.size()));
    starts.push_back(vcl::ClockText(from, ampmFormat()));
    ends.push_back(vcl::ClockText(to, ampmFormat()));
    return StoreTexts(starts, ends);
}

QVariantMap DayRulerItem::removeRange(int index) {
    std::vector<std::string> starts = FRuler->SelectedStart()->Lines();
    std::vector<std::string> ends = FRuler->SelectedEnd()->Lines();
    // Checked against the shorter list, because both lines are erased below and each must exist.
    if (index < 0 || index >= static_cast<int>(std::min(starts.size(), ends.size())))
        return Result(NoSuchRange, index);
    // Both lists lose the same index, which keeps the pairs together: removing 1 from starts A, B,
    // C and ends a, b, c leaves A with a and C with c.
    starts.erase(starts.begin() + index);
    ends.erase(ends.begin() + index);
    return StoreTexts(starts, ends);
}

// Empties both lists, including lines that have no partner and so do not appear in ranges.
void DayRulerItem::clearRanges() {
    StoreTexts({}, {});
}

// The one place where calls from QML write the lists; the callers have checked their ranges. Texts
// equal to those stored leave the ruler alone and emit nothing, yet still count as success.
QVariantMap DayRulerItem::StoreTexts(const std::vector<std::string>& starts,
                                     const std::vector<std::string>& ends) {
    if (starts != FRuler->SelectedStart()->Lines() || ends != FRuler->SelectedEnd()->Lines()) {
        vcl::TStringList newStarts, newEnds;
        for (const std::string& s : starts) newStarts.Add(s);
        for (const std::string& e : ends) newEnds.Add(e);
        FRuler->SetSelectedStart(&newStarts);
        FRuler->SetSelectedEnd(&newEnds);
        // Harmless if OnRangesChanged has reported already: the comparisons inside find nothing
        // new and no signal is repeated.
        ReportRanges();
    }
    return Result();
}

// Notes the lists first, so that the OnRangesChanged callback can tell they are handled. The
// signal depends on the times and not on their texts: a line rewritten in another form for the
// same time emits no rangesChanged.
void DayRulerItem::ReportRanges() {
    FKnownLists = FRuler->Lists();
    ReportTexts();
    QList<DayruleRange> now = StoredRanges();
    if (now == FKnownRanges) return;
    // Stored before the signal, so a handler that changes the ranges again is compared with this
    // state.
    FKnownRanges = std::move(now);
    emit rangesChanged();
}

// Reports the two spoken-style texts, each only if it differs from the last one reported. Both
// depend on more than the ranges, so the setters for slots, start hour and clock format call this
// too.
void DayRulerItem::ReportTexts() {
    const QString description = QString::fromStdString(FRuler->Description());
    if (description != FDescription) {
        FDescription = description;
        emit descriptionChanged();
    }
    const QString value = QString::fromStdString(FRuler->ValueText());
    if (value != FRangesText) {
        FRangesText = value;
        emit rangesTextChanged();
    }
}

// The user stored a range: rangesChanged comes first, so that a handler of rangeSelected finds
// it in ranges already.
void DayRulerItem::Selected(const std::string& start, const std::string& end, bool appended) {
    ReportRanges();
    // The ruler's own texts are turned into the "HH:mm" form that ranges uses, so a handler can
    // compare them directly even with the am/pm format on.
    emit rangeSelected(ClockOfText(start), ClockOfText(end), appended);
}
