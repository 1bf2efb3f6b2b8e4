// The walk's memory of what it did: the last events, written out when the process dies, a test
// fails or the walk ends early, so that the seed and the steps can be replayed.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace walk {

class WalkLog {
  public:
    WalkLog(std::uint64_t seed, long events, std::size_t kept = 60);
    ~WalkLog();
    WalkLog(const WalkLog&) = delete;
    WalkLog& operator=(const WalkLog&) = delete;

    /// Records the next event; with tracing on it is also printed at once.
    void Add(std::string line);
    [[nodiscard]] long Count() const { return count_; }
    /// Writes the seed and the last events to stderr.
    void Dump(const char* why) const;
    /// From now on an exit of the process is expected.
    void Finished() { finished_ = true; }

  private:
    std::uint64_t seed_;
    long events_;
    std::vector<std::string> ring_;
    long count_ = 0;
    bool trace_ = false;
    bool finished_ = false;
    friend void DumpActiveLog(const char* why);
    friend void ExitHook();
};

/// Fails the process when it exits before the walk has finished.
void ExitHook();
/// Dumps the log that is alive now, if any; for signal handlers and the sanitizers.
void DumpActiveLog(const char* why);

}  // namespace walk
