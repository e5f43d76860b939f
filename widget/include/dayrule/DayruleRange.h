#pragma once
// DayruleRange: one selected time range of a DayruleWidget, and DayruleResult: what a call that
// changes the ranges says when it refuses its input.
//
// A range runs from `start` to `end` on the quarter-hour grid. An end of 00:00 is midnight at the
// end of the day; an end before the start runs past midnight, and the ruler shows such a range
// from its start to its right end.

#include <QMetaType>
#include <QString>
#include <QTime>

class DayruleRange {
public:
    DayruleRange() = default;
    DayruleRange(QTime start, QTime end) : start(start), end(end) {}

    QTime start;
    QTime end;

    friend bool operator==(const DayruleRange& a, const DayruleRange& b) {
        return a.start == b.start && a.end == b.end;
    }
    friend bool operator!=(const DayruleRange& a, const DayruleRange& b) { return !(a == b); }
};

Q_DECLARE_METATYPE(DayruleRange)

// The outcome of a call that changes the ranges. A refused call stores nothing.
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
    };

    DayruleResult() = default;
    explicit DayruleResult(Error error, int index = -1) : m_error(error), m_index(index) {}

    bool ok() const { return m_error == NoError; }
    explicit operator bool() const { return ok(); }
    Error error() const { return m_error; }
    // The position of the refused range (or text) in what was passed; -1 when none applies.
    int index() const { return m_index; }
    // A sentence for the user, such as "range 2: a time after 23:45, the ruler's last quarter".
    QString message() const;

private:
    Error m_error = NoError;
    int m_index = -1;
};
