// Hostile texts, as a user can type them into the memos or a layout can store them: each has a
// defined quarter (with or without the beep) and a defined Date after SetDate, and a ruler that
// holds them paints exactly what their quarters say.

#include "support/Pixels.h"
#include "support/RulerFixture.h"

#include <string>
#include <vector>

using namespace vcl;
using namespace vcl::testing;

namespace {

// Date after SetDate: the text itself (its first 255 characters) or the non-date mark.
constexpr const char* kKept = nullptr;
constexpr const char* kNoDate = "0/0/0";

struct Hostile {
    const char* name;
    std::string text;
    int quarter; // from StartHour 0
    bool beep;
    const char* date;
};

std::string Repeat(const std::string& piece, int times) {
    std::string s;
    s.reserve(piece.size() * times);
    for (int i = 0; i < times; ++i) s += piece;
    return s;
}

const std::vector<Hostile>& Catalogue() {
    using namespace std::string_literals;
    static const std::vector<Hostile> cases = {
        {"empty", "", 0, false, kNoDate},
        {"blanks", "   \t ", 0, false, kNoDate},
        {"blanks around a time", "\t 09:15  ", 37, false, kNoDate},
        {"blanks around a date", " 6/27/96\t", 0, false, kKept},
        {"a megabyte of digits", std::string(1 << 20, '9'), 0, false, kNoDate},
        {"a megabyte of blanks before a time", std::string(1 << 20, ' ') + "09:15", 37, false,
         kNoDate}, // the date keeps 255 blanks only
        {"a time and a megabyte of junk", "09:15" + std::string(1 << 20, 'x'), 0, false, kNoDate},
        {"a date padded past 255 characters", "6/27/96" + std::string(300, ' '), 0, false, kKept},
        {"a hundred thousand lines", Repeat("09:15\r\n", 100'000), 0, false, kNoDate},
        {"invalid UTF-8 before",
         "\xff\xfe"
         "09:15",
         0, false, kNoDate},
        {"invalid UTF-8 after", "09:15\xc3", 0, false, kNoDate},
        {"a cut sequence in a date", "6/27/96\xe2\x82", 0, false, kNoDate},
        {"NUL after", "09:15\0"s, 0, false, kNoDate},
        {"NUL before",
         "\0"
         "09:15"s,
         0, false, kNoDate},
        {"NUL inside a date", "6/27\0/96"s, 0, false, kNoDate},
        {"24:00", "24:00", 0, false, kNoDate},
        {"-1:00", "-1:00", 0, false, kNoDate},
        {"9:00 XM", "9:00 XM", 0, false, kNoDate},
        {"12:00:00:00", "12:00:00:00", 0, false, kNoDate},
        {"9.5", "9.5", 0, false, kNoDate},
        {"a bare hour", "9", 0, false, kNoDate},
        {"lower-case marker", "9:15 pm", 85, false, kNoDate},
        {"marker in front", "PM 9:00", 84, false, kNoDate},
        {"after 23:45", "23:59", 0, true, kNoDate},
        {"a second after 23:45", "23:45:01", 0, true, kNoDate},
        {"after 11:45 PM", "11:59 PM", 0, true, kNoDate},
        {"Arabic-Indic digits", "\xd9\xa0\xd9\xa9:\xd9\xa1\xd9\xa5", 0, false, kNoDate},
        {"Hebrew words around a time", "\xd7\xa9\xd7\xa2\xd7\x94 09:15", 0, false, kNoDate},
        {"right-to-left mark",
         "\xe2\x80\x8f"
         "09:15",
         0, false, kNoDate},
        {"Arabic-Indic date", "\xd9\xa6/\xd9\xa2\xd9\xa7/\xd9\xa9\xd9\xa6", 0, false, kNoDate},
        {"not a day of the month", "2/30/96", 0, false, kNoDate},
        {"the non-date mark", "0/0/0", 0, false, kNoDate},
        {"month 13", "13/1/96", 0, false, kNoDate},
    };
    return cases;
}

using HostileTest = RulerTest;

} // namespace

TEST_F(HostileTest, EachTextHasItsDefinedQuarterAndDate) {
    TDayrule& r = MakeRuler();
    for (const Hostile& c : Catalogue()) {
        SCOPED_TRACE(c.name);
        Beeps = 0;
        EXPECT_EQ(r.TimeTextToQuarter(c.text), c.quarter);
        EXPECT_EQ(Beeps, c.beep ? 1 : 0);

        r.SetDate("1/1/96"); // so that every text below is a change
        r.SetDate(c.text);
        const std::string expected = c.date == kKept ? c.text.substr(0, 255) : c.date;
        EXPECT_EQ(r.Date(), expected);
    }
}

// Every hostile text paints as the ruler's own text of its quarter: start i and end i + 1 of
// the catalogue against the same ranges written as clock texts. The caption is 255 characters.
TEST_F(HostileTest, ListsOfHostileTextsPaintWhatTheirQuartersSay) {
    const auto& cases = Catalogue();
    auto fill = [&](bool hostile) {
        MakeRuler();
        UsePalette(*Ruler);
        Ruler->SetDate("6/27/96" + std::string(300, ' '));
        for (std::size_t i = 0; i < cases.size(); ++i) {
            const Hostile& s = cases[i];
            const Hostile& e = cases[(i + 1) % cases.size()];
            Ruler->SelectedStart()->Add(
                hostile ? s.text : Ruler->QuarterToTimeText(static_cast<std::int16_t>(s.quarter)));
            Ruler->SelectedEnd()->Add(
                hostile ? e.text : Ruler->QuarterToTimeText(static_cast<std::int16_t>(e.quarter)));
        }
        Ruler->Invalidate();
        Paint();
        EXPECT_FALSE(PaintPending());
        return Ruler->Surface();
    };
    const TSurface plain = fill(false);
    const TSurface hostile = fill(true);
    EXPECT_GT(CountColor(plain, kSelected), 0) << "the catalogue paints blocks";
    EXPECT_TRUE(SameAs(hostile, plain));
}
