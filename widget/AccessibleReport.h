#pragma once
// What the day widget tells assistive technology as it changes: its description, its value and
// items, and the range under the caret while it has the focus.

#include <QString>

class DayruleWidget;

namespace vcl {
class TDayrule;
}

namespace dayrule_widget {

// What the widget last told assistive technology, so that each change is announced once: the
// description, the ranges (the list's items and its value) and, while the widget has the focus,
// the range under the caret.
class AccessibleReport {
public:
    // Raises the events for what changed since the last call.
    void Sync(DayruleWidget& widget, const vcl::TDayrule& ruler);
    // The focus came or went: nothing is announced as focused any more. Qt announces the
    // widget itself when it takes the focus; the next Sync announces the range under the caret.
    void FocusChanged();

private:
    void SyncFocus(DayruleWidget& widget, const vcl::TDayrule& ruler);

    QString FDescription;
    QString FValue;
    // The item announced as focused and its name then; -1 while the ruler itself is.
    int FFocusRange = -1;
    QString FFocusName;
};

} // namespace dayrule_widget
