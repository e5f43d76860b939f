#pragma once
// A table of kinds, as a schedule and a widget take one: names that a file or a legend can tell
// apart, and a kind for every range. Shared so that both refuse the same tables alike.

#include "dayrule/DayruleKind.h"
#include "dayrule/DayruleRange.h"

#include <QList>

namespace dayrule_schedule {

// Whether a range of `kind` has an entry in the table; kind 0 always has.
bool HasKind(const QList<DayruleKind>& kinds, int kind);

// Why the table cannot be used: more kinds than a schedule keeps, a name that is empty, too long
// or another's. Says nothing of the ranges that use it.
DayruleResult CheckKindTable(const QList<DayruleKind>& kinds);

} // namespace dayrule_schedule
