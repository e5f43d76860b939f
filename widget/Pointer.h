#pragma once
// The pointer over the ruler: its shape, and the tooltips that say what a press or a release
// would store. Each changes only when what it shows changes: a drag across one step of the grid
// shows one tip, however many moves it takes.

#include "Dayrule/Dayrule.h"

#include <QPoint>
#include <QRect>
#include <QString>
#include <Qt>
#include <optional>
#include <string>

class QHelpEvent;
class QWidget;

namespace vcl {
class TWidgetSurface;
}

namespace dayrule_widget {

// What a tip at `at` (in the ruler's coordinates) says of the schedule: over blocked time its
// span ("Blocked 12:00 - 13:00"), over a block of a table of kinds its range and kind; and the
// area, in the ruler's coordinates, the tip holds for. False anywhere else.
bool ScheduleTip(const vcl::TDayrule& ruler, QPoint at, QString* text, QRect* area);
// The area, in the ruler's coordinates, that a tip about the ruler's columns [left, right) in the
// band holds for: those columns over the band's rows, where the pointer selects.
QRect BandTipArea(const vcl::TDayrule& ruler, int left, int right);

class PointerFeedback {
public:
    // The ruler is shown on `widget` through `view`, which maps the widget's positions onto it.
    PointerFeedback(QWidget& widget, vcl::TDayrule& ruler, const vcl::TWidgetSurface& view);

    // After the ruler handled a press, a move or a release at (x, y), in its coordinates: the
    // shape follows, and during a drag a tip shows what a release there would store.
    void Follow(int x, int y);
    // A tooltip request that reached the widget (in its coordinates): over the selection band it
    // shows the time a press there would store, for as long as the pointer stays in that step.
    // False elsewhere, where the widget's own toolTip applies.
    bool ShowTip(const QHelpEvent& event);
    // After a key: a drag that Escape cancelled takes its tip along, and the shape follows what
    // a press would now do where the pointer rests.
    void AfterKey();
    // The pointer has not moved but what a press under it does may have: editing switched, or
    // the ranges changed by a call or a key. The shape follows, if the pointer is over the ruler.
    void Refresh();
    // The pointer is over the widget but not over the ruler (the spare columns beside it), or
    // left the widget: the widget's own cursor shows.
    void Outside();
    // The widget's cursor changed. Unless this object changed it, the widget's user did: a
    // cursor set on the widget (QWidget::setCursor) wins over the ruler's shapes until it is
    // unset.
    void CursorChanged();

private:
    bool ShowScheduleTip(const QHelpEvent& event, QPoint at);
    void FollowShape(int x, int y);
    void ShowShape(std::optional<Qt::CursorShape> shape);
    void FollowDrag(int x, int y);
    void HideTip();

    QWidget& FWidget;
    vcl::TDayrule& FRuler;
    const vcl::TWidgetSurface& FView;
    // The tip this object shows, if any: the hover tip of a press, or the drag's, with its text.
    enum class Tip { None, Press, Drag } FTip = Tip::None;
    std::string FDragText;
    // Where the pointer was last seen over the ruler, in its coordinates, and whether it is
    // there still.
    QPoint FLast;
    bool FOver = false;
    // The shape this object gave the widget; nothing while the widget shows its own cursor.
    std::optional<Qt::CursorShape> FShape;
    // The widget's user set a cursor on it.
    bool FUserCursor = false;
    // This object is changing the widget's cursor itself.
    bool FSettingCursor = false;
};

} // namespace dayrule_widget
