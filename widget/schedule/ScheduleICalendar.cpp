// A week as iCalendar through libical: one VAVAILABILITY (RFC 7953) with one AVAILABLE per
// range, each a weekly RRULE on its day with DTSTART and DTEND in one time zone; and back.
//
// Reading keeps what the week can show and lists the rest in the result: see
// docs/schedule-files.md for what happens to dates, zones, BUSYTYPE and rules.
#include "ICalendarScan.h"
#include "ScheduleText.h"
#include "dayrule/DayruleScheduleFile.h"

#include <QSet>
#include <QUuid>
#include <algorithm>
#include <array>
#include <libical/ical.h>
#include <memory>

using namespace dayrule_schedule;

namespace {

constexpr char kProductId[] = "-//Dayrule//Schedule 1.0//EN";
// The table of kinds, one property per kind on the VAVAILABILITY in table order, the colour as a
// parameter: X-DAYRULE-KIND;X-DAYRULE-COLOR=#e07020:Comfort.
constexpr char kKindProperty[] = "X-DAYRULE-KIND";
constexpr char kColorParameter[] = "X-DAYRULE-COLOR";

struct ComponentFree {
    void operator()(icalcomponent* component) const { icalcomponent_free(component); }
};
using Component = std::unique_ptr<icalcomponent, ComponentFree>;

// libical reports errors through icalerrno and aborts the process on them when its errors are
// set to be fatal, which an application may have done; this file's calls run with them not
// fatal and put the setting back afterwards.
class NonFatalErrors {
public:
    // The destructor puts the saved setting back, so an instance has to be declared before any
    // libical object of the same scope: locals are destroyed in reverse, and the frees then still
    // run with errors not fatal.
    NonFatalErrors() : FWere(icalerror_get_errors_are_fatal()) {
        if (FWere) icalerror_set_errors_are_fatal(0);
        icalerror_clear_errno();
    }
    ~NonFatalErrors() {
        if (FWere) icalerror_set_errors_are_fatal(FWere);
    }
    // A copy would put the setting back a second time, perhaps while the first object still needs
    // it off.
    NonFatalErrors(const NonFatalErrors&) = delete;
    NonFatalErrors& operator=(const NonFatalErrors&) = delete;

private:
    int FWere;
};

// Monday first, so that index i is Qt day i + 1; writing and reading both rely on this order.
const std::array<icalrecurrencetype_weekday, 7> kWeekdays = {
    ICAL_MONDAY_WEEKDAY, ICAL_TUESDAY_WEEKDAY,  ICAL_WEDNESDAY_WEEKDAY, ICAL_THURSDAY_WEEKDAY,
    ICAL_FRIDAY_WEEKDAY, ICAL_SATURDAY_WEEKDAY, ICAL_SUNDAY_WEEKDAY};

// Searches the table; a weekday outside it, such as libical's "no weekday", comes back as Monday.
Qt::DayOfWeek DayOfWeekday(icalrecurrencetype_weekday weekday) {
    for (int i = 0; i < 7; ++i)
        if (kWeekdays[i] == weekday) return static_cast<Qt::DayOfWeek>(i + 1);
    return Qt::Monday;
}

// The IANA name in a TZID: libical's own zones carry a prefix ("/freeassociation.sourceforge.net/
// Europe/Berlin"), which names the same zone.
QString ZoneName(const QByteArray& tzid) {
    // A leading "/" marks a prefix up to the next "/", and a "Tzfile/" after it goes too:
    // "/prefix/Tzfile/Europe/Berlin" becomes "Europe/Berlin". With no second "/", only the first
    // is dropped.
    QString name = QString::fromUtf8(tzid);
    if (name.startsWith(QLatin1Char('/'))) {
        const qsizetype second = name.indexOf(QLatin1Char('/'), 1);
        name = second > 0 ? name.mid(second + 1) : name.mid(1);
        if (name.startsWith(QLatin1String("Tzfile/"))) name = name.mid(7);
    }
    return name;
}

// Exact, case-sensitive names. Callers fold a match into one UTC, so that times written with "Z"
// and a system set to "Etc/UTC" count as the same zone.
bool IsUtcName(const QString& name) {
    static const QStringList names = {
        QStringLiteral("UTC"),           QStringLiteral("Etc/UTC"),
        QStringLiteral("Etc/Universal"), QStringLiteral("Etc/Zulu"),
        QStringLiteral("Universal"),     QStringLiteral("Zulu"),
        QStringLiteral("GMT"),           QStringLiteral("Etc/GMT"),
        QStringLiteral("Etc/GMT0"),      QStringLiteral("Etc/Greenwich"),
        QStringLiteral("Greenwich")};
    return names.contains(name);
}

// ---- writing -------------------------------------------------------------------------------

struct OutZone {
    // Floating is what remains when libical has no zone of that id: the times are then written
    // with neither a "Z" nor a TZID, and `zone` stays null.
    enum Mode { Named, Utc, Floating } mode = Floating;
    QByteArray id;
    icaltimezone* zone = nullptr; // libical's own, not to be freed
};

OutZone ChooseZone(const QTimeZone& zone) {
    OutZone out;
    out.id = zone.id();
    if (IsUtcName(QString::fromUtf8(out.id))) {
        out.mode = OutZone::Utc;
    } else if (!out.id.isEmpty() &&
               (out.zone = icaltimezone_get_builtin_timezone(out.id.constData())) != nullptr) {
        out.mode = OutZone::Named;
    }
    return out;
}

icaltimetype IcalTime(const QDate& date, QTime time, const OutZone& zone) {
    icaltimetype t = icaltime_null_time();
    t.year = date.year();
    t.month = date.month();
    t.day = date.day();
    t.hour = time.hour();
    t.minute = time.minute();
    t.second = 0;
    t.is_date = 0;
    // Only UTC is set on the time itself, which makes libical write the trailing "Z". A named zone
    // goes out as a TZID parameter instead, added by WithZone, so both calls belong together for
    // each DTSTART and DTEND.
    if (zone.mode == OutZone::Utc) t.zone = icaltimezone_get_utc_timezone();
    return t;
}

icalproperty* WithZone(icalproperty* property, const OutZone& zone) {
    if (zone.mode == OutZone::Named)
        icalproperty_add_parameter(property, icalparameter_new_tzid(zone.id.constData()));
    return property;
}

// The zone's VTIMEZONE from libical's zone data, cut to the years from `from` on and named by
// the plain IANA name the times use.
icalcomponent* ZoneComponent(const OutZone& zone, const QDate& from) {
    // A clone, because the component belongs to libical's shared zone and is about to be changed.
    // The caller takes ownership and hands it to the calendar.
    icalcomponent* vtimezone = icalcomponent_new_clone(icaltimezone_get_component(zone.zone));
    icaltimetype start = icaltime_null_time();
    // The cut lies on 1 January of the year before: a first date in March 2025 keeps the rules
    // from 2024-01-01 on. libical expects it in UTC, and the null end time leaves the far end
    // uncut.
    start.year = from.year() - 1;
    start.month = 1;
    start.day = 1;
    start.zone = icaltimezone_get_utc_timezone();
    icaltimezone_truncate_vtimezone(vtimezone, start, icaltime_null_time(), 1);
    // The TZID has to be the very text WithZone writes, or the times would refer to a zone the
    // file does not define.
    if (icalproperty* tzid = icalcomponent_get_first_property(vtimezone, ICAL_TZID_PROPERTY))
        icalproperty_set_tzid(tzid, zone.id.constData());
    return vtimezone;
}

} // namespace

