// DayruleSchedule: the ruler's rules for ranges, the table of kinds, equality, sharing, streams.
#include "ScheduleTesting.h"
#include "dayrule/DayruleSchedule.h"

#include <QBuffer>
#include <QDataStream>
#include <QDebug>
#include <gtest/gtest.h>

using schedule_testing::Lines;

namespace {

// Ranges name a kind by its index here: 0 is "Comfort", 1 is "Eco", and 2 is the first index past
// the table.
const QList<DayruleKind> kComfortEco = {{"Comfort", QColor(0xe0, 0x70, 0x20)}, {"Eco"}};

struct RangeCase {
    const char* name;
    DayruleRange range;
    DayruleResult::Error error;
    const char* stored; // the line the schedule lists for Monday, when stored
};

// Both times are rounded up to a quarter before the range is judged: 09:10 becomes 09:15, and
// 10:00:01 becomes 10:15. So 09:00 to 08:50 is refused as empty, because 08:50 becomes 09:00, and
// a start at 23:50 is refused because it would round to the end of the day, where no range can
// start. An end at 00:00 is the coming midnight.
TEST(DayruleSchedule, TakesRangesAsTheRulerDoes) {
    const RangeCase cases[] = {
        {"quarters",
         {QTime(9, 0), QTime(17, 0)},
         DayruleResult::NoError,
         "Mon 09:00-17:00 Comfort"},
        {"between quarters round up",
         {QTime(9, 10), QTime(10, 0, 1)},
         DayruleResult::NoError,
         "Mon 09:15-10:15 Comfort"},
        {"past midnight",
         {QTime(22, 0), QTime(2, 0), 1},
         DayruleResult::NoError,
         "Mon 22:00-02:00 Eco"},
        {"to midnight",
         {QTime(23, 0), QTime(0, 0)},
         DayruleResult::NoError,
         "Mon 23:00-00:00 Comfort"},
        {"same quarter once rounded",
         {QTime(9, 0), QTime(8, 50)},
         DayruleResult::EmptyRange,
         nullptr},
        {"after the last quarter",
         {QTime(23, 50), QTime(1, 0)},
         DayruleResult::AfterLastQuarter,
         nullptr},
        {"invalid time", {QTime(), QTime(1, 0)}, DayruleResult::InvalidTime, nullptr},
        {"kind past the table", {QTime(9, 0), QTime(10, 0), 2}, DayruleResult::NoSuchKind, nullptr},
        {"negative kind", {QTime(9, 0), QTime(10, 0), -1}, DayruleResult::NoSuchKind, nullptr},
    };
    for (const RangeCase& c : cases) {
        SCOPED_TRACE(c.name);
        DayruleSchedule schedule;
        ASSERT_TRUE(schedule.setKinds(kComfortEco));
        // This range tells the two outcomes apart: a list that is taken replaces it, a refused
        // list leaves it alone.
        ASSERT_TRUE(schedule.addRange(Qt::Monday, {QTime(6, 0), QTime(7, 0)}));
        // The range under test comes second, behind a good one, to show that the good one is not
        // stored either when its neighbour is refused.
        const DayruleResult result =
            schedule.setRanges(Qt::Monday, {{QTime(1, 0), QTime(2, 0)}, c.range});
        EXPECT_EQ(result.error(), c.error);
        if (c.stored) {
            EXPECT_EQ(Lines(schedule),
                      QStringList({"Mon 01:00-02:00 Comfort", QLatin1String(c.stored)}));
        } else {
            // Nothing of a refused list is stored, and the message names the refused range,
            // the second, counting from 1 as people do.
            EXPECT_EQ(result.index(), 1);
            EXPECT_TRUE(result.message().startsWith("range 2: ")) << result.message().toStdString();
            EXPECT_EQ(Lines(schedule), QStringList({"Mon 06:00-07:00 Comfort"}));
        }
    }
}

TEST(DayruleSchedule, WithoutATableOnlyKindZeroExists) {
    DayruleSchedule schedule;
    EXPECT_TRUE(schedule.addRange(Qt::Sunday, {QTime(9, 0), QTime(10, 0), 0}));
    EXPECT_EQ(schedule.addRange(Qt::Sunday, {QTime(9, 0), QTime(10, 0), 1}).error(),
              DayruleResult::NoSuchKind);
    EXPECT_EQ(Lines(schedule), QStringList({"Sun 09:00-10:00"}));
}

// Qt's days run from 1 for Monday to 7 for Sunday; the values tried lie just outside at both ends,
// and below zero. Changes are refused, questions get an empty answer and clear() does nothing.
TEST(DayruleSchedule, RefusesAValueThatIsNoDay) {
    DayruleSchedule schedule;
    for (int day : {0, 8, -1}) {
        const auto notADay = static_cast<Qt::DayOfWeek>(day);
        EXPECT_EQ(schedule.setRanges(notADay, {{QTime(9, 0), QTime(10, 0)}}).error(),
                  DayruleResult::NoSuchDay);
        EXPECT_EQ(schedule.addRange(notADay, {QTime(9, 0), QTime(10, 0)}).error(),
                  DayruleResult::NoSuchDay);
        EXPECT_TRUE(schedule.ranges(notADay).isEmpty());
        EXPECT_EQ(schedule.rangeCount(notADay), 0);
        schedule.clear(notADay);
    }
    EXPECT_TRUE(schedule.isEmpty());
}

// The limit holds for each day and counts equal ranges singly. Exactly the limit is taken; one
// more is refused both as a single range and as part of a list. The refused list for Saturday
// stores nothing, so the total stays at Friday's count.
TEST(DayruleSchedule, KeepsADayToItsLimit) {
    DayruleSchedule schedule;
    QList<DayruleRange> full(DayruleSchedule::MaxRangesPerDay, {QTime(9, 0), QTime(10, 0)});
    ASSERT_TRUE(schedule.setRanges(Qt::Friday, full));
    EXPECT_EQ(schedule.addRange(Qt::Friday, {QTime(9, 0), QTime(10, 0)}).error(),
              DayruleResult::TooManyRanges);
    full.append({QTime(9, 0), QTime(10, 0)});
    EXPECT_EQ(schedule.setRanges(Qt::Saturday, full).error(), DayruleResult::TooManyRanges);
    EXPECT_EQ(schedule.rangeCount(), DayruleSchedule::MaxRangesPerDay);
}

TEST(DayruleSchedule, RemovesAndClears) {
    DayruleSchedule schedule;
    ASSERT_TRUE(
        schedule.setRanges(Qt::Monday, {{QTime(1, 0), QTime(2, 0)}, {QTime(3, 0), QTime(4, 0)}}));
    ASSERT_TRUE(schedule.setRanges(Qt::Tuesday, {{QTime(5, 0), QTime(6, 0)}}));
    // Indexes count from 0, so 2 is the first one past Monday's two ranges.
    EXPECT_EQ(schedule.removeRange(Qt::Monday, 2).error(), DayruleResult::NoSuchRange);
    EXPECT_TRUE(schedule.removeRange(Qt::Monday, 0));
    EXPECT_EQ(Lines(schedule), QStringList({"Mon 03:00-04:00", "Tue 05:00-06:00"}));
    schedule.clear(Qt::Tuesday);
    EXPECT_EQ(Lines(schedule), QStringList({"Mon 03:00-04:00"}));
    ASSERT_TRUE(schedule.setKinds(kComfortEco));
    schedule.clear();
    EXPECT_TRUE(schedule.isEmpty());
    // Clearing takes the ranges of all days but keeps the table of kinds.
    EXPECT_EQ(schedule.kinds(), kComfortEco);
}

// A table that is refused. The index is that of the kind at fault, or -1 when the table as a whole
// is too long.
struct KindsCase {
    const char* name;
    QList<DayruleKind> kinds;
    DayruleResult::Error error;
    int index;
};

// Some cases break two rules and so fix which is reported. The long name stands in a table of one,
// which would also lose kind 1, yet the name is what gets reported. The kinds of the table that is
// too long are all alike, yet its length comes first. Of two equal names the later is at fault,
// index 2 in the third case, and a different colour does not make them different kinds.
TEST(DayruleSchedule, RefusesATableFilesCouldNotName) {
    const KindsCase cases[] = {
        {"empty name", {{"Comfort"}, {""}}, DayruleResult::BadKindName, 1},
        {"long name",
         {{QString(DayruleKind::MaxNameLength + 1, 'x')}},
         DayruleResult::BadKindName,
         0},
        {"same name twice",
         {{"Eco"}, {"Comfort"}, {"Eco", Qt::red}},
         DayruleResult::DuplicateKind,
         2},
        {"a used kind lost", {{"Comfort"}}, DayruleResult::KindInUse, 1},
        {"too many", QList<DayruleKind>(DayruleSchedule::MaxKinds + 1), DayruleResult::TooManyKinds,
         -1},
    };
    for (const KindsCase& c : cases) {
        SCOPED_TRACE(c.name);
        DayruleSchedule schedule;
        ASSERT_TRUE(schedule.setKinds(kComfortEco));
        // A range of kind 1 has to be there for the case of the lost kind: a table of one would
        // leave it pointing at nothing.
        ASSERT_TRUE(schedule.addRange(Qt::Monday, {QTime(9, 0), QTime(10, 0), 1}));
        const DayruleResult result = schedule.setKinds(c.kinds);
        EXPECT_EQ(result.error(), c.error);
        EXPECT_EQ(result.index(), c.index);
        EXPECT_FALSE(result.message().isEmpty());
        EXPECT_EQ(schedule.kinds(), kComfortEco);
    }
    // The other side of the limits: a table of exactly MaxKinds with a name of exactly
    // MaxNameLength is taken. The numbers serve as names because no two of them are alike.
    DayruleSchedule schedule;
    QList<DayruleKind> most;
    for (int i = 0; i < DayruleSchedule::MaxKinds; ++i)
        most.append(DayruleKind(QString::number(i)));
    most[0].name = QString(DayruleKind::MaxNameLength, 'x');
    EXPECT_TRUE(schedule.setKinds(most));
}

// Kinds are numbered from 0 in messages, as in the debug texts, while ranges are numbered from 1:
// index 1 is "kind 1" here but "range 2" for a refused range.
TEST(DayruleSchedule, KindMessagesNameTheKind) {
    DayruleSchedule schedule;
    EXPECT_EQ(schedule.setKinds({{"Eco"}, {"Eco"}}).message(),
              QStringLiteral("kind 1: another kind has the same name"));
}

TEST(DayruleSchedule, EqualityCountsOrderKindsAndDays) {
    DayruleSchedule a, b;
    ASSERT_TRUE(a.setRanges(Qt::Monday, {{QTime(1, 0), QTime(2, 0)}, {QTime(3, 0), QTime(4, 0)}}));
    ASSERT_TRUE(b.setRanges(Qt::Monday, {{QTime(3, 0), QTime(4, 0)}, {QTime(1, 0), QTime(2, 0)}}));
    EXPECT_NE(a, b);
    ASSERT_TRUE(b.setRanges(Qt::Monday, a.ranges(Qt::Monday)));
    EXPECT_EQ(a, b);
    DayruleSchedule onTuesday;
    ASSERT_TRUE(onTuesday.setRanges(Qt::Tuesday, a.ranges(Qt::Monday)));
    EXPECT_NE(a, onTuesday);
    // The ranges of the two are equal at this point, so only the table can make the difference.
    ASSERT_TRUE(b.setKinds({{"Comfort"}}));
    EXPECT_NE(a, b);
    // Rounded on the way in, so equal once stored.
    DayruleSchedule rounded;
    // 0:50 is stored as 1:00, 1:59 as 2:00 and 2:46 as 3:00, which are the times of a.
    ASSERT_TRUE(
        rounded.setRanges(Qt::Monday, {{QTime(0, 50), QTime(1, 59)}, {QTime(2, 46), QTime(4, 0)}}));
    EXPECT_EQ(rounded, a);
}

TEST(DayruleSchedule, ACopyChangesOnItsOwn) {
    DayruleSchedule a;
    ASSERT_TRUE(a.setRanges(Qt::Monday, {{QTime(1, 0), QTime(2, 0)}}));
    DayruleSchedule b = a;
    ASSERT_TRUE(b.addRange(Qt::Monday, {QTime(3, 0), QTime(4, 0)}));
    ASSERT_TRUE(b.setKinds({{"Comfort"}}));
    EXPECT_EQ(Lines(a), QStringList({"Mon 01:00-02:00"}));
    EXPECT_TRUE(a.kinds().isEmpty());
    // The first range was stored before the table was set. It keeps kind 0 and shows the name that
    // the new table gives to it.
    EXPECT_EQ(Lines(b), QStringList({"Mon 01:00-02:00 Comfort", "Mon 03:00-04:00 Comfort"}));
}

TEST(DayruleSchedule, Debug) {
    DayruleSchedule schedule;
    ASSERT_TRUE(schedule.setKinds(kComfortEco));
    ASSERT_TRUE(schedule.setRanges(Qt::Monday,
                                   {{QTime(9, 0), QTime(17, 0)}, {QTime(22, 0), QTime(2, 0), 1}}));
    ASSERT_TRUE(schedule.setRanges(Qt::Saturday, {{QTime(10, 0), QTime(12, 0)}}));
    QString text;
    QDebug(&text) << schedule;
    // Days without ranges are left out. A range shows its kind by index, and only when it is not
    // 0; the table at the end gives the names in the order of those indexes.
    EXPECT_EQ(text.trimmed(),
              QStringLiteral("DayruleSchedule(Mon 09:00-17:00 22:00-02:00 kind 1; "
                             "Sat 10:00-12:00; kinds \"Comfort\" #e07020, \"Eco\")"));
}

QByteArray Streamed(const DayruleSchedule& schedule) {
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << schedule;
    return bytes;
}

// The target for reading: it has kinds and ranges of its own, so both leftovers after a good read
// and losses after a failed one show up.
DayruleSchedule Sample() {
    DayruleSchedule schedule;
    (void)schedule.setKinds(kComfortEco);
    (void)schedule.setRanges(Qt::Monday,
                             {{QTime(9, 0), QTime(17, 0)}, {QTime(22, 0), QTime(2, 0), 1}});
    return schedule;
}

TEST(DayruleSchedule, StreamsBack) {
    for (unsigned seed = 1; seed <= 20; ++seed) {
        const DayruleSchedule schedule = schedule_testing::RandomSchedule(seed);
        const QByteArray bytes = Streamed(schedule);
        QDataStream in(bytes);
        DayruleSchedule back = Sample();
        in >> back;
        EXPECT_EQ(in.status(), QDataStream::Ok);
        EXPECT_EQ(back, schedule) << "seed " << seed;
        // The read must take exactly the bytes that were written, or a value that follows in the
        // same stream would be read from the wrong place.
        EXPECT_TRUE(in.atEnd());
    }
}

TEST(DayruleSchedule, AStreamItCannotTakeLeavesItAsItWas) {
    DayruleSchedule week;
    ASSERT_TRUE(week.setRanges(Qt::Tuesday, {{QTime(9, 0), QTime(10, 0)}}));
    const QByteArray good = Streamed(week);
    // Bytes: version, kind count (4), then Monday's count (4), Tuesday's count (4), its range.
    QByteArray laterVersion = good;
    laterVersion[0] = char(2);
    QByteArray hugeCount = good;
    // Monday's count starts at offset 5, after one byte of version and four of kind count. The new
    // value is 0x7fffffff, highest byte first as QDataStream writes, far above MaxRangesPerDay.
    hugeCount.replace(5, 4, QByteArray("\x7f\xff\xff\xff", 4));
    // Written by hand, because the setters would round 09:10 to 09:15 and never let such a range
    // into a schedule. Reading refuses it and does not round it.
    QByteArray offGrid;
    {
        QDataStream out(&offGrid, QIODevice::WriteOnly);
        out << quint8(1) << quint32(0) << quint32(1) << DayruleRange(QTime(9, 10), QTime(10, 0));
        // The counts of the other six days complete the stream, so that the range off the grid is
        // the only thing wrong with it.
        for (int day = 0; day < 6; ++day) out << quint32(0);
    }
    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {{"later version", laterVersion},
                 {"truncated", good.left(good.size() - 3)},
                 {"a count past the limit", hugeCount},
                 {"a range off the grid", offGrid}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QDataStream in(c.bytes);
        DayruleSchedule schedule = Sample();
        in >> schedule;
        // Any status but Ok will do, since a cut stream and a corrupt one end in different ones.
        // In the truncated case the missing bytes belong to the last day's count, when Tuesday's
        // range has already been read, and the target must still be untouched.
        EXPECT_NE(in.status(), QDataStream::Ok);
        EXPECT_EQ(schedule, Sample());
    }
}

} // namespace
