// The typed range's conversions and the result's sentences.
#include "dayrule/DayruleRange.h"

#include "StreamVersion.h"
#include "dayrule/DayruleSchedule.h"

#include <QDataStream>
#include <QDebug>
#include <QHashFunctions>

namespace {

QString ClockText(QTime time) {
    return time.isValid() ? time.toString(QStringLiteral("HH:mm")) : QStringLiteral("--:--");
}

} // namespace

QString DayruleRange::toString() const {
    QString text = ClockText(start) + QLatin1Char('-') + ClockText(end);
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
    if (stream.status() == QDataStream::Ok) range = DayruleRange(start, end, kind);
    return stream;
}

QString DayruleResult::message() const {
    QString what;
    const char* noun = "range";
    switch (m_error) {
    case NoError:
        return {};
    case InvalidTime:
        what = QStringLiteral("not a valid time");
        break;
    case AfterLastQuarter:
        what = QStringLiteral("a time after 23:45, the ruler's last quarter");
        break;
    case EmptyRange:
        what = QStringLiteral("start and end fall on the same quarter");
        break;
    case NoSuchRange:
        what = QStringLiteral("there is no such range");
        break;
    case UnreadableText:
        what = QStringLiteral("the text is no clock time");
        break;
    case UnequalLists:
        what = QStringLiteral("the start and end lists differ in length");
        break;
    case NoSuchDay:
        what = QStringLiteral("not a day of the week");
        break;
    case NoSuchKind:
        what = QStringLiteral("its kind has no entry in the table of kinds");
        break;
    case TooManyRanges:
        what = QStringLiteral("more ranges than a day keeps (%1)")
                   .arg(DayruleSchedule::MaxRangesPerDay);
        break;
    case BadKindName:
        what = QStringLiteral("a kind needs a name of 1 to %1 characters")
                   .arg(DayruleKind::MaxNameLength);
        noun = "kind";
        break;
    case DuplicateKind:
        what = QStringLiteral("another kind has the same name");
        noun = "kind";
        break;
    case KindInUse:
        what = QStringLiteral("a stored range has this kind, which the new table lacks");
        noun = "kind";
        break;
    case TooManyKinds:
        what =
            QStringLiteral("more kinds than a schedule keeps (%1)").arg(DayruleSchedule::MaxKinds);
        break;
    }
    return m_index >= 0
               ? QStringLiteral("%1 %2: %3").arg(QLatin1String(noun)).arg(m_index).arg(what)
               : what;
}
