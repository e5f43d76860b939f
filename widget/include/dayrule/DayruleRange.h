#pragma once
// DayruleRange: one selected time range of a DayruleWidget or of a day of a DayruleSchedule, and
// DayruleResult: what a call that changes ranges says when it refuses its input.
//
// A range runs from `start` to `end` on the quarter-hour grid. An end of 00:00 is midnight at the
// end of the day; an end before the start runs past midnight, and the ruler shows such a range
// from its start to its right end. `kind` is an index into a table of kinds (DayruleKind); kind 0
// is the ruler's designed block, and every range has it unless told otherwise.
//
// Defined by the schedule library (Dayrule::Schedule), which needs Qt Core and Qt Gui only; the
// widget library links it.

#include <QMetaType>
#include <QString>
#include <QTime>
#include <QtGlobal>
#include <cstddef>

QT_BEGIN_NAMESPACE
class QDataStream;
class QDebug;
QT_END_NAMESPACE

class DayruleRange {
public:
    DayruleRange() = default;
    DayruleRange(QTime startTime, QTime endTime, int kindIndex = 0)
        : start(startTime), end(endTime), kind(kindIndex) {}

    QTime start;
    QTime end;
    int kind = 0;

    // "09:00-10:30", and with a kind other than 0 "09:00-10:30 kind 2"; an invalid time reads
    // "--:--".
    QString toString() const;

    friend bool operator==(const DayruleRange& a, const DayruleRange& b) {
        return a.start == b.start && a.end == b.end && a.kind == b.kind;
    }
    friend bool operator!=(const DayruleRange& a, const DayruleRange& b) { return !(a == b); }
};

Q_DECLARE_METATYPE(DayruleRange)

size_t qHash(const DayruleRange& range, size_t seed = 0) noexcept;
// DayruleRange(09:00-10:30) or DayruleRange(09:00-10:30 kind 2).
QDebug operator<<(QDebug debug, const DayruleRange& range);
// A version byte first, so that later versions can add fields; reading a version this build does
// not know sets the stream's status to ReadCorruptData and leaves the range as it was.
QDataStream& operator<<(QDataStream& stream, const DayruleRange& range);
QDataStream& operator>>(QDataStream& stream, DayruleRange& range);

// The outcome of a call that changes ranges or kinds. A refused call stores nothing.
class [[nodiscard]] DayruleResult {
public:
    enum Error {
        NoError,
        // A start or end is not a valid QTime.
        InvalidTime,
        // A start or end lies after 23:45 (once rounded up to its quarter), where the ruler has
        // no quarter left.
        AfterLastQuarter,
        // Start and end fall on the same quarter: there would be nothing to show.
        EmptyRange,
        // removeRange: no range has that index.
        NoSuchRange,
        // setRangeTexts: a text does not read as a clock time.
        UnreadableText,
        // setRangeTexts: the two lists hold different numbers of texts.
        UnequalLists,
        // A schedule's day is not one of Qt::Monday to Qt::Sunday.
        NoSuchDay,
        // A range's kind is negative or has no entry in the table of kinds (kind 0 always has).
        NoSuchKind,
        // A day would hold more ranges than a schedule keeps (DayruleSchedule::MaxRangesPerDay).
        TooManyRanges,
        // setKinds: a kind has no name, or a longer one than DayruleKind::MaxNameLength.
        BadKindName,
        // setKinds: two kinds share a name, so that files could not tell them apart.
        DuplicateKind,
        // setKinds: the new table lacks a kind that a stored range uses.
        KindInUse,
        // setKinds: more kinds than a schedule keeps (DayruleSchedule::MaxKinds).
        TooManyKinds,
    };

    DayruleResult() = default;
    explicit DayruleResult(Error error, int index = -1) : m_error(error), m_index(index) {}

    bool ok() const { return m_error == NoError; }
    explicit operator bool() const { return ok(); }
    Error error() const { return m_error; }
    // The position of the refused range, text or kind in what was passed; -1 when none applies.
    int index() const { return m_index; }
    // A sentence for the user, such as "range 2: a time after 23:45, the ruler's last quarter" or
    // "kind 1: another kind has the same name".
    QString message() const;

private:
    Error m_error = NoError;
    int m_index = -1;
};
