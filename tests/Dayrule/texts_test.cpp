/*
 * Checks the queries that put the ruler into words and rectangles: the text under a column, of a
 * drag, of the caret and of the stored ranges, and where blocks, caret and presses lie. The
 * answers are held against fixed tables and, where a gesture can follow, against what that gesture
 * then stores in the start and end lists. Demo sets the ruler up with empty lists, so tests call
 * it again for each row that must not see the ranges of the row before. On the wide ruler, 772
 * columns for 12 hours, quarter q starts at column 2 + 16q.
 */
#include "KeyFixture.h"

using namespace vcl;
using namespace vcl::testing;

// Column 97 is still in quarter 5, (97 - 2) / 16, so it gives 01:15, while 98 starts quarter 6.
// With half hours the quarter is rounded down to its step: 97 gives 01:00. Column 770 belongs to
// one more step past the last hour, hence 12:00, and 771 to nothing.
TEST_F(KeyTest, PressTextIsTheTimeAClickThereStores) {
    struct Case {
        int x, y;
        bool half, ampm;
        int startHour;
        const char* text;
    } cases[] = {
        {100, 45, false, false, 0, "01:30"}, {98, 45, false, false, 0, "01:30"},
        {97, 45, false, false, 0, "01:15"},  {2, 45, false, false, 0, "00:00"},
        {770, 45, false, false, 0, "12:00"}, {100, 20, false, false, 0, "01:30"},
        {100, 19, false, false, 0, ""},      {1, 45, false, false, 0, ""},
        {771, 45, false, false, 0, ""},      {97, 45, true, false, 0, "01:00"},
        {130, 45, true, false, 0, "02:00"},  {100, 45, false, true, 0, "01:30 AM"},
        {100, 45, false, false, 8, "09:30"}, {100, 45, false, true, 12, "01:30 PM"},
    };
    for (const auto& c : cases) {
        Demo(772, 12, c.half, c.startHour);
        Ruler->SetAMPMFormat(c.ampm);
        EXPECT_EQ(Ruler->PressText(c.x, c.y), c.text) << c.x << "," << c.y;
    }
    // At every column of a small ruler the text is what a click stores.
    for (const bool half : {false, true}) {
        // Runs past both sides of the 52 columns, so that columns where a click stores nothing
        // must give an empty text too.
        for (int x = -2; x <= 54; ++x) {
            Demo(52, 3, half);
            const std::string text = Ruler->PressText(x, 45);
            Ruler->MouseDown(mbLeft, 0, x, 45);
            Ruler->MouseUp(mbLeft, 0, x, 45);
            EXPECT_EQ(text, Starts().empty() ? "" : Starts().front()) << x;
        }
    }
}

// The span covers the steps under both the press and the pointer, whichever is further left. The
// press at 100 is in quarter 6: column 200 is in quarter 12, which ends at 03:15, and column 50 in
// quarter 3, so the span runs from 00:45 to the end of quarter 6, 01:45. Far outside, the pointer
// is held to quarter 0 or to the step past the end, 12:15.
TEST_F(KeyTest, DragTextIsWhatAReleaseAtThePointerStores) {
    struct Case {
        int x;
        const char* text;
    } cases[] = {
        {200, "01:30 - 03:15"},  {100, "01:30 - 01:45"}, {50, "00:45 - 01:45"},
        {9000, "01:30 - 12:15"}, {-50, "00:00 - 01:45"}, {770, "01:30 - 12:15"},
    };
    for (const auto& c : cases) {
        Demo();
        EXPECT_EQ(Ruler->DragText(c.x), "") << "no drag yet";
        Ruler->MouseDown(mbLeft, 0, 100, 45);
        // Leaves the pointer at a column no row asks for, so the text must come from the argument
        // and not from the last move.
        Ruler->MouseMove(0, 400, 45);
        const std::string text = Ruler->DragText(c.x);
        EXPECT_EQ(text, c.text) << c.x;
        Ruler->MouseMove(0, c.x, 45);
        Ruler->MouseUp(mbLeft, 0, c.x, 45);
        EXPECT_EQ(text, Starts().at(0) + " - " + Ends().at(0)) << "what the release stored";
        EXPECT_EQ(Ruler->DragText(c.x), "") << "the drag is over";
    }
}

