// The kind's conversions.
#include "dayrule/DayruleKind.h"

#include "StreamVersion.h"

#include <QDataStream>
#include <QDebug>

// Turns a kind into debug text and into and out of a binary stream. The stream form starts with a
// version, which the reader checks before it takes the name and then the colour, the order the
// writer uses.
QDebug operator<<(QDebug debug, const DayruleKind& kind) {
    const QDebugStateSaver saver(debug);
    debug.nospace() << "DayruleKind(" << kind.name;
    if (kind.color.isValid())
        debug.noquote() << ", "
                        << kind.color.name(kind.color.alpha() == 255 ? QColor::HexRgb
                                                                     : QColor::HexArgb);
    debug << ')';
    return debug;
}

QDataStream& operator<<(QDataStream& stream, const DayruleKind& kind) {
    return stream << dayrule_schedule::kKindStreamVersion << kind.name << kind.color;
}

QDataStream& operator>>(QDataStream& stream, DayruleKind& kind) {
    if (!dayrule_schedule::ReadStreamVersion(stream, dayrule_schedule::kKindStreamVersion))
        return stream;
    QString name;
    QColor color;
    stream >> name >> color;
    // Assigned only after both fields read well, so a failed read leaves the caller's kind as it
    // was.
    if (stream.status() == QDataStream::Ok) kind = DayruleKind(name, color);
    return stream;
}
