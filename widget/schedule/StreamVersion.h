#pragma once
// The version bytes that open each streamed value, so that a later build can add fields and an
// older one refuses what it cannot read instead of misreading it.

#include <QDataStream>
#include <QtGlobal>

namespace dayrule_schedule {

constexpr quint8 kRangeStreamVersion = 1;
constexpr quint8 kKindStreamVersion = 1;
constexpr quint8 kScheduleStreamVersion = 1;

// Reads the version byte; false, with the stream marked ReadCorruptData, when it is not one this
// build knows (or the stream has already failed).
inline bool ReadStreamVersion(QDataStream& stream, quint8 known) {
    quint8 version = 0;
    stream >> version;
    if (stream.status() != QDataStream::Ok) return false;
    if (version == 0 || version > known) {
        stream.setStatus(QDataStream::ReadCorruptData);
        return false;
    }
    return true;
}

} // namespace dayrule_schedule