// Builds the whole calendar as a libical tree, then prints it. Each option left unset gets a
// default: the system zone, today, the current time, a random uid. With all four set, nothing in
// the output comes from the clock or from chance.
QByteArray DayruleScheduleFile::toICalendar(const DayruleSchedule& schedule,
                                            const DayruleICalendarOptions& options) {
    const NonFatalErrors nonFatal;
    const OutZone zone =
        ChooseZone(options.timeZone.isValid() ? options.timeZone : QTimeZone::systemTimeZone());
    const QDate firstDate = options.firstDate.isValid() ? options.firstDate : QDate::currentDate();
    const QDateTime stampTime =
        options.stamp.isValid() ? options.stamp.toUTC() : QDateTime::currentDateTimeUtc();
    const QByteArray uid = options.uid.isEmpty()
                               ? QUuid::createUuid().toByteArray(QUuid::WithoutBraces)
                               : options.uid.toUtf8();
    const icaltimetype stamp = icaltime_from_timet_with_zone(
        static_cast<time_t>(stampTime.toSecsSinceEpoch()), 0, icaltimezone_get_utc_timezone());

    // The calendar owns what is added to it, directly or through a child, so the raw pointers
    // below are not freed one by one; freeing the root frees the tree.
    Component calendar(icalcomponent_new(ICAL_VCALENDAR_COMPONENT));
    icalcomponent_add_property(calendar.get(), icalproperty_new_version("2.0"));
    icalcomponent_add_property(calendar.get(), icalproperty_new_prodid(kProductId));
    if (zone.mode == OutZone::Named)
        icalcomponent_add_component(calendar.get(), ZoneComponent(zone, firstDate));

    icalcomponent* availability = icalcomponent_new(ICAL_VAVAILABILITY_COMPONENT);
    icalcomponent_add_component(calendar.get(), availability);
    icalcomponent_add_property(availability, icalproperty_new_uid(uid.constData()));
    icalcomponent_add_property(availability, icalproperty_new_dtstamp(stamp));
    const QList<DayruleKind> kinds = schedule.kinds();
    // The order of these properties is the numbering: reading appends them in the same order,
    // which is how entry n becomes kind n again.
    for (const DayruleKind& kind : kinds) {
        icalproperty* property = icalproperty_new_x(kind.name.toUtf8().constData());
        icalproperty_set_x_name(property, kKindProperty);
        if (kind.color.isValid()) {
            icalparameter* color = icalparameter_new_x(ColorText(kind.color).constData());
            icalparameter_set_xname(color, kColorParameter);
            icalproperty_add_parameter(property, color);
        }
        icalcomponent_add_property(availability, property);
    }

    for (int day = Qt::Monday; day <= Qt::Sunday; ++day) {
        const auto weekday = static_cast<Qt::DayOfWeek>(day);
        // The first date from firstDate on that falls on this weekday; the + 7 keeps the remainder
        // from going negative. For Wednesday 2025-01-01, Monday gives (1 - 3 + 7) % 7 = 5, so
        // 2025-01-06, and Wednesday itself gives 0.
        const QDate date = firstDate.addDays((day - firstDate.dayOfWeek() + 7) % 7);
        const QList<DayruleRange> ranges = schedule.ranges(weekday);
        for (qsizetype i = 0; i < ranges.size(); ++i) {
            const DayruleRange& range = ranges[i];
            icalcomponent* available = icalcomponent_new(ICAL_XAVAILABLE_COMPONENT);
            // Built from the availability's uid, the first three letters of the day's key and the
            // range's place in the day, counted from 1.
            const QByteArray availableUid =
                uid + '-' + DayKey(weekday).left(3).toLatin1() + '-' + QByteArray::number(i + 1);
            icalcomponent_add_property(available, icalproperty_new_uid(availableUid.constData()));
            icalcomponent_add_property(available, icalproperty_new_dtstamp(stamp));
            // An end at or before the start lies on the next day: past midnight, or midnight.
            const QDate endDate = range.end > range.start ? date : date.addDays(1);
            icalcomponent_add_property(
                available,
                WithZone(icalproperty_new_dtstart(IcalTime(date, range.start, zone)), zone));
            icalcomponent_add_property(
                available,
                WithZone(icalproperty_new_dtend(IcalTime(endDate, range.end, zone)), zone));
            icalrecurrencetype rule;
            // Fills the BY arrays with libical's end marker, which shows them as unused. by_day
            // then needs its own marker after the one day, since libical reads the array up to it.
            icalrecurrencetype_clear(&rule);
            rule.freq = ICAL_WEEKLY_RECURRENCE;
            rule.by_day[0] = static_cast<short>(kWeekdays[day - 1]);
            rule.by_day[1] = ICAL_RECURRENCE_ARRAY_MAX;
            icalcomponent_add_property(available, icalproperty_new_rrule(rule));
            // Without a table there is no name to write, and the range goes out with no SUMMARY.
            // Otherwise range.kind indexes the table directly and has to lie inside it.
            if (!kinds.isEmpty())
                icalcomponent_add_property(
                    available,
                    icalproperty_new_summary(kinds[range.kind].name.toUtf8().constData()));
            icalcomponent_add_component(availability, available);
        }
    }
    // The _r form returns a buffer the caller owns, so the text is copied into `out` before the
    // buffer is freed. A null result gives an empty array.
    char* text = icalcomponent_as_ical_string_r(calendar.get());
    QByteArray out(text ? text : "");
    icalmemory_free_buffer(text);
    return out;
}

