// Undo: one command per change of the ranges, holding the three lists before and after it, so
// that undo and redo put back the texts exactly as they were stored, kinds included, and the
// ruler draws them again. The widget keeps no history of its own: without a stack nothing is
// kept, and the keys do nothing.
#include "platform/qt/GraphicHost.h"
#include "widget/Pointer.h"
#include "widget/ScheduleTexts.h"
#include "widget/WidgetPrivate.h"

#include <QKeyEvent>
#include <QUndoCommand>

namespace {

class RangesCommand : public QUndoCommand {
public:
    RangesCommand(DayruleWidget& widget, vcl::TRangeLists before, vcl::TRangeLists after,
                  const QString& text)
        : QUndoCommand(text), FWidget(&widget), FBefore(std::move(before)),
          FAfter(std::move(after)) {}

    void undo() override { Put(FBefore); }
    // The change is made when the command is pushed; a later redo makes it again.
    void redo() override {
        if (FMade) Put(FAfter);
        FMade = true;
    }

private:
    // A widget gone since leaves nothing to put back.
    void Put(const vcl::TRangeLists& lists) {
        if (FWidget) DayruleWidgetPrivate::Of(*FWidget).RestoreLists(lists);
    }

    QPointer<DayruleWidget> FWidget;
    vcl::TRangeLists FBefore;
    vcl::TRangeLists FAfter;
    bool FMade = false;
};

} // namespace

// ---- the private side ----------------------------------------------------------------------

void DayruleWidgetPrivate::PushUndo(const vcl::TRangeLists& before, const QString& text) {
    if (!FUndoStack) return;
    vcl::TRangeLists after = FRuler->Lists();
    if (after == before) return;
    FUndoStack->push(new RangesCommand(q, before, std::move(after), text));
}

// The lists last reported are what the ranges were before the user's change.
void DayruleWidgetPrivate::RecordUserChange() {
    PushUndo(FKnownLists, dayrule_widget::ChangeText(FRuler->LastChange(), FKinds));
}

void DayruleWidgetPrivate::RestoreLists(const vcl::TRangeLists& lists) {
    // A drag or a key selection in progress goes first: it was made on the ranges being replaced.
    FRuler->CancelGesture();
    FRuler->SetLists(lists);
    FPointer->AfterKey();
    ReportRanges();
}

bool DayruleWidgetPrivate::UndoKey(const QKeyEvent& event) {
    const bool undo = event.matches(QKeySequence::Undo);
    if (!undo && !event.matches(QKeySequence::Redo)) return false;
    // Without a stack there is nothing to undo; the key goes on as any other.
    if (!FUndoStack) return false;
    // Read only, the user changes no range, by undoing neither; the window's keys go on.
    if (FRuler->ReadOnly()) return false;
    if (FRuler->Dragging()) return true;
    if (undo)
        FUndoStack->undo();
    else
        FUndoStack->redo();
    return true;
}

// ---- the widget ----------------------------------------------------------------------------

QUndoStack* DayruleWidget::undoStack() const {
    return d->UndoStack();
}

void DayruleWidget::setUndoStack(QUndoStack* stack) {
    d->SetUndoStack(stack);
}

bool DayruleWidget::undoableCalls() const {
    return d->UndoableCalls();
}

void DayruleWidget::setUndoableCalls(bool on) {
    if (on == undoableCalls()) return;
    d->SetUndoableCalls(on);
    emit undoableCallsChanged(on);
}
