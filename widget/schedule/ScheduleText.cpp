/*
 * Turns days, times and colours into the text of schedule files, and text back into times, colours
 * and kind indexes. Unusable text gives an invalid value or -1, which the caller has to check.
 */
#include "ScheduleText.h"

#include "dayrule/DayruleScheduleFile.h"

#include <QRegularExpression>

namespace dayrule_schedule {

QString DayKey(Qt::DayOfWeek day) {
    static const char* const keys[] = {"monday", "tuesday",  "wednesday", "thursday",
                                       "friday", "saturday", "sunday"};
    // Qt::Monday is 1, so the key sits one place lower; day must be a real weekday.
    return QLatin1String(keys[day - 1]);
}

QByteArray ClockText(QTime time) {
    return time.toString(QStringLiteral("HH:mm")).toLatin1();
}

QTime TimeOfText(const QString& text, bool end, bool* onGrid) {
    static const QRegularExpression clock(QStringLiteral("^([01][0-9]|2[0-4]):([0-5][0-9])$"));
    const QRegularExpressionMatch match = clock.match(text);
    if (!match.hasMatch()) return {};
    // onGrid is written only once the pattern has matched.
    const int hour = match.captured(1).toInt(), minute = match.captured(2).toInt();
    *onGrid = minute % 15 == 0;
    // The pattern lets "24:30" through; it is turned down here, as is "24:00" for a start.
    if (hour == 24) return end && minute == 0 ? QTime(0, 0) : QTime();
    return QTime(hour, minute);
}

QByteArray ColorText(const QColor& color) {
    return color.name(color.alpha() == 255 ? QColor::HexRgb : QColor::HexArgb).toLatin1();
}

QColor ColorOfText(const QString& text) {
    // QColor::fromString also takes names such as "red", so the pattern comes first.
    static const QRegularExpression hex(QStringLiteral("^#([0-9a-fA-F]{6}|[0-9a-fA-F]{8})$"));
    return hex.match(text).hasMatch() ? QColor::fromString(text) : QColor();
}

int KindOfName(const QList<DayruleKind>& kinds, const QString& name) {
    for (qsizetype i = 0; i < kinds.size(); ++i)
        if (kinds[i].name == name) return static_cast<int>(i);
    return -1;
}

QString TooLargeReason(qint64 size) {
    return QStringLiteral("the file has %1 bytes; a schedule file may have at most %2")
        .arg(size)
        .arg(DayruleScheduleFile::MaxFileSize);
}

} // namespace dayrule_schedule