// ---- reading -------------------------------------------------------------------------------

namespace {

// One property parsed by libical from its own content line, inside a component of its own.
class ParsedProperty {
public:
    // libical parses components, so the line is wrapped in one. The error number is cleared first,
    // or an error of an earlier line could be reported for this one.
    explicit ParsedProperty(const ICalendarProperty& source) {
        const QByteArray text =
            "BEGIN:VAVAILABILITY\r\n" + source.line + "\r\nEND:VAVAILABILITY\r\n";
        icalerror_clear_errno();
        FHolder.reset(icalcomponent_new_from_string(text.constData()));
        if (FHolder) FProperty = icalcomponent_get_first_property(FHolder.get(), ICAL_ANY_PROPERTY);
        // For a value it cannot parse, libical puts an error property in the place of the real
        // one. Setting FProperty to null makes get() the single test of success, with error()
        // giving the reason.
        if (FProperty && icalproperty_isa(FProperty) == ICAL_XLICERROR_PROPERTY) {
            FError = QString::fromUtf8(icalproperty_get_xlicerror(FProperty));
            FProperty = nullptr;
        } else if (!FProperty) {
            FError = icalerrno != ICAL_NO_ERROR
                         ? QString::fromUtf8(icalerror_strerror(icalerrno))
                         : QStringLiteral("libical read no property from it");
        }
    }
    icalproperty* get() const { return FProperty; }
    QString error() const { return FError; }

private:
    // Owns the property that FProperty points to, so what get() returns dies with this object.
    Component FHolder;
    icalproperty* FProperty = nullptr;
    QString FError;
};

// The value part of a content line, shortened for a message.
QString ValueText(const ICalendarProperty& property) {
    QString value = QString::fromUtf8(property.line.mid(property.line.indexOf(':') + 1));
    if (value.size() > 60) value = value.left(57) + QStringLiteral("...");
    return value;
}

// A TEXT value as the content line holds it, unescaped: libical drops the spaces a value starts
// with, and a kind's name keeps them.
QString TextValue(const ICalendarProperty& property) {
    const QByteArray& line = property.line;
    // Finds the ":" that starts the value, passing over one inside a quoted parameter: in
    // X;P="a:b":Warm it is the second colon. "\n" and "\N" then become a line break, any other
    // escaped character stands for itself, and a lone backslash at the end is kept.
    qsizetype at = 0;
    for (bool quoted = false; at < line.size() && (quoted || line[at] != ':'); ++at)
        if (line[at] == '"') quoted = !quoted;
    QByteArray text;
    for (qsizetype i = at + 1; i < line.size(); ++i) {
        if (line[i] != '\\' || i + 1 == line.size()) {
            text += line[i];
            continue;
        }
        const char escaped = line[++i];
        text += escaped == 'n' || escaped == 'N' ? '\n' : escaped;
    }
    return QString::fromUtf8(text);
}

QString DateText(const icaltimetype& t) {
    return QDate(t.year, t.month, t.day).toString(Qt::ISODate);
}

// What a time property says: its clock time and date, and the zone it is written in.
struct ClockTime {
    QDateTime local; // the date and clock time as written, with no zone applied
    bool wholeDay = false;
    QString zone; // the IANA name, "UTC", or empty for a floating time
};

ClockTime ClockOf(icalproperty* property, const icaltimetype& t) {
    ClockTime clock;
    clock.wholeDay = t.is_date != 0;
    // Labelled UTC so that Qt applies no daylight saving of its own: the difference of two such
    // times is the difference of their clock readings, 01:00 to 04:00 being three hours on any
    // date.
    clock.local =
        QDateTime(QDate(t.year, t.month, t.day), QTime(t.hour, t.minute, t.second), Qt::UTC);
    if (icaltime_is_utc(t)) {
        clock.zone = QStringLiteral("UTC");
    } else if (icalparameter* tzid =
                   icalproperty_get_first_parameter(property, ICAL_TZID_PARAMETER)) {
        clock.zone = ZoneName(icalparameter_get_tzid(tzid));
        if (IsUtcName(clock.zone)) clock.zone = QStringLiteral("UTC");
    }
    return clock;
}

// Walks the scanned tree and collects kinds, ranges and skipped items in its own fields, then
// stores the week in one step at the end. A false from the reading methods, RuleDays aside, means
// that Fail has written the result, and it stops the read; something the week cannot hold goes
// through Skip, and reading goes on. One Reader serves one read, since nothing is reset.
class Reader {
public:
    explicit Reader(DayruleFileResult* result) : FResult(*result) {
        FSystemZone = QString::fromUtf8(QTimeZone::systemTimeZoneId());
        if (IsUtcName(FSystemZone)) FSystemZone = QStringLiteral("UTC");
    }

