/*
 * Reads, sets and gives the default of a ruler colour by its role, through one table of accessors.
 * The role's number is the row's index, so the table and TColorRole must change together.
 */
#include "Dayrule/ColorRoles.h"

#include <iterator>

namespace vcl {

namespace {

// One role's access: Get and Set are plain function pointers, so the lambdas in the table cannot
// capture anything.
struct TColorProperty {
    TColor (*Get)(const TDayrule&);
    void (*Set)(TDayrule&, TColor);
    TColor Default;
};

// In the order of TColorRole.
const TColorProperty kColors[] = {
    {[](const TDayrule& r) { return r.Color(); }, [](TDayrule& r, TColor c) { r.SetColor(c); },
     clBtnFace},
    {[](const TDayrule& r) { return r.LineColor(); },
     [](TDayrule& r, TColor c) { r.SetLineColor(c); }, clBtnText},
    {[](const TDayrule& r) { return r.ShadowColor(); },
     [](TDayrule& r, TColor c) { r.SetShadowColor(c); }, clBtnShadow},
    {[](const TDayrule& r) { return r.HighlightColor(); },
     [](TDayrule& r, TColor c) { r.SetHighlightColor(c); }, clBtnHighlight},
    {[](const TDayrule& r) { return r.DateBoxColor(); },
     [](TDayrule& r, TColor c) { r.SetDateBoxColor(c); }, clActiveCaption},
    {[](const TDayrule& r) { return r.LineSelectColor(); },
     [](TDayrule& r, TColor c) { r.SetLineSelectColor(c); }, clGray},
    {[](const TDayrule& r) { return r.SelectedColor(); },
     [](TDayrule& r, TColor c) { r.SetSelectedColor(c); }, clHighlight},
    // The fonts' colours: the label font asks for a repaint itself, the date font does not.
    {[](const TDayrule& r) { return r.Font()->Color(); },
     [](TDayrule& r, TColor c) { r.Font()->SetColor(c); }, clWindowText},
    {[](const TDayrule& r) { return r.DateTextFont()->Color(); },
     [](TDayrule& r, TColor c) {
         // Compared first, so that setting the same colour asks for no paint; the Invalidate below
         // is needed because the date font's change brings none.
         if (c == r.DateTextFont()->Color()) return;
         r.DateTextFont()->SetColor(c);
         r.Invalidate();
     },
     clCaptionText},
};
// Catches a missing or extra row, but not two rows in the wrong order.
static_assert(std::size(kColors) == static_cast<std::size_t>(kColorRoles));

const TColorProperty& PropertyOf(TColorRole role) {
    // The index is not checked: role must be below Count, which has no row.
    return kColors[static_cast<int>(role)];
}

} // namespace

TColor RoleColor(const TDayrule& ruler, TColorRole role) {
    return PropertyOf(role).Get(ruler);
}

void SetRoleColor(TDayrule& ruler, TColorRole role, TColor color) {
    PropertyOf(role).Set(ruler, color);
}

TColor DefaultRoleColor(TColorRole role) {
    // Needs no ruler: it gives the table's constant, whatever colour a ruler has now.
    return PropertyOf(role).Default;
}

} // namespace vcl
