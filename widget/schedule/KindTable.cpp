/*
 * Checks kind numbers and tables of kinds, stopping at the first entry that fails and returning
 * its index.
 */
#include "KindTable.h"

#include "dayrule/DayruleSchedule.h"

#include <QSet>

namespace dayrule_schedule {

bool HasKind(const QList<DayruleKind>& kinds, int kind) {
    return kind == 0 || (kind > 0 && kind < kinds.size());
}

DayruleResult CheckKindTable(const QList<DayruleKind>& kinds) {
    if (kinds.size() > DayruleSchedule::MaxKinds) return DayruleResult(DayruleResult::TooManyKinds);
    QSet<QString> names;
    for (int i = 0; i < kinds.size(); ++i) {
        const QString& name = kinds[i].name;
        if (name.isEmpty() || name.size() > DayruleKind::MaxNameLength)
            return DayruleResult(DayruleResult::BadKindName, i);
        // The later entry of the pair is the one reported. Names are compared exactly, so
        // "Comfort" and "comfort" may stand side by side.
        if (names.contains(name)) return DayruleResult(DayruleResult::DuplicateKind, i);
        names.insert(name);
    }
    return {};
}

} // namespace dayrule_schedule
