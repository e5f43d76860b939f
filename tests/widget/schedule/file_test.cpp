// Schedules on disk: the format by the name, bounded reads, and writes that never leave half a
// file.
#include "ScheduleTesting.h"
#include "dayrule/DayruleScheduleFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A single range from 22:00 to 06:00 on Thursday, so each comparison with it covers a range across
// midnight as well as a kind's name and colour. Each call builds a new value, which lets the tests
// compare against it after a load may have changed their own copy.
DayruleSchedule Week() {
    DayruleSchedule week;
    (void)week.setKinds({{"Comfort", QColor(0xe0, 0x70, 0x20)}});
    (void)week.setRanges(Qt::Thursday, {{QTime(22, 0), QTime(6, 0)}});
    return week;
}

// ASSERT_TRUE leaves only this function when the open fails, and GoogleTest allows it here because
// the return type is void. The QFile closes on return, so the bytes are on disk before the caller
// loads the path.
void Write(const QString& path, const QByteArray& data) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(data);
}

TEST(ScheduleFile, SavesAndLoadsEachFormatByItsName) {
    // Set before the first save, so writing and reading happen in the same named zone whatever the
    // machine's own is.
    const schedule_testing::SystemZone berlin("Europe/Berlin");
    QTemporaryDir dir;
    // Three different extensions lead to iCalendar, and the upper-case name checks that case does
    // not matter.
    for (const char* name : {"week.json", "week.ics", "WEEK.ICAL", "week.ifb"}) {
        SCOPED_TRACE(name);
        const QString path = dir.filePath(QLatin1String(name));
        ASSERT_TRUE(DayruleScheduleFile::save(path, Week()));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        // Both expected beginnings are 15 bytes long: BEGIN:VCALENDAR has 15 characters, and the
        // JSON text has 15 with its line break and two spaces.
        const QByteArray start = file.read(15);
        // The std::string makes this a comparison of text; two const char pointers would be
        // compared by address.
        EXPECT_EQ(start, QByteArray(name == std::string("week.json") ? "{\n  \"format\": \""
                                                                     : "BEGIN:VCALENDAR"));
        DayruleSchedule back;
        const DayruleFileResult result = DayruleScheduleFile::load(path, &back);
        ASSERT_TRUE(result) << result.message().toStdString();
        EXPECT_EQ(back, Week());
    }
}

TEST(ScheduleFile, LoadsAnUnknownNameByWhatItHolds) {
    QTemporaryDir dir;
    // Neither .txt nor .cal names a format, so load has to look at the contents.
    const QString json = dir.filePath("week.txt"), ics = dir.filePath("week.cal");
    Write(json, DayruleScheduleFile::toJson(Week()));
    Write(ics, DayruleScheduleFile::toICalendar(Week()));
    for (const QString& path : {json, ics}) {
        DayruleSchedule back;
        EXPECT_TRUE(DayruleScheduleFile::load(path, &back));
        EXPECT_EQ(back, Week());
    }
    const QString other = dir.filePath("notes.txt");
    Write(other, "Monday: 9 to 5");
    // The target starts out filled, so a load that cleared it before failing would show in the
    // comparison below.
    DayruleSchedule week = Week();
    const DayruleFileResult result = DayruleScheduleFile::load(other, &week);
    EXPECT_EQ(result.error(), DayruleFileResult::UnknownFormat);
    EXPECT_EQ(week, Week());
}

TEST(ScheduleFile, SaysWhatItCannotOpenReadOrWrite) {
    QTemporaryDir dir;
    DayruleSchedule week = Week();
    const DayruleFileResult missing = DayruleScheduleFile::load(dir.filePath("none.json"), &week);
    EXPECT_EQ(missing.error(), DayruleFileResult::FileError);
    EXPECT_TRUE(missing.message().startsWith("cannot open ")) << missing.message().toStdString();
    EXPECT_EQ(week, Week());

    // A save has no contents to judge by, so a name without a known format is refused, and it must
    // be refused before a file is created.
    const DayruleFileResult noFormat = DayruleScheduleFile::save(dir.filePath("week.txt"), week);
    EXPECT_EQ(noFormat.error(), DayruleFileResult::UnknownFormat);
    EXPECT_FALSE(QFile::exists(dir.filePath("week.txt")));

    // The name is good here and the folder is what is absent, so the error is FileError and not
    // UnknownFormat.
    const DayruleFileResult noFolder =
        DayruleScheduleFile::save(dir.filePath("no/such/folder/week.json"), week);
    EXPECT_EQ(noFolder.error(), DayruleFileResult::FileError);
}

TEST(ScheduleFile, ReadsNoMoreThanAScheduleCanNeed) {
    QTemporaryDir dir;
    const QString path = dir.filePath("huge.json");
    {
        // The inner scope closes the file before load opens it.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // Resizing gives the file its length without building that much data in memory.
        ASSERT_TRUE(file.resize(DayruleScheduleFile::MaxFileSize + 1));
    }
    DayruleSchedule week = Week();
    const DayruleFileResult result = DayruleScheduleFile::load(path, &week);
    EXPECT_EQ(result.error(), DayruleFileResult::TooLarge);
    EXPECT_EQ(week, Week());
}

// The reference gives the limit as 16 MiB: a file one byte larger is refused as too large, one of
// exactly that size is read (and refused for what it holds).
TEST(ScheduleFile, TheLimitIsSixteenMiB) {
    QTemporaryDir dir;
    const QString path = dir.filePath("big.json");
    // Spelled out as 16777216 bytes and not taken from MaxFileSize, so a change of that constant
    // makes this test fail.
    constexpr qint64 kLimit = qint64{16} * 1024 * 1024;
    for (const qint64 size : {kLimit, kLimit + 1}) {
        {
            QFile file(path);
            // The second round reuses the path, and Truncate empties the file of the first.
            ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            ASSERT_TRUE(file.resize(size));
        }
        DayruleSchedule week = Week();
        const DayruleFileResult result = DayruleScheduleFile::load(path, &week);
        // At 16777216 bytes the right side is false, so the error must be another one; at 16777217
        // it must be TooLarge.
        EXPECT_EQ(result.error() == DayruleFileResult::TooLarge, size > kLimit) << size;
        EXPECT_FALSE(result);
    }
}

TEST(ScheduleFile, ARefusedSaveLeavesTheOldFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath("week.json");
    ASSERT_TRUE(DayruleScheduleFile::save(path, Week()));
    // A folder the user may not write to takes no new file, and the old one stays.
    QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    // An empty schedule is saved over the week, so the load below can tell which of the two the
    // file holds.
    const DayruleFileResult result = DayruleScheduleFile::save(path, DayruleSchedule());
    // Permissions come back before any assertion can leave the test, since QTemporaryDir could not
    // delete its contents from a read-only folder.
    QFile::setPermissions(dir.path(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    DayruleSchedule back;
    ASSERT_TRUE(DayruleScheduleFile::load(path, &back));
    // Root is not held back by permission bits. The save then succeeds and the file rightly holds
    // the empty schedule, so the comparison with the old week must not run.
    if (result.ok()) GTEST_SKIP() << "this user may write to a read-only folder (root)";
    EXPECT_EQ(result.error(), DayruleFileResult::FileError);
    EXPECT_EQ(back, Week());
}

} // namespace
