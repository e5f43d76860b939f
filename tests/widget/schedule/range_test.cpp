// DayruleRange and DayruleKind: texts, equality, hashing and streams.
#include "dayrule/DayruleKind.h"
#include "dayrule/DayruleRange.h"

#include <QBuffer>
#include <QDataStream>
#include <QDebug>
#include <QSet>
#include <gtest/gtest.h>

namespace {

// The temporary QDebug is gone at the end of its statement, which flushes everything into the text
// before it is read. QDebug puts a space after each value; trimmed() takes it off.
template <typename T> QString DebugText(const T& value) {
    QString text;
    QDebug(&text) << value;
    return text.trimmed();
}

// QDataStream keeps no write buffer of its own, so the bytes are complete while the stream is
// still open. Writer and readers here both use the default stream version and so agree on the
// format of the Qt types.
template <typename T> QByteArray Streamed(const T& value) {
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << value;
    return bytes;
}

struct TextCase {
    DayruleRange range;
    const char* text;
};

// Kind 0 is left out of the text whether it was given or not, and any other kind is added as its
// number, since a range knows no names. An invalid time reads "--:--"; with the hyphen between the
// times that makes three hyphens in a row in the last case.
TEST(DayruleRange, ReadsAsItsTimesAndAKindOtherThanZero) {
    const TextCase cases[] = {
        {{QTime(9, 0), QTime(10, 30)}, "09:00-10:30"},
        {{QTime(22, 0), QTime(2, 0)}, "22:00-02:00"},
        {{QTime(23, 0), QTime(0, 0), 0}, "23:00-00:00"},
        {{QTime(9, 0), QTime(10, 30), 2}, "09:00-10:30 kind 2"},
        {{QTime(), QTime(10, 30)}, "--:---10:30"},
    };
    for (const TextCase& c : cases) {
        EXPECT_EQ(c.range.toString(), QLatin1String(c.text));
        EXPECT_EQ(DebugText(c.range),
                  QStringLiteral("DayruleRange(%1)").arg(QLatin1String(c.text)));
    }
}

TEST(DayruleRange, TwoTimesMeanTheDesignedKindAsBefore) {
    const DayruleRange range(QTime(9, 0), QTime(10, 0));
    EXPECT_EQ(range.kind, 0);
    EXPECT_EQ(range, DayruleRange(QTime(9, 0), QTime(10, 0), 0));
    EXPECT_NE(range, DayruleRange(QTime(9, 0), QTime(10, 0), 1));
}

// The third entry repeats the first, so four entries make three. Equal ranges must hash alike for
// that; if the kind counted in neither the hash nor the comparison, only two would be left.
TEST(DayruleRange, HashesTellKindsApart) {
    const QSet<DayruleRange> set = {{QTime(9, 0), QTime(10, 0)},
                                    {QTime(9, 0), QTime(10, 0), 1},
                                    {QTime(9, 0), QTime(10, 0)},
                                    {QTime(9, 15), QTime(10, 0)}};
    EXPECT_EQ(set.size(), 3);
    EXPECT_TRUE(set.contains(DayruleRange(QTime(9, 0), QTime(10, 0), 1)));
}

TEST(DayruleRange, StreamsBackAsItWas) {
    const QList<DayruleRange> ranges = {{QTime(22, 0), QTime(2, 0), 3}, {QTime(), QTime()}};
    for (const DayruleRange& range : ranges) {
        QByteArray bytes = Streamed(range);
        QDataStream in(bytes);
        // The target starts with valid times and kind 7, so the second case passes only if the
        // read puts invalid times and kind 0 in their place.
        DayruleRange back(QTime(1, 0), QTime(2, 0), 7);
        in >> back;
        EXPECT_EQ(in.status(), QDataStream::Ok);
        EXPECT_EQ(back, range);
    }
}

TEST(DayruleRange, RefusesAStreamOfALaterVersionAndStaysAsItWas) {
    QByteArray bytes = Streamed(DayruleRange(QTime(9, 0), QTime(10, 0), 1));
    bytes[0] = char(2); // the version byte
    QDataStream in(bytes);
    DayruleRange range(QTime(1, 0), QTime(2, 0));
    in >> range;
    EXPECT_EQ(in.status(), QDataStream::ReadCorruptData);
    EXPECT_EQ(range, DayruleRange(QTime(1, 0), QTime(2, 0)));
}

// The cut falls in the last two bytes, after other fields could already be read. Those must not
// reach the target: a range is taken whole or not at all.
TEST(DayruleRange, ATruncatedStreamLeavesItAsItWas) {
    const QByteArray bytes = Streamed(DayruleRange(QTime(9, 0), QTime(10, 0), 1));
    QDataStream in(bytes.left(bytes.size() - 2));
    DayruleRange range(QTime(1, 0), QTime(2, 0));
    in >> range;
    EXPECT_EQ(in.status(), QDataStream::ReadPastEnd);
    EXPECT_EQ(range, DayruleRange(QTime(1, 0), QTime(2, 0)));
}

TEST(DayruleKind, ColoursCountToEightBitsAChannel) {
    // The same colour made as HSV, in floating point and as text is one colour to a kind.
    const DayruleKind kind("Comfort", QColor(0xe0, 0x70, 0x20));
    EXPECT_EQ(kind, DayruleKind("Comfort", QColor::fromString("#e07020")));
    // QColor's own comparison also looks at the colour model and would tell the HSV form from the
    // RGB one, so the kind has to compare the channels instead.
    EXPECT_EQ(kind, DayruleKind("Comfort", QColor(0xe0, 0x70, 0x20).toHsv()));
    EXPECT_NE(kind, DayruleKind("Comfort", QColor(0xe0, 0x70, 0x21)));
    EXPECT_NE(kind, DayruleKind("Comfort"));
    EXPECT_NE(kind, DayruleKind("comfort", QColor(0xe0, 0x70, 0x20)));
    EXPECT_EQ(DayruleKind("Eco"), DayruleKind("Eco", QColor()));
}

TEST(DayruleKind, DebugAndStream) {
    EXPECT_EQ(DebugText(DayruleKind("Comfort", QColor(0xe0, 0x70, 0x20))),
              QStringLiteral("DayruleKind(\"Comfort\", #e07020)"));
    // An opaque colour is written as #rrggbb; one with transparency gets its alpha in front, here
    // 80 before 102030. A kind without a colour shows its name alone.
    EXPECT_EQ(DebugText(DayruleKind("Eco", QColor(0x10, 0x20, 0x30, 0x80))),
              QStringLiteral("DayruleKind(\"Eco\", #80102030)"));
    EXPECT_EQ(DebugText(DayruleKind("Eco")), QStringLiteral("DayruleKind(\"Eco\")"));
    for (const DayruleKind& kind : {DayruleKind("Eco", QColor(1, 2, 3, 4)), DayruleKind("Eco")}) {
        const QByteArray bytes = Streamed(kind);
        QDataStream in(bytes);
        // The target starts out red, so a kind that has no colour must take the old one away and
        // not just skip it.
        DayruleKind back("other", Qt::red);
        in >> back;
        EXPECT_EQ(in.status(), QDataStream::Ok);
        EXPECT_EQ(back, kind);
    }
}

} // namespace
