// The schedule as iCalendar: what a week writes, round trips in fixed time zones, the examples
// of RFC 7953 section 4, and what the week cannot show, skipped or refused with its line.
#include "ScheduleTesting.h"
#include "dayrule/DayruleScheduleFile.h"

#include <gtest/gtest.h>
#include <libical/ical.h>

using schedule_testing::Lines;
using schedule_testing::SystemZone;

namespace {

// Everything that would vary from run to run is pinned, so the output can be compared line by
// line. The stamp becomes DTSTAMP:20240102T120000Z and the uid is the stem of each range's UID, as
// in week-1-mon-1. The time zone is left at its default, so the tests choose it through
// SystemZone.
DayruleICalendarOptions FixedOptions() {
    DayruleICalendarOptions options;
    options.firstDate = QDate(2024, 1, 3); // a Wednesday
    options.stamp = QDateTime(QDate(2024, 1, 2), QTime(12, 0), Qt::UTC);
    options.uid = QStringLiteral("week-1");
    return options;
}

// Monday's range names kind 1, Eco, and runs past midnight; Wednesday's leaves its kind out, which
// means kind 0, Comfort, and ends at 00:00. Eco has no colour, so both ways of writing a kind
// appear in the output.
DayruleSchedule Week() {
    DayruleSchedule week;
    (void)week.setKinds({{"Comfort", QColor(0xe0, 0x70, 0x20)}, {"Eco"}});
    (void)week.setRanges(Qt::Monday, {{QTime(22, 0), QTime(2, 0), 1}});
    (void)week.setRanges(Qt::Wednesday, {{QTime(9, 0), QTime(0, 0)}});
    return week;
}

// SkipEmptyParts drops the empty piece after the last CRLF. Folded lines are not joined, so a
// property that spans two physical lines would come back as two entries.
QStringList ContentLines(const QByteArray& ics) {
    return QString::fromUtf8(ics).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
}

// The lines of the AVAILABLE that starts with the given DTSTART line, up to its END.
QStringList Available(const QStringList& lines, const QString& dtstart) {
    // A DTSTART that is absent gives an empty list, which then fails the caller's comparison and
    // prints as such.
    const qsizetype at = lines.indexOf(dtstart);
    if (at < 0) return {};
    // Both ends start at the DTSTART line and walk outwards to the enclosing BEGIN and END.
    qsizetype begin = at, end = at;
    while (begin > 0 && lines[begin] != QLatin1String("BEGIN:AVAILABLE")) --begin;
    while (end < lines.size() && lines[end] != QLatin1String("END:AVAILABLE")) ++end;
    // The + 1 takes in the END line: with BEGIN at 10 and END at 17, eight lines are returned.
    return lines.mid(begin, end - begin + 1);
}

TEST(ScheduleICalendar, WritesEachRangeAsAWeeklyAvailableInTheSystemZone) {
    // The options name no zone, so the TZID in the expected lines comes from this setting, which
    // must be in place before toICalendar runs.
    const SystemZone berlin("Europe/Berlin");
    const QStringList lines =
        ContentLines(DayruleScheduleFile::toICalendar(Week(), FixedOptions()));
    // Worked by hand: the first Monday on or after Wednesday 2024-01-03 is 2024-01-08; the range
    // past midnight ends on the Tuesday; an end of 00:00 is the next day's midnight.
    EXPECT_EQ(Available(lines, "DTSTART;TZID=Europe/Berlin:20240108T220000"),
              QStringList({"BEGIN:AVAILABLE", "UID:week-1-mon-1", "DTSTAMP:20240102T120000Z",
                           "DTSTART;TZID=Europe/Berlin:20240108T220000",
                           "DTEND;TZID=Europe/Berlin:20240109T020000", "RRULE:FREQ=WEEKLY;BYDAY=MO",
                           "SUMMARY:Eco", "END:AVAILABLE"}));
    // The first date is itself a Wednesday, so this range starts on that very day and does not
    // move on a week.
    EXPECT_EQ(Available(lines, "DTSTART;TZID=Europe/Berlin:20240103T090000"),
              QStringList({"BEGIN:AVAILABLE", "UID:week-1-wed-1", "DTSTAMP:20240102T120000Z",
                           "DTSTART;TZID=Europe/Berlin:20240103T090000",
                           "DTEND;TZID=Europe/Berlin:20240104T000000", "RRULE:FREQ=WEEKLY;BYDAY=WE",
                           "SUMMARY:Comfort", "END:AVAILABLE"}));
    // Five of the week's days are empty, and the count shows that they write nothing.
    EXPECT_EQ(lines.count("BEGIN:AVAILABLE"), 2);
    // The zone's definition comes before the availability that uses it, named as the times are.
    const qsizetype zone = lines.indexOf("BEGIN:VTIMEZONE");
    // A fatal check, because the next line uses the position as an index.
    ASSERT_GE(zone, 0);
    EXPECT_EQ(lines[zone + 1], QStringLiteral("TZID:Europe/Berlin"));
    EXPECT_LT(zone, lines.indexOf("BEGIN:VAVAILABILITY"));
    EXPECT_EQ(lines.mid(0, 3), QStringList({"BEGIN:VCALENDAR", "VERSION:2.0",
                                            "PRODID:-//Dayrule//Schedule 1.0//EN"}));
    // The colour's parts 0xe0, 0x70 and 0x20 become #e07020. The kind without a colour, checked
    // next, has no colour parameter at all.
    EXPECT_TRUE(lines.contains("X-DAYRULE-KIND;X-DAYRULE-COLOR=#e07020:Comfort"));
    EXPECT_TRUE(lines.contains("X-DAYRULE-KIND:Eco"));
}

TEST(ScheduleICalendar, WritesInTheZoneItIsGivenOrFloatingWhenLibicalLacksIt) {
    const SystemZone berlin("Europe/Berlin");
    DayruleICalendarOptions options = FixedOptions();
    // A zone in the options wins over the system's Berlin. The clock time stays 22:00, since it is
    // labelled with the zone and not converted to it.
    options.timeZone = QTimeZone("America/New_York");
    QStringList lines = ContentLines(DayruleScheduleFile::toICalendar(Week(), options));
    EXPECT_TRUE(lines.contains("DTSTART;TZID=America/New_York:20240108T220000"));
    EXPECT_TRUE(lines.contains("TZID:America/New_York"));

    // UTC needs no definition in the file: the trailing Z says it, so there is neither a TZID nor
    // a VTIMEZONE.
    options.timeZone = QTimeZone::utc();
    lines = ContentLines(DayruleScheduleFile::toICalendar(Week(), options));
    EXPECT_TRUE(lines.contains("DTSTART:20240108T220000Z"));
    EXPECT_FALSE(lines.contains("BEGIN:VTIMEZONE"));

    // An offset of 18000 seconds has no name that libical could define. The time is written
    // without a TZID and without Z, as a floating clock time.
    options.timeZone = QTimeZone(5 * 3600); // "UTC+05:00", no zone of libical's data
    lines = ContentLines(DayruleScheduleFile::toICalendar(Week(), options));
    EXPECT_TRUE(lines.contains("DTSTART:20240108T220000"));
    EXPECT_FALSE(lines.contains("BEGIN:VTIMEZONE"));
}

TEST(ScheduleICalendar, RoundTripsRandomWeeksInFixedZones) {
    for (const char* zone : {"Europe/Berlin", "America/New_York", "UTC"}) {
        // Made anew in each round, so TZ is back at its former value before the next zone is set.
        const SystemZone system(zone);
        for (unsigned seed = 1; seed <= 100; ++seed) {
            // The generator depends on the seed alone, so the seed in a failure message is enough
            // to build the same week again.
            const DayruleSchedule week = schedule_testing::RandomSchedule(seed);
            // With seed % 7 the first date runs from Monday 25 March to Sunday 31 March 2024: seed
            // 7 gives the 25th and seed 6 the 31st, the day Berlin's clocks go forward. A hundred
            // seeds thus start on each weekday many times.
            DayruleICalendarOptions options;
            // A first date in the week of a change to summer time, where clock times are
            // most easily lost.
            options.firstDate = QDate(2024, 3, 25 + int(seed % 7));
            DayruleSchedule back;
            // Writing and reading share one system zone, so the zone of the file is the reader's
            // own and must not be listed as skipped.
            const DayruleFileResult result = DayruleScheduleFile::fromICalendar(
                DayruleScheduleFile::toICalendar(week, options), &back);
            ASSERT_TRUE(result) << zone << " seed " << seed << ": "
                                << result.message().toStdString();
            EXPECT_EQ(back, week) << zone << " seed " << seed;
            // The message after << is built only when the check fails, which means the list has an
            // entry and first() may be called.
            EXPECT_TRUE(result.skipped().isEmpty())
                << zone << " seed " << seed << ": "
                << result.skipped().first().message.toStdString();
        }
    }
}

// One expected entry of a result's skipped list.
struct Note {
    // Counted from 1 in the text handed to the reader.
    int line;
    // A piece of the message is enough, so a test can give as much of the wording as it cares
    // about.
    const char* says;
};

// Entries are compared by position, so the notes must be in the order in which the reader lists
// them; in these tests that is by rising line number. An empty list of notes demands that nothing
// was skipped.
void ExpectSkipped(const DayruleFileResult& result, const std::vector<Note>& notes) {
    const QList<DayruleFileResult::Skipped> skipped = result.skipped();
    // The sizes must match before the loop indexes skipped by the positions of notes. A failure
    // leaves this helper only, and the calling test goes on.
    ASSERT_EQ(skipped.size(), qsizetype(notes.size()));
    for (std::size_t i = 0; i < notes.size(); ++i) {
        EXPECT_EQ(skipped[qsizetype(i)].line, notes[i].line) << notes[i].says;
        EXPECT_TRUE(skipped[qsizetype(i)].message.contains(QString::fromUtf8(notes[i].says)))
            << skipped[qsizetype(i)].message.toStdString();
    }
}

// The input must use bare line feeds, as a CRLF already there would gain a second carriage return.
// It ends at the first NUL, so text that contains one has to be built as a QByteArray with its
// length.
QByteArray Crlf(const char* text) {
    return QByteArray(text).replace("\n", "\r\n");
}

// RFC 7953, section 4, as the RFC prints them: VAVAILABILITY components on their own.
const char kRfcExample1[] = R"(BEGIN:VAVAILABILITY
ORGANIZER:mailto:bernard@example.com
UID:0428C7D2-688E-4D2E-AC52-CD112E2469DF
DTSTAMP:20111005T133225Z
BEGIN:AVAILABLE
UID:34EDA59B-6BB1-4E94-A66C-64999089C0AF
SUMMARY:Monday to Friday from 9:00 to 17:00
DTSTART;TZID=America/Montreal:20111002T090000
DTEND;TZID=America/Montreal:20111002T170000
RRULE:FREQ=WEEKLY;BYDAY=MO,TU,WE,TH,FR
END:AVAILABLE
END:VAVAILABILITY
)";

