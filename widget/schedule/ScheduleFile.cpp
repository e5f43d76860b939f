// Schedules as files on disk: the format by the file name, bounded reads, and writes that
// replace a file only once the new one is complete.
#include "ScheduleText.h"
#include "dayrule/DayruleScheduleFile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

using namespace dayrule_schedule;

QString DayruleFileResult::message() const {
    if (m_line <= 0) return m_reason;
    if (m_column <= 0) return QStringLiteral("line %1: %2").arg(m_line).arg(m_reason);
    return QStringLiteral("line %1, column %2: %3").arg(m_line).arg(m_column).arg(m_reason);
}

bool DayruleScheduleFile::formatOfFileName(const QString& fileName, Format* format) {
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    if (suffix == QLatin1String("json")) {
        *format = Json;
        return true;
    }
    for (const char* ics : {"ics", "ical", "icalendar", "ifb"})
        if (suffix == QLatin1String(ics)) {
            *format = ICalendar;
            return true;
        }
    return false;
}

namespace {

// What the content says it is: JSON opens with "{", iCalendar with "BEGIN:".
bool FormatOfContent(const QByteArray& data, DayruleScheduleFile::Format* format) {
    QByteArray start = data.left(64).trimmed();
    if (start.startsWith("\xEF\xBB\xBF")) start = start.mid(3).trimmed();
    if (start.startsWith('{')) {
        *format = DayruleScheduleFile::Json;
        return true;
    }
    if (start.toUpper().startsWith("BEGIN:")) {
        *format = DayruleScheduleFile::ICalendar;
        return true;
    }
    return false;
}

} // namespace

DayruleFileResult DayruleScheduleFile::load(const QString& fileName, DayruleSchedule* schedule) {
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return DayruleFileResult(
            DayruleFileResult::FileError,
            QStringLiteral("cannot open %1: %2").arg(fileName, file.errorString()));
    // The size is checked before anything is read, and the read stops at the limit, so that a
    // file that grows meanwhile (or a device that never ends) cannot make it read more.
    if (file.size() > MaxFileSize)
        return DayruleFileResult(DayruleFileResult::TooLarge, TooLargeReason(file.size()));
    const QByteArray data = file.read(MaxFileSize + 1);
    if (file.error() != QFileDevice::NoError)
        return DayruleFileResult(
            DayruleFileResult::FileError,
            QStringLiteral("cannot read %1: %2").arg(fileName, file.errorString()));
    if (data.size() > MaxFileSize)
        return DayruleFileResult(DayruleFileResult::TooLarge, TooLargeReason(data.size()));
    Format format = Json;
    if (!formatOfFileName(fileName, &format) && !FormatOfContent(data, &format))
        return DayruleFileResult(
            DayruleFileResult::UnknownFormat,
            QStringLiteral("%1 is neither a JSON schedule nor iCalendar").arg(fileName));
    return format == ICalendar ? fromICalendar(data, schedule) : fromJson(data, schedule);
}

DayruleFileResult DayruleScheduleFile::save(const QString& fileName,
                                            const DayruleSchedule& schedule,
                                            const DayruleICalendarOptions& options) {
    Format format = Json;
    if (!formatOfFileName(fileName, &format))
        return DayruleFileResult(
            DayruleFileResult::UnknownFormat,
            QStringLiteral("%1: the name should end in .json or .ics").arg(fileName));
    const QByteArray data = format == ICalendar ? toICalendar(schedule, options) : toJson(schedule);
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size() || !file.commit())
        return DayruleFileResult(
            DayruleFileResult::FileError,
            QStringLiteral("cannot write %1: %2").arg(fileName, file.errorString()));
    return {};
}
