// startup_probe: how long programs take from their start to their first complete frame, as the
// X server shows it. It starts each program once and lets it settle to learn what its finished
// window looks like (twice, half a second apart, for a text caret that blinks), then starts them
// again and again and times each run from the fork to the first look of the window that equals
// one of those pictures. Given a second program after --vs, the two take turns run by run, so a
// drift of the machine's speed during the measurement falls on both alike. Needs an X server in
// DISPLAY without a window manager (Xvfb).
//
//   startup_probe [--runs N] program [arguments...] [--vs program [arguments...]]
//
// Prints one line per run and then "median_ms min_ms" for each program, on one line; with two
// programs, the median of the run-by-run ratios (first / second) ends that line.

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>
#include <xcb/xcb.h>

namespace {

using Clock = std::chrono::steady_clock;

struct TWindow {
    xcb_window_t Id = 0;
    std::uint16_t Width = 0, Height = 0;
};

pid_t Start(char** argv) {
    const pid_t pid = fork();
    if (pid == 0) {
        execvp(argv[0], argv);
        std::perror("startup_probe: exec");
        _exit(127);
    }
    return pid;
}

void Stop(pid_t pid) {
    kill(pid, SIGTERM);
    int status = 0;
    waitpid(pid, &status, 0);
}

// The first top-level window mapped from now on that is large enough to be a main window.
std::optional<TWindow> NextMappedWindow(xcb_connection_t* c, Clock::time_point deadline) {
    while (Clock::now() < deadline) {
        xcb_generic_event_t* e = xcb_poll_for_event(c);
        if (!e) {
            std::this_thread::sleep_for(std::chrono::microseconds(100));
            continue;
        }
        std::optional<TWindow> found;
        if ((e->response_type & 0x7F) == XCB_MAP_NOTIFY) {
            const auto* m = reinterpret_cast<xcb_map_notify_event_t*>(e);
            auto* g = xcb_get_geometry_reply(c, xcb_get_geometry(c, m->window), nullptr);
            if (g && !m->override_redirect && g->width >= 100 && g->height >= 100)
                found = TWindow{m->window, g->width, g->height};
            std::free(g);
        }
        std::free(e);
        if (found) return found;
    }
    return std::nullopt;
}

std::vector<std::uint8_t> Picture(xcb_connection_t* c, const TWindow& w) {
    auto* reply = xcb_get_image_reply(
        c, xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, w.Id, 0, 0, w.Width, w.Height, ~0u),
        nullptr);
    std::vector<std::uint8_t> bytes;
    if (reply) {
        const std::uint8_t* data = xcb_get_image_data(reply);
        bytes.assign(data, data + xcb_get_image_data_length(reply));
        std::free(reply);
    }
    return bytes;
}

// One program under test: how it is started, its finished window, its times.
struct TSubject {
    char** Argv = nullptr;
    std::vector<std::uint8_t> FinishedA, FinishedB;
    std::vector<double> Ms;
};

// Starts the program and waits for its window to settle, to learn what finished looks like.
bool LearnFinished(xcb_connection_t* c, TSubject& s) {
    const pid_t pid = Start(s.Argv);
    const auto window = NextMappedWindow(c, Clock::now() + std::chrono::seconds(20));
    if (!window) {
        std::fprintf(stderr, "startup_probe: %s mapped no window\n", s.Argv[0]);
        Stop(pid);
        return false;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    s.FinishedA = Picture(c, *window);
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    s.FinishedB = Picture(c, *window);
    Stop(pid);
    return true;
}

// One timed run: from the fork to the first look of the finished window.
std::optional<double> TimeRun(xcb_connection_t* c, const TSubject& s) {
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    const auto t0 = Clock::now();
    const pid_t pid = Start(s.Argv);
    const auto deadline = t0 + std::chrono::seconds(20);
    const auto w = NextMappedWindow(c, deadline);
    bool done = false;
    while (w && !done && Clock::now() < deadline) {
        const auto now = Picture(c, *w);
        done = now == s.FinishedA || now == s.FinishedB;
    }
    const double took = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
    Stop(pid);
    if (!done) return std::nullopt;
    return took;
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    int runs = 15, first = 1;
    if (argc > 2 && std::strcmp(argv[1], "--runs") == 0) runs = std::atoi(argv[2]), first = 3;
    std::vector<TSubject> subjects(1);
    subjects[0].Argv = argv + first;
    for (int i = first; i < argc; ++i) {
        if (std::strcmp(argv[i], "--vs") != 0) continue;
        argv[i] = nullptr; // ends the first program's arguments
        subjects.push_back({argv + i + 1});
        break;
    }
    if (runs < 1 || first >= argc || !subjects.front().Argv[0] || !subjects.back().Argv[0]) {
        std::fprintf(stderr, "usage: startup_probe [--runs N] program [arguments...] "
                             "[--vs program [arguments...]]\n");
        return 2;
    }
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) {
        std::fprintf(stderr, "startup_probe: no X server in DISPLAY\n");
        return 2;
    }
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(c, screen->root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(c);

    for (TSubject& s : subjects)
        if (!LearnFinished(c, s)) return 1;
    std::vector<double> ratios;
    for (int run = 0; run < runs; ++run) {
        for (TSubject& s : subjects) {
            const auto took = TimeRun(c, s);
            if (!took) {
                std::fprintf(stderr,
                             "startup_probe: run %d of %s never showed the finished window\n",
                             run + 1, s.Argv[0]);
                return 1;
            }
            std::printf("run %d, %s: %.1f ms\n", run + 1, s.Argv[0], *took);
            s.Ms.push_back(*took);
        }
        if (subjects.size() == 2) ratios.push_back(subjects[0].Ms.back() / subjects[1].Ms.back());
    }
    for (const TSubject& s : subjects)
        std::printf("%.1f %.1f ", Median(s.Ms), *std::min_element(s.Ms.begin(), s.Ms.end()));
    if (!ratios.empty()) std::printf("%.3f", Median(ratios));
    std::printf("\n");
    xcb_disconnect(c);
    return 0;
}
