// The widget's colours and fonts: resolved from the widget's own palette and font as any Qt
// widget resolves them (set on the widget, inherited from its parents, from a style sheet or
// from the application), read as they show, signalled when what they read changes.
//
// The ruler is given explicit colours, never the platform's system colours, so that each widget
// shows its own palette; the system colour table is left to programs that use the ruler through
// the platform (the demo).
#include "platform/qt/QtFont.h"
#include "widget/RulerPalette.h"
#include "widget/WidgetPrivate.h"

#include <QPalette>

namespace {

using vcl::TColor;

// Each colour's reading and setting are the ruler's table of them (Dayrule/ColorRoles.h),
// shared with the Quick item, and where a default comes from is the palette's rule the week
// widget shares (RulerPalette.h); the widget adds its signal.
void (DayruleWidget::*const kChanged[])(const QColor&) = {
    &DayruleWidget::colorChanged,         &DayruleWidget::lineColorChanged,
    &DayruleWidget::shadowColorChanged,   &DayruleWidget::highlightColorChanged,
    &DayruleWidget::dateBoxColorChanged,  &DayruleWidget::lineSelectColorChanged,
    &DayruleWidget::selectedColorChanged, &DayruleWidget::textColorChanged,
    &DayruleWidget::dateTextColorChanged,
};
static_assert(std::size(kChanged) == static_cast<std::size_t>(DayruleColor::Count));

} // namespace

// ---- the private side ----------------------------------------------------------------------

QColor DayruleWidgetPrivate::ShownColor(DayruleColor role) const {
    return vcl::ToQColor(vcl::RoleColor(*FRuler, role));
}

void DayruleWidgetPrivate::SetColor(DayruleColor role, const QColor& color) {
    FChosenColors[static_cast<int>(role)] = color.isValid() ? color.toRgb() : QColor();
    ResolveColors();
}

void DayruleWidgetPrivate::ResolveColors() {
    dayrule_widget::ApplyPalette(*FRuler, FChosenColors, q.palette(),
                                 q.isEnabled() ? QPalette::Active : QPalette::Disabled);
    for (int i = 0; i < static_cast<int>(DayruleColor::Count); ++i)
        ReportColor(static_cast<DayruleColor>(i));
}

void DayruleWidgetPrivate::ReportColor(DayruleColor role) {
    const TColor now = vcl::ColorToRGB(vcl::RoleColor(*FRuler, role));
    TColor& shown = FShownColors[static_cast<int>(role)];
    if (now == shown) return;
    shown = now;
    // The signal is read into a local first: GCC 12's bounds check misreads an array of member
    // pointers indexed in the call itself.
    const auto changed = kChanged[static_cast<int>(role)];
    emit(q.*changed)(vcl::ToQColor(now));
}

void DayruleWidgetPrivate::FollowFont() {
    const vcl::TFont font = vcl::FromQFont(q.font(), FRuler->Font()->Color());
    const bool labelsChanged = !(font == *FRuler->Font());
    if (labelsChanged) FRuler->SetFont(&font);
    // The caption follows the labels' font, bold, unless it has a font of its own.
    SetDateFont(FChosenDateFont);
    if (!labelsChanged) return;
    q.updateGeometry();
    emit q.fontChanged(q.font());
}

void DayruleWidgetPrivate::SetDateFont(const QFont& font) {
    FChosenDateFont = font;
    // What the chosen font leaves unset comes from the default, as in QWidget::setFont; QFont()
    // sets nothing, so it is the default.
    QFont standard = q.font();
    standard.setBold(true);
    const vcl::TFont wanted =
        vcl::FromQFont(FChosenDateFont.resolve(standard), FRuler->DateTextFont()->Color());
    if (wanted == *FRuler->DateTextFont()) return;
    FRuler->SetDateTextFont(&wanted);
    q.updateGeometry();
    emit q.dateTextFontChanged(vcl::ToQFont(*FRuler->DateTextFont()));
}

// ---- the widget ----------------------------------------------------------------------------

QColor DayruleWidget::color() const {
    return d->ShownColor(DayruleColor::Background);
}
QColor DayruleWidget::lineColor() const {
    return d->ShownColor(DayruleColor::Line);
}
QColor DayruleWidget::shadowColor() const {
    return d->ShownColor(DayruleColor::Shadow);
}
QColor DayruleWidget::highlightColor() const {
    return d->ShownColor(DayruleColor::Highlight);
}
QColor DayruleWidget::dateBoxColor() const {
    return d->ShownColor(DayruleColor::DateBox);
}
QColor DayruleWidget::lineSelectColor() const {
    return d->ShownColor(DayruleColor::LineSelect);
}
QColor DayruleWidget::selectedColor() const {
    return d->ShownColor(DayruleColor::Selected);
}
QColor DayruleWidget::textColor() const {
    return d->ShownColor(DayruleColor::Text);
}
QColor DayruleWidget::dateTextColor() const {
    return d->ShownColor(DayruleColor::DateText);
}

void DayruleWidget::setColor(const QColor& c) {
    d->SetColor(DayruleColor::Background, c);
}
void DayruleWidget::setLineColor(const QColor& c) {
    d->SetColor(DayruleColor::Line, c);
}
void DayruleWidget::setShadowColor(const QColor& c) {
    d->SetColor(DayruleColor::Shadow, c);
}
void DayruleWidget::setHighlightColor(const QColor& c) {
    d->SetColor(DayruleColor::Highlight, c);
}
void DayruleWidget::setDateBoxColor(const QColor& c) {
    d->SetColor(DayruleColor::DateBox, c);
}
void DayruleWidget::setLineSelectColor(const QColor& c) {
    d->SetColor(DayruleColor::LineSelect, c);
}
void DayruleWidget::setSelectedColor(const QColor& c) {
    d->SetColor(DayruleColor::Selected, c);
}
void DayruleWidget::setTextColor(const QColor& c) {
    d->SetColor(DayruleColor::Text, c);
}
void DayruleWidget::setDateTextColor(const QColor& c) {
    d->SetColor(DayruleColor::DateText, c);
}

QFont DayruleWidget::dateTextFont() const {
    return vcl::ToQFont(*d->Ruler().DateTextFont());
}

void DayruleWidget::setDateTextFont(const QFont& font) {
    d->SetDateFont(font);
}
