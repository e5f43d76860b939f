#pragma once
// What Qt is asked to paint on a widget: the union of the regions of the paint events it gets
// while the recorder is installed on it.
//
//   vcl::testing::PaintAreas areas;
//   widget.installEventFilter(&areas);
//   ... ; EXPECT_TRUE((areas.Painted - allowed).isEmpty());

#include <QEvent>
#include <QObject>
#include <QPaintEvent>
#include <QRegion>

namespace vcl::testing {

class PaintAreas : public QObject {
public:
    QRegion Painted;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) Painted += static_cast<QPaintEvent*>(event)->region();
        return false;
    }
};

} // namespace vcl::testing
