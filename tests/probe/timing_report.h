// What a missed time bound is read beside: how busy the machine was and how much CPU time the test
// and its children took, so a missed bound on a crowded machine can be told from a slow runner.
#pragma once

#include <chrono>
#include <cstdio>
#include <cstdlib> // getloadavg
#include <string>
#include <sys/resource.h>

namespace zandrel {

// AddressSanitizer and UBSan slow the code by design, so in a sanitizer build the tests that assert
// a wall-clock bound check everything else of their run and leave the figure out.
#if defined(__SANITIZE_ADDRESS__)
#define ZANDREL_UNDER_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ZANDREL_UNDER_SANITIZER 1
#endif
#endif
#if defined(ZANDREL_UNDER_SANITIZER)
inline constexpr bool wallClockBoundsChecked = false;
#else
inline constexpr bool wallClockBoundsChecked = true;
#endif

// "took 523 ms; load averages 1.52 0.80 0.41; CPU time so far: this test 0.42 s, its reaped
// children 1.30 s"
inline std::string timingReport(std::chrono::steady_clock::duration took) {
    double loads[3] = {-1, -1, -1};
    getloadavg(loads, 3);
    auto seconds = [](int who) {
        rusage usage = {};
        getrusage(who, &usage);
        return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
               static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    };
    char text[200];
    std::snprintf(
        text, sizeof text,
        "took %lld ms; load averages %.2f %.2f %.2f; CPU time so far: this test %.2f s, its reaped "
        "children %.2f s",
        static_cast<long long>(std::chrono::duration_cast<std::chrono::milliseconds>(took).count()),
        loads[0], loads[1], loads[2], seconds(RUSAGE_SELF), seconds(RUSAGE_CHILDREN));
    return text;
}

} // namespace zandrel
