/*
 * Checks how TFormatSettings gets its values: from its defaults, from strftime-style locale
 * formats passed as text, and from the locale named in the environment. The mapping is tested with
 * fixed strings, so it needs no installed locales, and the results are also passed on to the date
 * and time functions. The loading tests set LC_ALL and then call LoadFormatSettingsFromLocale,
 * which must leave the process's own LC_TIME as it was. Environment, C locale and FormatSettings
 * are shared by the whole process, so whatever a test changes has to be put back.
 */
#include "platform/text/DateTime.h"
#include "platform/text/FormatSettings.h"

#include <clocale>
#include <cstdlib>
#include <gtest/gtest.h>
#include <langinfo.h>
#include <optional>
#include <string>

using namespace vcl;

namespace {

// Sets LC_ALL for one test and puts the environment, the C library's locale and the settings
// back afterwards.
class LocaleEnvironment : public ::testing::Test {
protected:
    void SetUp() override {
        // The value is copied because setenv may invalidate the pointer that getenv returned.
        if (const char* v = std::getenv("LC_ALL")) FSavedLcAll = v;
        // With a null name setlocale only reports the current locale. Its string may be
        // overwritten by the next call, so it is copied too.
        if (const char* v = std::setlocale(LC_TIME, nullptr)) FSavedLcTime = v;
        ResetFormatSettings();
    }
    void TearDown() override {
        if (FSavedLcAll)
            setenv("LC_ALL", FSavedLcAll->c_str(), 1);
        else
            unsetenv("LC_ALL");
        std::setlocale(LC_TIME, FSavedLcTime.c_str());
        ResetFormatSettings();
    }
    // Changes the environment and nothing else: the C library keeps its current locale until
    // setlocale is called. LC_ALL takes precedence over LC_TIME and LANG.
    static void UseLocale(const char* name) { setenv("LC_ALL", name, 1); }

    // Empty means the variable was not set, in which case it must be removed again, as an empty
    // LC_ALL is not the same as none.
    std::optional<std::string> FSavedLcAll;
    std::string FSavedLcTime;
};

// Compares with a freshly made object, so a changed default needs no edit here. The literal values
// are pinned in DefaultsAndReset.
void ExpectDefaults(const TFormatSettings& s) {
    const TFormatSettings d;
    EXPECT_EQ(s.TimeSeparator, d.TimeSeparator);
    EXPECT_EQ(s.DateSeparator, d.DateSeparator);
    EXPECT_EQ(s.TimeAMString, d.TimeAMString);
    EXPECT_EQ(s.TimePMString, d.TimePMString);
    EXPECT_EQ(s.ShortDateFormat, d.ShortDateFormat);
    EXPECT_EQ(s.LongTimeFormat, d.LongTimeFormat);
}

} // namespace

TEST(FormatSettings, DefaultsAndReset) {
    ExpectDefaults(TFormatSettings{});
    EXPECT_EQ(TFormatSettings{}.TimeSeparator, ':');
    EXPECT_EQ(TFormatSettings{}.DateSeparator, '/');
    EXPECT_EQ(TFormatSettings{}.TimeAMString, "am");
    EXPECT_EQ(TFormatSettings{}.TimePMString, "pm");
    EXPECT_EQ(TFormatSettings{}.ShortDateFormat, "m/d/yy");

    FormatSettings.TimeSeparator = '.';
    FormatSettings.ShortDateFormat = "d/m/yyyy";
    FormatSettings.TimeAMString = "x";
    ResetFormatSettings();
    ExpectDefaults(FormatSettings);
}

