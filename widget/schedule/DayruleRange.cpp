// The typed range's conversions.
#include "dayrule/DayruleRange.h"

#include "StreamVersion.h"

#include <QDataStream>
#include <QDebug>
#include <QHashFunctions>

namespace {

// Gives a range its text, hash, debug and stream forms. The debug form wraps the text, and the
// stream form is a version, the start, the end and the kind, which the reader takes back in that
// order.
QString ClockText(QTime time) {
    return time.isValid() ? time.toString(QStringLiteral("HH:mm")) : QStringLiteral("--:--");
}

} // namespace

QString DayruleRange::toString() const {
    QString text = ClockText(start) + QLatin1Char('-') + ClockText(end);
    // Kind 0 is left out: 09:15 to 10:00 gives "09:15-10:00", and with kind 2 "09:15-10:00 kind
    // 2".
    if (kind != 0) text += QStringLiteral(" kind %1").arg(kind);
    return text;
}

size_t qHash(const DayruleRange& range, size_t seed) noexcept {
    return qHashMulti(seed, range.start, range.end, range.kind);
}

QDebug operator<<(QDebug debug, const DayruleRange& range) {
    const QDebugStateSaver saver(debug);
    debug.nospace().noquote() << "DayruleRange(" << range.toString() << ')';
    return debug;
}

QDataStream& operator<<(QDataStream& stream, const DayruleRange& range) {
    return stream << dayrule_schedule::kRangeStreamVersion << range.start << range.end
                  << qint32(range.kind);
}

QDataStream& operator>>(QDataStream& stream, DayruleRange& range) {
    if (!dayrule_schedule::ReadStreamVersion(stream, dayrule_schedule::kRangeStreamVersion))
        return stream;
    QTime start, end;
    qint32 kind = 0;
    stream >> start >> end >> kind;
    // The range is replaced whole or, after a failed read, not at all.
    if (stream.status() == QDataStream::Ok) range = DayruleRange(start, end, kind);
    return stream;
}