const char kRfcExample2[] = R"(BEGIN:VAVAILABILITY
ORGANIZER:mailto:bernard@example.com
UID:84D0F948-7FC6-4C1D-BBF3-BA9827B424B5
DTSTAMP:20111005T133225Z
DTSTART;TZID=America/Montreal:20111002T000000
DTEND;TZID=America/Montreal:20111202T000000
BEGIN:AVAILABLE
UID:7B33093A-7F98-4EED-B381-A5652530F04D
SUMMARY:Monday to Thursday from 9:00 to 17:00
DTSTART;TZID=America/Montreal:20111002T090000
DTEND;TZID=America/Montreal:20111002T170000
RRULE:FREQ=WEEKLY;BYDAY=MO,TU,WE,TH
LOCATION:Main Office
END:AVAILABLE
BEGIN:AVAILABLE
UID:DF39DC9E-D8C3-492F-9101-0434E8FC1896
SUMMARY:Friday from 9:00 to 12:00
DTSTART;TZID=America/Montreal:20111006T090000
DTEND;TZID=America/Montreal:20111006T120000
RRULE:FREQ=WEEKLY
LOCATION:Branch Office
END:AVAILABLE
END:VAVAILABILITY
)";

const char kRfcExample3[] = R"(BEGIN:VAVAILABILITY
ORGANIZER:mailto:bernard@example.com
UID:BE082249-7BDD-4FE0-BDBA-DE6598C32FC9
DTSTAMP:20111005T133225Z
DTSTART;TZID=America/Montreal:20111002T000000
DTEND;TZID=America/Montreal:20111023T030000
BEGIN:AVAILABLE
UID:54602321-CEDB-4620-9099-757583263981
SUMMARY:Monday to Friday from 9:00 to 17:00
DTSTART;TZID=America/Montreal:20111002T090000
DTEND;TZID=America/Montreal:20111002T170000
RRULE:FREQ=WEEKLY;BYDAY=MO,TU,WE,TH,FR
LOCATION:Montreal
END:AVAILABLE
END:VAVAILABILITY
BEGIN:VAVAILABILITY
ORGANIZER:mailto:bernard@example.com
UID:A1FF55E3-555C-433A-8548-BF4864B5621E
DTSTAMP:20111005T133225Z
DTSTART;TZID=America/Denver:20111023T000000
DTEND;TZID=America/Denver:20111030T000000
BEGIN:AVAILABLE
UID:57DD4AAF-3835-46B5-8A39-B3B253157F01
SUMMARY:Monday to Friday from 9:00 to 17:00
DTSTART;TZID=America/Denver:20111023T090000
DTEND;TZID=America/Denver:20111023T170000
RRULE:FREQ=WEEKLY;BYDAY=MO,TU,WE,TH,FR
LOCATION:Denver
END:AVAILABLE
END:VAVAILABILITY
BEGIN:VAVAILABILITY
ORGANIZER:mailto:bernard@example.com
UID:1852F9E1-E0AA-4572-B4C4-ED1680A4DA40
DTSTAMP:20111005T133225Z
DTSTART;TZID=America/Montreal:20111030T030000
BEGIN:AVAILABLE
UID:D27C421F-16C2-4ECB-8352-C45CA352C72A
SUMMARY:Monday to Friday from 9:00 to 17:00
DTSTART;TZID=America/Montreal:20111030T090000
DTEND;TZID=America/Montreal:20111030T170000
RRULE:FREQ=WEEKLY;BYDAY=MO,TU,WE,TH,FR
LOCATION:Montreal
END:AVAILABLE
END:VAVAILABILITY
)";

