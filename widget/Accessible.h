#pragma once
// The ruler as assistive technology sees it: a list named "Time ruler" (or the widget's
// accessible name), described by the hours and the grid it shows, whose value is every range in
// words and whose items are the ranges, each with its name and its place on the screen.

#include <QString>

class DayruleWidget;

namespace vcl {
class TDayrule;
}

namespace dayrule_widget {

// Gives every DayruleWidget (and every class derived from it) its accessible interface. Safe to
// call again; the factory goes in once.
void InstallAccessibleFactory();

// What the widget last told assistive technology, so that each change is announced once: the
// description, the ranges (the list's items and its value) and, while the widget has the focus,
// the range under the caret.
class AccessibleReport {
public:
    // Raises the events for what changed since the last call.
    void Sync(DayruleWidget& widget, const vcl::TDayrule& ruler);
    // Qt announces the widget itself when it takes the focus; the range under the caret is
    // announced after that, from the event loop.
    void FocusChanged(DayruleWidget& widget, bool focused);

private:
    void SyncFocus(DayruleWidget& widget, const vcl::TDayrule& ruler);

    QString FDescription;
    QString FValue;
    // The item announced as focused and its name then; -1 while the ruler itself is.
    int FFocusRange = -1;
    QString FFocusName;
};

} // namespace dayrule_widget
