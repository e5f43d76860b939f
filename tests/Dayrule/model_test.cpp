/*
 * Checks what a ruler stores and reports, not its pixels: defaults, clamping, copied lists and
 * fonts, dates, and properties reached by name. Most tests make a TDayrule with no owner, so
 * nothing carries over from one ruler to the next. Repaints are measured as a difference, with
 * RepaintRequests() read after the set-up and again after the call under test, which keeps the
 * requests made by the set-up out of the count. A setter's return value and its repaint request
 * are checked separately, because a call can ask for a repaint and still leave the value as it
 * was.
 */
#include "platform/text/DateTime.h"
#include "platform/text/Errors.h"
#include "support/RulerFixture.h"

#include <ctime>
#include <gmock/gmock.h>
#include <string>
#include <vector>

using namespace vcl;
using vcl::testing::RulerTest;

using ModelTest = RulerTest;

namespace {

// Today in the default short date format m/d/yy, from the C library's clock.
std::string TodayAsMdyy() {
    // localtime_r fills the caller's own struct, so no shared buffer of the C library is involved.
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm_year counts from 1900, so 2005 is stored as 105 and leaves 5 here. The padding below
    // turns that into "05".
    const int yy = local.tm_year % 100;
    // tm_mon counts from 0, hence the + 1. Month and day get no leading zero, as m/d/yy asks: 27
    // June 2005 gives "6/27/05".
    return std::to_string(local.tm_mon + 1) + "/" + std::to_string(local.tm_mday) + "/" +
           (yy < 10 ? "0" : "") + std::to_string(yy);
}

} // namespace

TEST_F(ModelTest, NewRulerHasItsDefaults) {
    // The day may turn while the ruler is made: either day is an answer.
    const std::string dayBefore = TodayAsMdyy();
    TDayrule r(nullptr);
    const std::string dayAfter = TodayAsMdyy();
    EXPECT_EQ(r.Width(), 400);
    EXPECT_EQ(r.Height(), 58);
    EXPECT_EQ(r.TimeSlots(), 12);
    EXPECT_EQ(r.StartHour(), 0);
    EXPECT_FALSE(r.AMPMFormat());
    EXPECT_FALSE(r.HalfHourIncrements());
    EXPECT_FALSE(r.CenterTime());
    EXPECT_EQ(r.Color(), clBtnFace);
    EXPECT_EQ(r.ShadowColor(), clBtnShadow);
    EXPECT_EQ(r.SelectedColor(), clHighlight);
    EXPECT_EQ(r.HighlightColor(), clBtnHighlight);
    EXPECT_EQ(r.LineColor(), clBtnText);
    EXPECT_EQ(r.DateBoxColor(), clActiveCaption);
    // A fixed grey, 0x80 in each channel, where the colours above are named constants.
    EXPECT_EQ(r.LineSelectColor(), 0x808080);
    EXPECT_EQ(r.Font()->Name(), "MS Sans Serif");
    EXPECT_EQ(r.Font()->Size(), 8);
    // Size and Height state the same thing: 8 points at 96 pixels an inch are 8 * 96 / 72 = 10.67,
    // rounded to 11. The minus sign marks a character height without the internal leading.
    EXPECT_EQ(r.Font()->Height(), -11);
    EXPECT_FALSE(r.ParentFont());
    EXPECT_EQ(r.DateTextFont()->Name(), "MS Sans Serif");
    EXPECT_EQ(r.DateTextFont()->Height(), -11);
    EXPECT_EQ(r.DateTextFont()->Style(), fsBold);
    EXPECT_EQ(r.DateTextFont()->Color(), clCaptionText);
    EXPECT_EQ(r.SelectedStart()->Count(), 0);
    EXPECT_EQ(r.SelectedEnd()->Count(), 0);
    EXPECT_THAT(r.Date(), ::testing::AnyOf(dayBefore, dayAfter));
    EXPECT_FALSE(r.Dragging());
    // An ASSERT, because the lines below index the list and must not run on a shorter one. A new
    // ruler has four lines here; SetAbout puts six in their place.
    ASSERT_EQ(r.About()->Count(), 4);
    EXPECT_EQ((*r.About())[0], "TDayrule - Version 1.0");
    EXPECT_EQ((*r.About())[1], std::string(29, '-'));
    EXPECT_EQ((*r.About())[2], " ");
    EXPECT_EQ((*r.About())[3], TDayrule::kNoticeLine);
    // The constructor fills About without the beep that each SetAbout call gives.
    EXPECT_EQ(Beeps, 0);
}

