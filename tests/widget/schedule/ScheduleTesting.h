#pragma once
// Helpers of the schedule tests: a schedule as lines of text, random schedules, and a time zone
// set for the length of a test.

#include "dayrule/DayruleSchedule.h"

#include <QByteArray>
#include <QDebug>
#include <QStringList>
#include <QTimeZone>
#include <cstdlib>
#include <ctime>
#include <ostream>
#include <random>

// Readable failures: GoogleTest prints Qt's strings as text.
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}
inline void PrintTo(const DayruleSchedule& schedule, std::ostream* os) {
    QString text;
    QDebug(&text) << schedule;
    *os << text.toStdString();
}
inline void PrintTo(const QStringList& list, std::ostream* os) {
    *os << "{";
    for (const QString& text : list) *os << "\n  \"" << text.toStdString() << '"';
    *os << " }";
}

namespace schedule_testing {

inline const char* const kDayNames[] = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};

// One line per range in day order, "Mon 09:00-17:00", with the kind's name where the schedule
// has a table ("Mon 09:00-17:00 Comfort"), as a reader of the week would list it.
inline QStringList Lines(const DayruleSchedule& schedule) {
    QStringList lines;
    const QList<DayruleKind> kinds = schedule.kinds();
    for (int day = Qt::Monday; day <= Qt::Sunday; ++day)
        for (const DayruleRange& range : schedule.ranges(static_cast<Qt::DayOfWeek>(day))) {
            QString line = QLatin1String(kDayNames[day - 1]) + QLatin1Char(' ') +
                           range.start.toString(QStringLiteral("HH:mm")) + QLatin1Char('-') +
                           range.end.toString(QStringLiteral("HH:mm"));
            if (!kinds.isEmpty()) line += QLatin1Char(' ') + kinds[range.kind].name;
            lines.append(line);
        }
    return lines;
}

// A schedule of random kinds and ranges: empty days, ranges across midnight, ends at midnight,
// overlapping ranges, kind names with the characters files must escape.
inline DayruleSchedule RandomSchedule(unsigned seed) {
    std::mt19937 random(seed);
    auto below = [&](int n) { return static_cast<int>(random() % unsigned(n)); };
    static const QString names[] = {
        QStringLiteral("Comfort"),      QStringLiteral("Eco, night; \"quiet\""),
        QStringLiteral("Back\\slash"),  QStringLiteral("Zwei\nZeilen"),
        QStringLiteral("Ünïcødé ☀"),    QStringLiteral("  spaced  "),
        QStringLiteral("Motion:Alarm"), QStringLiteral("{\"json\": [1]}")};
    DayruleSchedule schedule;
    QList<DayruleKind> kinds;
    const int kindCount = below(5); // 0: no table at all
    for (int i = 0; i < kindCount; ++i) {
        QColor color;
        if (below(4) != 0)
            color = QColor::fromRgb(below(256), below(256), below(256),
                                    below(3) == 0 ? below(255) : 255);
        kinds.append(DayruleKind(names[(seed + unsigned(i)) % 8] + QString::number(i), color));
    }
    (void)schedule.setKinds(kinds);
    for (int day = Qt::Monday; day <= Qt::Sunday; ++day) {
        const int count = below(3) == 0 ? 0 : below(6);
        for (int i = 0; i < count; ++i) {
            const int start = below(96);
            int end = below(96);
            if (end == start) end = (start + 1) % 96;
            const DayruleRange range(QTime(start / 4, start % 4 * 15), QTime(end / 4, end % 4 * 15),
                                     kinds.isEmpty() ? 0 : below(int(kinds.size())));
            (void)schedule.addRange(static_cast<Qt::DayOfWeek>(day), range);
        }
    }
    return schedule;
}

// The system's time zone for the length of a scope, through TZ as a user would set it.
class SystemZone {
public:
    explicit SystemZone(const char* zone)
        : FHad(qEnvironmentVariableIsSet("TZ")), FWas(qgetenv("TZ")) {
        qputenv("TZ", zone);
        tzset();
    }
    ~SystemZone() {
        if (FHad)
            qputenv("TZ", FWas);
        else
            qunsetenv("TZ");
        tzset();
    }
    SystemZone(const SystemZone&) = delete;
    SystemZone& operator=(const SystemZone&) = delete;

private:
    bool FHad;
    QByteArray FWas;
};

} // namespace schedule_testing
