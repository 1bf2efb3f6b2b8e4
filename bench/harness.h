// A benchmark times its work against a floor measured in the same run and prints
// "NAME RATIO LIMIT", then the two medians. The binary exits 1 when the ratio is over the limit.
#pragma once

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace bench {

struct Case {
    std::string Name;
    double Limit = 1.0;
    std::function<void()> Work;
    std::function<void()> Floor;
    int Rounds = 9;
};

inline double MedianSeconds(const std::function<void()>& run, int rounds) {
    std::vector<double> times;
    for (int i = 0; i < rounds; ++i) {
        const auto start = std::chrono::steady_clock::now();
        run();
        times.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    std::nth_element(times.begin(), times.begin() + times.size() / 2, times.end());
    return times[times.size() / 2];
}

/// Runs one case, one warm-up round each first, and returns the process exit code.
inline int Run(const Case& c) {
    c.Work();
    c.Floor();
    const double floor = MedianSeconds(c.Floor, c.Rounds);
    const double work = MedianSeconds(c.Work, c.Rounds);
    const double ratio = floor > 0 ? work / floor : 0.0;
    std::printf("%s %.2f %.2f\n", c.Name.c_str(), ratio, c.Limit);
    std::printf("  work %.6f s, floor %.6f s\n", work, floor);
    std::fflush(stdout);
    return ratio > c.Limit ? 1 : 0;
}

/// Prints a further figure of a case, such as its peak memory.
inline void Note(const std::string& text) {
    std::printf("  %s\n", text.c_str());
    std::fflush(stdout);
}

}  // namespace bench
