// The week of ranges with kinds, and its conversions.
#include "dayrule/DayruleSchedule.h"

#include "KindTable.h"
#include "QuarterGrid.h"
#include "StreamVersion.h"

#include <QDataStream>
#include <QDebug>
#include <array>

// Holds a week of ranges and the table of kinds they refer to in one block that copies of a
// schedule share until one is changed. Changes are checked against the day, the limits and the
// kinds first and stored only if they pass; a refusal comes back as a result and leaves the
// contents as they were. Reading from a stream goes through the same setters, kinds before ranges,
// so a schedule that was read obeys the same rules as one built by calls.
class DayruleSchedulePrivate : public QSharedData {
public:
    // Monday first, as Qt::DayOfWeek counts.
    std::array<QList<DayruleRange>, 7> days;
    QList<DayruleKind> kinds;
};

namespace {

// Tested before each use of DayIndex on a caller's day, since a cast integer outside 1 to 7 would
// index outside the array.
bool IsDay(Qt::DayOfWeek day) {
    return day >= Qt::Monday && day <= Qt::Sunday;
}

// Monday, 1, gives 0 and Sunday, 7, gives 6.
int DayIndex(Qt::DayOfWeek day) {
    return static_cast<int>(day) - 1;
}

using dayrule_schedule::HasKind;

// The ranges as the schedule keeps them, rounded to their quarters, or why one is refused.
DayruleResult RoundRanges(const QList<DayruleRange>& ranges, const QList<DayruleKind>& kinds,
                          QList<DayruleRange>* rounded, int firstIndex = 0) {
    // firstIndex is the number of ranges the day already keeps when one is added, and 0 when the
    // list replaces them. With 3 stored, an added range counts as the fourth, and its refusal
    // carries index 3, which the result's message shows as range 4.
    if (firstIndex + ranges.size() > DayruleSchedule::MaxRangesPerDay)
        return DayruleResult(DayruleResult::TooManyRanges);
    // Collected aside, so that a refusal halfway through the list leaves the caller's output
    // untouched.
    QList<DayruleRange> out;
    out.reserve(ranges.size());
    for (int i = 0; i < ranges.size(); ++i) {
        DayruleRange range;
        const DayruleResult::Error error = dayrule_schedule::RoundRange(ranges[i], &range);
        if (error != DayruleResult::NoError) return DayruleResult(error, firstIndex + i);
        if (!HasKind(kinds, range.kind))
            return DayruleResult(DayruleResult::NoSuchKind, firstIndex + i);
        out.append(range);
    }
    *rounded = std::move(out);
    return {};
}

const char* const kDayNames[] = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};

} // namespace

DayruleSchedule::DayruleSchedule() : d(new DayruleSchedulePrivate) {}
// Defaulted here, where DayruleSchedulePrivate is complete, because copying and destroying the
// shared data needs the full type.
DayruleSchedule::DayruleSchedule(const DayruleSchedule& other) = default;
DayruleSchedule::DayruleSchedule(DayruleSchedule&& other) noexcept = default;
DayruleSchedule& DayruleSchedule::operator=(const DayruleSchedule& other) = default;
DayruleSchedule& DayruleSchedule::operator=(DayruleSchedule&& other) noexcept = default;
DayruleSchedule::~DayruleSchedule() = default;

QList<DayruleRange> DayruleSchedule::ranges(Qt::DayOfWeek day) const {
    return IsDay(day) ? d->days[DayIndex(day)] : QList<DayruleRange>();
}

int DayruleSchedule::rangeCount(Qt::DayOfWeek day) const {
    return IsDay(day) ? static_cast<int>(d->days[DayIndex(day)].size()) : 0;
}

int DayruleSchedule::rangeCount() const {
    int count = 0;
    for (const QList<DayruleRange>& day : d->days) count += static_cast<int>(day.size());
    return count;
}

DayruleResult DayruleSchedule::setRanges(Qt::DayOfWeek day, const QList<DayruleRange>& ranges) {
    if (!IsDay(day)) return DayruleResult(DayruleResult::NoSuchDay);
    QList<DayruleRange> rounded;
    const DayruleResult result = RoundRanges(ranges, d->kinds, &rounded);
    if (!result) return result;
    // Setting what is stored leaves a shared copy shared.
    if (rounded != std::as_const(d)->days[DayIndex(day)]) d->days[DayIndex(day)] = rounded;
    return {};
}

DayruleResult DayruleSchedule::addRange(Qt::DayOfWeek day, const DayruleRange& range) {
    if (!IsDay(day)) return DayruleResult(DayruleResult::NoSuchDay);
    QList<DayruleRange> rounded;
    const int count = rangeCount(day);
    const DayruleResult result = RoundRanges({range}, d->kinds, &rounded, count);
    if (!result) return result;
    // A successful RoundRanges returns as many ranges as it was given, so first() exists.
    d->days[DayIndex(day)].append(rounded.first());
    return {};
}

DayruleResult DayruleSchedule::removeRange(Qt::DayOfWeek day, int index) {
    if (!IsDay(day)) return DayruleResult(DayruleResult::NoSuchDay);
    if (index < 0 || index >= rangeCount(day))
        return DayruleResult(DayruleResult::NoSuchRange, index);
    d->days[DayIndex(day)].removeAt(index);
    return {};
}

void DayruleSchedule::clear(Qt::DayOfWeek day) {
    // The count is 0 for a day outside the week too, so this test also guards the index. Clearing
    // an empty day leaves a shared block shared.
    if (rangeCount(day) > 0) d->days[DayIndex(day)].clear();
}

