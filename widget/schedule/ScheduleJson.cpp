// The schedule's JSON format, version 1 (docs/schedule-files.md):
//
//   {"format": "dayrule-schedule", "version": 1,
//    "kinds": [{"name": "Comfort", "color": "#e07020"}, ...],
//    "days": {"monday": [{"start": "09:00", "end": "17:00", "kind": "Comfort"}, ...], ...}}
//
// Reading checks everything before it stores anything, and names the line of what it refuses.
#include "JsonPlaces.h"
#include "ScheduleText.h"
#include "TextPlace.h"
#include "dayrule/DayruleScheduleFile.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QRegularExpression>

using namespace dayrule_schedule;

namespace {

// Read compares against this and toJson writes it, so a change here makes schedules already saved
// read as NotASchedule.
constexpr char kFormat[] = "dayrule-schedule";
// Both the version toJson writes and the highest one Read accepts. Read does not branch on the
// number, so raising it means every version from 1 up goes through the same checks.
constexpr int kVersion = 1;
// Root, "days", a day, a range, a range's fields: deeper levels are no part of a schedule.
constexpr int kPlacesDepth = 4;

// A JSON string literal, escaped as QJsonDocument escapes.
QByteArray Quoted(const QString& text) {
    // QJsonDocument holds an array or an object, not a bare string, so the text travels in an
    // array of one and the brackets are cut off. For Comfort the array is 11 bytes, ["Comfort"],
    // and mid(1, 9) leaves the name with its quotes.
    QByteArray array = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    return array.mid(1, array.size() - 2);
}

// Words a value for an error message. Strings are quoted but not escaped, numbers get
// QString::number's six significant digits (1234567 shows as 1.23457e+06), and arrays and objects
// are only named, which keeps messages short.
QString Shown(const QJsonValue& value) {
    switch (value.type()) {
    case QJsonValue::String:
        return QLatin1Char('"') + value.toString() + QLatin1Char('"');
    case QJsonValue::Double:
        return QString::number(value.toDouble());
    case QJsonValue::Bool:
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QJsonValue::Null:
        return QStringLiteral("null");
    case QJsonValue::Array:
        return QStringLiteral("an array");
    case QJsonValue::Object:
        return QStringLiteral("an object");
    case QJsonValue::Undefined:
        break;
    }
    // Reached for an absent member, so a root without "format" reads as: "format" is nothing, not
    // "dayrule-schedule".
    return QStringLiteral("nothing");
}

// Walks the parsed values and, beside them, builds JSON pointers such as /days/monday/0/start. The
// values carry no positions, so a pointer is what leads Fail back to a line in the source. The
// first refusal ends the walk.
class Reader {
public:
    // Keeps references to both arguments, so the bytes and the result must outlive the reader, and
    // failure must not be null.
    Reader(const QByteArray& json, DayruleFileResult* failure)
        : FJson(json), FPlaces(json, kPlacesDepth), FFailure(*failure) {}

    // On true the whole schedule has been stored; on false *schedule is as it was and the failure
    // result says why.
    bool Read(const QJsonObject& root, DayruleSchedule* schedule);

private:
    // Returns false whatever happens, so that a check can refuse with "return Fail(...)". The
    // empty pointer stands for the root. With atKey the place is the member's key instead of its
    // value, which suits repeated and unknown keys, where the key itself is at fault.
    bool Fail(DayruleFileResult::Error error, const QString& reason, const QString& pointer,
              bool atKey = false) {
        const TextPlace place =
            PlaceOfOffset(FJson, atKey ? FPlaces.KeyOffset(pointer) : FPlaces.ValueOffset(pointer));
        FFailure = DayruleFileResult(error, reason, place.line, place.column);
        return false;
    }
    // The type must match exactly; nothing is converted, so "kinds": 3 gives: "kinds" must be an
    // array of kinds, not 3. The three texts go into a single arg call because chained calls would
    // take a %1 inside the file's own text for a placeholder.
    bool Expect(const QJsonValue& value, QJsonValue::Type type, const char* what,
                const QString& key, const QString& pointer) {
        if (value.type() == type) return true;
        return Fail(
            DayruleFileResult::BadValue,
            QStringLiteral("\"%1\" must be %2, not %3").arg(key, QLatin1String(what), Shown(value)),
            pointer);
    }
    // Refuses a member of `object` that is not one of `known`.
    bool OnlyKeys(const QJsonObject& object, const QStringList& known, const QString& pointer,
                  const QString& what) {
        // QJsonObject iterates in key order, not file order, so of several unknown keys the first
        // by name is reported. Absent keys pass; the callers decide which ones are required.
        for (auto it = object.constBegin(); it != object.constEnd(); ++it)
            if (!known.contains(it.key()))
                return Fail(DayruleFileResult::BadValue,
                            QStringLiteral("unknown key \"%1\" in %2; it takes %3")
                                .arg(it.key(), what,
                                     QLatin1Char('"') + known.join(QStringLiteral("\", \"")) +
                                         QLatin1Char('"')),
                            JsonPlaces::Child(pointer, it.key()), true);
        return true;
    }
    // Appends to kinds in array order, so an index in the list is also the index in the file.
    bool ReadKinds(const QJsonValue& value, QList<DayruleKind>* kinds);
    // Needs the finished kinds table, because a range names its kind and is stored with that
    // kind's index.
    bool ReadDay(const QJsonValue& value, const QString& dayKey, const QList<DayruleKind>& kinds,
                 QList<DayruleRange>* ranges);
    // The end flag lets "24:00" through, which is refused as a start.
    bool ReadTime(const QJsonObject& range, const QString& key, const QString& pointer, bool end,
                  QTime* time);

