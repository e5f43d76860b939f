// The ruler's lifecycle, property setters and published properties.
#include "Dayrule.h"

#include "platform/Beep.h"
#include "platform/DateTime.h"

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
    FDateTextFont.reset();
}

// ---- setters -------------------------------------------------------------------------------

void TDayrule::ColorSetter(TColor TDayrule::*field, TColor value) {
    if (this->*field == value) return;
    this->*field = value;
    Invalidate();
}

void TDayrule::FlagSetter(bool TDayrule::*field, bool value) {
    if (this->*field == value) return;
    this->*field = value;
    Invalidate();
}

void TDayrule::SetColor(TColor value) { ColorSetter(&TDayrule::FColor, value); }
void TDayrule::SetLineColor(TColor value) { ColorSetter(&TDayrule::FLineColor, value); }
void TDayrule::SetShadowColor(TColor value) { ColorSetter(&TDayrule::FShadowColor, value); }
void TDayrule::SetHighlightColor(TColor value) { ColorSetter(&TDayrule::FHighlightColor, value); }
void TDayrule::SetDateBoxColor(TColor value) { ColorSetter(&TDayrule::FDateBoxColor, value); }
void TDayrule::SetLineSelectColor(TColor value) { ColorSetter(&TDayrule::FLineSelectColor, value); }
void TDayrule::SetSelectedColor(TColor value) { ColorSetter(&TDayrule::FSelectedColor, value); }
void TDayrule::SetHalfHourIncrements(bool value) {
    FlagSetter(&TDayrule::FHalfHourIncrements, value);
}
void TDayrule::SetCenterTime(bool value) { FlagSetter(&TDayrule::FCenterTime, value); }

// Both compare the requested value before clamping it, so a request that clamps to the stored
// value still asks for a repaint.
void TDayrule::SetTimeSlots(int value) {
    if (value == FTimeSlots) return;
    FTimeSlots = static_cast<std::int16_t>(std::clamp(value, 1, 24));
    Invalidate();
}

void TDayrule::SetStartHour(int value) {
    if (value == FStartHour) return;
    FStartHour = static_cast<std::int16_t>(value >= 0 && value <= 23 ? value : 0);
    Invalidate();
}

// Leaving AM/PM form does not give back the hours that entering it took off.
void TDayrule::SetAMPMFormat(bool value) {
    if (value == FAMPMFormat) return;
    FAMPMFormat = value;
    if (FAMPMFormat && FStartHour > 12) SetStartHour(FStartHour - 12);
    Invalidate();
}

void TDayrule::SetDate(const std::string& value) {
    if (value == FDate) return;
    FDate = value.substr(0, 255);
    try {
        (void)StrToDate(FDate); // only whether it reads as a date matters
    } catch (const std::exception&) {
        FDate = "0/0/0";
    }
    Invalidate();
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

namespace {
// Switches added after the first release are written only when on, so the layouts written
// before them are written as they were.
TPropInfo OffByDefault(TPropInfo p) {
    p.Default = false;
    return p;
}
} // namespace

const TClassInfo& TDayrule::StaticClassInfo() {
    static const TClassInfo info = [] {
        namespace pc = props::control;
        using T = TDayrule;
        TClassInfo i{"TDayrule", &TPaintBox::StaticClassInfo(),
                     [](TComponent* owner) -> TComponent* { return new TDayrule(owner); }, {}};
        i.Props = {
            props::Strings("About", &T::About),
            props::Color("Color", &T::Color, &T::SetColor),
            props::Color("LineColor", &T::LineColor, &T::SetLineColor),
            props::Color("ShadowColor", &T::ShadowColor, &T::SetShadowColor),
            props::Color("HighlightColor", &T::HighlightColor, &T::SetHighlightColor),
            props::Color("DateBoxColor", &T::DateBoxColor, &T::SetDateBoxColor),
            props::Color("LineSelectColor", &T::LineSelectColor, &T::SetLineSelectColor),
            props::FontProp("DateTextFont", &T::DateTextFont),
            props::String("Date", &T::Date, &T::SetDate),
            props::Integer("TimeSlots", &T::TimeSlots, &T::SetTimeSlots),
            props::Integer("StartHour", &T::StartHour, &T::SetStartHour),
            props::Boolean("AMPMFormat", &T::AMPMFormat, &T::SetAMPMFormat),
            props::Boolean("HalfHourIncrements", &T::HalfHourIncrements, &T::SetHalfHourIncrements),
            props::Boolean("CenterTime", &T::CenterTime, &T::SetCenterTime),
            props::Strings("SelectedStart", &T::SelectedStart),
            props::Strings("SelectedEnd", &T::SelectedEnd),
            props::Color("SelectedColor", &T::SelectedColor, &T::SetSelectedColor),
            pc::Align(), pc::Cursor(), pc::DragCursor(), pc::DragMode(), pc::Enabled(),
            pc::Font(), pc::Height(), pc::Hint(), pc::Left(), pc::Name(), pc::ParentShowHint(),
            pc::PopupMenu(), pc::ShowHint(), pc::Tag(), pc::Top(), pc::Visible(), pc::Width(),
            pc::OnClick(), pc::OnDblClick(), pc::OnDragDrop(), pc::OnDragOver(), pc::OnMouseDown(),
            pc::OnMouseMove(), pc::OnMouseUp(),
            // Published by the base and kept as it declares them.
            pc::ParentColor(), pc::ParentFont(), props::Event("OnPaint", &TPaintBox::OnPaint),
            // Added since, after everything the first release published.
            OffByDefault(props::Boolean("EditRanges", &T::EditRanges, &T::SetEditRanges)),
            OffByDefault(props::Boolean("MergeRanges", &T::MergeRanges, &T::SetMergeRanges)),
        };
        return i;
    }();
    return info;
}

const TClassInfo& TDayrule::ClassInfo() const { return StaticClassInfo(); }

namespace {
[[maybe_unused]] const bool kRegistered = (RegisterClass(TDayrule::StaticClassInfo()), true);
} // namespace

} // namespace vcl
