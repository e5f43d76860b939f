#pragma once
// The pointer over the ruler: its shape, and the tooltips that say what a press or a release
// would store. It watches the host that shows the ruler, whose coordinates are the ruler's.

#include "Dayrule/Dayrule.h"

#include <QObject>

class DayruleWidget;
class QHelpEvent;
class QWidget;

namespace dayrule_widget {

class PointerFeedback : public QObject {
public:
    PointerFeedback(DayruleWidget& widget, vcl::TDayrule& ruler, QWidget& host);

    // A tooltip request that reached the widget (in its coordinates): over the selection band it
    // shows the time a press there would store, for as long as the pointer stays in that step.
    // False elsewhere, where the widget's own toolTip applies.
    bool ShowTip(const QHelpEvent& event);
    // After a key: a drag that Escape cancelled takes its tip along.
    void AfterKey();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FollowShape(QPoint at);
    void FollowDrag(QPoint at, QPoint global);
    void HideTip();

    DayruleWidget& FWidget;
    vcl::TDayrule& FRuler;
    QWidget& FHost;
    // The tip this object shows, if any: the hover tip of a press, or the drag's.
    enum class Tip { None, Press, Drag } FTip = Tip::None;
};

} // namespace dayrule_widget
