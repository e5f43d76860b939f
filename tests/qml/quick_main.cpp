// The C++ tests of the Qt Quick item share one QGuiApplication, on offscreen screens of ratio 1
// and 2 side by side, with the software scene graph (no GPU needed).
#include "support/AppEnvironment.h"
#include "support/OffscreenScreens.h"

#include <QGuiApplication>
#include <optional>

namespace {

class ScreensEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        FScreens.emplace(::testing::TempDir(), std::initializer_list<vcl::testing::OffscreenScreen>{
                                                   {"one", 96}, {"two", 192}});
        setenv("QT_QUICK_BACKEND", "software", 1);
    }
    void TearDown() override { FScreens.reset(); }

private:
    std::optional<vcl::testing::OffscreenScreens> FScreens;
};

// In this order: the screens' file before the application reads it.
[[maybe_unused]] ::testing::Environment* const kScreens =
    ::testing::AddGlobalTestEnvironment(new ScreensEnvironment);
[[maybe_unused]] ::testing::Environment* const kApp =
    ::testing::AddGlobalTestEnvironment(new vcl::testing::AppEnvironment<QGuiApplication>);

} // namespace
