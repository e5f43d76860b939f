// The widget's keyboard: the focus, and the keys handed to the ruler. A key the ruler does not
// take goes on to QWidget, so Tab, a dialog's Escape and the window's shortcuts keep working.
#include "platform/qt/KeyCodes.h"
#include "widget/Pointer.h"
#include "widget/WidgetPrivate.h"

#include <QKeyEvent>
#include <QPointer>
#include <QTimer>

// ---- the private side ----------------------------------------------------------------------

bool DayruleWidgetPrivate::Key(const QKeyEvent& event) {
    const std::optional<vcl::Word> code = vcl::VirtualKeyOf(event.key());
    if (!code) return false;
    vcl::Word key = *code;
    // A key that stores or removes a range raises the ruler's events, and through them the
    // widget's signals, as a release does. A slot of them may delete the widget; the key was
    // then the ruler's.
    const QPointer<DayruleWidget> alive(&q);
    FRuler->KeyDown(key, vcl::KeyShiftState(event));
    if (!alive) return true;
    FView.Present();
    FPointer->AfterKey();
    SyncAccessible();
    return key == 0;
}

void DayruleWidgetPrivate::FocusChanged(bool focused) {
    FRuler->SetFocused(focused);
    FView.Present();
    FAccessible.FocusChanged();
    // Qt announces the widget itself as it takes the focus; the range under the caret follows
    // from the event loop, after that announcement.
    if (focused) QTimer::singleShot(0, &q, [this] { SyncAccessible(); });
}

// ---- the widget ----------------------------------------------------------------------------

void DayruleWidget::keyPressEvent(QKeyEvent* event) {
    if (d->UndoKey(*event)) return;
    if (!d->Key(*event)) QWidget::keyPressEvent(event);
}

void DayruleWidget::focusInEvent(QFocusEvent* event) {
    d->FocusChanged(true);
    QWidget::focusInEvent(event);
}

void DayruleWidget::focusOutEvent(QFocusEvent* event) {
    d->FocusChanged(false);
    QWidget::focusOutEvent(event);
}
