// The widget's colours and fonts: resolved from the widget's own palette and font as any Qt
// widget resolves them (set on the widget, inherited from its parents, from a style sheet or
// from the application), read as they show, signalled when what they read changes.
//
// The ruler is given explicit colours, never the platform's system colours, so that each widget
// shows its own palette; the system colour table is left to programs that use the ruler through
// the platform (the demo).
#include "platform/qt/QtFont.h"
#include "widget/WidgetPrivate.h"

#include <QPalette>

namespace {

using vcl::TColor;

// The band ticks have no palette role of their own.
constexpr QPalette::ColorRole kBetweenFaceAndLines = QPalette::NoRole;

// Each colour's reading and setting are the ruler's table of them (Dayrule/ColorRoles.h),
// shared with the Quick item; the widget adds where a default comes from and its signal.
struct ColorProperty {
    // Where a colour left to its default comes from.
    QPalette::ColorRole Role;
    void (DayruleWidget::*Changed)(const QColor&);
};

// In the order of DayruleColor.
const ColorProperty kColors[] = {
    {QPalette::Button, &DayruleWidget::colorChanged},
    {QPalette::ButtonText, &DayruleWidget::lineColorChanged},
    {QPalette::Dark, &DayruleWidget::shadowColorChanged},
    {QPalette::Light, &DayruleWidget::highlightColorChanged},
    {QPalette::Highlight, &DayruleWidget::dateBoxColorChanged},
    {kBetweenFaceAndLines, &DayruleWidget::lineSelectColorChanged},
    {QPalette::Highlight, &DayruleWidget::selectedColorChanged},
    {QPalette::Text, &DayruleWidget::textColorChanged},
    {QPalette::HighlightedText, &DayruleWidget::dateTextColorChanged},
};
static_assert(std::size(kColors) == static_cast<std::size_t>(DayruleColor::Count));

const ColorProperty& PropertyOf(DayruleColor role) {
    return kColors[static_cast<int>(role)];
}

// The band ticks stand on the face between blocks and inside them. A fixed grey has little
// contrast on a dark face; halfway between the face and the lines, they keep about the square
// root of the lines' contrast on any face, light or dark.
QColor Halfway(const QColor& a, const QColor& b) {
    return QColor((a.red() + b.red() + 1) / 2, (a.green() + b.green() + 1) / 2,
                  (a.blue() + b.blue() + 1) / 2);
}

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
    const QPalette& palette = q.palette();
    const QPalette::ColorGroup group = q.isEnabled() ? QPalette::Active : QPalette::Disabled;
    auto wanted = [&](DayruleColor role) {
        const QColor& chosen = FChosenColors[static_cast<int>(role)];
        if (chosen.isValid()) return chosen;
        const QPalette::ColorRole from = PropertyOf(role).Role;
        if (from == kBetweenFaceAndLines)
            return Halfway(ShownColor(DayruleColor::Background), ShownColor(DayruleColor::Line));
        return palette.color(group, from);
    };
    // In table order, so the face and the lines are there before the ticks between them.
    for (int i = 0; i < static_cast<int>(DayruleColor::Count); ++i) {
        const auto role = static_cast<DayruleColor>(i);
        vcl::SetRoleColor(*FRuler, role, vcl::FromQColor(wanted(role)));
    }
    for (int i = 0; i < static_cast<int>(DayruleColor::Count); ++i)
        ReportColor(static_cast<DayruleColor>(i));
}

void DayruleWidgetPrivate::ReportColor(DayruleColor role) {
    const TColor now = vcl::ColorToRGB(vcl::RoleColor(*FRuler, role));
    TColor& shown = FShownColors[static_cast<int>(role)];
    if (now == shown) return;
    shown = now;
    emit(q.*PropertyOf(role).Changed)(vcl::ToQColor(now));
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
