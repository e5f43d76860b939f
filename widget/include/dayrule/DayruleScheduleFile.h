#pragma once
// Reading and writing a DayruleSchedule as files: the project's JSON format
// (docs/schedule-files.md) and iCalendar, a VAVAILABILITY of RFC 7953 with one AVAILABLE per range.
//
// Reading never half-loads: on a refusal the schedule passed in is left as it was. JSON is the
// project's own format and is read whole or refused; from iCalendar, which other programs write,
// what the week cannot keep is listed in the result (skipped()), each with its line and why.

#include "DayruleSchedule.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QTimeZone>

// What reading or writing a schedule did.
class [[nodiscard]] DayruleFileResult {
public:
    enum Error {
        NoError,
        // The file could not be opened, read or written; message() says what the system said.
        FileError,
        // More bytes, lines or nesting than a schedule file can need (see the limits in
        // DayruleScheduleFile).
        TooLarge,
        // Not well-formed JSON or iCalendar: line() and column() point at it.
        SyntaxError,
        // Well-formed, but not a schedule: another JSON document, or no VAVAILABILITY.
        NotASchedule,
        // A schedule of a later version of the JSON format than this build reads.
        UnsupportedVersion,
        // A value the schedule cannot take (a time off the quarter grid, an unknown day or kind,
        // a misspelt key): line() and column() point at it.
        BadValue,
        // Writing: the file name's extension names no format (.json, .ics).
        UnknownFormat,
    };

    // Something of an iCalendar file that the schedule does not keep, and why.
    struct Skipped {
        // The line (from 1) where it starts in the file.
        int line = 0;
        // A sentence such as "LOCATION "Main Office" is not kept: the week has no place for it".
        QString message;
    };

    DayruleFileResult() = default;
    DayruleFileResult(Error error, const QString& reason, int line = 0, int column = 0)
        : m_error(error), m_reason(reason), m_line(line), m_column(column) {}

    bool ok() const { return m_error == NoError; }
    explicit operator bool() const { return ok(); }
    Error error() const { return m_error; }
    // Where the refused input starts, from 1; 0 when no place applies (a file that cannot be
    // opened, a missing key). The column counts characters, not bytes.
    int line() const { return m_line; }
    int column() const { return m_column; }
    // Why, without the place: ""start" is "09:10", which is not on the quarter-hour grid".
    QString reason() const { return m_reason; }
    // The sentence for the user, with the place when there is one: "line 7, column 18: ...".
    QString message() const;
    // What an iCalendar file held that the schedule read from it does not keep.
    QList<Skipped> skipped() const { return m_skipped; }
    void addSkipped(int line, const QString& message) { m_skipped.append({line, message}); }

private:
    Error m_error = NoError;
    QString m_reason;
    int m_line = 0;
    int m_column = 0;
    QList<Skipped> m_skipped;
};

// How a week is written as iCalendar.
struct DayruleICalendarOptions {
    // The zone the times are written in, with its VTIMEZONE; invalid means the system's zone. A
    // zone the iCalendar zone data does not know is written as floating (zone-less) clock times.
    QTimeZone timeZone;
    // Each range's DTSTART is its day's first date on or after this one; invalid means today.
    QDate firstDate;
    // The DTSTAMP of every component; invalid means now.
    QDateTime stamp;
    // The UID of the VAVAILABILITY, from which each AVAILABLE's is made; empty means a new UUID.
    QString uid;
};

namespace DayruleScheduleFile {

// Files larger than this are refused before they are read: a full week with every kind named at
// length stays well below it.
constexpr qint64 MaxFileSize = qint64{16} * 1024 * 1024;

enum Format { Json, ICalendar };

// By the file name's extension: .ics, .ical, .icalendar and .ifb are iCalendar, .json is JSON;
// false for any other.
bool formatOfFileName(const QString& fileName, Format* format);

// Reads a file into *schedule: the format by the extension, else by what the file starts with.
DayruleFileResult load(const QString& fileName, DayruleSchedule* schedule);
// Writes the schedule in the format the extension names, through a temporary file that replaces
// the old one only once all of it is written.
DayruleFileResult save(const QString& fileName, const DayruleSchedule& schedule,
                       const DayruleICalendarOptions& options = {});

// The JSON format, UTF-8.
QByteArray toJson(const DayruleSchedule& schedule);
DayruleFileResult fromJson(const QByteArray& json, DayruleSchedule* schedule);

// iCalendar: a VCALENDAR with one VAVAILABILITY.
QByteArray toICalendar(const DayruleSchedule& schedule,
                       const DayruleICalendarOptions& options = {});
DayruleFileResult fromICalendar(const QByteArray& ics, DayruleSchedule* schedule);

} // namespace DayruleScheduleFile
