// The schedule's JSON files: the documented example both ways, round trips, and every refusal
// with its place.
#include "ScheduleTesting.h"
#include "dayrule/DayruleScheduleFile.h"

#include <gtest/gtest.h>

using schedule_testing::Lines;

namespace {

// The example of docs/schedule-files.md: a thermostat's week.
const char kExample[] = R"({
  "format": "dayrule-schedule",
  "version": 1,
  "kinds": [
    {"name": "Comfort", "color": "#e07020"},
    {"name": "Eco", "color": "#2080c0"}
  ],
  "days": {
    "monday": [
      {"start": "06:30", "end": "09:00", "kind": "Comfort"},
      {"start": "17:00", "end": "22:30", "kind": "Comfort"},
      {"start": "22:30", "end": "06:30", "kind": "Eco"}
    ],
    "tuesday": [],
    "wednesday": [],
    "thursday": [],
    "friday": [],
    "saturday": [
      {"start": "08:00", "end": "00:00", "kind": "Comfort"}
    ],
    "sunday": []
  }
}
)";

// One line for each stored range in the form Lines() gives: day, times, name of the kind. Days
// with an empty list give no line, and the range that runs past midnight stays a single line under
// Monday, the day it starts on.
const QStringList kExampleLines = {"Mon 06:30-09:00 Comfort", "Mon 17:00-22:30 Comfort",
                                   "Mon 22:30-06:30 Eco", "Sat 08:00-00:00 Comfort"};

// The same week built through the setters, as the yardstick for both directions. The kinds go in
// first, because a range of kind 1 is refused while there is no table. A range given as two times
// is of kind 0, here "Comfort"; the trailing 1 makes the night range "Eco". The results are
// dropped, so a refused setter would show only as a difference in the tests that compare with this
// week.
DayruleSchedule Example() {
    DayruleSchedule week;
    (void)week.setKinds({{"Comfort", QColor(0xe0, 0x70, 0x20)}, {"Eco", QColor(0x20, 0x80, 0xc0)}});
    (void)week.setRanges(Qt::Monday, {{QTime(6, 30), QTime(9, 0)},
                                      {QTime(17, 0), QTime(22, 30)},
                                      {QTime(22, 30), QTime(6, 30), 1}});
    (void)week.setRanges(Qt::Saturday, {{QTime(8, 0), QTime(0, 0)}});
    return week;
}

TEST(ScheduleJson, ReadsTheDocumentedExample) {
    DayruleSchedule week;
    const DayruleFileResult result = DayruleScheduleFile::fromJson(kExample, &week);
    ASSERT_TRUE(result) << result.message().toStdString();
    EXPECT_EQ(Lines(week), kExampleLines);
    // Lines() shows the names of kinds but not their colours, so the table is compared on its own.
    EXPECT_EQ(week.kinds(), Example().kinds());
}

TEST(ScheduleJson, WritesTheDocumentedExample) {
    // Compared character for character: the order of keys, the indentation, the days written as
    // empty lists, midnight as "00:00" and the newline at the end all count. A change to the
    // writer's layout has to be made in kExample too.
    EXPECT_EQ(DayruleScheduleFile::toJson(Example()).toStdString(), std::string(kExample));
}

TEST(ScheduleJson, ReadsWhatAPersonMightWrite) {
    // Any order of keys, no "kinds", days left out, "24:00" for the end of the day, a BOM.
    const char json[] = "\xEF\xBB\xBF{\"days\": {\"sunday\": [{\"end\": \"24:00\", \"start\": "
                        "\"23:00\"}]}, \"version\": 1, \"format\": \"dayrule-schedule\"}";
    DayruleSchedule week;
    const DayruleFileResult result = DayruleScheduleFile::fromJson(json, &week);
    ASSERT_TRUE(result) << result.message().toStdString();
    // "24:00" is stored as QTime(0, 0) and so listed as 00:00. Without a table kind 0 has no name,
    // and the line ends after the times.
    EXPECT_EQ(Lines(week), QStringList({"Sun 23:00-00:00"}));
}

TEST(ScheduleJson, RoundTripsRandomWeeks) {
    for (unsigned seed = 1; seed <= 300; ++seed) {
        const DayruleSchedule week = schedule_testing::RandomSchedule(seed);
        DayruleSchedule back;
        const DayruleFileResult result =
            DayruleScheduleFile::fromJson(DayruleScheduleFile::toJson(week), &back);
        // The seed goes into the message so that the failing week can be picked out of the 300.
        ASSERT_TRUE(result) << "seed " << seed << ": " << result.message().toStdString();
        EXPECT_EQ(back, week) << "seed " << seed;
    }
}

