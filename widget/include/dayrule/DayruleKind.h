#pragma once
// DayruleKind: one entry of a table of kinds of range, such as "Comfort" and "Eco" on a
// thermostat or "Motion" on a camera recorder: a name and the colour its blocks are drawn in.
// A range's kind (DayruleRange::kind) is its index in the table; kind 0 is the designed block.
//
// An invalid colour means the kind has none of its own: the ruler draws it in its selected colour.
// Colours count to eight bits a channel, as files keep them: two kinds whose colours give the same
// QColor::rgba() are equal, whatever colour model or precision the colours were made with.

#include <QColor>
#include <QMetaType>
#include <QString>
#include <QtGlobal>

QT_BEGIN_NAMESPACE
class QDataStream;
class QDebug;
QT_END_NAMESPACE

class DayruleKind {
public:
    // The longest name a schedule keeps, in UTF-16 code units: a label for a legend.
    static constexpr int MaxNameLength = 100;

    DayruleKind() = default;
    DayruleKind(const QString& kindName, const QColor& kindColor = QColor())
        : name(kindName), color(kindColor) {}

    QString name;
    QColor color;

    friend bool operator==(const DayruleKind& a, const DayruleKind& b) {
        return a.name == b.name && a.color.isValid() == b.color.isValid() &&
               (!a.color.isValid() || a.color.rgba() == b.color.rgba());
    }
    friend bool operator!=(const DayruleKind& a, const DayruleKind& b) { return !(a == b); }
};

Q_DECLARE_METATYPE(DayruleKind)

// DayruleKind("Comfort", #e07020), or DayruleKind("Comfort") without a colour of its own.
QDebug operator<<(QDebug debug, const DayruleKind& kind);
// A version byte, the name and the colour; reading a version this build does not know sets the
// stream's status to ReadCorruptData and leaves the kind as it was.
QDataStream& operator<<(QDataStream& stream, const DayruleKind& kind);
QDataStream& operator>>(QDataStream& stream, DayruleKind& kind);
