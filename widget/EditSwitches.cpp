// Editing the ranges in place: the two switches. The cursor that shows what a press does is the
// pointer's (Pointer.cpp).
#include "widget/Pointer.h"
#include "widget/WidgetPrivate.h"

// ---- the widget ----------------------------------------------------------------------------

bool DayruleWidget::editRanges() const {
    return d->Ruler().EditRanges();
}
bool DayruleWidget::mergeRanges() const {
    return d->Ruler().MergeRanges();
}

void DayruleWidget::setEditRanges(bool on) {
    if (on == editRanges()) return;
    d->Ruler().SetEditRanges(on);
    d->Pointer().Refresh();
    emit editRangesChanged(on);
}

// The switch is the overlap rule Merge (ScheduleRules.cpp); off, the rule is Allow.
void DayruleWidget::setMergeRanges(bool on) {
    if (on == mergeRanges()) return;
    setOverlapRule(on ? OverlapRule::Merge : OverlapRule::Allow);
}