    bool Read(const ICalendarScan& scan, DayruleSchedule* schedule);

private:
    bool Fail(DayruleFileResult::Error error, const QString& reason, int line) {
        FResult = DayruleFileResult(error, reason, line);
        return false;
    }
    bool Unreadable(const ICalendarProperty& property, const QString& error) {
        return Fail(
            DayruleFileResult::SyntaxError,
            QStringLiteral("%1 cannot be read: %2").arg(QString::fromUtf8(property.name), error),
            property.lineNumber);
    }
    void Skip(int line, const QString& message) { FSkipped.append({line, message}); }
    // "[the availability's ]NAME VALUE is not kept: why", the value quoted where it is text.
    void NotKept(const ICalendarProperty& property, const QString& why, bool quoted = false,
                 const QString& whose = QString()) {
        const QString value = quoted ? QLatin1Char('"') + ValueText(property) + QLatin1Char('"')
                                     : ValueText(property);
        Skip(property.lineNumber, QStringLiteral("%1%2 %3 is not kept: %4")
                                      .arg(whose, QString::fromUtf8(property.name), value, why));
    }
    void NotKept(const ICalendarProperty& property) {
        NotKept(property, QStringLiteral("the week has no place for it"), true);
    }
    static bool Bookkeeping(const QByteArray& name) {
        // Identity and history of the component, which a saved week makes anew.
        return name == "UID" || name == "DTSTAMP" || name == "CREATED" || name == "LAST-MODIFIED" ||
               name == "SEQUENCE";
    }

    bool ReadComponents(const ICalendarScan& scan);
    bool Component(const ICalendarComponent& component);
    bool Availability(const ICalendarComponent& availability);
    bool Available(const ICalendarComponent& available);
    // The days a rule repeats on, or false with *why when the week cannot show it.
    bool RuleDays(const icalrecurrencetype& rule, Qt::DayOfWeek startDay, QSet<int>* days,
                  QString* why, QString* end);
    bool Store(DayruleSchedule* schedule);

