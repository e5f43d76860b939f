// The paint's cached layers and parsed ranges are used only while nothing they were made from
// has changed: after every kind of change a ruler that has painted before shows exactly what a
// new ruler with the same settings shows, and the change is visible.

#include "Dayrule/PaintCache.h"
#include "platform/text/FormatSettings.h"
#include "support/CaseName.h"
#include "support/Pixels.h"
#include "support/RulerFixture.h"

#include <functional>

using namespace vcl;
using namespace vcl::testing;

namespace {

// The demo's ruler with a few ranges.
void Configure(TDayrule& r) {
    // 772 is 48 quarters of 16 pixels plus 4, so twelve hours fit exactly.
    r.SetBounds(0, 0, 772, 58);
    UsePalette(r);
    // Line n of the starts belongs to line n of the ends: 01:15 to 02:30, 05:00 to 06:30, 09:00 to
    // 09:45. Between the two calls the lists are unpaired, which is harmless here because no paint
    // is processed until both are set.
    r.SelectedStart()->SetText("01:15\n05:00\n09:00");
    r.SelectedEnd()->SetText("02:30\n06:30\n09:45");
}

// Asks for the paint itself, so tests that use it don't show whether a setter requests one. The
// loop lets a paint that causes another one settle, and the limit of four rounds keeps a ruler
// that goes on asking from hanging the test.
void PaintNow(TDayrule& r) {
    r.Invalidate();
    for (int i = 0; i < 4 && PaintPending(); ++i) ProcessPaintMessages();
}

// Apply runs twice in a test, on the ruler that has painted and on the new one, so it must have
// the same effect both times. It may also change global state such as the palette or
// FormatSettings, which the test then has to restore.
struct Change {
    const char* Name;
    std::function<void(TDayrule&)> Apply;
};

class PaintCache : public RulerTest, public ::testing::WithParamInterface<Change> {
protected:
    // The separator case changes the global FormatSettings, which would otherwise carry over into
    // later tests.
    void TearDown() override {
        ResetFormatSettings();
        RulerTest::TearDown();
    }
};

TEST_P(PaintCache, SeesTheChange) {
    TDayrule old(nullptr);
    Configure(old);
    PaintNow(old);
    // The first paint fills the caches and the second can draw from them, so the change meets a
    // ruler whose caches are in use.
    PaintNow(old);
    // A copy, because the surface is painted over below.
    const TSurface before = old.Surface();
    GetParam().Apply(old);
    PaintNow(old);

    // Set up afresh in the changed world, with nothing cached.
    TDayrule fresh(nullptr);
    Configure(fresh);
    // A global changed by the first Apply is already in force while this ruler is configured, and
    // Apply sets it to the same value again.
    GetParam().Apply(fresh);
    PaintNow(fresh);

    // Equality alone would also hold if neither ruler showed the change, and a difference alone
    // would also hold for a half updated picture, so both checks are needed.
    EXPECT_TRUE(SameAs(old.Surface(), fresh.Surface()));
    EXPECT_GT(CountDiff(old.Surface(), before), 0) << "the change shows";
    // The palette is global and TearDown does not reset it. The checks above are EXPECTs, which
    // carry on after a failure; a failing ASSERT would leave the test before this line and let the
    // changed palette reach the next case.
    SystemColors::ResetToClassic();
}

// Builds the case for a setter that takes one colour. The setter is a pointer to member and is
// captured by value, since the lambda is stored in Apply and runs long after this call has
// returned. The colour has to differ from the one the palette gives the property, or the check
// that the change shows would fail.
template <typename Setter> Change Colour(const char* name, Setter set) {
    return {name, [set](TDayrule& r) { (r.*set)(RGB(0x12, 0x34, 0x56)); }};
}

// Each entry becomes a test of its own, with its own fixture. The list is kept by hand, so a new
// property that affects the picture is covered only once it has an entry here.
INSTANTIATE_TEST_SUITE_P(EveryDependency, PaintCache,
                         ::
                             testing::Values(Colour("Color", &TDayrule::SetColor),
                                             Colour("LineColor", &TDayrule::SetLineColor),
                                             Colour("ShadowColor", &TDayrule::SetShadowColor),
                                             Colour("HighlightColor", &TDayrule::SetHighlightColor),
                                             Colour("DateBoxColor", &TDayrule::SetDateBoxColor),
                                             Colour("LineSelectColor",
                                                    &TDayrule::SetLineSelectColor),
                                             Colour("SelectedColor", &TDayrule::SetSelectedColor),
                                             Change{"a palette change under a system colour",
                                                    [](TDayrule& r) {
                                                        r.SetColor(clBtnFace);
                                                        // The ruler goes on holding clBtnFace while the
                                                        // colour behind it changes. A cache that compared
                                                        // only the property's value would see no difference,
                                                        // so it has to compare the colour that the value
                                                        // stands for.
                                                        SystemColors::Set(SysColor::BtnFace,
                                                                          RGB(0x20, 0x40, 0x60));
                                                        r.Invalidate();
                                                    }},
                                             Change{"a palette change under the selected colour",
                                                    [](TDayrule& r) {
                                                        r.SetSelectedColor(clHighlight);
                                                        // The same for the colour of the range blocks, whose
                                                        // system colour is a different palette entry.
                                                        SystemColors::Set(SysColor::Highlight,
                                                                          RGB(0x20, 0x40, 0x60));
                                                        r.Invalidate();
                                                    }},
                                             Change{"Font name",
                                                    [](TDayrule& r) {
                                                        // The change is made on the font object, not through
                                                        // a setter of the ruler, so the ruler has to notice
                                                        // it there. The font cases take name, height, style
                                                        // and colour one by one, so that leaving any of them
                                                        // out of the comparison shows up.
                                                        r.Font()->SetName("Courier New");
                                                    }},
                                             Change{"Font height",
                                                    [](TDayrule& r) { r.Font()->SetHeight(-10); }},
                                             Change{
                                                 "Font style",
                                                 [](TDayrule& r) { r.Font()->SetStyle(fsBold); }},
                                             Change{"Font colour",
                                                    [](TDayrule& r) { r.Font()->SetColor(clRed); }},
                                             Change{"DateTextFont name",
                                                    [](TDayrule& r) {
                                                        // This is a second font object, and it needs the
                                                        // same four cases of its own.
                                                        r.DateTextFont()->SetName("Courier New");
                                                    }},
                                             Change{"DateTextFont height",
                                                    [](TDayrule& r) {
                                                        r.DateTextFont()->SetHeight(-14);
                                                    }},
                                             Change{"DateTextFont style",
                                                    [](TDayrule& r) {
                                                        r.DateTextFont()->SetStyle(fsItalic);
                                                    }},
                                             Change{"DateTextFont colour",
                                                    [](TDayrule& r) {
                                                        r.DateTextFont()->SetColor(clRed);
                                                    }},
                                             Change{"Date",
                                                    [](TDayrule& r) { r.SetDate("12/24/99"); }},
                                             Change{"TimeSlots",
                                                    [](TDayrule& r) { r.SetTimeSlots(8); }},
                                             Change{"StartHour",
                                                    [](TDayrule& r) { r.SetStartHour(3); }},
                                             Change{"AMPMFormat",
                                                    [](TDayrule& r) { r.SetAMPMFormat(true); }},
                                             Change{"HalfHourIncrements",
                                                    [](TDayrule& r) {
                                                        // Besides widening the drag grid to half hours, this
                                                        // setting has to change the picture, as the test
                                                        // demands a visible difference.
                                                        r.SetHalfHourIncrements(true);
                                                    }},
                                             Change{"CenterTime",
                                                    [](TDayrule& r) { r.SetCenterTime(true); }},
                                             Change{
                                                 "a resize",
                                                 [](TDayrule& r) { r.SetBounds(0, 0, 580, 70); }},
                                             Change{"a scale change",
                                                    [](TDayrule& r) { r.SetScale(2.0); }},
                                             Change{"a direct Add to the lists",
                                                    [](TDayrule& r) {
                                                        // The list is changed without a call to a setter of
                                                        // the ruler. After this line there are four starts
                                                        // to three ends, and the next line pairs them again.
                                                        r.SelectedStart()->Add("07:00");
                                                        r.SelectedEnd()->Add("08:00");
                                                    }},
                                             Change{"a direct Put into a list",
                                                    [](TDayrule& r) {
                                                        // Indexes count from 0, so the first range grows
                                                        // from 02:30 to 04:00 while the number of texts
                                                        // stays the same. A cache that compared only counts
                                                        // would miss it.
                                                        r.SelectedEnd()->Put(0, "04:00");
                                                    }},
                                             Change{"a direct Put into the starts alone",
                                                    [](TDayrule& r) {
                                                        // The second range now starts at 04:00 instead of
                                                        // 05:00, and the ends are untouched, so watching the
                                                        // ends alone would not be enough.
                                                        r.SelectedStart()->Put(1, "04:00");
                                                    }},
                                             Change{"a height of its own",
                                                    [](TDayrule& r) { r.SetHeight(70); }},
                                             Change{"a direct Delete from both lists",
                                                    [](TDayrule& r) {
                                                        // Takes 05:00 to 06:30 out of the middle. The same
                                                        // index has to go from both lists, or the last start
                                                        // would be paired with the wrong end.
                                                        r.SelectedStart()->Delete(1);
                                                        r.SelectedEnd()->Delete(1);
                                                    }},
                                             Change{"a direct Clear of both lists",
                                                    [](TDayrule& r) {
                                                        r.SelectedStart()->Clear();
                                                        r.SelectedEnd()->Clear();
                                                    }},
                                             Change{
                                                 "lists that stop being paired",
                                                 [](TDayrule& r) { r.SelectedEnd()->Delete(2); }},
                                             Change{
                                                 "a time separator the texts no longer read with",
                                                 [](TDayrule& r) {
                                                     // The lists keep their texts, but "01:15" is written
                                                     // with a colon and no longer reads as a time. Ranges
                                                     // parsed earlier are therefore out of date although
                                                     // no text has changed.
                                                     FormatSettings.TimeSeparator = '.';
                                                     r.Invalidate();
                                                 }}),
                         vcl::testing::CaseName{});

// The texts are read with the morning and afternoon markers: a ruler that painted texts in
// markers of its own shows what a new ruler shows once either marker changes.
TEST_F(RulerTest, TheParsedRangesFollowEitherMarker) {
    const struct {
        const char* name;
        const char *start, *end;
        // A pointer to member lets one loop body change either marker.
        std::string TFormatSettings::*marker;
    } cases[] = {
        {"the morning marker", "01:00 vm", "03:00 vm", &TFormatSettings::TimeAMString},
        {"the afternoon marker", "01:00 nm", "03:00 nm", &TFormatSettings::TimePMString},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both markers are set before the first paint, so that "01:00 vm" reads as 01:00 and
        // "01:00 nm" as 13:00.
        FormatSettings.TimeAMString = "vm";
        FormatSettings.TimePMString = "nm";
        auto configure = [&](TDayrule& r) {
            // With 24 slots the afternoon range is on the ruler too, and 24 * 64 + 4 = 1540 keeps
            // an hour at 64 pixels.
            r.SetBounds(0, 0, 1540, 58);
            UsePalette(r);
            r.SetTimeSlots(24);
            r.SelectedStart()->Add(c.start);
            r.SelectedEnd()->Add(c.end);
        };
        TDayrule old(nullptr);
        configure(old);
        PaintNow(old);
        const TSurface before = old.Surface();
        // The dot binds tighter than .*, so c.marker is read first and then applied to
        // FormatSettings. The texts still end in the old marker, which no longer matches.
        FormatSettings.*c.marker = "xx";
        PaintNow(old);
        TDayrule fresh(nullptr);
        configure(fresh);
        PaintNow(fresh);
        EXPECT_TRUE(SameAs(old.Surface(), fresh.Surface()));
        EXPECT_GT(CountDiff(old.Surface(), before), 0) << "the change shows";
        // These tests use RulerTest and not PaintCache, so the settings are restored here, which
        // also gives the next pass a clean start.
        ResetFormatSettings();
    }
}

TEST_F(RulerTest, APaintDuringADragLeavesNoTraceWhenTheLayersAreRedrawnMeanwhile) {
    TDayrule& r = MakeRuler();
    UsePalette(r);
    Paint();
    const TSurface before = r.Surface();
    r.MouseDown(mbLeft, 0, 100, 45);
    r.MouseMove(0, 300, 45);
    r.SetLineColor(kShadow); // the layers are drawn again under the band
    Paint();
    // The colour goes back so that the final picture can equal the first one; any difference left
    // is then a remnant of the band.
    r.SetLineColor(kLine);
    Paint();
    // Moving back to the press makes the band empty. Inverting it away works only if each paint
    // put exactly the same band back over the newly drawn layers.
    r.MouseMove(0, 100, 45);
    EXPECT_TRUE(SameAs(r.Surface(), before)) << "the band came off by inversion";
    r.MouseUp(mbLeft, 0, 100, 45);
}

TEST_F(RulerTest, TextsThatBeepBeepAtEveryPaintAsIfReadAgain) {
    TDayrule& r = MakeRuler();
    r.SelectedStart()->SetText("23:50\n01:00");
    r.SelectedEnd()->SetText("02:00\n23:59");
    // Counting starts here, after the texts are set, and the later totals add up: 23:50 and 23:59
    // give 2 at the first paint and 4 after the second. The cached ranges must therefore remember
    // how many texts were late.
    Beeps = 0;
    r.Invalidate();
    Paint();
    EXPECT_EQ(Beeps, 2) << "one beep per late text";
    r.Invalidate();
    Paint();
    EXPECT_EQ(Beeps, 4) << "and again at the next paint, without reading the texts";
}

// The pool of shared layers forgets a look once no ruler shows it: a ruler drawn at thirty widths
// one after another leaves the pool no larger than it found it.
TEST_F(RulerTest, ThePoolOfLayersLetsGoOfLooksNoRulerShows) {
    TDayrule& r = MakeRuler();
    PaintNow(r);
    // The pool may already hold looks from elsewhere, so the test compares with this count and not
    // with a fixed number.
    const std::size_t held = vcl::dayrule_detail::SharedLookCount();
    ASSERT_GE(held, 1U) << "the look the ruler shows";
    for (int i = 1; i <= 30; ++i) {
        // The widths asked for run from 760 down to 412.
        r.SetWidth(772 - 12 * i);
        PaintNow(r);
    }
    // One look more than at the start is allowed; a pool that kept the looks it had drawn on the
    // way would go beyond that.
    EXPECT_LE(vcl::dayrule_detail::SharedLookCount(), held + 1);
}

// Only the texts after 23:45 beep: one late text among three on time, one beep a paint.
TEST_F(RulerTest, OnlyTheLateTextsBeepAtAPaint) {
    TDayrule& r = MakeRuler();
    r.SelectedStart()->SetText("01:00\n03:00");
    // Of the four texts only 23:50 is late, so a beep for each text or for each range would give a
    // different count.
    r.SelectedEnd()->SetText("02:00\n23:50");
    Beeps = 0;
    r.Invalidate();
    Paint();
    EXPECT_EQ(Beeps, 1);
    r.Invalidate();
    Paint();
    EXPECT_EQ(Beeps, 2);
}

// Rulers that look alike share their layers: a change of one is drawn for that one only, and a
// ruler keeps its picture when the one that drew the layers goes.
TEST_F(RulerTest, RulersThatLookAlikeKeepTheirOwnPicturesWhenOneChanges) {
    // On the heap so that it can be destroyed in the middle of the test while the second ruler
    // lives on.
    auto first = std::make_unique<TDayrule>(nullptr);
    TDayrule second(nullptr);
    // The first ruler paints first, so the layers both then share are the ones it drew.
    for (TDayrule* r : {first.get(), &second}) {
        Configure(*r);
        PaintNow(*r);
    }
    const TSurface shown = second.Surface();
    ASSERT_TRUE(SameAs(first->Surface(), shown));
    // The colour affects the shared layers and the start text the ranges, so both kinds of cached
    // data are put to the test.
    first->SetLineColor(RGB(0x12, 0x34, 0x56));
    first->SelectedStart()->Put(0, "03:00");
    PaintNow(*first);
    PaintNow(second);
    EXPECT_TRUE(SameAs(second.Surface(), shown)) << "the other ruler's change stays its own";
    EXPECT_GT(CountDiff(first->Surface(), shown), 0);
    first->SetLineColor(second.LineColor()); // alike again, but for a range
    PaintNow(*first);
    // The first ruler shares the second one's look again when it goes, so its end must not take
    // away the layers the second still needs.
    first.reset();
    PaintNow(second);
    EXPECT_TRUE(SameAs(second.Surface(), shown)) << "the layers outlive the ruler that drew them";
}

// The labels' words are part of what the layers are drawn from; the ruler's other words (its
// texts for hosts) are not drawn.
TEST_F(RulerTest, TheLabelsWordsRedrawTheLayers) {
    struct Case {
        const char* Name;
        // A plain function pointer is enough, because the lambdas below capture nothing.
        void (*Change)(TRulerWords&);
        bool Shows;
    };
    const Case cases[] = {
        {"separator", [](TRulerWords& w) { w.LabelSeparator = '.'; }, true},
        {"morning", [](TRulerWords& w) { w.Am = "vorm."; }, true},
        {"afternoon", [](TRulerWords& w) { w.Pm = "nachm."; }, true},
        {"a range's words", [](TRulerWords& w) { w.Range = "%1 bis %2"; }, false},
    };
    for (const Case& c : cases) {
        TRulerWords words;
        c.Change(words);
        TDayrule old(nullptr);
        // From 8 AM to 7 PM: labels of both halves of the day.
        Configure(old);
        // The two markers appear in the labels only in the 12-hour format. Both settings are made
        // before the first paint, so the words are the only difference between before and the
        // later picture.
        old.SetAMPMFormat(true);
        old.SetStartHour(8);
        PaintNow(old);
        const TSurface before = old.Surface();
        old.SetWords(words);
        PaintNow(old);
        TDayrule fresh(nullptr);
        Configure(fresh);
        fresh.SetAMPMFormat(true);
        fresh.SetStartHour(8);
        fresh.SetWords(words);
        PaintNow(fresh);
        EXPECT_TRUE(SameAs(old.Surface(), fresh.Surface())) << c.Name;
        // Tests both directions: the label words must change the picture, and for the range's
        // words the count has to be exactly 0.
        EXPECT_EQ(CountDiff(old.Surface(), before) > 0, c.Shows) << c.Name;
    }
}

} // namespace
