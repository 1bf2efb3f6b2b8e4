// A seeded random walk over every window of the four library servers in one host (the editor, the
// viewer with its mass update and external index windows, the search engine and the list
// generator), loaded as the host loads them. Afterwards every library still loads and the design keeps no
// work objects. ZUZ_WALK_SEED and ZUZ_WALK_EVENTS choose the walk; ZUZ_WALK_TRACE=1 prints each event.
#include <gtest/gtest.h>

#include <QApplication>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <set>
#include <string>
#include <thread>

#include "kernel/kernel.h"
#include "walk/library_check.h"
#include "walk/walk_host.h"
#include "walk/walk_log.h"
#include "walk/walker.h"

namespace walk {
namespace {

namespace fs = std::filesystem;

constexpr std::uint64_t kDefaultSeed = 20261229;
constexpr long kDefaultEvents = 3000;
constexpr int kStallSeconds = 120;

std::uint64_t EnvNumber(const char* name, std::uint64_t fallback) {
    const char* text = std::getenv(name);
    if (text == nullptr || *text == '\0') return fallback;
    return std::strtoull(text, nullptr, 10);
}

fs::path ProgramFolder() {
    const char* folder = std::getenv("ZUZ_BIN_DIR");
    return folder != nullptr ? fs::path(folder) : fs::path();
}

// Aborts with the walk's log when the event loop stops turning: a hang inside one event.
class Watchdog {
  public:
    explicit Watchdog(const Walker& walker) : thread_([this, &walker] { Watch(walker); }) {}
    ~Watchdog() {
        {
            const std::lock_guard lock(mutex_);
            stop_ = true;
        }
        wake_.notify_all();
        thread_.join();
    }
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;

  private:
    void Watch(const Walker& walker) {
        long last = -1;
        std::unique_lock lock(mutex_);
        while (!wake_.wait_for(lock, std::chrono::seconds(kStallSeconds), [this] { return stop_; })) {
            const long now = walker.Steps();
            if (now == last) {
                DumpActiveLog("nothing moved for two minutes: a hang");
                std::abort();
            }
            last = now;
        }
    }
    std::mutex mutex_;
    std::condition_variable wake_;
    bool stop_ = false;
    std::thread thread_;
};

// The names directly in the folders a hostile name could lead a write to, outside the walk's home.
std::set<fs::path> NamesOutsideHome() {
    std::set<fs::path> names;
    std::error_code ec;
    for (const fs::path& folder : {fs::path("/"), fs::current_path(ec), ProgramFolder(),
                                   ProgramFolder() / "LIB", fs::temp_directory_path(ec)}) {
        for (const auto& entry : fs::directory_iterator(folder, ec)) names.insert(entry.path());
    }
    return names;
}

void ExpectNone(const std::vector<std::string>& lines, const char* what) {
    for (const auto& line : lines) ADD_FAILURE() << what << ": " << line;
}

TEST(RandomWalk, EveryWindowOfTheFourServersLeavesTheLibrariesAndTheDesignWhole) {
    const std::uint64_t seed = EnvNumber("ZUZ_WALK_SEED", kDefaultSeed);
    const auto events = static_cast<long>(EnvNumber("ZUZ_WALK_EVENTS", kDefaultEvents));
    const fs::path home = std::getenv("HOME");
    const std::set<fs::path> namesBefore = NamesOutsideHome();
    WalkLog log(seed, events);
    {
        WalkHost host(ProgramFolder(), home);
        ASSERT_EQ(host.Error(), "");

        Walker walker(host, log, seed, events);
        // Also over the checks after the walk: they must end too.
        const Watchdog watchdog(walker);
        const bool finished = walker.Run();
        if (!finished || !walker.Failure().empty()) log.Dump("the walk went wrong");
        EXPECT_TRUE(finished) << "the event loop ended before the walk: something asked the program to quit";
        EXPECT_EQ(walker.Failure(), "");

        host.CloseAll();
        for (const std::string& id : WalkHost::ServerIds()) EXPECT_FALSE(host.IsRunning(id)) << id;
        ExpectNone(WorkObjectsLeft(), "a work object is left in the design");
        for (const fs::path& folder : {host.Layout().Samples(), host.Folders().Data}) {
            int checked = 0;
            ExpectNone(BrokenLibraries(folder, checked), "a library is broken");
            EXPECT_GT(checked, 0) << "no libraries in " << folder;
        }
        EXPECT_NE(kernel::DB_LoadDataBase(host.Folders().DesignFile()), 0)
            << "the saved design does not load";
        for (const fs::path& name : NamesOutsideHome()) {
            if (namesBefore.contains(name)) continue;
            // A library saved into a folder the user went to is the user's; the walk takes it away.
            if (walker.ShownFolders().contains(name.parent_path())) {
                std::error_code ec;
                fs::remove_all(name, ec);
                continue;
            }
            ADD_FAILURE() << "the walk wrote outside its home: " << name;
        }
        if (HasFailure()) log.Dump("a check after the walk failed");
    }
    log.Finished();
}

}  // namespace
}  // namespace walk

// The offscreen platform says of each window what it cannot do; that is no news for the walk.
void QuietPlatformNotes(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.startsWith("This plugin does not support") ||
        message.contains("not accepted by receiving widget"))
        return;
    std::fprintf(stderr, "%s\n", qFormatLogMessage(type, context, message).toLocal8Bit().constData());
}

int main(int argc, char** argv) {
    // The walk's home is a fresh folder of its own; the desktop's folders follow it.
    const std::filesystem::path home = std::filesystem::temp_directory_path() / "home";
    std::filesystem::create_directories(home);
    ::setenv("HOME", home.c_str(), 1);
    for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"})
        ::unsetenv(name);
    qInstallMessageHandler(QuietPlatformNotes);
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
