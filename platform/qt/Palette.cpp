/*
 * Fills the system colour table from a Qt palette, one entry per call of a small lambda that reads
 * a role in a colour group and converts it. Entries not named here stay as they are. A further
 * call overwrites the named ones, so it can run again after a palette change.
 */
#include "platform/qt/Palette.h"

#include "platform/qt/QtFont.h"

namespace vcl {

void LoadSystemColors(const QPalette& p) {
    using R = QPalette::ColorRole;
    auto set = [&](SysColor c, QPalette::ColorGroup group, R role) {
        SystemColors::Set(c, FromQColor(p.color(group, role)));
    };
    // The group matters as much as the role: Text gives WindowText from the active group, GrayText
    // from the disabled one and InactiveCaptionText from the inactive one.
    const auto active = QPalette::Active, inactive = QPalette::Inactive,
               disabled = QPalette::Disabled;
    set(SysColor::BtnFace, active, R::Button);
    set(SysColor::BtnShadow, active, R::Dark);
    set(SysColor::BtnHighlight, active, R::Light);
    set(SysColor::BtnText, active, R::ButtonText);
    set(SysColor::Highlight, active, R::Highlight);
    set(SysColor::HighlightText, active, R::HighlightedText);
    set(SysColor::Window, active, R::Base);
    set(SysColor::WindowText, active, R::Text);
    set(SysColor::WindowFrame, active, R::Shadow);
    set(SysColor::GrayText, disabled, R::Text);
    set(SysColor::Menu, active, R::Window);
    set(SysColor::MenuText, active, R::WindowText);
    set(SysColor::ScrollBar, active, R::Mid);
    set(SysColor::AppWorkSpace, active, R::Mid);
    set(SysColor::ActiveBorder, active, R::Window);
    set(SysColor::InactiveBorder, inactive, R::Window);
    // The desktop has no caption colours of its own for us: the selection stands in for them.
    set(SysColor::ActiveCaption, active, R::Highlight);
    set(SysColor::CaptionText, active, R::HighlightedText);
    set(SysColor::InactiveCaption, inactive, R::Mid);
    set(SysColor::InactiveCaptionText, inactive, R::Text);
}

} // namespace vcl
