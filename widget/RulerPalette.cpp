#include "widget/RulerPalette.h"

#include "platform/qt/QtFont.h"

namespace dayrule_widget {

namespace {

// The band ticks have no palette role of their own.
constexpr QPalette::ColorRole kBetweenFaceAndLines = QPalette::NoRole;

// Where a colour left to its default comes from, in the order of vcl::TColorRole.
constexpr QPalette::ColorRole kRoles[] = {
    QPalette::Button,    QPalette::ButtonText, QPalette::Dark,
    QPalette::Light,     QPalette::Highlight,  kBetweenFaceAndLines,
    QPalette::Highlight, QPalette::Text,       QPalette::HighlightedText,
};
static_assert(std::size(kRoles) == static_cast<std::size_t>(vcl::kColorRoles));

// The band ticks stand on the face between blocks and inside them. A fixed grey has little
// contrast on a dark face; halfway between the face and the lines, they keep about the square
// root of the lines' contrast on any face, light or dark.
QColor Halfway(const QColor& a, const QColor& b) {
    return QColor((a.red() + b.red() + 1) / 2, (a.green() + b.green() + 1) / 2,
                  (a.blue() + b.blue() + 1) / 2);
}

} // namespace

void ApplyPalette(vcl::TDayrule& ruler, const ChosenColors& chosen, const QPalette& palette,
                  QPalette::ColorGroup group) {
    auto shown = [&](vcl::TColorRole role) { return vcl::ToQColor(vcl::RoleColor(ruler, role)); };
    // In table order, so the face and the lines are there before the ticks between them.
    for (int i = 0; i < vcl::kColorRoles; ++i) {
        const auto role = static_cast<vcl::TColorRole>(i);
        QColor wanted = chosen[static_cast<std::size_t>(i)];
        if (!wanted.isValid())
            wanted = kRoles[i] == kBetweenFaceAndLines
                         ? Halfway(shown(vcl::TColorRole::Background), shown(vcl::TColorRole::Line))
                         : palette.color(group, kRoles[i]);
        vcl::SetRoleColor(ruler, role, vcl::FromQColor(wanted));
    }
}

} // namespace dayrule_widget
