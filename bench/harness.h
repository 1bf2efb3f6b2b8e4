// A benchmark times its work against a floor measured in the same run and prints
// "NAME RATIO LIMIT", then the two medians. The binary exits 1 when the ratio is over the limit.
#pragma once

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace bench {

struct Case {
    std::string Name;
    double Limit = 1.0;
    std::function<void()> Work;
    std::function<void()> Floor;
    int Rounds = 9;
    /// Untimed set-up before each round of the work, such as the pick that a click follows.
    std::function<void()> BeforeWork{};
    /// The same before each round of the floor.
    std::function<void()> BeforeFloor{};
};

/// The time of one run, after its untimed set-up.
inline double Seconds(const std::function<void()>& run, const std::function<void()>& before) {
    if (before) before();
    const auto start = std::chrono::steady_clock::now();
    run();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

inline double Median(std::vector<double> times) {
    std::nth_element(times.begin(), times.begin() + std::ptrdiff_t(times.size() / 2), times.end());
    return times[times.size() / 2];
}

/// Runs one case, one warm-up round each first, and returns the process exit code. The rounds of the
/// work and of the floor take turns, so that a spell of a busier machine falls on both alike, and
/// which of the two goes first changes from round to round, so that neither finds the caches as the
/// other left them every time. A floor that measures no time gives no ratio and fails the case.
inline int Run(const Case& c) {
    if (c.BeforeWork) c.BeforeWork();
    c.Work();
    if (c.BeforeFloor) c.BeforeFloor();
    c.Floor();
    std::vector<double> floors, works;
    for (int i = 0; i < c.Rounds; ++i) {
        if (i % 2 == 0) {
            floors.push_back(Seconds(c.Floor, c.BeforeFloor));
            works.push_back(Seconds(c.Work, c.BeforeWork));
        } else {
            works.push_back(Seconds(c.Work, c.BeforeWork));
            floors.push_back(Seconds(c.Floor, c.BeforeFloor));
        }
    }
    const double floor = Median(floors);
    const double work = Median(works);
    if (!(floor > 0)) {
        std::printf("%s - %.2f\n", c.Name.c_str(), c.Limit);
        std::printf("  work %.6f s, floor %.6f s: a floor of no time gives no ratio\n", work, floor);
        std::fflush(stdout);
        return 1;
    }
    const double ratio = work / floor;
    std::printf("%s %.2f %.2f\n", c.Name.c_str(), ratio, c.Limit);
    std::printf("  work %.6f s, floor %.6f s\n", work, floor);
    std::fflush(stdout);
    return ratio > c.Limit ? 1 : 0;
}

/// The folder a benchmark's files go in: in memory when asked and the machine has a memory file
/// system, so that a durable save costs no disk flush.
inline std::filesystem::path ScratchParent(bool inMemory) {
    const std::filesystem::path shm{"/dev/shm"};
    return inMemory && std::filesystem::is_directory(shm) ? shm : std::filesystem::temp_directory_path();
}

/// `stem` followed by the number `n`, as the benchmarks name their entries and files.
inline std::string Numbered(const char* stem, int n) {
    char name[32];
    std::snprintf(name, sizeof name, "%s%d", stem, n);
    return name;
}

/// A folder of this run's own, removed with all it holds when the run ends, so that two runs side
/// by side never touch each other's files.
class ScratchFolder {
  public:
    explicit ScratchFolder(bool inMemory = false) {
        std::string pattern = (ScratchParent(inMemory) / "zuz-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) std::abort();
        path_ = pattern;
    }
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    [[nodiscard]] const std::filesystem::path& Path() const { return path_; }
    [[nodiscard]] std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

  private:
    std::filesystem::path path_;
};

/// A new empty folder of this run's own for `name`, in memory where the machine can. Two runs side
/// by side get folders of their own, and each goes with all it holds when the run ends.
inline std::filesystem::path MemoryFolder(const std::string& name) {
    // Folders made here, removed when the process ends.
    struct Made {
        std::vector<std::filesystem::path> Folders;
        ~Made() {
            std::error_code ignored;
            for (const auto& folder : Folders) std::filesystem::remove_all(folder, ignored);
        }
    };
    static Made made;
    std::string pattern = (ScratchParent(true) / ("zuz-bench-" + name + "-XXXXXX")).string();
    if (::mkdtemp(pattern.data()) == nullptr) std::abort();
    made.Folders.emplace_back(pattern);
    return made.Folders.back();
}

/// Writes `bytes` to `path` as a durable save does: into a new file beside it, synced, renamed over
/// the path, and the folder synced.
inline void WriteDurably(const std::filesystem::path& path, std::string_view bytes) {
    const std::filesystem::path fresh = path.string() + ".new";
    const int fd = ::open(fresh.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) std::abort();
    for (std::size_t done = 0; done < bytes.size();) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n <= 0) std::abort();
        done += static_cast<std::size_t>(n);
    }
    if (::fsync(fd) != 0 || ::close(fd) != 0 || ::rename(fresh.c_str(), path.c_str()) != 0) std::abort();
    const int folder = ::open(path.parent_path().c_str(), O_RDONLY | O_DIRECTORY);
    if (folder < 0 || ::fsync(folder) != 0) std::abort();
    ::close(folder);
}

/// The bytes of a file, in one read.
inline std::string ReadFile(const std::filesystem::path& path) {
    const int fd = ::open(path.c_str(), O_RDONLY);
    struct stat st {};
    if (fd < 0 || ::fstat(fd, &st) != 0) std::abort();
    std::string bytes(static_cast<std::size_t>(st.st_size), '\0');
    for (std::size_t done = 0; done < bytes.size();) {
        const ssize_t n = ::read(fd, bytes.data() + done, bytes.size() - done);
        if (n <= 0) std::abort();
        done += static_cast<std::size_t>(n);
    }
    ::close(fd);
    return bytes;
}

/// Prints a further figure of a case, such as its peak memory.
inline void Note(const std::string& text) {
    std::printf("  %s\n", text.c_str());
    std::fflush(stdout);
}

}  // namespace bench