// In the form that Lines gives. No kind follows the times, because a SUMMARY in these examples is
// listed as skipped and makes no kind.
const QStringList kWorkingWeek = {"Mon 09:00-17:00", "Tue 09:00-17:00", "Wed 09:00-17:00",
                                  "Thu 09:00-17:00", "Fri 09:00-17:00"};

TEST(ScheduleICalendar, ReadsRfc7953Example1) {
    // A system zone other than the file's, so that the note about America/Montreal has to appear.
    const SystemZone berlin("Europe/Berlin");
    DayruleSchedule week;
    const DayruleFileResult result = DayruleScheduleFile::fromICalendar(Crlf(kRfcExample1), &week);
    ASSERT_TRUE(result) << result.message().toStdString();
    // Its DTSTART falls on a Sunday; the days are the rule's, so the Sunday is no range.
    EXPECT_EQ(Lines(week), kWorkingWeek);
    ExpectSkipped(result, {{2, "ORGANIZER \"mailto:bernard@example.com\" is not kept"},
                           {7, "SUMMARY \"Monday to Friday from 9:00 to 17:00\" is not kept"},
                           {8, "the time zone America/Montreal is not kept"}});
}

// A TZID with a leading slash and no second one ("/UTC") names the zone after the slash: under a
// system zone of UTC the times are kept with no word about the zone.
TEST(ScheduleICalendar, ReadsAZoneWithALeadingSlashAsTheZoneItNames) {
    const SystemZone utc("UTC");
    DayruleSchedule week;
    // Replaces the parameter in DTSTART and DTEND alike, so the two ends of the range stay in one
    // zone.
    const QByteArray text = Crlf(kRfcExample1).replace("TZID=America/Montreal", "TZID=/UTC");
    const DayruleFileResult result = DayruleScheduleFile::fromICalendar(text, &week);
    ASSERT_TRUE(result) << result.message().toStdString();
    EXPECT_EQ(Lines(week), kWorkingWeek);
    ExpectSkipped(result, {{2, "ORGANIZER \"mailto:bernard@example.com\" is not kept"},
                           {7, "SUMMARY \"Monday to Friday from 9:00 to 17:00\" is not kept"}});
}