    DayruleFileResult& FResult;
    QList<DayruleFileResult::Skipped> FSkipped;
    QString FSystemZone;
    bool FFound = false;
    int FFoundLine = 0;
    QList<DayruleKind> FKinds;
    // In step with FKinds, as FRangeLines is with FDays: the index of an entry that the schedule
    // refuses leads to its line in the file.
    QList<int> FKindLines;
    std::array<QList<DayruleRange>, 7> FDays;
    std::array<QList<int>, 7> FRangeLines;
    QSet<QString> FZonesTold;
};

bool Reader::Read(const ICalendarScan& scan, DayruleSchedule* schedule) {
    const bool read = ReadComponents(scan) && Store(schedule);
    // In the order of the file, whatever order they were found in.
    std::stable_sort(FSkipped.begin(), FSkipped.end(),
                     [](const auto& a, const auto& b) { return a.line < b.line; });
    // The skipped items are added only now because Fail replaces the whole result; added earlier,
    // they would be lost. A failed read therefore still lists what it had skipped up to then.
    for (const auto& item : FSkipped) FResult.addSkipped(item.line, item.message);
    return read;
}

bool Reader::ReadComponents(const ICalendarScan& scan) {
    for (const ICalendarComponent& top : scan.components) {
        if (top.name != "VCALENDAR") {
            // RFC 7953 shows a VAVAILABILITY on its own; such a one is read as in a calendar.
            if (!Component(top)) return false;
            continue;
        }
        for (const ICalendarProperty& property : top.properties) {
            if (property.name == "VERSION" || property.name == "PRODID" ||
                property.name == "METHOD")
                continue;
            if (property.name == "CALSCALE") {
                if (ValueText(property).trimmed().toUpper() != QLatin1String("GREGORIAN"))
                    return Fail(DayruleFileResult::BadValue,
                                QStringLiteral("CALSCALE %1: the week counts days of the "
                                               "Gregorian calendar")
                                    .arg(ValueText(property)),
                                property.lineNumber);
                continue;
            }
            NotKept(property);
        }
        for (const ICalendarComponent& child : top.children)
            if (!Component(child)) return false;
    }
    if (!FFound)
        return Fail(DayruleFileResult::NotASchedule,
                    QStringLiteral("no VAVAILABILITY: the file holds no availability to read"), 0);
    return true;
}

// Decides on one component, whether at the top or inside a VCALENDAR. What is left out still
// returns true, since only a fault in the VAVAILABILITY being read may stop the reading.
bool Reader::Component(const ICalendarComponent& component) {
    if (component.name == "VAVAILABILITY") {
        // FFound lasts as long as the reader, so the first VAVAILABILITY counts across several
        // VCALENDARs too.
        if (FFound) {
            Skip(component.lineNumber,
                 QStringLiteral("this VAVAILABILITY is not kept: the week holds one, and keeps "
                                "the first (line %1)")
                     .arg(FFoundLine));
            return true;
        }
        FFound = true;
        FFoundLine = component.lineNumber;
        return Availability(component);
    }
    // Zone definitions: times are kept as the clock times they read, so the rules of their
    // zones are not needed.
    if (component.name == "VTIMEZONE") return true;
    Skip(component.lineNumber, QStringLiteral("a %1 is not kept: the week holds availability only")
                                   .arg(QString::fromUtf8(component.name)));
    return true;
}

bool Reader::Availability(const ICalendarComponent& availability) {
    // The properties are read before the children, so the table of kinds is complete when an
    // AVAILABLE looks up its SUMMARY, even if the kinds stand below it in the file.
    for (const ICalendarProperty& property : availability.properties) {
        if (Bookkeeping(property.name)) continue;
        if (property.name == kKindProperty) {
            // Parsed by libical for its parameters and to catch errors; the name comes from the
            // content line through TextValue.
            const ParsedProperty parsed(property);
            if (!parsed.get()) return Unreadable(property, parsed.error());
            QColor color;
            for (icalparameter* p =
                     icalproperty_get_first_parameter(parsed.get(), ICAL_X_PARAMETER);
                 p; p = icalproperty_get_next_parameter(parsed.get(), ICAL_X_PARAMETER)) {
                if (qstrcmp(icalparameter_get_xname(p), kColorParameter) != 0) continue;
                const QString text = QString::fromUtf8(icalparameter_get_xvalue(p));
                color = ColorOfText(text);
                // A colour that cannot be read ends the whole read, unlike an unknown property,
                // which is merely listed.
                if (!color.isValid())
                    return Fail(DayruleFileResult::BadValue,
                                QStringLiteral("%1 \"%2\" is not a colour \"#rrggbb\" or "
                                               "\"#aarrggbb\"")
                                    .arg(QLatin1String(kColorParameter), text),
                                property.lineNumber);
            }
            if (FKinds.size() >= DayruleSchedule::MaxKinds)
                return Fail(DayruleFileResult::TooLarge,
                            QStringLiteral("more than %1 kinds").arg(DayruleSchedule::MaxKinds),
                            property.lineNumber);
            FKinds.append(DayruleKind(TextValue(property), color));
            FKindLines.append(property.lineNumber);
        } else if (property.name == "BUSYTYPE") {
            const ParsedProperty parsed(property);
            if (!parsed.get()) return Unreadable(property, parsed.error());
            // BUSY-UNAVAILABLE is what time outside the ranges is when nothing is said.
            if (icalproperty_get_busytype(parsed.get()) != ICAL_BUSYTYPE_BUSYUNAVAILABLE)
                NotKept(property, QStringLiteral("the week says only when it is available, and "
                                                 "time outside its ranges reads as "
                                                 "BUSY-UNAVAILABLE"));
        } else if (property.name == "DTSTART" || property.name == "DTEND" ||
                   property.name == "DURATION") {
            NotKept(property, QStringLiteral("the week repeats without a first or last date"),
                    false, QStringLiteral("the availability's "));
        } else {
            NotKept(property);
        }
    }
    for (const ICalendarComponent& child : availability.children) {
        if (child.name == "AVAILABLE") {
            if (!Available(child)) return false;
        } else {
            Skip(child.lineNumber, QStringLiteral("a %1 in the VAVAILABILITY is not kept: the "
                                                  "week holds its AVAILABLE times only")
                                       .arg(QString::fromUtf8(child.name)));
        }
    }
    return true;
}

bool Reader::RuleDays(const icalrecurrencetype& rule, Qt::DayOfWeek startDay, QSet<int>* days,
                      QString* why, QString* end) {
    if (rule.freq != ICAL_WEEKLY_RECURRENCE && rule.freq != ICAL_DAILY_RECURRENCE) {
        *why = QStringLiteral("it repeats FREQ=%1, and the week shows weekly repeats only")
                   .arg(QString::fromUtf8(icalrecur_freq_to_string(rule.freq)));
        return false;
    }
    if (rule.interval > 1) {
        *why = QStringLiteral("it repeats every %1 %2, and the week shows what repeats every "
                              "week")
                   .arg(rule.interval)
                   .arg(rule.freq == ICAL_WEEKLY_RECURRENCE ? QStringLiteral("weeks")
                                                            : QStringLiteral("days"));
        return false;
    }
    // An unused BY array has the end marker in its first place, so one look at values[0] tells
    // whether the rule has that part. The first one found is named.
    const std::pair<const short*, const char*> others[] = {
        {rule.by_second, "BYSECOND"},    {rule.by_minute, "BYMINUTE"},
        {rule.by_hour, "BYHOUR"},        {rule.by_month_day, "BYMONTHDAY"},
        {rule.by_year_day, "BYYEARDAY"}, {rule.by_week_no, "BYWEEKNO"},
        {rule.by_month, "BYMONTH"},      {rule.by_set_pos, "BYSETPOS"}};
    for (const auto& [values, name] : others)
        if (values[0] != ICAL_RECURRENCE_ARRAY_MAX) {
            *why = QStringLiteral("its rule has %1, and the week shows the same days every week")
                       .arg(QLatin1String(name));
            return false;
        }
    if (rule.rscale && qstricmp(rule.rscale, "GREGORIAN") != 0) {
        *why = QStringLiteral("its rule counts in the %1 calendar").arg(QLatin1String(rule.rscale));
        return false;
    }
    for (int i = 0; i < ICAL_BY_DAY_SIZE && rule.by_day[i] != ICAL_RECURRENCE_ARRAY_MAX; ++i) {
        // Position 0 is a plain "MO"; "2MO", the second Monday, has position 2 and cannot be a
        // weekly day.
        if (icalrecurrencetype_day_position(rule.by_day[i]) != 0) {
            *why = QStringLiteral("its BYDAY names a day by its place in the month or year");
            return false;
        }
        days->insert(DayOfWeekday(icalrecurrencetype_day_day_of_week(rule.by_day[i])));
    }
    if (days->isEmpty()) {
        // A weekly rule without BYDAY repeats on the day of its DTSTART; a daily one every day.
        if (rule.freq == ICAL_WEEKLY_RECURRENCE)
            days->insert(startDay);
        else
            for (int day = Qt::Monday; day <= Qt::Sunday; ++day) days->insert(day);
    }
    // A repeat that ends does not make the rule unusable: *end carries the text, and the caller
    // reports it and keeps the days. It stays empty for a rule that runs on.
    if (rule.count > 0)
        *end = QStringLiteral("COUNT=%1").arg(rule.count);
    else if (!icaltime_is_null_time(rule.until))
        *end = QStringLiteral("UNTIL %1").arg(DateText(rule.until));
    return true;
}

// Sorts the properties into slots, then checks start, length, grid and rules in turn, and adds the
// range to its days last, so a check that fails leaves nothing of it in the week. The two ways out
// differ: `skip` returns true, so the AVAILABLE is left out and the read goes on, while Fail and
// Unreadable return false and end it.
bool Reader::Available(const ICalendarComponent& available) {
    std::unique_ptr<ParsedProperty> start, end, duration, summary;
    int summaryLine = 0;
    QString summaryText;
    std::vector<std::unique_ptr<ParsedProperty>> rules;
    // In step with `rules`; the pointers lead into `available`, which outlives this call.
    std::vector<const ICalendarProperty*> ruleSources;
    int startLine = available.lineNumber;
    const auto skip = [&](const QString& why) {
        Skip(available.lineNumber, QStringLiteral("an AVAILABLE is not kept: %1").arg(why));
        return true;
    };
    for (const ICalendarProperty& property : available.properties) {
        if (Bookkeeping(property.name)) continue;
        // Chooses the slot for a property that may occur once. A slot already filled means a
        // second one, which is an error rather than a choice between the two.
        std::unique_ptr<ParsedProperty>* into = nullptr;
        if (property.name == "DTSTART") {
            into = &start;
            startLine = property.lineNumber;
        } else if (property.name == "DTEND") {
            into = &end;
        } else if (property.name == "DURATION") {
            into = &duration;
        } else if (property.name == "SUMMARY") {
            into = &summary;
            summaryLine = property.lineNumber;
            // TextValue keeps leading spaces, which the names in the table keep as well, so the
            // two can match.
            summaryText = TextValue(property);
        } else if (property.name == "RRULE") {
            rules.push_back(std::make_unique<ParsedProperty>(property));
            ruleSources.push_back(&property);
            if (!rules.back()->get()) return Unreadable(property, rules.back()->error());
            continue;
        } else if (property.name == "RECURRENCE-ID") {
            return skip(QStringLiteral("it changes one occurrence of another (RECURRENCE-ID), "
                                       "and the week has no dates"));
        } else if (property.name == "EXDATE" || property.name == "RDATE" ||
                   property.name == "EXRULE") {
            NotKept(property, QStringLiteral("the week repeats every week without exceptions"));
            continue;
        } else {
            NotKept(property);
            continue;
        }
        if (*into)
            return Fail(DayruleFileResult::BadValue,
                        QStringLiteral("a second %1 in one AVAILABLE")
                            .arg(QString::fromUtf8(property.name)),
                        property.lineNumber);
        *into = std::make_unique<ParsedProperty>(property);
        if (!(*into)->get()) return Unreadable(property, (*into)->error());
    }
    if (!start) return skip(QStringLiteral("it has no DTSTART"));
    const ClockTime from = ClockOf(start->get(), icalproperty_get_dtstart(start->get()));
    if (from.wholeDay)
        return skip(QStringLiteral("it covers whole days (a DTSTART date without a time), and a "
                                   "range covers less than a day"));
    qint64 seconds = 0;
    if (end) {
        const ClockTime to = ClockOf(end->get(), icalproperty_get_dtend(end->get()));
        // Only clock times within one zone can be subtracted. 22:00 on Monday to 06:00 on Tuesday
        // gives 28,800 seconds.
        if (to.wholeDay || to.zone != from.zone)
            return skip(QStringLiteral("its DTEND is not a time in the zone of its DTSTART"));
        seconds = from.local.secsTo(to.local);
    } else if (duration) {
        seconds = icaldurationtype_as_int(icalproperty_get_duration(duration->get()));
    } else {
        return skip(QStringLiteral("it has neither DTEND nor DURATION"));
    }
    if (seconds <= 0) return skip(QStringLiteral("it ends before it starts, or lasts no time"));
    // At 24 hours the end would fall on the start again, which would read as an empty range.
    if (seconds >= 24LL * 3600)
        return skip(QStringLiteral("it lasts %1 hours, and a range covers less than a day")
                        .arg(double(seconds) / 3600.0));
    const int startSeconds = from.local.time().msecsSinceStartOfDay() / 1000;
    // 900 seconds are a quarter. A start on a quarter and a length in whole quarters put the end
    // on one too. Nothing is rounded here: a start at 08:05 is left out with its reason.
    if (startSeconds % 900 != 0 || seconds % 900 != 0)
        return skip(QStringLiteral("it runs from %1 for %2 minutes, off the quarter-hour grid")
                        .arg(from.local.time().toString(QStringLiteral("HH:mm:ss")))
                        .arg(double(seconds) / 60.0));
    if (rules.empty())
        return skip(QStringLiteral("it happens once, on %1, and the week holds weekly repeats")
                        .arg(from.local.date().toString(Qt::ISODate)));
    QSet<int> days;
    for (std::size_t i = 0; i < rules.size(); ++i) {
        QString why, until;
        const auto startDay = static_cast<Qt::DayOfWeek>(from.local.date().dayOfWeek());
        // One rule the week cannot show leaves out the whole AVAILABLE, even if its other rules
        // could be shown.
        if (!RuleDays(icalproperty_get_rrule(rules[i]->get()), startDay, &days, &why, &until))
            return skip(why);
        if (!until.isEmpty())
            Skip(ruleSources[i]->lineNumber,
                 QStringLiteral("the end of its repeat (%1) is not kept: the week repeats "
                                "without end")
                     .arg(until));
    }

    int kind = 0;
    if (summary) {
        const QString& text = summaryText;
        // The -1 stands for a file without kinds and shares the path of an unknown name, which
        // falls back to kind 0 with a message; a missing SUMMARY gives kind 0 without one.
        kind = FKinds.isEmpty() ? -1 : KindOfName(FKinds, text);
        if (kind < 0) {
            Skip(summaryLine, FKinds.isEmpty()
                                  ? QStringLiteral("SUMMARY \"%1\" is not kept: the file has "
                                                   "no kinds, and the week no place for it")
                                        .arg(text)
                                  : QStringLiteral("SUMMARY \"%1\" names no kind of the file; "
                                                   "the range is kept as kind 0 (%2)")
                                        .arg(text, FKinds.first().name));
            kind = 0;
        }
    }
    // Told once per zone, at the DTSTART of the first range that uses it. Floating times and those
    // in the system's own zone pass without a word.
    if (!from.zone.isEmpty() && from.zone != FSystemZone && !FZonesTold.contains(from.zone)) {
        FZonesTold.insert(from.zone);
        Skip(startLine, QStringLiteral("the time zone %1 is not kept: its times are kept as the "
                                       "clock times they read (the week has no time zone)")
                            .arg(from.zone));
    }
    const int startMinute = startSeconds / 60;
    // Wraps past midnight: 22:00 for 8 hours is (1320 + 480) % 1440 = 360, so 06:00, and 20:00 for
    // 4 hours ends at 0, midnight. toICalendar puts such an end on the next day again.
    const int endMinute = (startMinute + int(seconds / 60)) % (24 * 60);
    const DayruleRange range(QTime(startMinute / 60, startMinute % 60),
                             QTime(endMinute / 60, endMinute % 60), kind);
    for (int day = Qt::Monday; day <= Qt::Sunday; ++day) {
        if (!days.contains(day)) continue;
        if (FDays[day - 1].size() >= DayruleSchedule::MaxRangesPerDay)
            return Fail(DayruleFileResult::TooLarge,
                        QStringLiteral("more than %1 ranges on %2")
                            .arg(DayruleSchedule::MaxRangesPerDay)
                            .arg(DayKey(static_cast<Qt::DayOfWeek>(day))),
                        available.lineNumber);
        // A rule with three days adds the same range to three lists, each time with the line of
        // this AVAILABLE.
        FDays[day - 1].append(range);
        FRangeLines[day - 1].append(available.lineNumber);
    }
    return true;
}

bool Reader::Store(DayruleSchedule* schedule) {
    // A local schedule takes everything first and is moved out only when all was accepted, so
    // after a failure the caller's schedule is as it was. The kinds go in before the ranges, whose
    // numbers point into them.
    DayruleSchedule read;
    // A refusal that names no entry is shown at the line of the VAVAILABILITY.
    if (const DayruleResult set = read.setKinds(FKinds); !set)
        return Fail(DayruleFileResult::BadValue, set.message(),
                    set.index() >= 0 && set.index() < FKindLines.size() ? FKindLines[set.index()]
                                                                        : FFoundLine);
    for (int day = Qt::Monday; day <= Qt::Sunday; ++day)
        if (const DayruleResult set =
                read.setRanges(static_cast<Qt::DayOfWeek>(day), FDays[day - 1]);
            !set)
            return Fail(DayruleFileResult::BadValue, set.message(),
                        set.index() >= 0 ? FRangeLines[day - 1][set.index()] : FFoundLine);
    *schedule = std::move(read);
    return true;
}

} // namespace

DayruleFileResult DayruleScheduleFile::fromICalendar(const QByteArray& ics,
                                                     DayruleSchedule* schedule) {
    if (ics.size() > MaxFileSize)
        return DayruleFileResult(DayruleFileResult::TooLarge, TooLargeReason(ics.size()));
    const ICalendarScan scan = ScanICalendar(ics);
    if (!scan.error.isEmpty())
        return DayruleFileResult(
            scan.tooLarge ? DayruleFileResult::TooLarge : DayruleFileResult::SyntaxError,
            QStringLiteral("not iCalendar: %1").arg(scan.error), scan.errorLine);
    // Set after the scan, which makes no libical calls, and before the reader, whose parsing does.
    const NonFatalErrors nonFatal;
    DayruleFileResult result;
    Reader reader(&result);
    // The return value is not needed: on failure Fail has already written the reason into
    // `result`, to which the reader holds a reference.
    reader.Read(scan, schedule);
    return result;
}