    // The source text, needed to turn an offset into a line and column.
    const QByteArray& FJson;
    JsonPlaces FPlaces;
    // The caller's result; only Fail writes it, so it stays untouched when reading succeeds.
    DayruleFileResult& FFailure;
};

bool Reader::Read(const QJsonObject& root, DayruleSchedule* schedule) {
    // Has to be asked of the source text: a QJsonObject holds one value per key, so by now a
    // second "monday" would have replaced or lost the first without a trace.
    if (!FPlaces.Repeated().isEmpty()) {
        return Fail(DayruleFileResult::BadValue,
                    QStringLiteral("the key \"%1\" appears twice in one object")
                        .arg(FPlaces.RepeatedKey()),
                    FPlaces.Repeated(), true);
    }
    const QJsonValue format = root.value(QLatin1String("format"));
    // toString gives an empty string for anything that is not a string, so a missing or numeric
    // "format" is refused here too. A missing one has no place of its own, and the root is pointed
    // at instead.
    if (format.toString() != QLatin1String(kFormat))
        return Fail(DayruleFileResult::NotASchedule,
                    QStringLiteral("not a schedule: \"format\" is %1, not \"%2\"")
                        .arg(Shown(format), QLatin1String(kFormat)),
                    format.isUndefined() ? QString() : QStringLiteral("/format"));
    const QJsonValue version = root.value(QLatin1String("version"));
    if (version.isUndefined())
        return Fail(
            DayruleFileResult::BadValue,
            QStringLiteral("\"version\" is missing; this build reads version %1").arg(kVersion),
            QString());
    const double number = version.toDouble(-1);
    // JSON has one number type, so wholeness is tested by a round trip through qint64: 1.5 becomes
    // 1, differs and is refused, while 1.0 passes. Zero and negative numbers fail the last test.
    if (!version.isDouble() || number != double(qint64(number)) || number < 1)
        return Fail(
            DayruleFileResult::BadValue,
            QStringLiteral("\"version\" must be a whole number from 1, not %1").arg(Shown(version)),
            QStringLiteral("/version"));
    // A newer file gets its own error code. This must stay ahead of OnlyKeys, or a version 2 file
    // with a new member would be refused for an unknown key instead of for its version.
    if (number > kVersion)
        return Fail(DayruleFileResult::UnsupportedVersion,
                    QStringLiteral("written in version %1 of the format; this build reads "
                                   "version %2")
                        .arg(Shown(version))
                        .arg(kVersion),
                    QStringLiteral("/version"));
    if (!OnlyKeys(root,
                  {QStringLiteral("format"), QStringLiteral("version"), QStringLiteral("kinds"),
                   QStringLiteral("days")},
                  QString(), QStringLiteral("the schedule")))
        return false;

    // Everything is gathered here and moved into *schedule at the very end, so a refusal halfway
    // leaves the caller's schedule whole.
    DayruleSchedule read;
    QList<DayruleKind> kinds;
    // "kinds" is optional; without it the empty list still goes through setKinds.
    if (root.contains(QLatin1String("kinds")) &&
        !ReadKinds(root.value(QLatin1String("kinds")), &kinds))
        return false;
    // setKinds judges the table as a whole. An index of 2 leads to /kinds/2/name; a negative one
    // blames no single entry, so the array is pointed at.
    if (const DayruleResult set = read.setKinds(kinds); !set)
        return Fail(DayruleFileResult::BadValue, set.message(),
                    set.index() >= 0 ? JsonPlaces::Child(
                                           JsonPlaces::Child(QStringLiteral("/kinds"), set.index()),
                                           QStringLiteral("name"))
                                     : QStringLiteral("/kinds"));

    const QJsonValue days = root.value(QLatin1String("days"));
    // "days" is optional as well, and so is each day in it: whatever is absent stays as a new
    // DayruleSchedule has it.
    if (!days.isUndefined()) {
        if (!Expect(days, QJsonValue::Object, "an object of days", QStringLiteral("days"),
                    QStringLiteral("/days")))
            return false;
        const QJsonObject week = days.toObject();
        QStringList dayKeys;
        for (int day = Qt::Monday; day <= Qt::Sunday; ++day)
            dayKeys.append(DayKey(static_cast<Qt::DayOfWeek>(day)));
        if (!OnlyKeys(week, dayKeys, QStringLiteral("/days"), QStringLiteral("\"days\"")))
            return false;
        // Goes by weekday, not by the order in the file, so with faults on Tuesday and Friday it
        // is Tuesday's that is reported.
        for (int day = Qt::Monday; day <= Qt::Sunday; ++day) {
            const auto weekday = static_cast<Qt::DayOfWeek>(day);
            const QString key = DayKey(weekday);
            if (!week.contains(key)) continue;
            QList<DayruleRange> ranges;
            if (!ReadDay(week.value(key), key, kinds, &ranges)) return false;
            // ReadDay checked each range by itself; setRanges now sees the day's list together.
            // Its index fits the JSON array because ReadDay appends one range per element.
            if (const DayruleResult set = read.setRanges(weekday, ranges); !set)
                return Fail(DayruleFileResult::BadValue, set.message(),
                            JsonPlaces::Child(JsonPlaces::Child(QStringLiteral("/days"), key),
                                              set.index()));
        }
    }
    *schedule = std::move(read);
    return true;
}

bool Reader::ReadKinds(const QJsonValue& value, QList<DayruleKind>* kinds) {
    const QString pointer = QStringLiteral("/kinds");
    if (!Expect(value, QJsonValue::Array, "an array of kinds", QStringLiteral("kinds"), pointer))
        return false;
    const QJsonArray array = value.toArray();
    // Checked before any entry is read, so an overlong list fails at once.
    if (array.size() > DayruleSchedule::MaxKinds)
        return Fail(DayruleFileResult::TooLarge,
                    QStringLiteral("%1 kinds; a schedule keeps at most %2")
                        .arg(array.size())
                        .arg(DayruleSchedule::MaxKinds),
                    pointer);
    for (qsizetype i = 0; i < array.size(); ++i) {
        const QString at = JsonPlaces::Child(pointer, i);
        if (!Expect(array[i], QJsonValue::Object, "an object with a \"name\"",
                    QStringLiteral("kinds[%1]").arg(i), at))
            return false;
        const QJsonObject kind = array[i].toObject();
        if (!OnlyKeys(kind, {QStringLiteral("name"), QStringLiteral("color")}, at,
                      QStringLiteral("a kind")))
            return false;
        // Only presence and type are checked here. The names are judged against each other, if at
        // all, by setKinds, once the table is complete.
        const QJsonValue name = kind.value(QLatin1String("name"));
        if (name.isUndefined())
            return Fail(DayruleFileResult::BadValue, QStringLiteral("a kind without a \"name\""),
                        at);
        if (!Expect(name, QJsonValue::String, "a text", QStringLiteral("name"),
                    JsonPlaces::Child(at, QStringLiteral("name"))))
            return false;
        // A default QColor is invalid and means that no colour was given; toJson leaves "color"
        // out for such a kind. A colour that is given but cannot be read is refused, so it never
        // passes for an absent one.
        QColor color;
        const QJsonValue colorValue = kind.value(QLatin1String("color"));
        if (!colorValue.isUndefined()) {
            const QString colorPointer = JsonPlaces::Child(at, QStringLiteral("color"));
            if (!Expect(colorValue, QJsonValue::String, "a colour \"#rrggbb\" or \"#aarrggbb\"",
                        QStringLiteral("color"), colorPointer))
                return false;
            color = ColorOfText(colorValue.toString());
            if (!color.isValid())
                return Fail(DayruleFileResult::BadValue,
                            QStringLiteral("\"color\" is %1, not a colour \"#rrggbb\" or "
                                           "\"#aarrggbb\"")
                                .arg(Shown(colorValue)),
                            colorPointer);
        }
        // One entry per element, none skipped: Read turns setKinds' index straight into a pointer.
        kinds->append(DayruleKind(name.toString(), color));
    }
    return true;
}

bool Reader::ReadTime(const QJsonObject& range, const QString& key, const QString& pointer,
                      bool end, QTime* time) {
    const QString at = JsonPlaces::Child(pointer, key);
    const QJsonValue value = range.value(key);
    // An absent member has no place, so the range that lacks it is pointed at.
    if (value.isUndefined())
        return Fail(DayruleFileResult::BadValue, QStringLiteral("a range without \"%1\"").arg(key),
                    pointer);
    if (!Expect(value, QJsonValue::String, "a time such as \"09:00\"", key, at)) return false;
    const QString text = value.toString();
    // Two separate refusals: a text that is no time at all, then a time off the quarter-hour grid,
    // such as 09:10. QTime itself ends before 24:00, so for an end of "24:00" a valid result
    // cannot have an hour of 24.
    bool onGrid = true;
    *time = TimeOfText(text, end, &onGrid);
    if (!time->isValid())
        return Fail(DayruleFileResult::BadValue,
                    QStringLiteral("\"%1\" is \"%2\", not a time \"hh:mm\" from 00:00 to %3")
                        .arg(key, text, end ? QStringLiteral("24:00") : QStringLiteral("23:45")),
                    at);
    if (!onGrid)
        return Fail(DayruleFileResult::BadValue,
                    QStringLiteral("\"%1\" is \"%2\", which is not on the quarter-hour grid "
                                   "(:00, :15, :30, :45)")
                        .arg(key, text),
                    at);
    return true;
}

bool Reader::ReadDay(const QJsonValue& value, const QString& dayKey,
                     const QList<DayruleKind>& kinds, QList<DayruleRange>* ranges) {
    const QString pointer = JsonPlaces::Child(QStringLiteral("/days"), dayKey);
    if (!Expect(value, QJsonValue::Array, "an array of ranges", dayKey, pointer)) return false;
    const QJsonArray array = value.toArray();
    if (array.size() > DayruleSchedule::MaxRangesPerDay)
        return Fail(DayruleFileResult::TooLarge,
                    QStringLiteral("%1 ranges on %2; a day keeps at most %3")
                        .arg(array.size())
                        .arg(dayKey)
                        .arg(DayruleSchedule::MaxRangesPerDay),
                    pointer);
    for (qsizetype i = 0; i < array.size(); ++i) {
        // The pointer /days/monday/0 finds the line, while the message says monday[0]; both count
        // from zero.
        const QString at = JsonPlaces::Child(pointer, i);
        if (!Expect(array[i], QJsonValue::Object, "an object with \"start\" and \"end\"",
                    QStringLiteral("%1[%2]").arg(dayKey).arg(i), at))
            return false;
        const QJsonObject range = array[i].toObject();
        if (!OnlyKeys(range,
                      {QStringLiteral("start"), QStringLiteral("end"), QStringLiteral("kind")}, at,
                      QStringLiteral("a range")))
            return false;
        QTime start, end;
        // start is read first and stops the evaluation when it fails, so one message comes out
        // even if both times are bad.
        if (!ReadTime(range, QStringLiteral("start"), at, false, &start) ||
            !ReadTime(range, QStringLiteral("end"), at, true, &end))
            return false;
        // Only equal times are refused here; a start later than its end goes on to setRanges.
        if (start == end)
            return Fail(DayruleFileResult::BadValue,
                        QStringLiteral("\"start\" and \"end\" are both %1: a range needs at "
                                       "least a quarter hour")
                            .arg(start.toString(QStringLiteral("HH:mm"))),
                        at);
        // A range without "kind" gets index 0, the first entry of the table, or the one designed
        // kind when there is no table.
        int kind = 0;
        const QJsonValue kindValue = range.value(QLatin1String("kind"));
        if (!kindValue.isUndefined()) {
            const QString kindPointer = JsonPlaces::Child(at, QStringLiteral("kind"));
            if (!Expect(kindValue, QJsonValue::String, "the name of a kind", QStringLiteral("kind"),
                        kindPointer))
                return false;
            // Turns the name into its index: with Comfort and Eco in the table, "Eco" becomes 1. A
            // negative result means no such name, and it must not reach DayruleRange.
            kind = KindOfName(kinds, kindValue.toString());
            if (kind < 0)
                return Fail(DayruleFileResult::BadValue,
                            QStringLiteral("\"kind\" is %1, which is not in \"kinds\"")
                                .arg(Shown(kindValue)),
                            kindPointer);
        }
        ranges->append(DayruleRange(start, end, kind));
    }
    return true;
}

} // namespace