TEST(ScheduleICalendar, ReadsRfc7953Example2) {
    const SystemZone berlin("Europe/Berlin");
    DayruleSchedule week;
    const DayruleFileResult result = DayruleScheduleFile::fromICalendar(Crlf(kRfcExample2), &week);
    ASSERT_TRUE(result) << result.message().toStdString();
    // The second AVAILABLE says "Friday" in its SUMMARY, but its weekly rule has no BYDAY and its
    // DTSTART, 2011-10-06, is a Thursday: the rule repeats on Thursdays, so that is where it is.
    EXPECT_EQ(Lines(week), QStringList({"Mon 09:00-17:00", "Tue 09:00-17:00", "Wed 09:00-17:00",
                                        "Thu 09:00-17:00", "Thu 09:00-12:00"}));
    ExpectSkipped(result, {{2, "ORGANIZER"},
                           {5, "the availability's DTSTART 20111002T000000 is not kept"},
                           {6, "the availability's DTEND 20111202T000000 is not kept"},
                           {9, "SUMMARY"},
                           {10, "the time zone America/Montreal"},
                           {13, "LOCATION \"Main Office\" is not kept"},
                           {17, "SUMMARY \"Friday from 9:00 to 12:00\""},
                           {21, "LOCATION \"Branch Office\""}});
}

