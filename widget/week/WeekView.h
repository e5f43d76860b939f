#pragma once
// One day's ruler as the week shows it: a view of the ruler's surface (SurfaceView.h), so the
// paint pump presents it after every paint it serves, as it presents every host of a surface,
// and the week redraws the part of the day's row that changed.

#include "platform/qt/SurfaceView.h"

class DayruleWeekWidgetPrivate;

namespace dayrule_week {

class DayView final : public vcl::TSurfaceView {
public:
    DayView(DayruleWeekWidgetPrivate& week, int day) : FWeek(week), FDay(day) {}

    vcl::TGraphicControl& Control() const override;
    bool Present() override;
    // The surface as last presented.
    const QImage& Image() const { return FImage.Image(); }

private:
    DayruleWeekWidgetPrivate& FWeek;
    int FDay;
    vcl::TSurfaceImage FImage;
};

} // namespace dayrule_week
