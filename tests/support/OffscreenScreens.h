#pragma once
// Screens of chosen device pixel ratios side by side, 1000 x 600 logical pixels each, for Qt's
// offscreen platform: writes the platform's screen file (one per process, since ctest runs the
// tests of a program side by side) and points QT_QPA_PLATFORM at it. Make it before the
// QApplication; the file goes with the object.
//
//   const vcl::testing::OffscreenScreens screens(folder, {{"one", 96}, {"two", 192}});
//   ... QGuiApplication app(argc, argv); window.setScreen(ScreenOfRatio(2.0));

#include <QGuiApplication>
#include <QScreen>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <string>
#include <unistd.h>

namespace vcl::testing {

struct OffscreenScreen {
    const char* Name;
    // Over a base of 96: 96 is ratio 1, 120 is 1.25, 192 is 2.
    int LogicalDpi;
};

class OffscreenScreens {
public:
    OffscreenScreens(const std::string& folder, std::initializer_list<OffscreenScreen> screens)
        : FPath(folder + (folder.empty() || folder.back() == '/' ? "" : "/") + "dayrule_screens_" +
                std::to_string(getpid()) + ".json") {
        std::string json = R"({"screens": [)";
        int x = 0;
        for (const OffscreenScreen& s : screens) {
            if (x != 0) json += ",";
            json += std::string(R"({"name": ")") + s.Name + R"(", "x": )" + std::to_string(x) +
                    R"(, "y": 0, "width": 1000, "height": 600, "logicalDpi": )" +
                    std::to_string(s.LogicalDpi) + R"(, "logicalBaseDpi": 96})";
            x += 1000;
        }
        json += "]}";
        if (FILE* f = std::fopen(FPath.c_str(), "w")) {
            std::fputs(json.c_str(), f);
            std::fclose(f);
        }
        setenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + FPath).c_str(), 1);
    }
    ~OffscreenScreens() { std::remove(FPath.c_str()); }
    OffscreenScreens(const OffscreenScreens&) = delete;
    OffscreenScreens& operator=(const OffscreenScreens&) = delete;

private:
    std::string FPath;
};

// The first screen of that device pixel ratio, once the application runs; null for none.
inline QScreen* ScreenOfRatio(qreal ratio) {
    for (QScreen* s : QGuiApplication::screens())
        if (s->devicePixelRatio() == ratio) return s;
    return nullptr;
}

} // namespace vcl::testing