TEST_F(KeyTest, KeyTextIsWhatEnterStores) {
    Demo();
    Ruler->SetCaret(5);
    EXPECT_EQ(Ruler->KeyText(), "01:15 - 01:30");
    Ruler->SetCaret(3);
    Press(VK_RIGHT, ssShift);
    // Setting the caret during a key selection keeps its anchor at quarter 3, so the span becomes
    // quarters 3 to 6 and ends at 01:45.
    Ruler->SetCaret(6);
    EXPECT_EQ(Ruler->KeyText(), "00:45 - 01:45");
    Press(VK_RETURN);
    EXPECT_EQ(Starts(), Texts{"00:45"});
    EXPECT_EQ(Ends(), Texts{"01:45"});
}

// The end is the start hour plus the slots, past midnight if need be: 20 and 12 give 08:00. With
// 24 slots both ends would read the same, so the text has another form.
TEST_F(KeyTest, TheDescriptionSaysWhatTheRulerShows) {
    struct Case {
        int startHour, slots;
        bool half, ampm;
        const char* text;
    } cases[] = {
        {0, 12, false, false, "00:00 to 12:00, quarter hours"},
        {0, 12, true, false, "00:00 to 12:00, half hours"},
        {8, 12, false, true, "08:00 AM to 08:00 PM, quarter hours"},
        {20, 12, false, false, "20:00 to 08:00, quarter hours"},
        {9, 1, true, false, "09:00 to 10:00, half hours"},
        {0, 23, false, false, "00:00 to 23:00, quarter hours"},
        {0, 24, false, false, "24 hours from 00:00, quarter hours"},
        {6, 24, true, true, "24 hours from 06:00 AM, half hours"},
    };
    for (const auto& c : cases) {
        Demo(772, c.slots, c.half, c.startHour);
        Ruler->SetAMPMFormat(c.ampm);
        EXPECT_EQ(Ruler->Description(), c.text);
    }
    EXPECT_STREQ(TDayrule::kAccessibleName, "Time ruler");
}

TEST_F(KeyTest, TheValueListsTheRangesAsStored) {
    Demo();
    EXPECT_EQ(Ruler->ValueText(), "");
    EXPECT_EQ(Ruler->RangeCount(), 0);
    SetRanges({"09:00", "13:00"}, {"10:30", "14:00"});
    EXPECT_EQ(Ruler->ValueText(), "09:00 to 10:30, 13:00 to 14:00");
    EXPECT_EQ(Ruler->RangeCount(), 2);
    // Indexes count from 0, and one outside the lists gives an empty name or span rather than an
    // error.
    EXPECT_EQ(Ruler->RangeName(1), "13:00 to 14:00");
    EXPECT_EQ(Ruler->RangeName(2), "");
    EXPECT_EQ(Ruler->RangeName(-1), "");
    EXPECT_EQ(Ruler->RangeQuarters(2), TQuarterSpan{});
    EXPECT_EQ(Ruler->RangeQuarters(-1), TQuarterSpan{});
    // Lists of different lengths show no blocks, and so no ranges.
    SetRanges({"09:00", "13:00"}, {"10:30"});
    EXPECT_EQ(Ruler->RangeCount(), 0);
    EXPECT_EQ(Ruler->ValueText(), "");
    EXPECT_EQ(Ruler->RangeRect(0), TRect{});
}