TEST(ScheduleICalendar, ReadsRfc7953Example3) {
    const SystemZone berlin("Europe/Berlin");
    DayruleSchedule week;
    const DayruleFileResult result = DayruleScheduleFile::fromICalendar(Crlf(kRfcExample3), &week);
    ASSERT_TRUE(result) << result.message().toStdString();
    EXPECT_EQ(Lines(week), kWorkingWeek);
    ExpectSkipped(result, {{2, "ORGANIZER"},
                           {5, "DTSTART"},
                           {6, "DTEND"},
                           {9, "SUMMARY"},
                           {10, "America/Montreal"},
                           {13, "LOCATION \"Montreal\""},
                           {16, "this VAVAILABILITY is not kept: the week holds one, and keeps the "
                                "first (line 1)"},
                           {31, "this VAVAILABILITY is not kept"}});
}

TEST(ScheduleICalendar, ReadsZonesAsTheClockTimesTheyName) {
    // The same file read where it was written and elsewhere gives the same clock times.
    const QByteArray ics = [] {
        // Lives for the length of the lambda, so New York is the system zone while the file is
        // written and is undone before Berlin is set below.
        const SystemZone newYork("America/New_York");
        return DayruleScheduleFile::toICalendar(Week(), FixedOptions());
    }();
    const SystemZone berlin("Europe/Berlin");
    DayruleSchedule week;
    const DayruleFileResult result = DayruleScheduleFile::fromICalendar(ics, &week);
    ASSERT_TRUE(result);
    // The range written as 22:00 in New York is still 22:00 here. Converted to Berlin time it
    // would start at 04:00 on the next day.
    EXPECT_EQ(week, Week());
    // Two ranges with two times each name the zone, yet it is listed a single time.
    ASSERT_EQ(result.skipped().size(), 1);
    EXPECT_TRUE(
        result.skipped()[0].message.startsWith("the time zone America/New_York is not kept"));
}

// An AVAILABLE of the given lines in a calendar; its BEGIN:AVAILABLE is line 7 and its first
// given line is line 10.
QByteArray Calendar(const std::string& available, const std::string& availability = "") {
    const std::string text = "BEGIN:VCALENDAR\nVERSION:2.0\nPRODID:-//Test//EN\n"
                             "BEGIN:VAVAILABILITY\nUID:a\nDTSTAMP:20240101T000000Z\n"
                             "BEGIN:AVAILABLE\nUID:b\nDTSTAMP:20240101T000000Z\n" +
                             available + "\nEND:AVAILABLE\n" + availability +
                             "END:VAVAILABILITY\nEND:VCALENDAR\n";
    return Crlf(text.c_str());
}

// An AVAILABLE that becomes ranges, perhaps with some of its details dropped.
struct Kept {
    const char* name;
    std::string available;
    // What Lines returns for the week: in order of the days, whatever the order in the rule.
    QStringList lines;
    // Empty where the week shows the whole of it and nothing may be listed.
    std::vector<Note> notes;
};

