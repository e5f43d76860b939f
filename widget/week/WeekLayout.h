#pragma once
// Where the week's rows lie in the widget. Each day is a ruler of its own, of the height the
// rulers ask for; the week shows a slice of each: of the first row's ruler its tick band (the
// hour axis, once, at the top) and its selection band, of every other row's ruler its selection
// band alone, each band with the separator line above it, and of the last row's ruler the
// frame's bottom edges too. So the rows stack without a gap, every band is the ruler's own, and
// the bands' rows are the ruler's geometry (RulerGeometry), not worked out again here.
//
// Across, the day names' column stands at the row's start (left, or right to left at the right)
// and the rulers beside it keep the width rule; what the rule leaves over is split to both sides
// of the two, an odd column going to the right, as the day widget splits it.
//
// Pure: worked out from the widget's size, the rows and the rulers' height, never stored.

#include <QPoint>
#include <QRect>

namespace dayrule_week {

struct WeekShape {
    // The widget's size.
    int Width = 0;
    int Height = 0;
    // Days shown, at least 1.
    int Rows = 7;
    // The day names' column.
    int NameWidth = 0;
    int TimeSlots = 12;
    // The height every ruler has: the rulers' size hint.
    int RulerHeight = 58;
    bool RightToLeft = false;
};

class WeekLayout {
public:
    explicit WeekLayout(const WeekShape& shape);

    // The rulers' width under the width rule, their left column and their height.
    int RulerWidth() const { return FRulerWidth; }
    int RulerLeft() const { return FRulerLeft; }
    int RulerHeight() const { return FShape.RulerHeight; }
    // The rows of the hour axis: the tick band of the first row's ruler.
    int AxisHeight() const;
    // The rows of one day's band, with the separator above it.
    int RowHeight() const;
    // The height the rows take: the axis, every row, and the frame's bottom edges.
    int Height() const;

    // The widget's rows that show row r's band (the last row's with the frame's bottom edges).
    QRect Band(int row) const;
    // The area of row r's ruler that shows in the widget: its band, and above the first row's
    // band the axis.
    QRect Shown(int row) const;
    // Where row r's ruler's (0, 0) lies in the widget.
    QPoint Origin(int row) const;
    // The day's name at the start of row r.
    QRect NameCell(int row) const;

    // The row whose band holds widget row y; -1 above the first band (the axis), Rows below the
    // last.
    int RowAt(int y) const;
    // The same, held to the rows: a drag above the first band or below the last takes the first
    // or the last row.
    int RowNearest(int y) const;

private:
    WeekShape FShape;
    int FRulerWidth = 0;
    int FRulerLeft = 0;
    int FNameLeft = 0;
    int FBand = 0;
};

} // namespace dayrule_week