// The ruler is made with new and never deleted here, because the owner takes it over in the
// constructor. After the reset r points at a freed object and must not be used.
TEST_F(ModelTest, OwnerFreesTheRuler) {
    auto owner = std::make_unique<TComponent>(nullptr);
    auto* r = new TDayrule(owner.get());
    EXPECT_EQ(owner->ComponentCount(), 1);
    EXPECT_EQ(owner->Components(0), r);
    owner.reset(); // frees the ruler and everything it owns (the sanitizer run checks the rest)
}

// Each row: the stored value, the requested value, the value afterwards, and whether a repaint
// was asked for.
struct ClampCase {
    int stored;
    int requested;
    int after;
    // Kept as its own field because it does not follow from stored and after: a request of 30 on a
    // stored 24 leaves 24 and still asks for a repaint.
    bool repaint;
};

// The range is 1 to 24, and a request outside it goes to the nearer end. The setter compares the
// raw request with the stored value first, so 30 on 24 counts as different and asks for a repaint,
// while 24 on 24 asks for nothing.
TEST_F(ModelTest, TimeSlotsClampAndCompareBeforeClamping) {
    const ClampCase cases[] = {
        {12, 0, 1, true},    {12, -5, 1, true}, {12, 25, 24, true}, {24, 30, 24, true},
        {24, 24, 24, false}, {12, 7, 7, true},  {1, 1, 1, false},   {12, 1, 1, true},
    };
    for (const auto& c : cases) {
        TDayrule r(nullptr);
        r.SetTimeSlots(c.stored);
        // Read after the stored value is in place, so that the repaint for 12 to 24 in the set-up
        // is not counted.
        const auto before = r.RepaintRequests();
        // The result speaks of the value after clamping: 30 on a stored 24 returns false although
        // it asks for a repaint.
        EXPECT_EQ(r.SetTimeSlots(c.requested), c.after != c.stored)
            << "says whether it changed: " << c.stored << " <- " << c.requested;
        EXPECT_EQ(r.TimeSlots(), c.after) << c.stored << " <- " << c.requested;
        EXPECT_EQ(r.RepaintRequests() - before, c.repaint ? 1u : 0u)
            << c.stored << " <- " << c.requested;
    }
}

// Unlike the slots, an hour outside 0 to 23 does not go to the nearer end: 24 becomes 0, not 23.
// The comparison again comes before the clamp, so 24 on a stored 0 asks for a repaint and leaves
// 0.
TEST_F(ModelTest, StartHourClampsToZeroOutsideTheDay) {
    const ClampCase cases[] = {
        {0, 24, 0, true},    {0, -1, 0, true}, {5, 24, 0, true},  {0, 23, 23, true},
        {23, 23, 23, false}, {0, 0, 0, false}, {9, 12, 12, true},
    };
    for (const auto& c : cases) {
        TDayrule r(nullptr);
        r.SetStartHour(c.stored);
        const auto before = r.RepaintRequests();
        EXPECT_EQ(r.SetStartHour(c.requested), c.after != c.stored)
            << "says whether it changed: " << c.stored << " <- " << c.requested;
        EXPECT_EQ(r.StartHour(), c.after) << c.stored << " <- " << c.requested;
        EXPECT_EQ(r.RepaintRequests() - before, c.repaint ? 1u : 0u)
            << c.stored << " <- " << c.requested;
    }
}

// Only hours above 12 lose twelve: 15 becomes 3 and 23 becomes 11, while 12 and 0 stay. The 15 is
// not remembered, so switching the form off again leaves 3.
TEST_F(ModelTest, EnteringAMPMFormTakesTwelveHoursOffLateStartHours) {
    struct Case {
        int start;
        int after;
    } cases[] = {{15, 3}, {12, 12}, {13, 1}, {23, 11}, {0, 0}};
    for (const auto& c : cases) {
        TDayrule r(nullptr);
        r.SetStartHour(c.start);
        r.SetAMPMFormat(true);
        EXPECT_EQ(r.StartHour(), c.after) << c.start;
        r.SetAMPMFormat(false);
        EXPECT_EQ(r.StartHour(), c.after) << "leaving AM/PM form gives nothing back";
    }
}

