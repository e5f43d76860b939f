#include "widget/week/WeekLayout.h"

#include "Dayrule/RulerGeometry.h"

#include <algorithm>

namespace dayrule_week {

WeekLayout::WeekLayout(const WeekShape& shape) : FShape(shape) {
    FShape.Rows = std::max(FShape.Rows, 1);
    FShape.NameWidth = std::max(FShape.NameWidth, 0);
    const int room = std::max(FShape.Width - FShape.NameWidth, 0);
    FRulerWidth = vcl::RulerGeometry::WidthRule(room, FShape.TimeSlots);
    const int spare = std::max(FShape.Width - FShape.NameWidth - FRulerWidth, 0);
    if (FShape.RightToLeft) {
        // The mirror of the left-to-right places: the odd column still goes to the right.
        FRulerLeft = spare - spare / 2;
        FNameLeft = FRulerLeft + FRulerWidth;
    } else {
        FNameLeft = spare / 2;
        FRulerLeft = FNameLeft + FShape.NameWidth;
    }
    FBand = vcl::RulerGeometry(0, static_cast<std::int16_t>(FShape.RulerHeight),
                               static_cast<std::int16_t>(FShape.TimeSlots))
                .BandHeight();
}

// The ruler's tick band lies between its date band and its selection band, a band high each.
int WeekLayout::AxisHeight() const {
    return FShape.RulerHeight - 2 * FBand;
}

// From the selection band's separator to the frame's bottom edges, which only the last row shows.
int WeekLayout::RowHeight() const {
    return FBand - 2;
}

int WeekLayout::Height() const {
    return AxisHeight() + FShape.Rows * RowHeight() + 2;
}

QRect WeekLayout::Band(int row) const {
    const bool last = row == FShape.Rows - 1;
    return {FRulerLeft, AxisHeight() + row * RowHeight(), FRulerWidth,
            RowHeight() + (last ? 2 : 0)};
}

QRect WeekLayout::Shown(int row) const {
    const QRect band = Band(row);
    return row == 0 ? QRect(QPoint(band.left(), 0), band.bottomRight()) : band;
}

QPoint WeekLayout::Origin(int row) const {
    // The band starts one band high above the ruler's bottom.
    return {FRulerLeft, Band(row).top() - (FShape.RulerHeight - FBand)};
}

QRect WeekLayout::NameCell(int row) const {
    return {FNameLeft, Band(row).top(), FShape.NameWidth, RowHeight()};
}

int WeekLayout::RowAt(int y) const {
    if (y < AxisHeight()) return -1;
    if (y >= Height() || RowHeight() <= 0) return FShape.Rows;
    return std::min((y - AxisHeight()) / RowHeight(), FShape.Rows - 1);
}

int WeekLayout::RowNearest(int y) const {
    return std::clamp(RowAt(y), 0, FShape.Rows - 1);
}

} // namespace dayrule_week