// The locale formats as glibc writes them for a few typical locales.
TEST(FormatSettings, MapsTheLocaleFormats) {
    // The result always has '/' in the date format and ':' in the time format, as these stand for
    // the separators kept in their own fields: fi_FI gives "d/m/yyyy" with '.'. %y and %Y choose
    // between yy and yyyy, and a 12-hour format such as %r adds ampm. Flags, modifiers and the
    // weekday are skipped. Order and separator are judged apart: "two seps" keeps its order with
    // the default separator, while "no year" loses both. Empty marker texts leave am and pm in
    // place.
    const struct {
        const char* name;
        const char *dFmt, *tFmt, *am, *pm;
        char dateSep;
        const char* shortDate;
        char timeSep;
        const char *wantAm, *wantPm, *longTime;
    } cases[] = {
        {"en_US", "%m/%d/%Y", "%r", "AM", "PM", '/', "m/d/yyyy", ':', "AM", "PM", "hh:nn:ss ampm"},
        {"en_GB", "%d/%m/%y", "%T", "am", "pm", '/', "d/m/yy", ':', "am", "pm", "hh:nn:ss"},
        {"de_DE", "%d.%m.%Y", "%T", "", "", '.', "d/m/yyyy", ':', "am", "pm", "hh:nn:ss"},
        {"fi_FI", "%d.%m.%Y", "%H.%M.%S", "", "", '.', "d/m/yyyy", '.', "am", "pm", "hh:nn:ss"},
        {"sv_SE", "%Y-%m-%d", "%H:%M:%S", "", "", '-', "yyyy/m/d", ':', "am", "pm", "hh:nn:ss"},
        {"cs_CZ", "%-d.%-m.%Y", "%H:%M:%S", "", "", '.', "d/m/yyyy", ':', "am", "pm", "hh:nn:ss"},
        {"sk-ish", "%d. %m. %Y", "%H:%M", "", "", '.', "d/m/yyyy", ':', "am", "pm", "hh:nn:ss"},
        {"ja_JP", "%Y\u5e74%m\u6708%d\u65e5", "%H\u6642%M\u5206%S\u79d2", "\u5348\u524d",
         "\u5348\u5f8c", '/', "yyyy/m/d", ':', "\u5348\u524d", "\u5348\u5f8c", "hh:nn:ss"},
        {"C-like", "%D", "%R", "AM", "PM", '/', "m/d/yy", ':', "AM", "PM", "hh:nn:ss"},
        {"ISO", "%F", "%T", "", "", '-', "yyyy/m/d", ':', "am", "pm", "hh:nn:ss"},
        {"weekday", "%a %d/%m/%Y", "%I:%M %p", "AM", "PM", '/', "d/m/yyyy", ':', "AM", "PM",
         "hh:nn:ss ampm"},
        {"modifiers", "%Od.%Om.%EY", "%OH:%OM", "", "", '.', "d/m/yyyy", ':', "am", "pm",
         "hh:nn:ss"},
        // Formats that cannot be read keep the defaults.
        {"empty", "", "", "", "", '/', "m/d/yy", ':', "am", "pm", "hh:nn:ss"},
        {"no year", "%d.%m", "%H", "", "", '/', "m/d/yy", ':', "am", "pm", "hh:nn:ss"},
        {"twice", "%d.%d.%Y", "%H%M", "", "", '/', "m/d/yy", ':', "am", "pm", "hh:nn:ss"},
        {"odd order", "%m.%Y.%d", "%M:%H", "", "", '/', "m/d/yy", ':', "am", "pm", "hh:nn:ss"},
        {"quote sep", "%d'%m'%Y", "%H'%M", "", "", '/', "d/m/yyyy", ':', "am", "pm", "hh:nn:ss"},
        {"two seps", "%d.-%m.-%Y", "%H", "", "", '/', "d/m/yyyy", ':', "am", "pm", "hh:nn:ss"},
        // The separator is the one after the first field.
        {"mixed seps", "%d.%m/%Y", "%H", "", "", '.', "d/m/yyyy", ':', "am", "pm", "hh:nn:ss"},
        {"dangling", "%d.%m.%Y%", "%H:%M%E", "", "", '.', "d/m/yyyy", ':', "am", "pm", "hh:nn:ss"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const TFormatSettings s = FormatSettingsFromLocaleFormats(c.dFmt, c.tFmt, c.am, c.pm);
        EXPECT_EQ(s.DateSeparator, c.dateSep);
        EXPECT_EQ(s.ShortDateFormat, c.shortDate);
        EXPECT_EQ(s.TimeSeparator, c.timeSep);
        EXPECT_EQ(s.TimeAMString, c.wantAm);
        EXPECT_EQ(s.TimePMString, c.wantPm);
        EXPECT_EQ(s.LongTimeFormat, c.longTime);
    }
}

// A separator is one ASCII punctuation character: the characters next to the digits and the
// letters in the ASCII table are taken, the digits and letters at the ends of their runs are
// not, and neither is DEL. A letter or a digit between the fields keeps the default separator
// (the order of the fields is still read).
TEST(FormatSettings, ASeparatorIsOneAsciiPunctuationCharacter) {
    const struct {
        char between;
        char dateSep;
    } cases[] = {
        {'/', '/'}, {':', ':'}, {'@', '@'}, {'[', '['}, {'`', '`'},
        {'{', '{'}, {'~', '~'}, {'!', '!'}, {'0', '/'}, {'9', '/'},
        {'A', '/'}, {'Z', '/'}, {'a', '/'}, {'z', '/'}, {'\x7f', '/'},
    };
    for (const auto& c : cases) {
        // Gives formats such as "%d:%m:%Y" or "%dA%mA%Y", with the same character in both gaps.
        const std::string format = std::string("%d") + c.between + "%m" + c.between + "%Y";
        SCOPED_TRACE(format);
        const TFormatSettings s = FormatSettingsFromLocaleFormats(format, "%T", "", "");
        EXPECT_EQ(s.DateSeparator, c.dateSep);
        EXPECT_EQ(s.ShortDateFormat, "d/m/yyyy");
    }
}

// What a German locale yields is what the parsers then follow: day first, dotted dates.
TEST(FormatSettings, MappedSettingsDriveTheParsers) {
    // Replaces the whole global object, not single fields.
    FormatSettings = FormatSettingsFromLocaleFormats("%d.%m.%Y", "%T", "", "");
    EXPECT_EQ(StrToDate("27.6.1996"), EncodeDate(1996, 6, 27));
    TDateTime t = 0;
    EXPECT_FALSE(TryStrToDate("6/27/96", t));
    EXPECT_EQ(DateToStr(EncodeDate(1996, 6, 27)), "27.6.1996");
    EXPECT_EQ(StrToTime("14:30"), EncodeTime(14, 30, 0, 0));
    // This test has no fixture to reset the settings for it.
    ResetFormatSettings();
}

TEST_F(LocaleEnvironment, CAndPosixKeepTheDefaults) {
    for (const char* name : {"C", "POSIX", "C.UTF-8"}) {
        SCOPED_TRACE(name);
        // Stale values make sure that loading sets the defaults actively and does not merely leave
        // the settings untouched.
        FormatSettings.TimeSeparator = '.';
        FormatSettings.TimeAMString = "stale";
        UseLocale(name);
        LoadFormatSettingsFromLocale();
        ExpectDefaults(FormatSettings);
    }
}

TEST_F(LocaleEnvironment, AMissingLocaleGivesTheDefaultsAndLeavesLcTimeAlone) {
    // Held as a string, since the loop calls setlocale again and the returned buffer may change.
    const std::string before = std::setlocale(LC_TIME, nullptr);
    for (const char* name : {"xx_XX.UTF-8", "de_DE@nonexistent", "../xx_XX", "\xff\xfe"}) {
        SCOPED_TRACE(name);
        FormatSettings.ShortDateFormat = "stale";
        UseLocale(name);
        LoadFormatSettingsFromLocale();
        ExpectDefaults(FormatSettings);
        EXPECT_EQ(std::setlocale(LC_TIME, nullptr), before);
    }
}

// Runs against a real locale when the machine has one; the result must match the mapping of
// that locale's own formats.
TEST_F(LocaleEnvironment, ReadsAnInstalledLocale) {
    const char* candidates[] = {"de_DE.UTF-8", "en_GB.UTF-8", "en_US.UTF-8", "fr_FR.UTF-8"};
    for (const char* name : candidates) {
        // A null result means the locale is not installed, and LC_TIME is then unchanged.
        if (std::setlocale(LC_TIME, name) == nullptr) continue;
        // nl_langinfo answers for the locale in force, so the formats must be read before LC_TIME
        // is switched back.
        const TFormatSettings expected = FormatSettingsFromLocaleFormats(
            nl_langinfo(D_FMT), nl_langinfo(T_FMT), nl_langinfo(AM_STR), nl_langinfo(PM_STR));
        // Back to the saved locale before loading, so the settings can come only from LC_ALL and
        // the last check can tell whether LC_TIME was restored.
        std::setlocale(LC_TIME, FSavedLcTime.c_str());
        UseLocale(name);
        LoadFormatSettingsFromLocale();
        EXPECT_EQ(FormatSettings.ShortDateFormat, expected.ShortDateFormat);
        EXPECT_EQ(FormatSettings.DateSeparator, expected.DateSeparator);
        EXPECT_EQ(FormatSettings.TimeSeparator, expected.TimeSeparator);
        EXPECT_EQ(FormatSettings.TimeAMString, expected.TimeAMString);
        EXPECT_EQ(std::setlocale(LC_TIME, nullptr), FSavedLcTime) << "LC_TIME is put back";
        // The first installed candidate is enough.
        return;
    }
    GTEST_SKIP() << "no suitable locale installed";
}
