// dayrule-demo: the demo window around the time-slot ruler. It reads no command line, file or
// setting of its own and ends with exit code 0 when its window is closed.

#include "demo/Unit1.h"
#include "platform/qt/Application.h"

#include <cstdio>
#include <exception>

int main() {
    using vcl::Application;
    Application.Initialize();
    RegisterUnit1();
    try {
        Application.CreateForm<Form1>();
    } catch (const std::exception& e) {
        // A window that cannot be built is not shown at all.
        std::fprintf(stderr, "dayrule-demo: the window could not be built: %s\n", e.what());
        Application.Shutdown();
        return 1;
    }
    return Application.Run();
}
