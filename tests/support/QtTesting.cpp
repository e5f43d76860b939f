#include "support/QtTesting.h"

#include "platform/FormatSettings.h"

#include <QCoreApplication>
#include <cstdlib>
#include <gtest/gtest.h>

namespace vcl::testing {

void EnsureApplication() {
    // The tests never open a real window, whatever the environment says.
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    vcl::Application.Initialize();
    vcl::ResetFormatSettings();
}

void Pump() {
    for (int i = 0; i < 3; ++i) vcl::Application.ProcessMessages();
}

namespace {
// Closes the display before the program's statics go, while Qt is still whole.
class QtEnvironment : public ::testing::Environment {
public:
    void TearDown() override { vcl::Application.Shutdown(); }
};
[[maybe_unused]] ::testing::Environment* const kEnvironment =
    ::testing::AddGlobalTestEnvironment(new QtEnvironment);
} // namespace

} // namespace vcl::testing
