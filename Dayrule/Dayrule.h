#pragma once
// TDayrule: the time-slot ruler. A windowless control that shows TimeSlots hour slots from
// StartHour in three bands: the date caption on top, hour lines, ticks and labels in the middle,
// and the selected ranges as blocks at the bottom. Ranges live in SelectedStart / SelectedEnd as
// clock texts, line i of both being range i; dragging across the ruler selects a range that snaps
// to the quarter-hour (or half-hour) grid.

#include "Dayrule/Geometry.h"
#include "Dayrule/PaintCache.h"
#include "platform/Control.h"
#include "platform/StringList.h"

#include <cstdint>
#include <memory>
#include <string>

namespace vcl {

// The ranges' start and end texts; a plain string list.
class TTimeList : public TStringList {};
// The About text; a plain string list.
class TAbout : public TStringList {};

class TDayrule : public TPaintBox {
public:
    explicit TDayrule(TComponent* owner);
    ~TDayrule() override;

    // Properties: read straight from the field, written through the setter, which compares
    // first and then stores (clamped where noted) and asks for a repaint.
    TAbout* About() const { return FAbout.get(); }
    // Any assignment beeps and leaves the six fixed lines; no list raises EAssignError.
    void SetAbout(const TStringList* value);
    TColor Color() const { return FColor; }
    void SetColor(TColor value);
    TColor LineColor() const { return FLineColor; }
    void SetLineColor(TColor value);
    TColor ShadowColor() const { return FShadowColor; }
    void SetShadowColor(TColor value);
    TColor HighlightColor() const { return FHighlightColor; }
    void SetHighlightColor(TColor value);
    TColor DateBoxColor() const { return FDateBoxColor; }
    void SetDateBoxColor(TColor value);
    TColor LineSelectColor() const { return FLineSelectColor; }
    void SetLineSelectColor(TColor value);
    TFont* DateTextFont() const { return FDateTextFont.get(); }
    void SetDateTextFont(const TFont* value);
    const std::string& Date() const { return FDate; }
    // A text the date parser rejects is replaced by "0/0/0".
    void SetDate(const std::string& value);
    int TimeSlots() const { return FTimeSlots; }
    // Below 1 stores 1, above 24 stores 24.
    void SetTimeSlots(int value);
    int StartHour() const { return FStartHour; }
    // Outside 0..23 stores 0.
    void SetStartHour(int value);
    bool AMPMFormat() const { return FAMPMFormat; }
    // Entering AM/PM form moves a start hour above 12 back by 12.
    void SetAMPMFormat(bool value);
    bool HalfHourIncrements() const { return FHalfHourIncrements; }
    void SetHalfHourIncrements(bool value);
    bool CenterTime() const { return FCenterTime; }
    void SetCenterTime(bool value);
    TTimeList* SelectedStart() const { return FSelectedStart.get(); }
    void SetSelectedStart(const TStringList* value);
    TTimeList* SelectedEnd() const { return FSelectedEnd.get(); }
    void SetSelectedEnd(const TStringList* value);
    TColor SelectedColor() const { return FSelectedColor; }
    void SetSelectedColor(TColor value);

    // The clock text of quarter index q ("hh:mm" or "hh:mm AM/PM"); a negative index reads as 0.
    std::string QuarterToTimeText(std::int16_t quarter) const;
    // The quarter index of a clock text, counted up to the next quarter; 0 for a text that is no
    // time or lies before StartHour; 0 with a beep for a time after 23:45.
    std::int16_t TimeTextToQuarter(std::string_view text) const;

    // The mapping between quarters and pixels for the current size.
    RulerGeometry Geometry() const {
        return RulerGeometry(static_cast<std::int16_t>(Width()), static_cast<std::int16_t>(Height()),
                             FTimeSlots);
    }
    bool Dragging() const { return FDragging; }

    void Dispatch(TMessage& message) override;
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    void MouseMove(TShiftState shift, int x, int y) override;
    void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;

    const TClassInfo& ClassInfo() const override;
    static const TClassInfo& StaticClassInfo();

    // The fixed lines of the About text.
    static constexpr const char* kTitleLine = "TDayrule - Version 1.0";
    static constexpr const char* kRuleLine = "-----------------------------";
    static constexpr const char* kNoticeLine = "Free to use, change and share; no warranty.";
    static constexpr const char* kSloganLine = "Every quarter hour in its place.";

protected:
    void WMPaint(TMessage& message);
    void PaintRanges();
    void FillRange(const TRect& rect);
    void DrawBandTicks();

private:
    void ColorSetter(TColor TDayrule::*field, TColor value);
    void FlagSetter(bool TDayrule::*field, bool value);
    // The static picture, drawn on a layer's canvas (Paint.cpp).
    void RebuildLayers(bool paired);
    void DrawStatic(TCanvas& c);
    void DrawSlot(TCanvas& c, int x, int hour);
    void DrawHourLabel(TCanvas& c, int x, int hour);
    void DrawDateBand(TCanvas& c);
    void DrawLines(TCanvas& c);
    void FillRange(TCanvas& c, const TRect& rect);
    void DrawBandTicks(TCanvas& c);
    void DrawBand();
    void SnapToGrid(int& start, int& end);

    std::unique_ptr<TAbout> FAbout;
    std::unique_ptr<TTimeList> FSelectedStart;
    std::unique_ptr<TTimeList> FSelectedEnd;
    std::string FDate;
    TColor FColor = 0;
    TColor FSelectedColor = 0;
    TColor FLineColor = 0;
    TColor FShadowColor = 0;
    TColor FHighlightColor = 0;
    TColor FDateBoxColor = 0;
    TColor FLineSelectColor = 0;
    std::unique_ptr<TFont> FDateTextFont;
    std::int16_t FTimeSlots = 0;
    std::int16_t FStartHour = 0;
    bool FAMPMFormat = false;
    bool FHalfHourIncrements = false;
    bool FCenterTime = false;
    bool FDragging = false;
    std::int16_t FDragStartX = 0;
    std::int16_t FDragTop = 0;
    std::int16_t FDragEndX = 0;
    std::int16_t FDragBottom = 0;
    // Whether the rubber band is on the surface now, so it is only ever erased by drawing it
    // again over itself.
    bool FBandShown = false;
    // The layers and parsed ranges a paint reuses (Paint.cpp).
    dayrule_detail::TPaintCache FPaint;
};

} // namespace vcl
