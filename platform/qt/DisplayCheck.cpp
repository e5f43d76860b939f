#include "platform/qt/Application.h"

#include <cstdlib>

#if DAYRULE_HAVE_XCB
#include <xcb/xcb.h>
#endif

namespace vcl {

namespace {
std::string Env(const char* name) {
    const char* v = std::getenv(name);
    return v ? std::string(v) : std::string();
}
} // namespace

std::optional<std::string> TApplication::DisplayProblem() {
    const std::string platform = Env("QT_QPA_PLATFORM");
    // A platform chosen by the user is Qt's business, except X11, which we can try first.
    if (!platform.empty() && platform.rfind("xcb", 0) != 0) return std::nullopt;
    const std::string display = Env("DISPLAY");
    if (display.empty()) {
        if (platform.empty() && !Env("WAYLAND_DISPLAY").empty()) return std::nullopt;
        return std::string("cannot open a display (is DISPLAY set?)");
    }
#if DAYRULE_HAVE_XCB
    // Connect the way Qt's X11 platform will (DISPLAY, XAUTHORITY), and let go at once.
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    const bool failed = xcb_connection_has_error(connection) != 0;
    xcb_disconnect(connection);
    if (failed) return "cannot open the display " + display + " (is an X server running there?)";
#endif
    return std::nullopt;
}

} // namespace vcl