TEST(ScheduleICalendar, KeepsWhatTheWeekCanShow) {
    const SystemZone berlin("Europe/Berlin");
    // 2024-01-01 is a Monday, so a weekly rule without BYDAY lands on Monday. The times carry no
    // zone, and so bring no note about one.
    const std::string nineToTen = "DTSTART:20240101T090000\nDTEND:20240101T100000\n";
    const Kept cases[] = {
        {"several BYDAY",
         nineToTen + "RRULE:FREQ=WEEKLY;BYDAY=SA,MO",
         {"Mon 09:00-10:00", "Sat 09:00-10:00"},
         {}},
        {"DURATION for DTEND",
         "DTSTART:20240101T220000\nDURATION:PT4H30M\nRRULE:FREQ=WEEKLY",
         {"Mon 22:00-02:30"},
         {}},
        {"daily is every day",
         nineToTen + "RRULE:FREQ=DAILY",
         {"Mon 09:00-10:00", "Tue 09:00-10:00", "Wed 09:00-10:00", "Thu 09:00-10:00",
          "Fri 09:00-10:00", "Sat 09:00-10:00", "Sun 09:00-10:00"},
         {}},
        {"UTC times as clock times",
         "DTSTART:20240101T090000Z\nDTEND:20240101T100000Z\n"
         "RRULE:FREQ=WEEKLY",
         {"Mon 09:00-10:00"},
         {{10, "the time zone UTC is not kept"}}},
        {"an end of the repeat",
         nineToTen + "RRULE:FREQ=WEEKLY;UNTIL=20240301T000000Z",
         {"Mon 09:00-10:00"},
         {{12, "the end of its repeat (UNTIL 2024-03-01) is not kept"}}},
        {"exceptions",
         nineToTen + "RRULE:FREQ=WEEKLY;COUNT=3\nEXDATE:20240108T090000",
         {"Mon 09:00-10:00"},
         {{12, "(COUNT=3) is not kept"}, {13, "EXDATE 20240108T090000 is not kept"}}},
        {"folded lines",
         "DTSTART:2024010\n 1T090000\nDTEND:20240101T100000\nRRULE:FREQ=WEEKLY;B\n\tYDAY=TU",
         {"Tue 09:00-10:00"},
         {}},
    };
    for (const Kept& c : cases) {
        SCOPED_TRACE(c.name);
        DayruleSchedule week;
        const DayruleFileResult result =
            DayruleScheduleFile::fromICalendar(Calendar(c.available), &week);
        // A refusal ends the whole test here, since the week and the notes would mean nothing
        // after it.
        ASSERT_TRUE(result) << result.message().toStdString();
        EXPECT_EQ(Lines(week), c.lines);
        ExpectSkipped(result, c.notes);
    }
}

// An AVAILABLE that gives no range, with a piece of the reason expected in its note.
struct Skip {
    const char* name;
    std::string available;
    const char* says;
};

TEST(ScheduleICalendar, ListsWhatTheWeekCannotShow) {
    const SystemZone berlin("Europe/Berlin");
    const std::string nineToTen = "DTSTART:20240101T090000\nDTEND:20240101T100000\n";
    // The limits by hand: 09:00 to 10:00 on the next day is 25 hours, and midnight to midnight is
    // 24, which is already too long. 09:05 is no multiple of 15 minutes, and 09:00 plus 20 minutes
    // ends at 09:20, off the grid although its start is on it. In the case of two zones the start
    // is in Berlin and the end in UTC.
    const Skip cases[] = {
        {"monthly", nineToTen + "RRULE:FREQ=MONTHLY", "FREQ=MONTHLY"},
        {"every other week", nineToTen + "RRULE:FREQ=WEEKLY;INTERVAL=2", "every 2 weeks"},
        {"by month", nineToTen + "RRULE:FREQ=WEEKLY;BYMONTH=1", "BYMONTH"},
        {"the first Monday", nineToTen + "RRULE:FREQ=WEEKLY;BYDAY=1MO", "place in the month"},
        {"once", nineToTen, "it happens once, on 2024-01-01"},
        {"longer than a day", "DTSTART:20240101T090000\nDTEND:20240102T100000\nRRULE:FREQ=WEEKLY",
         "it lasts 25 hours"},
        {"a whole day of hours",
         "DTSTART:20240101T000000\nDTEND:20240102T000000\nRRULE:FREQ=WEEKLY", "it lasts 24 hours"},
        {"whole days", "DTSTART;VALUE=DATE:20240101\nRRULE:FREQ=WEEKLY", "whole days"},
        {"off the grid", "DTSTART:20240101T090500\nDTEND:20240101T100500\nRRULE:FREQ=WEEKLY",
         "off the quarter-hour grid"},
        {"a length off the grid", "DTSTART:20240101T090000\nDURATION:PT20M\nRRULE:FREQ=WEEKLY",
         "off the quarter-hour grid"},
        {"backwards", "DTSTART:20240101T090000\nDTEND:20240101T080000\nRRULE:FREQ=WEEKLY",
         "ends before it starts"},
        {"no end", "DTSTART:20240101T090000\nRRULE:FREQ=WEEKLY", "neither DTEND nor DURATION"},
        {"no start", "DTEND:20240101T090000\nRRULE:FREQ=WEEKLY", "no DTSTART"},
        {"ends in another zone",
         "DTSTART;TZID=Europe/Berlin:20240101T090000\nDTEND:20240101T100000Z"
         "\nRRULE:FREQ=WEEKLY",
         "not a time in the zone of its DTSTART"},
        {"an exception to another", nineToTen + "RRULE:FREQ=WEEKLY\nRECURRENCE-ID:20240108T090000",
         "RECURRENCE-ID"},
    };
    for (const Skip& c : cases) {
        SCOPED_TRACE(c.name);
        DayruleSchedule week;
        const DayruleFileResult result =
            DayruleScheduleFile::fromICalendar(Calendar(c.available), &week);
        // Leaving out an AVAILABLE is no error: the read succeeds with an empty week, and the
        // reason is found in the skipped list.
        ASSERT_TRUE(result) << result.message().toStdString();
        EXPECT_TRUE(week.isEmpty());
        ExpectSkipped(result, {{7, "an AVAILABLE is not kept"}});
        // A failed size check inside ExpectSkipped does not end this test, so the list may still
        // be empty here and must be tested before its first entry is read.
        if (!result.skipped().isEmpty()) {
            EXPECT_TRUE(result.skipped()[0].message.contains(QString::fromUtf8(c.says)))
                << result.skipped()[0].message.toStdString();
        }
    }
}

