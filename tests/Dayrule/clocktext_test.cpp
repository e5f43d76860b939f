// The ranges' clock texts as ClockMs reads them: the time of day, worked out by hand, for the
// ruler's own texts and for every form the time parser accepts or refuses, under the default
// settings and under others; and on every row the same answer as TryStrToTime.

#include "Dayrule/ClockText.h"
#include "platform/text/DateTime.h"
#include "platform/text/FormatSettings.h"
#include "support/CaseName.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>

using namespace vcl;
using vcl::dayrule_detail::ClockMs;

namespace {

constexpr int H = 3'600'000, M = 60'000, S = 1'000;

struct ClockCase {
    std::string Name;
    std::string Text;
    int Ms; // -1: no time
    char Separator = ':';
    const char* AM = "am";
    const char* PM = "pm";
};

using vcl::testing::PrintTo;

class ClockText : public ::testing::TestWithParam<ClockCase> {
protected:
    void SetUp() override {
        ResetFormatSettings();
        const ClockCase& c = GetParam();
        FormatSettings.TimeSeparator = c.Separator;
        FormatSettings.TimeAMString = c.AM;
        FormatSettings.TimePMString = c.PM;
    }
    void TearDown() override { ResetFormatSettings(); }
};

TEST_P(ClockText, ReadsTheTimeOfDayAsTheTimeParserDoes) {
    const ClockCase& c = GetParam();
    EXPECT_EQ(ClockMs(c.Text), c.Ms);
    TDateTime t = 0;
    const bool parsed = TryStrToTime(c.Text, t);
    EXPECT_EQ(parsed, c.Ms >= 0) << "the time parser disagrees with the table";
    if (parsed) {
        EXPECT_EQ(std::llround(t * MSecsPerDay), c.Ms);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ClockText,
    ::testing::Values(
        // The ruler's own texts.
        ClockCase{"hh:mm", "09:15", 9 * H + 15 * M}, ClockCase{"midnight", "00:00", 0},
        ClockCase{"the last minute", "23:59", 23 * H + 59 * M},
        ClockCase{"hh:mm AM", "09:15 AM", 9 * H + 15 * M},
        ClockCase{"12 AM is midnight", "12:30 AM", 30 * M},
        ClockCase{"12 PM is noon", "12:30 PM", 12 * H + 30 * M},
        ClockCase{"hh:mm PM", "01:30 PM", 13 * H + 30 * M},
        // Other forms the parser accepts.
        ClockCase{"one-digit hour", "9:05", 9 * H + 5 * M},
        ClockCase{"one-digit minute", "9:5", 9 * H + 5 * M},
        ClockCase{"seconds", "09:15:30", 9 * H + 15 * M + 30 * S},
        ClockCase{"seconds and a marker", "9:15:07 pm", 21 * H + 15 * M + 7 * S},
        ClockCase{"blanks around", " \t09:15 \t", 9 * H + 15 * M},
        ClockCase{"marker in any case", "1:00 pM", 13 * H},
        ClockCase{"marker without a blank", "1:00PM", 13 * H},
        ClockCase{"marker in front", "PM 1:00", 13 * H},
        ClockCase{"marker in front without a blank", "am9:00", 9 * H},
        // And those it refuses.
        ClockCase{"empty", "", -1}, ClockCase{"blanks only", "   ", -1},
        ClockCase{"a bare hour", "9", -1}, ClockCase{"a bare hour with a marker", "9 PM", -1},
        ClockCase{"hour 24", "24:00", -1}, ClockCase{"minute 60", "10:60", -1},
        ClockCase{"second 60", "10:00:60", -1}, ClockCase{"three-digit hour", "009:00", -1},
        ClockCase{"three-digit minute", "09:150", -1}, ClockCase{"no minutes", "09:", -1},
        ClockCase{"no seconds after the second separator", "09:15:", -1},
        ClockCase{"a fourth part", "12:00:00:00", -1},
        ClockCase{"hour 13 with a marker", "13:00 PM", -1},
        ClockCase{"hour 0 with a marker", "00:30 AM", -1},
        ClockCase{"two markers", "AM 9:00 PM", -1}, ClockCase{"an unknown marker", "9:00 XM", -1},
        ClockCase{"text after the marker", "9:00 PM x", -1},
        ClockCase{"a blank inside", "09 :15", -1}, ClockCase{"a minus", "-1:00", -1},
        ClockCase{"the wrong separator", "09.15", -1},
        ClockCase{"a NUL byte", std::string("09:1\0", 5), -1},
        ClockCase{"a NUL byte after", std::string("09:15\0", 6), -1},
        // Other settings: the separator and the markers follow them; "AM" and "PM" still read.
        ClockCase{"a dot separator", "09.15", 9 * H + 15 * M, '.'},
        ClockCase{"a dot separator, colon text", "09:15", -1, '.'},
        ClockCase{"the settings' markers", "9:15 nachm.", 21 * H + 15 * M, ':', "vorm.", "nachm."},
        ClockCase{"the settings' markers in front", "VORM. 9:15", 9 * H + 15 * M, ':', "vorm.",
                  "nachm."},
        ClockCase{"AM beside the settings' markers", "9:15 AM", 9 * H + 15 * M, ':', "vorm.",
                  "nachm."},
        ClockCase{"the longer marker wins", "9:15 AMX", 21 * H + 15 * M, ':', "am", "amx"},
        ClockCase{"AM before a settings' marker of the same text", "9:15 AM", 9 * H + 15 * M, ':',
                  "vorm.", "am"},
        ClockCase{"a blank separator", "09 15", 9 * H + 15 * M, ' '},
        ClockCase{"a digit separator", "09515", -1, '5'},
        ClockCase{"a digit separator reads as a digit", "9515", -1, '5'}),
    vcl::testing::CaseName());

// The one look at "hh:mm" must answer as the parser does on every text of its length or one
// shorter, not only on the table's: every text of four and five characters over digits, both
// separators' neighbours in the character table (':' is '0' + 10, ';' is '0' + 11), a blank, a
// letter and a slash (below '0'), under the usual separator and under a digit one, which the look
// leaves to the parser. Each text is a view into a longer buffer, so that a look past its end
// reads a digit.
TEST(ClockTextEveryShortText, ReadsAsTheTimeParserDoes) {
    const std::string alphabet = "0123459:; a/";
    const std::size_t n = alphabet.size();
    for (const char separator : {':', '9', ';'}) {
        ResetFormatSettings();
        FormatSettings.TimeSeparator = separator;
        for (const std::size_t length : {4U, 5U}) {
            std::string buffer = "0000077";
            std::size_t count = 1;
            for (std::size_t i = 0; i < length; ++i) count *= n;
            int mismatches = 0;
            for (std::size_t code = 0; code < count && mismatches < 5; ++code) {
                std::size_t rest = code;
                for (std::size_t i = 0; i < length; ++i, rest /= n) buffer[i] = alphabet[rest % n];
                const std::string_view text(buffer.data(), length);
                int parsed = -1;
                if (!TryStrToTimeMs(text, parsed)) parsed = -1;
                if (ClockMs(text) != parsed) {
                    ++mismatches;
                    ADD_FAILURE() << "\"" << text << "\" with separator '" << separator
                                  << "': ClockMs " << ClockMs(text) << ", the parser " << parsed;
                }
            }
        }
    }
    ResetFormatSettings();
}

// Quarters counted from StartHour up to the first boundary at or after the time.
TEST(QuarterOfMs, CountsUpToTheNextQuarterFromTheStartHour) {
    using vcl::dayrule_detail::QuarterOfMs;
    bool late = true;
    EXPECT_EQ(QuarterOfMs(-1, 0, late), 0);
    EXPECT_FALSE(late);
    EXPECT_EQ(QuarterOfMs(9 * H, 8, late), 4);
    EXPECT_EQ(QuarterOfMs(9 * H + 1 * S, 8, late), 5) << "a second past counts up";
    EXPECT_EQ(QuarterOfMs(8 * H, 8, late), 0) << "at the start hour";
    EXPECT_EQ(QuarterOfMs(7 * H, 8, late), 0) << "before it";
    EXPECT_EQ(QuarterOfMs(23 * H + 45 * M, 0, late), 95);
    EXPECT_FALSE(late);
    EXPECT_EQ(QuarterOfMs(23 * H + 45 * M + 1 * S, 0, late), 0);
    EXPECT_TRUE(late) << "after 23:45";
}

} // namespace
