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

#include "dayrule/DayruleResult.h"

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