// Builds the text by hand because QJsonDocument would sort the keys; this way "format" comes first
// and each kind and range has a line of its own.
QByteArray DayruleScheduleFile::toJson(const DayruleSchedule& schedule) {
    QByteArray out;
    out += "{\n  \"format\": \"";
    out += kFormat;
    out += "\",\n  \"version\": " + QByteArray::number(kVersion) + ",\n";
    const QList<DayruleKind> kinds = schedule.kinds();
    out += "  \"kinds\": [";
    for (qsizetype i = 0; i < kinds.size(); ++i) {
        // The separator goes before each item, not after it, so no comma trails the last one,
        // which JSON would not allow.
        out += i == 0 ? "\n" : ",\n";
        out += "    {\"name\": " + Quoted(kinds[i].name);
        // An invalid colour is left out, and reading the file back gives an invalid colour again.
        if (kinds[i].color.isValid()) out += ", \"color\": \"" + ColorText(kinds[i].color) + '"';
        out += '}';
    }
    out += kinds.isEmpty() ? "],\n" : "\n  ],\n";
    out += "  \"days\": {";
    // All seven days are written, an empty one as [], so the file shows the whole week even though
    // reading would accept missing days.
    for (int day = Qt::Monday; day <= Qt::Sunday; ++day) {
        const auto weekday = static_cast<Qt::DayOfWeek>(day);
        out += day == Qt::Monday ? "\n" : ",\n";
        out += "    \"" + DayKey(weekday).toLatin1() + "\": [";
        const QList<DayruleRange> ranges = schedule.ranges(weekday);
        // With a table present, each range's kind is used as an index into kinds without a check
        // here, so it must lie within the table.
        for (qsizetype i = 0; i < ranges.size(); ++i) {
            out += i == 0 ? "\n" : ",\n";
            out += "      {\"start\": \"" + ClockText(ranges[i].start) + "\", \"end\": \"" +
                   ClockText(ranges[i].end) + '"';
            // With a table every range names its kind, so that the file reads without the table
            // in mind; without one every range is of the designed kind.
            if (!kinds.isEmpty()) out += ", \"kind\": " + Quoted(kinds[ranges[i].kind].name);
            out += '}';
        }
        out += ranges.isEmpty() ? "]" : "\n    ]";
    }
    out += "\n  }\n}\n";
    return out;
}

