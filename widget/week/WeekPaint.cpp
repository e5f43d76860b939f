// The week's picture: each row's slice of its ruler's surface (WeekLayout.h), and the day names
// beside them.
#include "widget/week/WeekPrivate.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace {

// Between a day's name and the column's ends.
constexpr int kNamePadding = 6;

// The caret's day is named in bold, so the user sees which day the keys copy, paste and clear.
QFont NameFont(const QFont& font, bool current) {
    QFont f = font;
    if (current) f.setBold(true);
    return f;
}

} // namespace

dayrule_week::WeekLayout DayruleWeekWidgetPrivate::Layout() const {
    dayrule_week::WeekShape shape;
    shape.Width = q.width();
    shape.Height = q.height();
    shape.Rows = static_cast<int>(FRows.size());
    shape.NameWidth = NameWidth();
    shape.TimeSlots = Ruler(0).TimeSlots();
    shape.RulerHeight = Ruler(0).SizeHints().Height;
    shape.RightToLeft = q.isRightToLeft();
    return dayrule_week::WeekLayout(shape);
}

QString DayruleWeekWidgetPrivate::DayName(int day) const {
    return q.locale().standaloneDayName(static_cast<int>(dayrule_week::DayAt(day)),
                                        QLocale::ShortFormat);
}

int DayruleWeekWidgetPrivate::NameWidth() const {
    const QFontMetrics metrics(NameFont(q.font(), true));
    int widest = 0;
    for (const int day : FRows) widest = std::max(widest, metrics.horizontalAdvance(DayName(day)));
    return widest + 2 * kNamePadding;
}

void DayruleWeekWidgetPrivate::LayoutRulers() {
    // Until the widget is shown its size is a layout's guess: the rulers take their places (and
    // their surfaces their sizes) when it is shown.
    if (!q.isVisible()) return;
    const dayrule_week::WeekLayout layout = Layout();
    for (int day = 0; day < dayrule_week::kDays; ++day) {
        vcl::TDayrule& ruler = Ruler(day);
        const int row = RowOf(day);
        ruler.SetScale(q.devicePixelRatioF());
        if (row < 0) {
            // A day not shown keeps its ranges and no surface.
            ruler.SetBounds(0, 0, 0, 0);
            continue;
        }
        const QPoint origin = layout.Origin(row);
        ruler.SetBounds(origin.x(), origin.y(), layout.RulerWidth(), layout.RulerHeight());
    }
    q.update();
}

void DayruleWeekWidgetPrivate::Present() {
    for (const auto& view : FViews) view->Present();
}

void DayruleWeekWidgetPrivate::Presented(int day, const vcl::TRect& area) {
    const int row = RowOf(day);
    if (row < 0 || !q.isVisible()) return;
    const dayrule_week::WeekLayout layout = Layout();
    QRect shown = layout.Shown(row);
    const double r = Ruler(day).Surface().Scale().Ratio();
    if (area.Left < area.Right && area.Top < area.Bottom) {
        // Rounded out, and a logical pixel more on each side, which the ratio's rounding may
        // reach.
        const QPoint origin = layout.Origin(row);
        const int left = static_cast<int>(std::floor(area.Left / r)) - 1;
        const int top = static_cast<int>(std::floor(area.Top / r)) - 1;
        const int right = static_cast<int>(std::ceil(area.Right / r)) + 1;
        const int bottom = static_cast<int>(std::ceil(area.Bottom / r)) + 1;
        shown &= QRect(left, top, right - left, bottom - top).translated(origin);
    }
    q.update(shown);
}

void DayruleWeekWidgetPrivate::Paint(QPainter& p, const QRect& exposed) {
    const dayrule_week::WeekLayout layout = Layout();
    const QPalette::ColorGroup group = q.isEnabled() ? QPalette::Active : QPalette::Disabled;
    for (int row = 0; row < static_cast<int>(FRows.size()); ++row) {
        const int day = FRows[static_cast<std::size_t>(row)];
        const QImage& image = FViews[static_cast<std::size_t>(day)]->Image();
        const QRect area = layout.Shown(row) & exposed;
        if (!area.isEmpty() && !image.isNull()) {
            p.save();
            p.setClipRect(area);
            p.drawImage(QPointF(layout.Origin(row)), image);
            p.restore();
        }
        const QRect cell = layout.NameCell(row);
        if (!(cell & exposed).isEmpty()) {
            p.setFont(NameFont(q.font(), row == FCurrentRow));
            p.setPen(q.palette().color(group, QPalette::WindowText));
            p.drawText(cell.adjusted(kNamePadding, 0, -kNamePadding, 0),
                       Qt::AlignVCenter | Qt::AlignLeading, DayName(day));
        }
    }
}

// ---- the days' views -----------------------------------------------------------------------

namespace dayrule_week {

vcl::TGraphicControl& DayView::Control() const {
    return FWeek.Ruler(FDay);
}

bool DayView::Present() {
    if (!FImage.Follow(Control().Surface())) return false;
    FWeek.Presented(FDay, FImage.ChangedArea());
    return true;
}

} // namespace dayrule_week