// The font and list setters are handed the ruler's own objects here, so assigning an object to
// itself must neither damage it nor count as a change.
TEST_F(ModelTest, SettersAskForARepaintOnlyOnChange) {
    TDayrule r(nullptr);
    struct Setter {
        const char* name;
        std::function<void()> change;
    } setters[] = {
        {"Color", [&] { r.SetColor(r.Color()); }},
        {"LineColor", [&] { r.SetLineColor(r.LineColor()); }},
        {"ShadowColor", [&] { r.SetShadowColor(r.ShadowColor()); }},
        {"HighlightColor", [&] { r.SetHighlightColor(r.HighlightColor()); }},
        {"DateBoxColor", [&] { r.SetDateBoxColor(r.DateBoxColor()); }},
        {"LineSelectColor", [&] { r.SetLineSelectColor(r.LineSelectColor()); }},
        {"SelectedColor", [&] { r.SetSelectedColor(r.SelectedColor()); }},
        {"HalfHourIncrements", [&] { r.SetHalfHourIncrements(r.HalfHourIncrements()); }},
        {"CenterTime", [&] { r.SetCenterTime(r.CenterTime()); }},
        {"AMPMFormat", [&] { r.SetAMPMFormat(r.AMPMFormat()); }},
        {"Date", [&] { r.SetDate(r.Date()); }},
        {"DateTextFont", [&] { r.SetDateTextFont(r.DateTextFont()); }},
        {"SelectedStart", [&] { r.SetSelectedStart(r.SelectedStart()); }},
        {"SelectedEnd", [&] { r.SetSelectedEnd(r.SelectedEnd()); }},
    };
    for (const auto& s : setters) {
        // Read anew for each setter, so that a failure names the one that asked.
        const auto before = r.RepaintRequests();
        s.change();
        EXPECT_EQ(r.RepaintRequests(), before) << s.name << " set to its own value";
    }

    const auto before = r.RepaintRequests();
    r.SetColor(clRed);
    r.SetLineColor(clRed);
    r.SetShadowColor(clRed);
    r.SetHighlightColor(clRed);
    r.SetDateBoxColor(clRed);
    r.SetLineSelectColor(clRed);
    r.SetSelectedColor(clRed);
    EXPECT_TRUE(r.SetHalfHourIncrements(true));
    EXPECT_TRUE(r.SetCenterTime(true));
    EXPECT_TRUE(r.SetAMPMFormat(true));
    // Seven colours and three switches, one request each. The switches start out false, so setting
    // them to true is a real change.
    EXPECT_EQ(r.RepaintRequests() - before, 10u);
    EXPECT_FALSE(r.SetHalfHourIncrements(true));
    EXPECT_FALSE(r.SetCenterTime(true));
    EXPECT_FALSE(r.SetAMPMFormat(true));
    EXPECT_FALSE(r.SetDate(r.Date()));
    EXPECT_EQ(r.Color(), clRed);
    EXPECT_EQ(r.SelectedColor(), clRed);
}

// Every setter that changes what the ruler shows asks for exactly one repaint, the fonts and the
// lists included, each on its own (the widget sets both lists together, so a list setter that
// forgot it would hide behind the other).
TEST_F(ModelTest, EachSetterThatChangesSomethingAsksForOneRepaint) {
    // One ruler serves all the setters in turn, so each entry has to differ from what the earlier
    // ones left. Hour 7 is set before the AM/PM form and is not above 12, so the switch does not
    // alter it as well.
    TDayrule r(nullptr);
    TFont bold;
    // The ruler's date font is bold already, so a plain copy would change nothing. The height, -20
    // in place of -11, is what makes this font different.
    bold.Assign(r.DateTextFont());
    bold.SetHeight(-20);
    TStringList one;
    one.Add("01:00");
    struct Setter {
        const char* name;
        std::function<void()> change;
    } setters[] = {
        {"TimeSlots", [&] { r.SetTimeSlots(6); }},
        {"StartHour", [&] { r.SetStartHour(7); }},
        {"AMPMFormat", [&] { r.SetAMPMFormat(true); }},
        {"HalfHourIncrements", [&] { r.SetHalfHourIncrements(true); }},
        {"CenterTime", [&] { r.SetCenterTime(true); }},
        {"Date", [&] { r.SetDate("6/27/96"); }},
        {"DateTextFont", [&] { r.SetDateTextFont(&bold); }},
        {"SelectedStart", [&] { r.SetSelectedStart(&one); }},
        {"SelectedEnd", [&] { r.SetSelectedEnd(&one); }},
        {"Color", [&] { r.SetColor(clRed); }},
        {"SelectedColor", [&] { r.SetSelectedColor(clRed); }},
    };
    for (const auto& s : setters) {
        const auto before = r.RepaintRequests();
        s.change();
        EXPECT_EQ(r.RepaintRequests() - before, 1u) << s.name;
    }
}