// One refused document and what is expected of its result. Lines and columns count from 1, so a
// document that is wrong as a whole is refused at 1, 1.
struct Refusal {
    const char* name;
    std::string json;
    DayruleFileResult::Error error;
    int line;
    int column;         // 0: not checked
    const char* reason; // a part of the reason
};

// A schedule document of version 1 around the given days, one key per line from line 2.
std::string Days(const std::string& days) {
    return "{\n\"format\": \"dayrule-schedule\",\n\"version\": 1,\n\"kinds\": [{\"name\": "
           "\"Comfort\"}],\n\"days\": {\n" +
           days + "\n}\n}\n";
}

TEST(ScheduleJson, RefusesBadInputAtItsPlaceAndKeepsTheScheduleAsItWas) {
    const std::string kindsLine = "{\n\"format\": \"dayrule-schedule\",\n\"version\": 1,\n";
    const Refusal refusals[] = {
        {"syntax", "{\n\"format\": \"dayrule-schedule\",\n\"version\": 1 2\n}",
         DayruleFileResult::SyntaxError, 3, 0, "not JSON"},
        {"not an object", "[1, 2]", DayruleFileResult::NotASchedule, 1, 1, "not a schedule"},
        {"another format", "{\"format\": \"calendar\", \"version\": 1}",
         DayruleFileResult::NotASchedule, 1, 12, "\"format\" is \"calendar\""},
        {"no format", "{\"version\": 1}", DayruleFileResult::NotASchedule, 1, 1, "not a schedule"},
        {"no version", "{\"format\": \"dayrule-schedule\"}", DayruleFileResult::BadValue, 1, 1,
         "\"version\" is missing"},
        {"later version", "{\"format\": \"dayrule-schedule\",\n  \"version\": 2}",
         DayruleFileResult::UnsupportedVersion, 2, 14, "version 2"},
        {"version as text", "{\"format\": \"dayrule-schedule\", \"version\": \"1\"}",
         DayruleFileResult::BadValue, 1, 43, "whole number"},
        {"version 1.5", "{\"format\": \"dayrule-schedule\", \"version\": 1.5}",
         DayruleFileResult::BadValue, 1, 43, "whole number"},
        {"misspelt key", kindsLine + "\"dayz\": {}\n}", DayruleFileResult::BadValue, 4, 1,
         "unknown key \"dayz\""},
        {"a day twice", Days("\"monday\": [],\n  \"monday\": []"), DayruleFileResult::BadValue, 7,
         3, "\"monday\" appears twice"},
        {"a key twice, written two ways", kindsLine + "\"a\\u0022b\": 1,\n\"a\\\"b\": 2\n}",
         DayruleFileResult::BadValue, 5, 1, "the key \"a\"b\" appears twice"},
        {"a key with a slash twice", kindsLine + "\"a/~b\": 1,\n\"a/~b\": 2\n}",
         DayruleFileResult::BadValue, 5, 1, "the key \"a/~b\" appears twice"},
        {"no such day", Days("\"mondy\": []"), DayruleFileResult::BadValue, 6, 1,
         "unknown key \"mondy\""},
        {"day not a list", Days("\"monday\": {}"), DayruleFileResult::BadValue, 6, 11,
         "an array of ranges"},
        {"off the grid", Days("\"monday\": [{\"start\": \"09:10\", \"end\": \"10:00\"}]"),
         DayruleFileResult::BadValue, 6, 22, "\"09:10\", which is not on the quarter-hour grid"},
        {"a key written with an escape",
         Days("\"\\u006donday\": [\n{\"start\": \"09:10\", \"end\": \"10:00\"}]"),
         DayruleFileResult::BadValue, 7, 11, "quarter-hour grid"},
        {"not a clock time", Days("\"monday\": [{\"start\": \"9:00\", \"end\": \"10:00\"}]"),
         DayruleFileResult::BadValue, 6, 22, "not a time \"hh:mm\""},
        {"start at 24:00", Days("\"monday\": [{\"start\": \"24:00\", \"end\": \"01:00\"}]"),
         DayruleFileResult::BadValue, 6, 22, "not a time"},
        {"no end", Days("\"monday\": [\n{\"start\": \"09:00\"}]"), DayruleFileResult::BadValue, 7,
         1, "without \"end\""},
        {"the same time", Days("\"tuesday\": [{\"start\": \"09:00\", \"end\": \"09:00\"}]"),
         DayruleFileResult::BadValue, 6, 13, "both 09:00"},
        {"range not an object", Days("\"monday\": [\"09:00-10:00\"]"), DayruleFileResult::BadValue,
         6, 12, "an object"},
        {"unknown range key",
         Days("\"monday\": [{\"start\": \"09:00\", \"end\": \"10:00\", \"knd\": \"Comfort\"}]"),
         DayruleFileResult::BadValue, 6, 47, "unknown key \"knd\""},
        {"unknown kind",
         Days("\"monday\": [{\"start\": \"09:00\", \"end\": \"10:00\",\n \"kind\": \"Comfrot\"}]"),
         DayruleFileResult::BadValue, 7, 10, "\"Comfrot\", which is not in \"kinds\""},
        {"kind as a number",
         Days("\"monday\": [{\"start\": \"09:00\", \"end\": \"10:00\", \"kind\": 1}]"),
         DayruleFileResult::BadValue, 6, 55, "the name of a kind"},
        {"two kinds of one name",
         kindsLine + "\"kinds\": [{\"name\": \"Eco\"},\n  {\"name\": \"Eco\"}]\n}",
         DayruleFileResult::BadValue, 5, 12, "same name"},
        {"a kind without a name", kindsLine + "\"kinds\": [{\"name\": \"\"}]\n}",
         DayruleFileResult::BadValue, 4, 20, "a name of 1 to 100"},
        {"a colour by name", kindsLine + "\"kinds\": [{\"name\": \"Eco\", \"color\": \"red\"}]\n}",
         DayruleFileResult::BadValue, 4, 36, "not a colour"},
        {"the column counts characters",
         kindsLine + "\"kinds\": [{\"name\": \"Ünïcødé\", \"color\": \"#12345\"}]\n}",
         DayruleFileResult::BadValue, 4, 40, "not a colour"},
        {"nested without end", std::string(5000, '[') + std::string(5000, ']'),
         DayruleFileResult::TooLarge, 1, 0, "not JSON"},
        {"not UTF-8",
         "{\"format\": \"dayrule-schedule\", \"version\": 1, \"kinds\": [{\"name\": "
         "\"\xff\"}]}",
         DayruleFileResult::SyntaxError, 1, 0, "not JSON"},
    };
    for (const Refusal& c : refusals) {
        SCOPED_TRACE(c.name);
        // A fresh, filled week for each case: with an empty one, a reader that cleared its target
        // before refusing would go unnoticed.
        DayruleSchedule week = Example();
        const DayruleFileResult result =
            DayruleScheduleFile::fromJson(QByteArray::fromStdString(c.json), &week);
        EXPECT_EQ(result.error(), c.error);
        EXPECT_EQ(result.line(), c.line);
        // The cases without a column are the three refused as "not JSON"; for them the line alone
        // is checked.
        if (c.column) {
            EXPECT_EQ(result.column(), c.column);
        }
        EXPECT_TRUE(result.reason().contains(QString::fromUtf8(c.reason)))
            << result.reason().toStdString();
        EXPECT_TRUE(result.message().startsWith(QStringLiteral("line %1").arg(c.line)))
            << result.message().toStdString();
        // A document may be refused at its last range, after much of it was read well, and still
        // nothing of it may reach the caller's week.
        EXPECT_EQ(week, Example());
    }
}

