#pragma once
// Where the values of a JSON document lie in its text. QJsonDocument tells where a syntax error
// is, but keeps no positions for the values it reads; this scan of text that QJsonDocument has
// accepted records them, so that a value the schedule refuses can be shown at its line.
//
// Values are named by JSON pointers ("/days/monday/0/start"). Only the shallow levels a schedule
// has are recorded, so a hostile document costs one pass and little memory; deeper values are
// stepped over. Keys that appear twice in one object are found as well, since QJsonDocument
// keeps only one of them.

#include <QByteArray>
#include <QHash>
#include <QString>

namespace dayrule_schedule {

class JsonPlaces {
public:
    // `json` must be text that QJsonDocument::fromJson accepted.
    JsonPlaces(const QByteArray& json, int depth);

    // The byte offset of the value at `pointer`, or of the nearest recorded value that holds it.
    qsizetype ValueOffset(const QString& pointer) const;
    // The byte offset of the key of the member at `pointer`, else as ValueOffset.
    qsizetype KeyOffset(const QString& pointer) const;
    // The pointer of the first member whose key repeats an earlier one of its object, or empty.
    QString Repeated() const { return FRepeated; }
    // That member's key, as the text says it.
    QString RepeatedKey() const { return FRepeatedKey; }

    // A pointer one level down: the key escaped as JSON pointers escape "~" and "/".
    static QString Child(const QString& pointer, const QString& key);
    static QString Child(const QString& pointer, qsizetype index);

private:
    QHash<QString, qsizetype> FValues;
    QHash<QString, qsizetype> FKeys;
    QString FRepeated;
    QString FRepeatedKey;
};

} // namespace dayrule_schedule