TEST(ScheduleICalendar, ListsBusyTypesAndOtherComponents) {
    const SystemZone berlin("Europe/Berlin");
    DayruleSchedule week;
    const DayruleFileResult result = DayruleScheduleFile::fromICalendar(
        Calendar("DTSTART:20240101T090000\nDTEND:20240101T100000\nRRULE:FREQ=WEEKLY",
                 "BUSYTYPE:BUSY\nBEGIN:VALARM\nACTION:DISPLAY\nEND:VALARM\n"),
        &week);
    ASSERT_TRUE(result) << result.message().toStdString();
    EXPECT_EQ(Lines(week), QStringList({"Mon 09:00-10:00"}));
    ExpectSkipped(result,
                  {{14, "BUSYTYPE BUSY is not kept"}, {15, "a VALARM in the VAVAILABILITY"}});

    // BUSY-UNAVAILABLE is what RFC 7953 assumes when BUSYTYPE is absent, so nothing is lost by not
    // keeping it and no note is expected.
    const DayruleFileResult unavailable = DayruleScheduleFile::fromICalendar(
        Calendar("DTSTART:20240101T090000\nDTEND:20240101T100000\nRRULE:FREQ=WEEKLY",
                 "BUSYTYPE:BUSY-UNAVAILABLE\n"),
        &week);
    ASSERT_TRUE(unavailable);
    EXPECT_TRUE(unavailable.skipped().isEmpty());
}

// A text that must be refused as a whole, with the error, the line and a piece of the reason.
struct Refusal {
    const char* name;
    // Bytes with a length and not a C string, as one case contains a NUL.
    QByteArray ics;
    DayruleFileResult::Error error;
    // Zero where the fault belongs to no single line, as when the file has no VAVAILABILITY.
    int line;
    const char* says;
};

