// The week's colours, font, words and direction: resolved as the day widget resolves its own,
// from the widget's palette, font, translators and layout direction, and given to every ruler
// alike. The day names take the hour labels' font and colour.
#include "platform/qt/QtFont.h"
#include "widget/RulerPalette.h"
#include "widget/Words.h"
#include "widget/week/WeekPrivate.h"

namespace {

using vcl::TColor;
using vcl::TDayrule;

// The colours' signals, in the order of the ruler's colour roles; none for the colours of the
// date band, which the week does not show.
void (DayruleWeekWidget::*const kChanged[])(const QColor&) = {
    &DayruleWeekWidget::colorChanged,
    &DayruleWeekWidget::lineColorChanged,
    &DayruleWeekWidget::shadowColorChanged,
    &DayruleWeekWidget::highlightColorChanged,
    nullptr,
    &DayruleWeekWidget::lineSelectColorChanged,
    &DayruleWeekWidget::selectedColorChanged,
    &DayruleWeekWidget::textColorChanged,
    nullptr,
};
static_assert(std::size(kChanged) == static_cast<std::size_t>(DayruleColor::Count));

} // namespace

// ---- the private side ----------------------------------------------------------------------

QColor DayruleWeekWidgetPrivate::ShownColor(DayruleColor role) const {
    return vcl::ToQColor(vcl::RoleColor(Ruler(0), role));
}

void DayruleWeekWidgetPrivate::SetColor(DayruleColor role, const QColor& color) {
    FChosenColors[static_cast<int>(role)] = color.isValid() ? color.toRgb() : QColor();
    ResolveColors();
}

// Every ruler alike, as the day widget resolves its one.
void DayruleWeekWidgetPrivate::ResolveColors() {
    const QPalette::ColorGroup group = q.isEnabled() ? QPalette::Active : QPalette::Disabled;
    ForEachRuler(
        [&](TDayrule& r) { dayrule_widget::ApplyPalette(r, FChosenColors, q.palette(), group); });
    // The day names take the palette too.
    q.update();
    for (int i = 0; i < static_cast<int>(DayruleColor::Count); ++i)
        ReportColor(static_cast<DayruleColor>(i));
}

void DayruleWeekWidgetPrivate::ReportColor(DayruleColor role) {
    const TColor now = vcl::ColorToRGB(vcl::RoleColor(Ruler(0), role));
    TColor& shown = FShownColors[static_cast<int>(role)];
    if (now == shown) return;
    shown = now;
    if (const auto changed = kChanged[static_cast<int>(role)]) emit(q.*changed)(vcl::ToQColor(now));
}

void DayruleWeekWidgetPrivate::FollowFont() {
    const vcl::TFont font = vcl::FromQFont(q.font(), Ruler(0).Font()->Color());
    if (font == *Ruler(0).Font()) return;
    ForEachRuler([&](TDayrule& r) { r.SetFont(&font); });
    if (!Made(q)) return;
    q.updateGeometry();
    LayoutRulers();
    q.update();
    emit q.fontChanged(q.font());
}

void DayruleWeekWidgetPrivate::FollowLanguage() {
    const vcl::TRulerWords words = dayrule_widget::TranslatedWords();
    ForEachRuler([&](TDayrule& r) { r.SetWords(words); });
    if (!Made(q)) return;
    q.updateGeometry();
    LayoutRulers();
    q.update();
    SyncAccessible();
}

void DayruleWeekWidgetPrivate::FollowDirection() {
    const bool mirrored = q.isRightToLeft() != FInvertedAppearance;
    ForEachRuler([&](TDayrule& r) { r.SetRightToLeft(mirrored); });
    LayoutRulers();
    q.update();
    SyncAccessible();
}

bool DayruleWeekWidgetPrivate::SetInvertedAppearance(bool on) {
    if (on == FInvertedAppearance) return false;
    FInvertedAppearance = on;
    FollowDirection();
    return true;
}

// ---- the widget ----------------------------------------------------------------------------

QColor DayruleWeekWidget::color() const {
    return d->ShownColor(DayruleColor::Background);
}
QColor DayruleWeekWidget::lineColor() const {
    return d->ShownColor(DayruleColor::Line);
}
QColor DayruleWeekWidget::shadowColor() const {
    return d->ShownColor(DayruleColor::Shadow);
}
QColor DayruleWeekWidget::highlightColor() const {
    return d->ShownColor(DayruleColor::Highlight);
}
QColor DayruleWeekWidget::lineSelectColor() const {
    return d->ShownColor(DayruleColor::LineSelect);
}
QColor DayruleWeekWidget::selectedColor() const {
    return d->ShownColor(DayruleColor::Selected);
}
QColor DayruleWeekWidget::textColor() const {
    return d->ShownColor(DayruleColor::Text);
}

void DayruleWeekWidget::setColor(const QColor& c) {
    d->SetColor(DayruleColor::Background, c);
}
void DayruleWeekWidget::setLineColor(const QColor& c) {
    d->SetColor(DayruleColor::Line, c);
}
void DayruleWeekWidget::setShadowColor(const QColor& c) {
    d->SetColor(DayruleColor::Shadow, c);
}
void DayruleWeekWidget::setHighlightColor(const QColor& c) {
    d->SetColor(DayruleColor::Highlight, c);
}
void DayruleWeekWidget::setLineSelectColor(const QColor& c) {
    d->SetColor(DayruleColor::LineSelect, c);
}
void DayruleWeekWidget::setSelectedColor(const QColor& c) {
    d->SetColor(DayruleColor::Selected, c);
}
void DayruleWeekWidget::setTextColor(const QColor& c) {
    d->SetColor(DayruleColor::Text, c);
}
