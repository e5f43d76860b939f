// The ruler's lifecycle, property setters and published properties.
#include "Dayrule/Dayrule.h"

#include "platform/components/Beep.h"
#include "platform/components/ClassBuilder.h"
#include "platform/text/DateTime.h"

#include <algorithm>

namespace vcl {

// ---- lifecycle -----------------------------------------------------------------------------

TDayrule::TDayrule(TComponent* owner) : TPaintBox(owner) {
    SetHeight(58);
    SetWidth(400);
    FColor = clBtnFace;
    FShadowColor = clBtnShadow;
    FSelectedColor = clHighlight;
    FHighlightColor = clBtnHighlight;
    FLineColor = clBtnText;
    FDateBoxColor = clActiveCaption;
    FLineSelectColor = clGray;
    FTimeSlots = 12;
    Font()->SetName("MS Sans Serif"); // changing the font clears ParentFont
    Font()->SetSize(8);
    FDateTextFont = std::make_unique<TFont>();
    FDateTextFont->Assign(Font());
    FDateTextFont->SetStyle(fsBold);
    FDateTextFont->SetColor(clCaptionText);
    FSelectedStart = std::make_unique<TTimeList>();
    FSelectedEnd = std::make_unique<TTimeList>();
    FSelectedKind = std::make_unique<TStringList>();
    FDate = DateToStr(vcl::Date());
    FAbout = std::make_unique<TAbout>();
    FAbout->Clear();
    FAbout->Add(kTitleLine);
    FAbout->Add(kRuleLine);
    FAbout->Add(" ");
    FAbout->Add(kNoticeLine);
}

TDayrule::~TDayrule() {
    FAbout.reset();
    FSelectedStart.reset();
    FSelectedEnd.reset();
    FSelectedKind.reset();
    FDateTextFont.reset();
}

// ---- setters -------------------------------------------------------------------------------

void TDayrule::ColorSetter(TColor TDayrule::*field, TColor value) {
    if (this->*field == value) return;
    this->*field = value;
    Invalidate();
}

bool TDayrule::FlagSetter(bool TDayrule::*field, bool value) {
    if (this->*field == value) return false;
    this->*field = value;
    Invalidate();
    return true;
}

void TDayrule::SetColor(TColor value) {
    ColorSetter(&TDayrule::FColor, value);
}
void TDayrule::SetLineColor(TColor value) {
    ColorSetter(&TDayrule::FLineColor, value);
}
void TDayrule::SetShadowColor(TColor value) {
    ColorSetter(&TDayrule::FShadowColor, value);
}
void TDayrule::SetHighlightColor(TColor value) {
    ColorSetter(&TDayrule::FHighlightColor, value);
}
void TDayrule::SetDateBoxColor(TColor value) {
    ColorSetter(&TDayrule::FDateBoxColor, value);
}
void TDayrule::SetLineSelectColor(TColor value) {
    ColorSetter(&TDayrule::FLineSelectColor, value);
}
void TDayrule::SetSelectedColor(TColor value) {
    ColorSetter(&TDayrule::FSelectedColor, value);
}
bool TDayrule::SetHalfHourIncrements(bool value) {
    return FlagSetter(&TDayrule::FHalfHourIncrements, value);
}
bool TDayrule::SetCenterTime(bool value) {
    return FlagSetter(&TDayrule::FCenterTime, value);
}

bool TDayrule::SetEvenLines(bool value) {
    if (value == FEvenLines) return false;
    FEvenLines = value;
    FollowLineRule();
    return true;
}

bool TDayrule::SetRightToLeft(bool value) {
    if (!FlagSetter(&TDayrule::FRightToLeft, value)) return false;
    FollowLineRule();
    return true;
}

// The surface keeps the rule while a host changes its ratio; a new rule asks for a repaint.
void TDayrule::FollowLineRule() {
    const TLineRule even = FRightToLeft ? TLineRule::EvenMirrored : TLineRule::Even;
    SetLineRule(FEvenLines ? even : TLineRule::Enlarged);
}

// Both compare the requested value before clamping it, so a request that clamps to the stored
// value still asks for a repaint (and says that nothing changed).
bool TDayrule::SetTimeSlots(int value) {
    if (value == FTimeSlots) return false;
    const std::int16_t before = FTimeSlots;
    FTimeSlots = static_cast<std::int16_t>(std::clamp(value, 1, 24));
    Invalidate();
    return FTimeSlots != before;
}

bool TDayrule::SetStartHour(int value) {
    if (value == FStartHour) return false;
    const std::int16_t before = FStartHour;
    FStartHour = static_cast<std::int16_t>(value >= 0 && value <= 23 ? value : 0);
    Invalidate();
    return FStartHour != before;
}

// Leaving AM/PM form does not give back the hours that entering it took off.
bool TDayrule::SetAMPMFormat(bool value) {
    if (value == FAMPMFormat) return false;
    FAMPMFormat = value;
    if (FAMPMFormat && FStartHour > 12) SetStartHour(FStartHour - 12);
    Invalidate();
    return true;
}

// A text that reads as the date already stored ("0/0/0" for another text that is no date)
// changes nothing, though it asks for a repaint.
bool TDayrule::SetDate(const std::string& value) {
    if (value == FDate) return false;
    const std::string before = FDate;
    FDate = value.substr(0, 255);
    try {
        (void)StrToDate(FDate); // only whether it reads as a date matters
    } catch (const std::exception&) {
        FDate = "0/0/0";
    }
    Invalidate();
    return FDate != before;
}

void TDayrule::SetCaptionShown(bool value) {
    FlagSetter(&TDayrule::FCaptionShown, value);
}

// Nothing the user started may finish as a change once the ruler is read only.
void TDayrule::SetReadOnly(bool value) {
    if (value == FReadOnly) return;
    FReadOnly = value;
    if (FReadOnly) CancelGesture();
}

void TDayrule::SetDateTextFont(const TFont* value) {
    if (value == FDateTextFont.get()) return;
    FDateTextFont->Assign(value);
    Invalidate();
}

void TDayrule::SetSelectedStart(const TStringList* value) {
    if (value == FSelectedStart.get()) return;
    FSelectedStart->Assign(value);
    Invalidate();
}

void TDayrule::SetSelectedEnd(const TStringList* value) {
    if (value == FSelectedEnd.get()) return;
    FSelectedEnd->Assign(value);
    Invalidate();
}

// The About text is fixed: every assignment beeps and puts back the six lines. The copy comes
// first, so that no list raises before the beep and leaves the text as it was.
void TDayrule::SetAbout(const TStringList* value) {
    if (value != FAbout.get()) FAbout->Assign(value);
    MessageBeep(0);
    FAbout->Clear();
    FAbout->Add(kTitleLine);
    FAbout->Add(kRuleLine);
    FAbout->Add(" ");
    FAbout->Add(kSloganLine);
    FAbout->Add(" ");
    FAbout->Add(kNoticeLine);
}

// ---- published properties ------------------------------------------------------------------

// The ruler's own properties first, always stored and without defaults; then its ancestors'
// again, unchanged, in the ruler's order. Its Color hides the base's: the ruler paints with its
// own field only.
const TClassInfo& TDayrule::StaticClassInfo() {
    using T = TDayrule;
    static const TClassInfo info =
        TClassBuilder("TDayrule", &TPaintBox::StaticClassInfo())
            .Creates<TDayrule>()
            .Add(props::Strings("About", &T::About))
            .Add(props::Color("Color", &T::Color, &T::SetColor))
            .Add(props::Color("LineColor", &T::LineColor, &T::SetLineColor))
            .Add(props::Color("ShadowColor", &T::ShadowColor, &T::SetShadowColor))
            .Add(props::Color("HighlightColor", &T::HighlightColor, &T::SetHighlightColor))
            .Add(props::Color("DateBoxColor", &T::DateBoxColor, &T::SetDateBoxColor))
            .Add(props::Color("LineSelectColor", &T::LineSelectColor, &T::SetLineSelectColor))
            .Add(props::FontProp("DateTextFont", &T::DateTextFont))
            .Add(props::String("Date", &T::Date, &T::SetDate))
            .Add(props::Integer("TimeSlots", &T::TimeSlots, &T::SetTimeSlots))
            .Add(props::Integer("StartHour", &T::StartHour, &T::SetStartHour))
            .Add(props::Boolean("AMPMFormat", &T::AMPMFormat, &T::SetAMPMFormat))
            .Add(props::Boolean("HalfHourIncrements", &T::HalfHourIncrements,
                                &T::SetHalfHourIncrements))
            .Add(props::Boolean("CenterTime", &T::CenterTime, &T::SetCenterTime))
            .Add(props::Strings("SelectedStart", &T::SelectedStart))
            .Add(props::Strings("SelectedEnd", &T::SelectedEnd))
            .Add(props::Color("SelectedColor", &T::SelectedColor, &T::SetSelectedColor))
            .Publish({"Align",          "Cursor",      "DragCursor",  "DragMode",   "Enabled",
                      "Font",           "Height",      "Hint",        "Left",       "Name",
                      "ParentShowHint", "PopupMenu",   "ShowHint",    "Tag",        "Top",
                      "Visible",        "Width",       "OnClick",     "OnDblClick", "OnDragDrop",
                      "OnDragOver",     "OnMouseDown", "OnMouseMove", "OnMouseUp"})
            // Published by the base and kept as it publishes them, at the end.
            .Publish({"ParentColor", "ParentFont", "OnPaint"})
            // Added since, after everything the first release published, and written only when
            // on, so the layouts written before them are written as they were.
            .Add(props::Boolean("EditRanges", &T::EditRanges, &T::SetEditRanges), false)
            .Add(props::Boolean("MergeRanges", &T::MergeRanges, &T::SetMergeRanges), false)
            .Add(props::Boolean("FitLabels", &T::FitLabels, &T::SetFitLabels), false)
            .Add(props::Boolean("EvenLines", &T::EvenLines, &T::SetEvenLines), false)
            .Add(props::Boolean("RightToLeft", &T::RightToLeft, &T::SetRightToLeft), false)
            .Build();
    return info;
}

const TClassInfo& TDayrule::ClassInfo() const {
    return StaticClassInfo();
}

void RegisterDayruleClasses() {
    static const bool registered = [] {
        RegisterCoreClasses();
        RegisterClass(TDayrule::StaticClassInfo());
        return true;
    }();
    static_cast<void>(registered);
}

} // namespace vcl