void DayruleSchedule::clear() {
    // Only the ranges go; the table of kinds stays.
    if (!isEmpty())
        for (QList<DayruleRange>& day : d->days) day.clear();
}

bool DayruleSchedule::isEmpty() const {
    return rangeCount() == 0;
}

QList<DayruleKind> DayruleSchedule::kinds() const {
    return d->kinds;
}

DayruleResult DayruleSchedule::setKinds(const QList<DayruleKind>& kinds) {
    if (const DayruleResult table = dayrule_schedule::CheckKindTable(kinds); !table) return table;
    // A range holds just the number of its kind, so the new table must still have an entry for
    // each number in use. Reading through as_const keeps a refused call from detaching.
    for (const QList<DayruleRange>& day : std::as_const(d)->days)
        for (const DayruleRange& range : day)
            if (!HasKind(kinds, range.kind))
                return DayruleResult(DayruleResult::KindInUse, range.kind);
    if (kinds != std::as_const(d)->kinds) d->kinds = kinds;
    return {};
}

bool operator==(const DayruleSchedule& a, const DayruleSchedule& b) {
    // Copies that still share a block are equal without comparing lists. Otherwise the order of
    // ranges and kinds counts too.
    return a.d == b.d || (a.d->days == b.d->days && a.d->kinds == b.d->kinds);
}

QDebug operator<<(QDebug debug, const DayruleSchedule& schedule) {
    const QDebugStateSaver saver(debug);
    debug.nospace().noquote() << "DayruleSchedule(";
    QStringList parts;
    for (int day = Qt::Monday; day <= Qt::Sunday; ++day) {
        const QList<DayruleRange> ranges = schedule.ranges(static_cast<Qt::DayOfWeek>(day));
        if (ranges.isEmpty()) continue;
        QString part = QLatin1String(kDayNames[day - 1]);
        for (const DayruleRange& range : ranges) part += QLatin1Char(' ') + range.toString();
        parts.append(part);
    }
    const QList<DayruleKind> kinds = schedule.kinds();
    if (!kinds.isEmpty()) {
        QStringList names;
        for (const DayruleKind& kind : kinds) {
            QString name = QLatin1Char('"') + kind.name + QLatin1Char('"');
            // Without a format, name() gives #RRGGBB, so alpha is not shown here.
            if (kind.color.isValid()) name += QLatin1Char(' ') + kind.color.name();
            names.append(name);
        }
        parts.append(QStringLiteral("kinds ") + names.join(QStringLiteral(", ")));
    }
    debug << parts.join(QStringLiteral("; ")) << ')';
    return debug;
}

QDataStream& operator<<(QDataStream& stream, const DayruleSchedule& schedule) {
    stream << dayrule_schedule::kScheduleStreamVersion;
    const QList<DayruleKind> kinds = schedule.kinds();
    stream << quint32(kinds.size());
    for (const DayruleKind& kind : kinds) stream << kind;
    for (int day = Qt::Monday; day <= Qt::Sunday; ++day) {
        const QList<DayruleRange> ranges = schedule.ranges(static_cast<Qt::DayOfWeek>(day));
        // An empty day still writes its count of 0, because the reader tells the days apart only
        // by their position, Monday to Sunday.
        stream << quint32(ranges.size());
        for (const DayruleRange& range : ranges) stream << range;
    }
    return stream;
}

namespace {

// Reads a count and then that many values, refusing a count above the limit before reading
// any, so that a corrupt count cannot make it allocate.
template <typename T> bool ReadList(QDataStream& stream, int limit, QList<T>* list) {
    quint32 count = 0;
    stream >> count;
    if (stream.status() != QDataStream::Ok) return false;
    if (count > quint32(limit)) {
        stream.setStatus(QDataStream::ReadCorruptData);
        return false;
    }
    for (quint32 i = 0; i < count; ++i) {
        T value;
        stream >> value;
        // On false the stream's status already holds the failure, so the caller returns without
        // setting one.
        if (stream.status() != QDataStream::Ok) return false;
        list->append(value);
    }
    return true;
}

} // namespace

QDataStream& operator>>(QDataStream& stream, DayruleSchedule& schedule) {
    if (!dayrule_schedule::ReadStreamVersion(stream, dayrule_schedule::kScheduleStreamVersion))
        return stream;
    DayruleSchedule read;
    QList<DayruleKind> kinds;
    if (!ReadList(stream, DayruleSchedule::MaxKinds, &kinds)) return stream;
    // The kinds go in before the days, since setRanges refuses a range whose kind the table lacks.
    bool ok = read.setKinds(kinds).ok();
    for (int day = Qt::Monday; day <= Qt::Sunday && ok; ++day) {
        QList<DayruleRange> ranges;
        if (!ReadList(stream, DayruleSchedule::MaxRangesPerDay, &ranges)) return stream;
        const auto weekday = static_cast<Qt::DayOfWeek>(day);
        // setRanges stores rounded times, so comparing with the list as read finds the ones it had
        // to change: a streamed 09:10 lies on no quarter and fails here.
        ok = read.setRanges(weekday, ranges).ok() && read.ranges(weekday) == ranges;
    }
    // What the rules refuse or would round was not written by a schedule: the stream is corrupt.
    if (!ok) {
        stream.setStatus(QDataStream::ReadCorruptData);
        return stream;
    }
    // Reached only when the kinds and all seven days passed; until then the caller's schedule is
    // unchanged.
    schedule = std::move(read);
    return stream;
}
