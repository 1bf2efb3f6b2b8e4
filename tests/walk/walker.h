// The random walk: one event at a time from a timer, so that it goes on inside modal windows and
// nested event loops. Each step acts on the open popup, else the active modal window, else a
// window of the servers; now and then the host sends a command or starts a server again.
#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <random>
#include <set>
#include <string>

#include "walk/dialog_answers.h"
#include "walk/host_commands.h"
#include "walk/walk_host.h"
#include "walk/walk_log.h"
#include "walk/widget_actions.h"

namespace walk {

class Walker : public QObject {
  public:
    Walker(WalkHost& host, WalkLog& log, std::uint64_t seed, long events);

    /// Starts the servers and walks until the events are spent, then closes every window and server. False
    /// when the event loop ended before that, as when something asked the application to quit.
    bool Run();
    /// A failure seen on the way (a window that would not close), or empty.
    [[nodiscard]] const std::string& Failure() const { return failure_; }
    /// Steps taken so far; a watchdog compares it over time.
    [[nodiscard]] long Steps() const { return steps_.load(); }
    /// Every folder a folder list of the load and save windows showed: the user may save there.
    [[nodiscard]] const std::set<std::filesystem::path>& ShownFolders() const { return shownFolders_; }

  private:
    void Step();
    /// The end: closes the open windows, then the servers, answering what they ask on the way.
    void Unwind();
    void Act();
    void NoteShownFolders();
    void ActOnWindow(QWidget* window);
    /// Triggers a command of the window that ends its open work; false when it has none.
    bool EndWork(QWidget* window);
    /// Closes the topmost popup or modal window; false when none is left.
    bool CloseTopmost();
    [[nodiscard]] QWidget* RandomWindow();
    [[nodiscard]] static bool MinimisedWindows();

    WalkHost& host_;
    WalkLog& log_;
    std::mt19937_64 random_;
    long events_;
    std::atomic<long> steps_{0};
    WidgetActions actions_;
    HostCommands commands_;
    DialogAnswers answers_;
    bool started_ = false;
    bool unwinding_ = false;
    bool done_ = false;
    int unwindSteps_ = 0;
    /// The window the last step of the end tried to close.
    QPointer<QWidget> refused_;
    std::string failure_;
    std::set<std::filesystem::path> shownFolders_;
};

}  // namespace walk