// Refuses in stages: size, JSON syntax, an object at the root, then the schedule's own rules in
// Reader. *schedule is written only when all of them pass.
DayruleFileResult DayruleScheduleFile::fromJson(const QByteArray& json, DayruleSchedule* schedule) {
    // Comes before parsing, so an oversized text costs no parse; the refusal concerns the whole
    // file and gives no line.
    if (json.size() > MaxFileSize)
        return DayruleFileResult(DayruleFileResult::TooLarge, TooLargeReason(json.size()));
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    // Nesting too deep for the parser counts as TooLarge, since the text may be proper JSON; other
    // parse errors are SyntaxError. Both carry the line of the parser's offset.
    if (error.error != QJsonParseError::NoError) {
        const TextPlace place = PlaceOfOffset(json, error.offset);
        return DayruleFileResult(
            error.error == QJsonParseError::DeepNesting ? DayruleFileResult::TooLarge
                                                        : DayruleFileResult::SyntaxError,
            QStringLiteral("not JSON: %1").arg(error.errorString()), place.line, place.column);
    }
    if (!document.isObject())
        return DayruleFileResult(DayruleFileResult::NotASchedule,
                                 QStringLiteral("not a schedule: the document is not a JSON "
                                                "object with \"format\": \"%1\"")
                                     .arg(QLatin1String(kFormat)),
                                 1, 1);
    DayruleFileResult result;
    Reader reader(json, &result);
    // The returned bool can be ignored: each false in Reader comes from Fail, which has filled
    // result by then.
    reader.Read(document.object(), schedule);
    return result;
}
