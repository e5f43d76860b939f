#pragma once
// DayruleResult: what a call that changes ranges or kinds (of a DayruleWidget or a
// DayruleSchedule) says when it refuses its input. A refused call stores nothing.
//
// A gadget, so that its Error is a Q_ENUM: QMetaEnum::fromType<DayruleResult::Error>() names
// the errors, qDebug() prints them by name, and QML and the property system see them.
// <dayrule/DayruleRange.h> includes this header.
//
// Defined by the schedule library (Dayrule::Schedule), which the widget links.

#include <QMetaType>
#include <QObject>
#include <QString>

class [[nodiscard]] DayruleResult {
    Q_GADGET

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
        // The range would lie in blocked time; for setBlockedRanges, a stored range lies in the
        // time to block.
        BlockedTime,
        // The range, or what a trim would leave of another, is shorter than the minimum length.
        TooShort,
        // One range more than the maximum number of ranges.
        RangeLimit,
        // The overlap rule forbids the range: it overlaps another.
        Overlap,
    };
    Q_ENUM(Error)

    DayruleResult() = default;
    explicit DayruleResult(Error error, int index = -1) : m_error(error), m_index(index) {}

    bool ok() const { return m_error == NoError; }
    explicit operator bool() const { return ok(); }
    Error error() const { return m_error; }
    // The position of the refused range, text or kind in what was passed, counted from 0 as
    // ranges(), removeRange() and the kinds' indices count; -1 when none applies.
    int index() const { return m_index; }
    // A sentence for the user in the application's language. It counts ranges from 1, as
    // people do: refusing index 1 reads "range 2: a time after 23:45, the ruler's last quarter".
    // A kind it names by its kind number, the index a range's `kind` holds: "kind 1: another
    // kind has the same name".
    QString message() const;

private:
    Error m_error = NoError;
    int m_index = -1;
};

Q_DECLARE_METATYPE(DayruleResult)
