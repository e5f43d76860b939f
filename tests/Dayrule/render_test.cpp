// Renders a few representative rulers to PNG files in the test output folder, for a person to
// look at: the ruler must look like a tidy, sunken time ruler with readable, unclipped labels.
// Each file is read back and must hold exactly the pixels that were drawn.

#include "platform/pixels/Png.h"
#include "support/Pixels.h"
#include "support/PngFile.h"
#include "support/RulerFixture.h"

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

using namespace vcl;
using vcl::testing::RulerTest;

namespace {

struct Look {
    const char* name;
    int width, slots, start;
    bool ampm, half, center;
    std::vector<std::string> starts, ends;
};

} // namespace

using RenderTest = RulerTest;

TEST_F(RenderTest, RepresentativeRulers) {
    const Look looks[] = {
        {"demo", 772, 12, 0, false, false, false, {"01:15", "06:00"}, {"02:30", "09:45"}},
        {"ampm", 772, 12, 8, true, false, false, {"09:00 AM"}, {"01:30 PM"}},
        {"halfhour-centered", 772, 12, 9, false, true, true, {"10:00"}, {"12:30"}},
        {"day", 772, 24, 0, false, false, false, {"08:00", "13:00"}, {"12:00", "17:30"}},
        {"past-midnight", 772, 12, 18, false, false, false, {"20:00"}, {"03:00"}},
        {"default-size", 400, 12, 0, false, false, false, {}, {}},
        {"narrow", 100, 12, 0, false, false, false, {"01:00"}, {"02:00"}},
    };
    for (const auto& l : looks) {
        TDayrule r(nullptr);
        r.SetBounds(0, 0, l.width, 58);
        vcl::testing::UseDemoFonts(r); // the demo's fonts, classic colours
        r.SetTimeSlots(l.slots);
        r.SetStartHour(l.start);
        r.SetAMPMFormat(l.ampm);
        r.SetHalfHourIncrements(l.half);
        r.SetCenterTime(l.center);
        for (const auto& s : l.starts) r.SelectedStart()->Add(s);
        for (const auto& e : l.ends) r.SelectedEnd()->Add(e);
        ProcessPaintMessages();
        ProcessPaintMessages();
        // Written for a person to look at, and read back: the file holds exactly what was drawn.
        std::string path = vcl::testing::SaveForReview(r.Surface(), std::string("ruler-") + l.name);
        const bool kept = !path.empty();
        if (std::getenv("DAYRULE_TEST_OUTPUT")) {
            EXPECT_TRUE(kept) << l.name;
        }
        if (!kept) {
            path = (std::filesystem::temp_directory_path() /
                    ("dayrule-render-" + std::to_string(::getpid()) + ".png"))
                       .string();
            ASSERT_TRUE(SavePng(r.Surface(), path)) << l.name;
        }
        const std::optional<TSurface> back = vcl::testing::LoadPng(path);
        if (!kept) std::filesystem::remove(path);
        ASSERT_TRUE(back.has_value()) << l.name << ": " << path << " does not read as a PNG";
        EXPECT_TRUE(vcl::testing::SameAs(*back, r.Surface())) << l.name << ": " << path;
    }
}
