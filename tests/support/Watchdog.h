#pragma once
// A time limit for a test that would hang rather than fail if its work went quadratic: when the
// watched scope has not ended after `limit`, the program says so and stops, which fails the test.
// The limit is far above the normal time; it is a guard, not a measurement.
//
//   const vcl::testing::Watchdog guard(std::chrono::seconds(60), "Set with 100,000 lines");

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>
#include <utility>

namespace vcl::testing {

class Watchdog {
public:
    Watchdog(std::chrono::seconds limit, std::string what)
        : FWhat(std::move(what)), FThread([this, limit] { Watch(limit); }) {}
    ~Watchdog() {
        {
            const std::lock_guard lock(FMutex);
            FEnded = true;
        }
        FEnd.notify_one();
        FThread.join();
    }
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;

private:
    void Watch(std::chrono::seconds limit) {
        std::unique_lock lock(FMutex);
        if (FEnd.wait_for(lock, limit, [this] { return FEnded; })) return;
        std::fprintf(stderr, "%s: still running after %lld seconds\n", FWhat.c_str(),
                     static_cast<long long>(limit.count()));
        std::abort();
    }

    std::string FWhat;
    std::mutex FMutex;
    std::condition_variable FEnd;
    bool FEnded = false;
    std::thread FThread; // last: it starts once the rest is there
};

} // namespace vcl::testing
