#pragma once
// The ruler's colours from a Qt palette, as the widgets show them: a colour set on the widget
// as it is, and every other from the widget's palette, in its Disabled group while disabled.
// Shared by DayruleWidget and DayruleWeekWidget, whose rulers look alike.

#include "Dayrule/ColorRoles.h"

#include <QColor>
#include <QPalette>
#include <array>

namespace dayrule_widget {

// The colours set on a widget, by role; an invalid one follows the palette.
using ChosenColors = std::array<QColor, vcl::kColorRoles>;

// Gives the ruler every colour: the chosen one where there is one, else the palette's role for
// it (the face from Button, the lines from ButtonText, ...), and for the band ticks, which have
// no role, halfway between the face and the lines as the ruler then shows them.
void ApplyPalette(vcl::TDayrule& ruler, const ChosenColors& chosen, const QPalette& palette,
                  QPalette::ColorGroup group);

} // namespace dayrule_widget