TEST_F(ModelTest, ManyRepaintRequestsGiveOnePaint) {
    TDayrule r(nullptr);
    // Two rounds, because a paint can itself ask for another: the ruler starts 400 wide and the
    // width rule brings it to 388, which is 4 + 12 slots * 4 quarters * 8 pixels. With 24 slots
    // the quarters are 4 pixels wide and the sum is again 388.
    ProcessPaintMessages();
    ProcessPaintMessages();
    r.SetColor(clRed);
    r.SetTimeSlots(24); // 388 pixels hold 24 slots: the width rule asks for nothing more
    r.SetStartHour(3);
    EXPECT_TRUE(r.PaintRequested());
    // The return value is the number of paints carried out. The three changes above share one
    // pending request.
    EXPECT_EQ(ProcessPaintMessages(), 1);
    EXPECT_FALSE(r.PaintRequested());
}

// A text is kept as written if it reads as a date in the current short date format, and becomes
// "0/0/0" if not. "6/27/96" fails under d/m/yy because there is no month 27.
TEST_F(ModelTest, DateSurvivesOnlyUnderItsShortDateFormat) {
    struct Case {
        const char* format;
        const char* text;
        const char* after;
    } cases[] = {
        {"m/d/yy", "6/27/96", "6/27/96"},
        {"d/m/yy", "6/27/96", "0/0/0"},
        {"m/d/yy", "no date at all", "0/0/0"},
        {"m/d/yy", "0/0/0", "0/0/0"},
        {"m/d/yy", "", "0/0/0"},
        {"d/m/yy", "27/6/96", "27/6/96"},
    };
    for (const auto& c : cases) {
        // Set before the ruler is made, because the constructor already writes today's date in
        // this format.
        FormatSettings.ShortDateFormat = c.format;
        TDayrule r(nullptr);
        const auto before = r.RepaintRequests();
        EXPECT_TRUE(r.SetDate(c.text)) << "today's date gave way";
        EXPECT_EQ(r.Date(), c.after) << c.format << " " << c.text;
        EXPECT_EQ(r.RepaintRequests() - before, 1u) << "a repaint either way";
    }
    // A second text that is no date reads as the "0/0/0" already stored: nothing changed.
    TDayrule r(nullptr);
    r.SetDate("no date");
    const auto before = r.RepaintRequests();
    EXPECT_FALSE(r.SetDate("no date either"));
    // SetDate compares the raw text with the stored "0/0/0" first, finds a difference and asks for
    // a repaint; its result compares the date after reading, which is "0/0/0" again, and so is
    // false.
    EXPECT_EQ(r.RepaintRequests() - before, 1u);
}

// Date keeps the text's first 255 characters, and it is those that must read as a date: the
// whole text below is no date (it ends in "x"), its first 255 characters are one.
TEST_F(ModelTest, DateKeepsAtMost255Characters) {
    TDayrule r(nullptr);
    // 7 characters of date and 248 blanks make exactly 255, so the "x" added below is the first
    // character cut off. The trailing blanks do not stop the text from reading as a date, and they
    // are kept.
    const std::string date = "6/27/96" + std::string(248, ' ');
    ASSERT_EQ(date.size(), 255u);
    r.SetDate(date + "x");
    EXPECT_EQ(r.Date(), date);
    r.SetDate(std::string(100000, '1'));
    EXPECT_EQ(r.Date(), "0/0/0");
    // Here the whole text would read as a date, its first 255 characters do not.
    r.SetDate(std::string(250, ' ') + "6/27/96");
    // The cut leaves the 250 blanks and "6/27/", with the year gone.
    EXPECT_EQ(r.Date(), "0/0/0");
}

