// The week's picture: each row's slice of its ruler's surface (WeekLayout.h), and the day names
// beside them.
#include "platform/components/Messages.h"
#include "widget/week/WeekPrivate.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <algorithm>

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
    if (!q.isVisible()) return;
    const dayrule_week::WeekLayout layout = Layout();
    for (std::size_t row = 0; row < FRows.size(); ++row) {
        vcl::TDayrule& ruler = RulerOfRow(static_cast<int>(row));
        const vcl::TRect dirty = const_cast<vcl::TSurface&>(ruler.Surface()).TakeDirtyArea();
        if (ruler.PaintRequested() || (dirty.Left < dirty.Right && dirty.Top < dirty.Bottom))
            q.update(layout.Shown(static_cast<int>(row)));
    }
}

void DayruleWeekWidgetPrivate::Paint(QPainter& p, const QRect& exposed) {
    // Paints asked for and not yet delivered come first, so the picture is the rulers' latest.
    bool pending = false;
    for (const int day : FRows) pending = pending || Ruler(day).PaintRequested();
    if (pending) vcl::ProcessPaintMessages();
    const dayrule_week::WeekLayout layout = Layout();
    const QPalette::ColorGroup group = q.isEnabled() ? QPalette::Active : QPalette::Disabled;
    for (int row = 0; row < static_cast<int>(FRows.size()); ++row) {
        const vcl::TDayrule& ruler = RulerOfRow(row);
        const vcl::TSurface& s = ruler.Surface();
        const QRect area = layout.Shown(row) & exposed;
        if (!area.isEmpty() && !s.Empty()) {
            // Surface pixels are 0x00RRGGBB; Qt wants the top byte set where the target keeps
            // alpha (a grab).
            QImage image(s.Width(), s.Height(), QImage::Format_RGB32);
            s.CopyOut({0, 0, s.Width(), s.Height()}, reinterpret_cast<std::uint32_t*>(image.bits()),
                      image.bytesPerLine() / 4, 0xFF000000u);
            image.setDevicePixelRatio(s.Scale().Ratio());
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
                       Qt::AlignVCenter | Qt::AlignLeading, DayName(FRows[row]));
        }
    }
}
