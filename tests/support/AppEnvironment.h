#pragma once
// One Qt application of the type a test program needs (QApplication for widgets,
// QGuiApplication for Qt Quick) for the whole GoogleTest program: made before the first test on
// the offscreen platform with the default time and date formats, gone after the last, while Qt
// is still whole. A test file registers it once:
//
//   [[maybe_unused]] ::testing::Environment* const kApp =
//       ::testing::AddGlobalTestEnvironment(new vcl::testing::AppEnvironment<QApplication>);

#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>

namespace vcl::testing {

template <class App> class AppEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        // Screens of chosen ratios (OffscreenScreens) may have set the platform already.
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        setenv("LC_ALL", "C.UTF-8", 1);
        static int argc = 1;
        static char name[] = "dayrule_tests";
        static char* argv[] = {name, nullptr};
        FApp = std::make_unique<App>(argc, argv);
    }
    void TearDown() override { FApp.reset(); }

private:
    std::unique_ptr<App> FApp;
};

} // namespace vcl::testing