// The setter ignores what the given list holds and writes its own six lines: the constructor's
// four, with the slogan and another blank line put in before the notice.
TEST_F(ModelTest, AboutAlwaysBeepsAndKeepsItsSixFixedLines) {
    TDayrule r(nullptr);
    const std::vector<std::string> six = {
        "TDayrule - Version 1.0", std::string(29, '-'), " ", TDayrule::kSloganLine, " ",
        TDayrule::kNoticeLine};
    TStringList other{"anything", "else"};
    const auto before = r.RepaintRequests();
    r.SetAbout(&other);
    EXPECT_EQ(Beeps, 1);
    EXPECT_EQ(r.About()->Lines(), six);
    r.SetAbout(r.About());
    EXPECT_EQ(Beeps, 2) << "even its own list beeps";
    EXPECT_EQ(r.About()->Lines(), six);
    EXPECT_EQ(r.RepaintRequests(), before) << "the About text is never painted";
}

TEST_F(ModelTest, NoObjectRaisesAndLeavesTheOwnedObjectAsItWas) {
    TDayrule r(nullptr);
    r.SelectedStart()->Add("09:00");
    // Lines and font are taken as copies. Through the pointers alone, a change made before the
    // exception would show on both sides of the comparison and go unnoticed.
    const auto about = r.About()->Lines();
    const auto font = *r.DateTextFont();
    const auto before = r.RepaintRequests();
    EXPECT_THROW(r.SetAbout(nullptr), EAssignError);
    EXPECT_THROW(r.SetSelectedStart(nullptr), EAssignError);
    EXPECT_THROW(r.SetSelectedEnd(nullptr), EAssignError);
    EXPECT_THROW(r.SetDateTextFont(nullptr), EAssignError);
    // The check for no object comes before the beep.
    EXPECT_EQ(Beeps, 0);
    EXPECT_EQ(r.About()->Lines(), about);
    EXPECT_EQ(r.SelectedStart()->Count(), 1);
    EXPECT_EQ(*r.DateTextFont(), font);
    EXPECT_EQ(r.RepaintRequests(), before);
}

TEST_F(ModelTest, ListSettersCopyAndKeepTheirOwnObjects) {
    TDayrule r(nullptr);
    // The pointer is kept to show that the setter fills the ruler's own list and does not swap it
    // for another, so callers may hold on to it.
    TTimeList* own = r.SelectedStart();
    TStringList source{"09:00", "10:00", "11:00"};
    const auto before = r.RepaintRequests();
    r.SetSelectedStart(&source);
    EXPECT_EQ(r.SelectedStart(), own);
    EXPECT_EQ(r.SelectedStart()->Lines(), source.Lines());
    EXPECT_EQ(r.RepaintRequests() - before, 1u);
    source.Add("12:00");
    source.Put(0, "changed");
    EXPECT_EQ(r.SelectedStart()->Count(), 3) << "later changes to the source do not reach it";
    EXPECT_EQ((*r.SelectedStart())[0], "09:00");

    // The request comes from the setter, not from the list, so whoever edits a list in place has
    // to ask for the repaint.
    r.SelectedEnd()->Add("10:00");
    EXPECT_EQ(r.RepaintRequests() - before, 1u) << "editing a list directly asks for nothing";
}

TEST_F(ModelTest, DateTextFontIsCopiedIntoTheOwnedFont) {
    TDayrule r(nullptr);
    TFont f;
    f.SetName("Arial");
    f.SetHeight(-11);
    f.SetColor(clYellow);
    f.SetStyle(fsBold);
    TFont* own = r.DateTextFont();
    r.SetDateTextFont(&f);
    EXPECT_EQ(r.DateTextFont(), own);
    EXPECT_EQ(*r.DateTextFont(), f);
    // The font is a copy, so recolouring the source leaves the ruler's yellow alone.
    f.SetColor(clRed);
    EXPECT_EQ(r.DateTextFont()->Color(), clYellow);
}

// ParentColor is switched on after the colour is set, since that is the moment a control would
// normally give up its own colour for its parent's.
TEST_F(ModelTest, ColorIsTheRulersOwnAlsoWithParentColor) {
    TDayrule r(nullptr);
    r.SetColor(clRed);
    r.SetParentColor(true);
    EXPECT_EQ(r.Color(), clRed);
}

