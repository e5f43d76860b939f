#pragma once
// DayruleSchedule: a week of time ranges with kinds, the value a week editor edits and the files
// keep. Seven days keyed by Qt::DayOfWeek, each an ordered list of DayruleRange, and the table of
// kinds (DayruleKind) the ranges refer to by index.
//
// The ranges follow the ruler's rules: times between quarters round up to the next quarter, an
// end before the start runs past midnight, an end of 00:00 is the end of the day, and a range
// whose start and end fall on the same quarter is refused, as is a time after 23:45. Every
// range's kind is 0 or has an entry in the table; kind names are unique and not empty, so that a
// file can name them. A call that is refused stores nothing.
//
// Implicitly shared: copies are cheap until one of them changes.

#include "DayruleKind.h"
#include "DayruleRange.h"

#include <QList>
#include <QMetaType>
#include <QSharedDataPointer>
#include <QtGlobal>

QT_BEGIN_NAMESPACE
class QDataStream;
class QDebug;
QT_END_NAMESPACE

class DayruleSchedulePrivate;

class DayruleSchedule {
public:
    // The most ranges one day keeps, and the most kinds: far above what an editor shows, and low
    // enough that every schedule makes a file that reads back.
    static constexpr int MaxRangesPerDay = 1000;
    static constexpr int MaxKinds = 256;

    DayruleSchedule();
    DayruleSchedule(const DayruleSchedule& other);
    DayruleSchedule(DayruleSchedule&& other) noexcept;
    DayruleSchedule& operator=(const DayruleSchedule& other);
    DayruleSchedule& operator=(DayruleSchedule&& other) noexcept;
    ~DayruleSchedule();

    // The day's ranges in their order; none for a value that is no day of the week.
    QList<DayruleRange> ranges(Qt::DayOfWeek day) const;
    int rangeCount(Qt::DayOfWeek day) const;
    // Over all seven days.
    int rangeCount() const;
    // Replaces the day's ranges.
    DayruleResult setRanges(Qt::DayOfWeek day, const QList<DayruleRange>& ranges);
    // Appends one range to the day.
    DayruleResult addRange(Qt::DayOfWeek day, const DayruleRange& range);
    DayruleResult removeRange(Qt::DayOfWeek day, int index);
    // Removes the day's ranges.
    void clear(Qt::DayOfWeek day);
    // Removes every day's ranges; the kinds stay.
    void clear();
    // No day holds a range (the kinds do not count).
    bool isEmpty() const;

    // The table of kinds; empty means the ranges are all of the designed kind 0.
    QList<DayruleKind> kinds() const;
    // Replaces the table. Refused when a name is empty, too long or repeated, when the table
    // holds more than MaxKinds entries, or when a stored range's kind would lose its entry.
    DayruleResult setKinds(const QList<DayruleKind>& kinds);

    friend bool operator==(const DayruleSchedule& a, const DayruleSchedule& b);
    friend bool operator!=(const DayruleSchedule& a, const DayruleSchedule& b) { return !(a == b); }

private:
    QSharedDataPointer<DayruleSchedulePrivate> d;
};

Q_DECLARE_METATYPE(DayruleSchedule)

// DayruleSchedule(Mon 09:00-17:00 22:00-02:00 kind 1, Sat 10:00-12:00; kinds "Comfort" #e07020,
// "Eco"), with only the days that hold ranges.
QDebug operator<<(QDebug debug, const DayruleSchedule& schedule);
// A version byte, the kinds, then the seven days from Monday. Reading what this build cannot
// take (a later version, more than the limits, a range or kind the rules refuse) sets the
// stream's status to ReadCorruptData and leaves the schedule as it was.
QDataStream& operator<<(QDataStream& stream, const DayruleSchedule& schedule);
QDataStream& operator>>(QDataStream& stream, DayruleSchedule& schedule);