TEST(ScheduleJson, RefusesMoreThanADayKeeps) {
    std::string ranges;
    // The loop runs up to and including the limit, which makes 1001 ranges for a limit of 1000,
    // with a comma before each but the first. The ranges are all alike and still count one by one.
    for (int i = 0; i <= DayruleSchedule::MaxRangesPerDay; ++i)
        ranges += std::string(i ? "," : "") + "{\"start\": \"09:00\", \"end\": \"10:00\"}";
    DayruleSchedule week = Example();
    const DayruleFileResult result = DayruleScheduleFile::fromJson(
        QByteArray::fromStdString(Days("\"friday\": [" + ranges + "]")), &week);
    EXPECT_EQ(result.error(), DayruleFileResult::TooLarge);
    EXPECT_EQ(result.line(), 6);
    // The numbers are spelled out here, so a change of MaxRangesPerDay needs this text changed
    // with it.
    EXPECT_EQ(result.reason(), QStringLiteral("1001 ranges on friday; a day keeps at most 1000"));
    EXPECT_EQ(week, Example());
}

TEST(ScheduleJson, RefusesAFileLargerThanASchedule) {
    // Blanks alone are no JSON either, so getting TooLarge and not SyntaxError shows that the size
    // is judged before the syntax.
    const QByteArray huge(DayruleScheduleFile::MaxFileSize + 1, ' ');
    DayruleSchedule week = Example();
    const DayruleFileResult result = DayruleScheduleFile::fromJson(huge, &week);
    EXPECT_EQ(result.error(), DayruleFileResult::TooLarge);
    EXPECT_EQ(week, Example());
}

} // namespace