TEST_F(ModelTest, PublishedPropertiesInTheirOrder) {
    const char* expected[] = {"About",
                              "Color",
                              "LineColor",
                              "ShadowColor",
                              "HighlightColor",
                              "DateBoxColor",
                              "LineSelectColor",
                              "DateTextFont",
                              "Date",
                              "TimeSlots",
                              "StartHour",
                              "AMPMFormat",
                              "HalfHourIncrements",
                              "CenterTime",
                              "SelectedStart",
                              "SelectedEnd",
                              "SelectedColor",
                              "Align",
                              "Cursor",
                              "DragCursor",
                              "DragMode",
                              "Enabled",
                              "Font",
                              "Height",
                              "Hint",
                              "Left",
                              "Name",
                              "ParentShowHint",
                              "PopupMenu",
                              "ShowHint",
                              "Tag",
                              "Top",
                              "Visible",
                              "Width",
                              "OnClick",
                              "OnDblClick",
                              "OnDragDrop",
                              "OnDragOver",
                              "OnMouseDown",
                              "OnMouseMove",
                              "OnMouseUp"};
    const auto& props = TDayrule::StaticClassInfo().Props;
    RegisterDayruleClasses();
    // Properties may follow the listed ones, but there must be enough of them for the loop below
    // to index.
    ASSERT_GE(props.size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i)
        EXPECT_EQ(props[i].Name, expected[i]) << i;
    // Compares addresses: the registry must hand back the class's one info object, not an equal
    // copy.
    EXPECT_EQ(FindClass("TDayrule"), &TDayrule::StaticClassInfo());
}

TEST_F(ModelTest, StorageRules) {
    TDayrule r(nullptr);
    const TClassInfo& info = r.ClassInfo();
    auto stored = [&](const char* name) {
        // EXPECT_NE lets the test go on after a missing property, so the return line checks the
        // pointer again before using it.
        const TPropInfo* p = info.FindProp(name);
        EXPECT_NE(p, nullptr) << name;
        // A property with no Stored function counts as stored.
        return p && (!p->Stored || p->Stored(r));
    };
    for (const char* own : {"Color", "LineColor", "Date", "TimeSlots", "StartHour", "AMPMFormat",
                            "CenterTime", "SelectedColor", "DateTextFont"}) {
        EXPECT_TRUE(stored(own)) << own;
        // With no default to compare against, the value counts as worth storing even when it is
        // the one a new ruler starts with.
        EXPECT_FALSE(info.FindProp(own)->Default.has_value()) << own << " has no default";
    }
    EXPECT_FALSE(stored("Name"));
    EXPECT_TRUE(stored("Font")) << "stored while ParentFont is False";
    r.SetParentFont(true);
    EXPECT_FALSE(stored("Font"));
    EXPECT_FALSE(stored("ShowHint")) << "stored only while ParentShowHint is False";
    // Giving ShowHint a value of its own turns ParentShowHint off, which is what makes it stored.
    r.SetShowHint(true);
    EXPECT_TRUE(stored("ShowHint"));
    EXPECT_EQ(info.FindProp("Visible")->Default, TPropValue{true});
    EXPECT_EQ(info.FindProp("Tag")->Default, TPropValue{0LL});
}

TEST_F(ModelTest, SettingPropertiesByName) {
    TDayrule r(nullptr);
    const TClassInfo& info = r.ClassInfo();
    // Whole numbers travel as long long, hence the LL. The hour goes in before the AM/PM form, so
    // that entering the form turns 15 into 3, as it does through the setters.
    info.FindProp("StartHour")->Set(r, 15LL);
    info.FindProp("AMPMFormat")->Set(r, true);
    EXPECT_EQ(r.StartHour(), 3);
    info.FindProp("Color")->Set(r, static_cast<long long>(clYellow));
    EXPECT_EQ(r.Color(), clYellow);
    // A text is refused for a number property, even one that spells a number, and is not
    // converted.
    EXPECT_THROW(info.FindProp("TimeSlots")->Set(r, std::string("12")), EPropertyError);
    EXPECT_EQ(std::get<long long>(info.FindProp("TimeSlots")->Get(r)), 12);
}
