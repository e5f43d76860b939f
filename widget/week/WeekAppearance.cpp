// The week's colours, font, words and direction: resolved as the day widget resolves its own,
// from the widget's palette, font, translators and layout direction, and given to every ruler
// alike. The day names take the hour labels' font and colour.
#include "platform/qt/QtFont.h"
#include "widget/Words.h"
#include "widget/week/WeekPrivate.h"

#include <QPalette>

namespace {

using vcl::TColor;
using vcl::TDayrule;

constexpr QPalette::ColorRole kBetweenFaceAndLines = QPalette::NoRole;

struct ColorProperty {
    TColor (*Get)(const TDayrule&);
    void (*Set)(TDayrule&, TColor);
    QPalette::ColorRole Role;
    // None for the colours of the date band, which the week does not show.
    void (DayruleWeekWidget::*Changed)(const QColor&);
};

// In the order of DayruleColor, with the day widget's palette roles.
const ColorProperty kColors[] = {
    {[](const TDayrule& r) { return r.Color(); }, [](TDayrule& r, TColor c) { r.SetColor(c); },
     QPalette::Button, &DayruleWeekWidget::colorChanged},
    {[](const TDayrule& r) { return r.LineColor(); },
     [](TDayrule& r, TColor c) { r.SetLineColor(c); }, QPalette::ButtonText,
     &DayruleWeekWidget::lineColorChanged},
    {[](const TDayrule& r) { return r.ShadowColor(); },
     [](TDayrule& r, TColor c) { r.SetShadowColor(c); }, QPalette::Dark,
     &DayruleWeekWidget::shadowColorChanged},
    {[](const TDayrule& r) { return r.HighlightColor(); },
     [](TDayrule& r, TColor c) { r.SetHighlightColor(c); }, QPalette::Light,
     &DayruleWeekWidget::highlightColorChanged},
    {[](const TDayrule& r) { return r.DateBoxColor(); },
     [](TDayrule& r, TColor c) { r.SetDateBoxColor(c); }, QPalette::Highlight, nullptr},
    {[](const TDayrule& r) { return r.LineSelectColor(); },
     [](TDayrule& r, TColor c) { r.SetLineSelectColor(c); }, kBetweenFaceAndLines,
     &DayruleWeekWidget::lineSelectColorChanged},
    {[](const TDayrule& r) { return r.SelectedColor(); },
     [](TDayrule& r, TColor c) { r.SetSelectedColor(c); }, QPalette::Highlight,
     &DayruleWeekWidget::selectedColorChanged},
    {[](const TDayrule& r) { return r.Font()->Color(); },
     [](TDayrule& r, TColor c) { r.Font()->SetColor(c); }, QPalette::Text,
     &DayruleWeekWidget::textColorChanged},
    {[](const TDayrule& r) { return r.DateTextFont()->Color(); },
     [](TDayrule& r, TColor c) { r.DateTextFont()->SetColor(c); }, QPalette::HighlightedText,
     nullptr},
};
static_assert(std::size(kColors) == static_cast<std::size_t>(DayruleColor::Count));

const ColorProperty& PropertyOf(DayruleColor role) {
    return kColors[static_cast<int>(role)];
}

QColor Halfway(const QColor& a, const QColor& b) {
    return QColor((a.red() + b.red() + 1) / 2, (a.green() + b.green() + 1) / 2,
                  (a.blue() + b.blue() + 1) / 2);
}

} // namespace

// ---- the private side ----------------------------------------------------------------------

QColor DayruleWeekWidgetPrivate::ShownColor(DayruleColor role) const {
    return vcl::ToQColor(PropertyOf(role).Get(Ruler(0)));
}

void DayruleWeekWidgetPrivate::SetColor(DayruleColor role, const QColor& color) {
    FChosenColors[static_cast<int>(role)] = color.isValid() ? color.toRgb() : QColor();
    ResolveColors();
}

void DayruleWeekWidgetPrivate::ResolveColors() {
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
    for (int i = 0; i < static_cast<int>(DayruleColor::Count); ++i) {
        const auto role = static_cast<DayruleColor>(i);
        const TColor color = vcl::FromQColor(wanted(role));
        ForEachRuler([&](TDayrule& r) {
            if (PropertyOf(role).Get(r) == color) return;
            PropertyOf(role).Set(r, color);
            r.Invalidate();
        });
    }
    Present();
    // The day names.
    q.update();
    for (int i = 0; i < static_cast<int>(DayruleColor::Count); ++i)
        ReportColor(static_cast<DayruleColor>(i));
}

void DayruleWeekWidgetPrivate::ReportColor(DayruleColor role) {
    const TColor now = vcl::ColorToRGB(PropertyOf(role).Get(Ruler(0)));
    TColor& shown = FShownColors[static_cast<int>(role)];
    if (now == shown) return;
    shown = now;
    if (const auto changed = PropertyOf(role).Changed) emit(q.*changed)(vcl::ToQColor(now));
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
