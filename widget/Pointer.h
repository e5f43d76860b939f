#pragma once
// The pointer over the ruler: its shape, and the tooltips that say what a press or a release
// would store.

#include "Dayrule/Dayrule.h"

#include <QPoint>

class DayruleWidget;
class QHelpEvent;
class QWidget;

namespace dayrule_widget {

class PointerFeedback {
public:
    PointerFeedback(DayruleWidget& widget, vcl::TDayrule& ruler, QWidget& host);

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

private:
    bool ShowScheduleTip(const QHelpEvent& event, QPoint at);
    void FollowShape(int x, int y);
    void FollowDrag(int x, int y);
    void HideTip();

    DayruleWidget& FWidget;
    vcl::TDayrule& FRuler;
    // The child that shows the ruler; its coordinates are the ruler's.
    QWidget& FHost;
    // The tip this object shows, if any: the hover tip of a press, or the drag's.
    enum class Tip { None, Press, Drag } FTip = Tip::None;
    // Where the pointer was last seen over the ruler, in its coordinates.
    QPoint FLast;
};

} // namespace dayrule_widget
