#include "widget/AccessibleReport.h"

#include "Dayrule/Dayrule.h"
#include "dayrule/DayruleWidget.h"

#include <QAccessible>
#include <utility>

namespace {

void Raise(QAccessibleEvent&& event) {
    QAccessible::updateAccessibility(&event);
}

} // namespace

namespace dayrule_widget {

void AccessibleReport::Sync(DayruleWidget& widget, const vcl::TDayrule& ruler) {
    if (!QAccessible::isActive()) return;
    const QString description = QString::fromStdString(ruler.Description());
    if (description != FDescription) {
        FDescription = description;
        if (widget.accessibleDescription().isEmpty())
            Raise(QAccessibleEvent(&widget, QAccessible::DescriptionChanged));
    }
    const QString value = QString::fromStdString(ruler.ValueText());
    if (value != FValue) {
        // The items changed: a screen reader reads the list again, and the text it holds.
        Raise(QAccessibleEvent(&widget, QAccessible::ObjectReorder));
        Raise(QAccessibleTextUpdateEvent(&widget, 0, FValue, value));
        FValue = value;
    }
    SyncFocus(widget, ruler);
}

// The caret entering a range moves the focus to its item; leaving every range gives it back to
// the ruler itself.
void AccessibleReport::SyncFocus(DayruleWidget& widget, const vcl::TDayrule& ruler) {
    const int range = widget.hasFocus() ? ruler.RangeUnderCaret() : -1;
    const QString name = range >= 0 ? QString::fromStdString(ruler.RangeName(range)) : QString();
    if (range == FFocusRange && name == FFocusName) return;
    const bool wasOnRange = FFocusRange >= 0;
    FFocusRange = range;
    FFocusName = name;
    if (!widget.hasFocus() || (range < 0 && !wasOnRange)) return;
    QAccessibleEvent focus(&widget, QAccessible::Focus);
    if (range >= 0) focus.setChild(range);
    Raise(std::move(focus));
}

void AccessibleReport::FocusChanged() {
    FFocusRange = -1;
    FFocusName.clear();
}

} // namespace dayrule_widget
