#pragma once
// Helpers for the widget's tests: one plain QApplication on the offscreen platform for the whole
// program (no TApplication: the widget must start what it needs by itself), a window holding one
// DayruleWidget in a layout, mouse input through the window as Qt delivers it, and the picture
// the window shows.

#include <QImage>
#include <QPoint>
#include <QPointer>
#include <QWidget>
#include <dayrule/DayruleWidget.h>
#include <memory>
#include <vector>

class QLineEdit;

namespace vcl::testing {

// Lets the event loop handle what is waiting, the queued paint call included.
void Pump();

// The ruler's classic label font ("MS Sans Serif", 11 pixels; the caption's follows, bold), in
// which the rows and widths the tests work out by hand hold: a ruler of 58 rows whose hint is
// 388 pixels. The widget's own default, the application's font, has tests of its own.
void UseClassicFont(DayruleWidget& ruler);

// A top-level window whose layout (no margins) holds the ruler widget on top, at the window's
// width, in a parent background of kParentColor; the ruler in its classic font. A slot may delete
// the window or the ruler; the window is deleted at the end only if it is still there.
class RulerWindow {
public:
    explicit RulerWindow(int width = 772);
    ~RulerWindow();

    DayruleWidget& Ruler() const { return *FRuler; }
    QWidget& Window() const { return *FWindow; }
    void Resize(int width);
    // What the window shows now, in its coordinates.
    QImage Shown() const;
    // Window coordinates of a point given in the ruler widget's coordinates.
    QPoint At(int x, int y) const;

    // Mouse input at ruler-widget coordinates, through the window as a user's would come.
    void Press(QPoint at, Qt::KeyboardModifiers mods = Qt::NoModifier);
    void Move(QPoint to);
    void Release(QPoint at, Qt::KeyboardModifiers mods = Qt::NoModifier);
    // Press at `from`, move in a few steps to `to`, release there.
    void Drag(QPoint from, QPoint to, Qt::KeyboardModifiers mods = Qt::NoModifier);

private:
    QPointer<QWidget> FWindow;
    DayruleWidget* FRuler;
};

constexpr QRgb kParentColor = 0xFF00FF; // magenta, which the ruler never shows by default

// A line edit, the ruler, another line edit, at the window's width of 772: the tab order of a
// form, the window active and the first line edit holding the focus.
class TabWindow {
public:
    TabWindow();

    QWidget window;
    QLineEdit* before;
    DayruleWidget* ruler;
    QLineEdit* after;
};

} // namespace vcl::testing