TEST(ScheduleICalendar, RefusesWhatItCannotReadAtItsLine) {
    const std::string nineToTen = "DTSTART:20240101T090000\nDTEND:20240101T100000\n";
    std::string deep;
    for (int i = 0; i < 20; ++i) deep += "BEGIN:X-DEEP\n";
    // BEGIN:VCALENDAR and the 200000 lines after it make 200001, one more than is allowed, so the
    // last line is the one refused.
    std::string manyLines = "BEGIN:VCALENDAR\n";
    for (int i = 0; i < 200'000; ++i) manyLines += "X-A:1\n";
    std::string tooManyRanges;
    for (int i = 0; i <= DayruleSchedule::MaxRangesPerDay; ++i)
        tooManyRanges += "BEGIN:AVAILABLE\n" + nineToTen + "RRULE:FREQ=WEEKLY\nEND:AVAILABLE\n";
    const Refusal cases[] = {
        {"a time libical cannot read", Calendar("DTSTART:2024\nRRULE:FREQ=WEEKLY"),
         DayruleFileResult::SyntaxError, 10, "DTSTART cannot be read: Can't parse as DATE-TIME"},
        {"a rule libical cannot read", Calendar(nineToTen + "RRULE:FREQ=SOMETIMES"),
         DayruleFileResult::SyntaxError, 12, "RRULE cannot be read"},
        {"two starts", Calendar(nineToTen + "DTSTART:20240101T080000\nRRULE:FREQ=WEEKLY"),
         DayruleFileResult::BadValue, 12, "a second DTSTART"},
        {"an END of another", Crlf("BEGIN:VCALENDAR\nBEGIN:VAVAILABILITY\nEND:VCALENDAR\n"),
         DayruleFileResult::SyntaxError, 3,
         "END:VCALENDAR where BEGIN:VAVAILABILITY of line 2 ends"},
        {"never ended", Crlf("BEGIN:VCALENDAR\nVERSION:2.0\nBEGIN:VAVAILABILITY\n"),
         DayruleFileResult::SyntaxError, 3, "BEGIN:VAVAILABILITY is never ended"},
        {"no colon", Crlf("BEGIN:VCALENDAR\nVERSION 2.0\nEND:VCALENDAR\n"),
         DayruleFileResult::SyntaxError, 2, "without \":\""},
        {"a NUL byte", QByteArray("BEGIN:VCALENDAR\r\nX-A:\0\r\nEND:VCALENDAR\r\n", 37),
         DayruleFileResult::SyntaxError, 2, "NUL"},
        {"not UTF-8", Crlf("BEGIN:VCALENDAR\nX-A:1\nX-B:\xff\nEND:VCALENDAR\n"),
         DayruleFileResult::SyntaxError, 3, "not UTF-8"},
        {"not iCalendar", QByteArray("{\"format\": \"dayrule-schedule\"}"),
         DayruleFileResult::SyntaxError, 1, "a property outside any component"},
        {"no availability",
         Crlf(
             "BEGIN:VCALENDAR\nBEGIN:VEVENT\nDTSTART:20240101T090000\nEND:VEVENT\nEND:VCALENDAR\n"),
         DayruleFileResult::NotASchedule, 0, "no VAVAILABILITY"},
        {"nested too deep", Crlf(("BEGIN:VCALENDAR\n" + deep).c_str()), DayruleFileResult::TooLarge,
         17, "nested deeper than 16"},
        {"too many lines", Crlf(manyLines.c_str()), DayruleFileResult::TooLarge, 200'001,
         "more than 200000 content lines"},
        {"too many ranges on a day",
         Crlf(("BEGIN:VAVAILABILITY\n" + tooManyRanges + "END:VAVAILABILITY\n").c_str()),
         DayruleFileResult::TooLarge, 2 + 5 * DayruleSchedule::MaxRangesPerDay,
         "more than 1000 ranges on monday"},
        {"a colour that is none",
         Calendar(nineToTen + "RRULE:FREQ=WEEKLY", "X-DAYRULE-KIND;X-DAYRULE-COLOR=red:Eco\n"),
         DayruleFileResult::BadValue, 14, "X-DAYRULE-COLOR \"red\" is not a colour"},
        {"two kinds of one name",
         Calendar(nineToTen + "RRULE:FREQ=WEEKLY", "X-DAYRULE-KIND:Eco\nX-DAYRULE-KIND:Eco\n"),
         DayruleFileResult::BadValue, 15, "kind 1: another kind has the same name"},
    };
    for (const Refusal& c : cases) {
        SCOPED_TRACE(c.name);
        // Filled beforehand, so the last check shows that a refused read leaves the caller's
        // schedule as it was, even when the fault comes after ranges that were read well.
        DayruleSchedule week = Week();
        const DayruleFileResult result = DayruleScheduleFile::fromICalendar(c.ics, &week);
        EXPECT_EQ(result.error(), c.error);
        EXPECT_EQ(result.line(), c.line);
        // reason() is compared and not message(), and the line is checked on its own above.
        EXPECT_TRUE(result.reason().contains(QString::fromUtf8(c.says)))
            << result.reason().toStdString();
        EXPECT_EQ(week, Week());
    }
}

TEST(ScheduleICalendar, ReadsWithLibicalErrorsSetToBeFatal) {
    // An application may have asked libical to abort on its errors; a bad file is still only a
    // refusal, and the application's setting stays.
    icalerror_set_errors_are_fatal(1);
    DayruleSchedule week;
    // Both properties are unreadable to libical. If its fatal setting were in force during the
    // read, its error would abort the whole test program and not just fail this test.
    const DayruleFileResult result =
        DayruleScheduleFile::fromICalendar(Calendar("DTSTART:2024\nRRULE:FREQ=SOMETIMES"), &week);
    // Read straight after the call and before the reset below, so it shows what the reader left
    // behind.
    const int fatal = icalerror_get_errors_are_fatal();
    // The setting is global to the process. It is cleared before the checks, so later tests do not
    // run with it.
    icalerror_set_errors_are_fatal(0);
    EXPECT_EQ(result.error(), DayruleFileResult::SyntaxError);
    EXPECT_EQ(fatal, 1);
}

} // namespace
