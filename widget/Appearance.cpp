// The widget's colours and fonts: read as they show, signalled when what they read changes,
// whether by a setter or by the application's palette.
#include "platform/qt/Palette.h"
#include "platform/qt/QtFont.h"
#include "widget/WidgetPrivate.h"

#include <QApplication>

namespace {

using vcl::TColor;
using vcl::TDayrule;

struct ColorProperty {
    TColor (*Get)(const TDayrule&);
    void (*Set)(TDayrule&, TColor);
    // The ruler's own default, given back by an invalid QColor.
    TColor Default;
    void (DayruleWidget::*Changed)(const QColor&);
};

// In the order of DayruleColor.
const ColorProperty kColors[] = {
    {[](const TDayrule& r) { return r.Color(); }, [](TDayrule& r, TColor c) { r.SetColor(c); },
     vcl::clBtnFace, &DayruleWidget::colorChanged},
    {[](const TDayrule& r) { return r.LineColor(); },
     [](TDayrule& r, TColor c) { r.SetLineColor(c); }, vcl::clBtnText,
     &DayruleWidget::lineColorChanged},
    {[](const TDayrule& r) { return r.ShadowColor(); },
     [](TDayrule& r, TColor c) { r.SetShadowColor(c); }, vcl::clBtnShadow,
     &DayruleWidget::shadowColorChanged},
    {[](const TDayrule& r) { return r.HighlightColor(); },
     [](TDayrule& r, TColor c) { r.SetHighlightColor(c); }, vcl::clBtnHighlight,
     &DayruleWidget::highlightColorChanged},
    {[](const TDayrule& r) { return r.DateBoxColor(); },
     [](TDayrule& r, TColor c) { r.SetDateBoxColor(c); }, vcl::clActiveCaption,
     &DayruleWidget::dateBoxColorChanged},
    {[](const TDayrule& r) { return r.LineSelectColor(); },
     [](TDayrule& r, TColor c) { r.SetLineSelectColor(c); }, vcl::clGray,
     &DayruleWidget::lineSelectColorChanged},
    {[](const TDayrule& r) { return r.SelectedColor(); },
     [](TDayrule& r, TColor c) { r.SetSelectedColor(c); }, vcl::clHighlight,
     &DayruleWidget::selectedColorChanged},
    // The fonts' colours: the label font asks for a repaint itself, the date font does not.
    {[](const TDayrule& r) { return r.Font()->Color(); },
     [](TDayrule& r, TColor c) { r.Font()->SetColor(c); }, vcl::clWindowText,
     &DayruleWidget::textColorChanged},
    {[](const TDayrule& r) { return r.DateTextFont()->Color(); },
     [](TDayrule& r, TColor c) {
         if (c == r.DateTextFont()->Color()) return;
         r.DateTextFont()->SetColor(c);
         r.Invalidate();
     },
     vcl::clCaptionText, &DayruleWidget::dateTextColorChanged},
};
static_assert(std::size(kColors) == static_cast<std::size_t>(DayruleColor::Count));

const ColorProperty& PropertyOf(DayruleColor role) {
    return kColors[static_cast<int>(role)];
}

} // namespace

// ---- the private side ----------------------------------------------------------------------

QColor DayruleWidgetPrivate::ShownColor(DayruleColor role) const {
    return vcl::ToQColor(PropertyOf(role).Get(*FRuler));
}

void DayruleWidgetPrivate::SetColor(DayruleColor role, const QColor& color) {
    const ColorProperty& p = PropertyOf(role);
    p.Set(*FRuler, color.isValid() ? vcl::FromQColor(color) : p.Default);
    ReportColor(role);
}

void DayruleWidgetPrivate::ReportColor(DayruleColor role) {
    const TColor now = vcl::ColorToRGB(PropertyOf(role).Get(*FRuler));
    TColor& shown = FShownColors[static_cast<int>(role)];
    if (now == shown) return;
    shown = now;
    emit(q.*PropertyOf(role).Changed)(vcl::ToQColor(now));
}

void DayruleWidgetPrivate::FollowPalette() {
    // The platform reloads the table too; doing it here as well keeps this independent of the
    // order in which Qt tells the application and its widgets.
    vcl::LoadSystemColors(QApplication::palette());
    FRuler->Invalidate();
    for (int i = 0; i < static_cast<int>(DayruleColor::Count); ++i)
        ReportColor(static_cast<DayruleColor>(i));
}

void DayruleWidgetPrivate::FollowFont() {
    const vcl::TFont font = vcl::FromQFont(q.font(), FRuler->Font()->Color());
    if (font == *FRuler->Font()) return;
    FRuler->SetFont(&font);
    q.updateGeometry();
    emit q.fontChanged(q.font());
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
    vcl::TDayrule& r = d->Ruler();
    const vcl::TFont wanted = vcl::FromQFont(font, r.DateTextFont()->Color());
    if (wanted == *r.DateTextFont()) return;
    r.SetDateTextFont(&wanted);
    updateGeometry();
    emit dateTextFontChanged(dateTextFont());
}