TEST_F(KeyTest, RangeRectanglesAreTheBlocksThePaintDraws) {
    struct Case {
        const char* name;
        int startHour;
        const char* start;
        const char* end;
        // Quarters from the ruler's start, the end not included: 5 to 10 gives columns 2 + 80 to 2
        // + 160. The block is cut at the control's width, so an end at quarter 49 gives 772 and
        // not 786.
        TQuarterSpan quarters;
        TRect block;
    } cases[] = {
        {"the demo's block", 0, "01:15", "02:30", {5, 10}, {82, 41, 162, 55}},
        {"an end before the start", 8, "18:00", "07:00", {40, 48}, {642, 41, 770, 55}},
        {"past the ruler's end", 0, "11:00", "12:15", {44, 49}, {706, 41, 772, 55}},
        {"start equal to end", 0, "05:00", "05:00", {20, 20}, {}},
        {"a time after 23:45", 0, "23:50", "01:00", {0, 4}, {2, 41, 66, 55}},
        // Nothing of it shows: the empty span at the ruler's start.
        {"right of the ruler's end", 0, "13:00", "14:00", {0, 0}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Demo(772, 12, false, c.startHour);
        SetRanges({c.start}, {c.end});
        // Cleared after the lists are set, so that only beeps from the queries below count.
        Beeps = 0;
        EXPECT_EQ(Ruler->RangeQuarters(0).Start, c.quarters.Start);
        EXPECT_EQ(Ruler->RangeQuarters(0).End, c.quarters.End);
        EXPECT_EQ(Ruler->RangeRect(0), c.block);
        EXPECT_EQ(Beeps, 0) << "asking is quiet";
        if (c.block.Right > c.block.Left) {
            // Right and Bottom lie just outside the block, so its last painted pixel is one less
            // in each direction.
            EXPECT_EQ(vcl::testing::PixelAt(S(), c.block.Left + 4, c.block.Top), kSelected);
            EXPECT_EQ(vcl::testing::PixelAt(S(), c.block.Right - 1, c.block.Bottom - 1), kSelected);
        }
    }
}

// A ruler 15 rows high has no block rows (its band's rows 12 to 11): no range has a block there.
TEST_F(KeyTest, ARulerWithoutBlockRowsHasNoBlocks) {
    Demo();
    Ruler->SetHeight(15);
    SetRanges({"01:00"}, {"02:00"});
    // The quarters come from the times alone and do not depend on the height; only the rectangle
    // is empty.
    EXPECT_EQ(Ruler->RangeQuarters(0), (TQuarterSpan{4, 8}));
    EXPECT_EQ(Ruler->RangeRect(0), TRect{});
}

TEST_F(KeyTest, RangeAtFindsTheLastAddedRangeUnderAColumn) {
    Demo();
    SetRanges({"01:00", "01:30"}, {"02:00", "03:00"}); // columns 66..129 and 98..193
    struct Case {
        // Columns 98 to 129 lie in both ranges and go to index 1, the later one; -1 means no
        // range.
        int x, range;
    } cases[] = {{65, -1}, {66, 0},  {97, 0},   {98, 1},  {129, 1},
                 {130, 1}, {193, 1}, {194, -1}, {-5, -1}, {9000, -1}};
    for (const auto& c : cases) EXPECT_EQ(Ruler->RangeAt(c.x), c.range) << c.x;
}

TEST_F(KeyTest, WhereThePointerSelects) {
    Demo(); // the selection band is rows 39 to 55, the ruler columns 2 to 769
    struct Case {
        int x, y;
        // A press can start a drag in more places than the band: from row 20 down, and at column
        // 770, the step past the last hour.
        bool band, press;
    } cases[] = {
        {100, 39, true, true},  {100, 38, false, true},  {100, 55, true, true},
        {100, 56, false, true}, {100, 20, false, true},  {100, 19, false, false},
        {2, 45, true, true},    {1, 45, false, false},   {769, 45, true, true},
        {770, 45, false, true}, {771, 45, false, false}, {-9, 45, false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Ruler->InSelectionBand(c.x, c.y), c.band) << c.x << "," << c.y;
        EXPECT_EQ(Ruler->PressStartsDrag(c.x, c.y), c.press) << c.x << "," << c.y;
    }
    Ruler->SetCaret(5);
    EXPECT_EQ(Ruler->CaretRect(), (TRect{82, 41, 98, 55}));
    // The caret still counts quarters on the half-hour grid, so 6 starts at column 98 as before,
    // but its rectangle is a whole step wide, 32 columns instead of 16.
    Demo(772, 12, true);
    Ruler->SetCaret(6);
    EXPECT_EQ(Ruler->CaretRect(), (TRect{98, 41, 130, 55}));
}
