#pragma once
// The structure of an iCalendar text, read before libical sees any of it: content lines
// unfolded, each with the line it starts on, nested into components by BEGIN and END. libical
// parses the values of the properties a schedule reads, one content line at a time, so that a
// value it refuses is shown at its own line; it keeps no lines of its own.
//
// The scan is bounded: it refuses more content lines or deeper nesting than a schedule file
// can need, NUL bytes and text that is not UTF-8, before anything is parsed.

#include "TextPlace.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <vector>

namespace dayrule_schedule {

struct ICalendarProperty {
    // The property's name in capitals ("DTSTART"), and the whole unfolded content line.
    QByteArray name;
    QByteArray line;
    int lineNumber = 0;
};

struct ICalendarComponent {
    QByteArray name; // "VAVAILABILITY", in capitals
    int lineNumber = 0;
    std::vector<ICalendarProperty> properties;
    std::vector<ICalendarComponent> children;
};

// The most content lines and the deepest nesting read: a full week with its time zone takes a
// few thousand lines and three levels.
constexpr int kMaxContentLines = 200'000;
constexpr int kMaxNesting = 16;

struct ICalendarScan {
    // The components at the top of the text, in order.
    std::vector<ICalendarComponent> components;
    // Empty when the text is well formed; else why not, at errorLine.
    QString error;
    int errorLine = 0;
    bool tooLarge = false;
};

ICalendarScan ScanICalendar(const QByteArray& text);

} // namespace dayrule_schedule
