/*
 * Drives a host::HostShutdown against a real ServerHost whose applications are fakes that take 30
 * ms to close. The fixture starts two of them, and Make() ties the shutdown to callbacks that read
 * scripted inputs (failures_, warning_, choices_) and log their calls. Run() then raises the
 * request and turns the Qt event loop until an exit code arrives or time is up, and the tests
 * compare that code with the logs. Inputs and logs belong to the fixture, so a test that loops
 * over cases has to reset them and restart the applications itself.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <optional>
#include <vector>

#include "host/map_string_store.h"
#include "platform/host/ui/host_shutdown.h"
#include "platform/host/ui/server_host.h"

namespace {

using Cause = host::HostShutdown::Cause;
using Choice = host::HostShutdown::SaveChoice;

// An application in the middle of a run: asked to close, it finishes the run first and says it has
// shut down only once that has unwound.
// With `handsOn`, it hands its result to that application first, as a listing goes to the viewer.
class BusyServer : public server::LibraryServerClass {
  public:
    explicit BusyServer(std::string id, std::string handsOn = {})
        : id_(std::move(id)), handsOn_(std::move(handsOn)) {}
    // Only a close command sets anything going: for KVXLIBED that is a text starting with
    // "KVXLIBED,EX" or "All,EX". Other commands are accepted and ignored.
    bool NotifyMe(std::string_view, std::string_view command) override {
        if (!command.starts_with(id_ + ",EX") && !command.starts_with("All,EX")) return true;
        // The answer comes from a timer, so NotifyMe has returned before SHUTDOWN is raised and
        // the event loop must turn for the application to end. The hand-over is raised before
        // SHUTDOWN: KVXLIBDC first asks for KVXSPCVR with "SHELL,0", which gives the shutdown a
        // new application to wait for while it is already closing.
        QTimer::singleShot(30, [this] {
            if (!handsOn_.empty()) notify_(handsOn_, "SHELL,0");
            notify_(id_, "SHUTDOWN");
        });
        return true;
    }
    void SetSeverPath(std::string_view) override {}
    std::string SeverPath() override { return {}; }
    bool Load(std::int16_t) override { return true; }
    void SetNotifyServer(NotifyServerHandler handler) override { notify_ = std::move(handler); }

  private:
    std::string id_, handsOn_;
    NotifyServerHandler notify_;
};

class ShutdownTest : public testing::Test {
  protected:
    ShutdownTest() : servers_(store_, "/opt/zuzud32") {
        servers_.AddServer("KVXLIBED", [](std::string&) { return std::make_unique<BusyServer>("KVXLIBED"); });
        servers_.AddServer("KVXLIBDC",
                           [](std::string&) { return std::make_unique<BusyServer>("KVXLIBDC", "KVXSPCVR"); });
        // KVXSPCVR is registered but not started below; it comes up only when KVXLIBDC hands on to
        // it.
        servers_.AddServer("KVXSPCVR", [](std::string&) { return std::make_unique<BusyServer>("KVXSPCVR"); });
        for (const char* id : {"KVXLIBED", "KVXLIBDC"}) {
            std::string error;
            EXPECT_TRUE(servers_.Start(id, 0, {}, error)) << error;
        }
    }

    host::HostShutdown Make() {
        // The shutdown is returned as a temporary and so built in the caller's variable, which a
        // QObject needs because it can't be copied. Its callbacks hold the fixture's this, so it
        // must not outlive the test.
        return host::HostShutdown(
            servers_,
            [this](std::string& error, std::string& warning) {
                // Logs how many applications still run at the moment of the save. The values show
                // whether the save waited, the length shows how often it was tried.
                savedWithRunning_.push_back(servers_.Running().size());
                // Counts down, so the first failures_ saves fail and the next succeeds: with 1,
                // the first try fails and the second is written.
                if (failures_ > 0) {
                    --failures_;
                    error = "Can't save the design as /gone/design.QPB: No such file or directory";
                    return false;
                }
                warning = warning_;
                return true;
            },
            [this](const std::string& error) {
                asked_.push_back(error);
                // The n-th question gets the n-th scripted choice. A question beyond the script
                // makes at() throw instead of reading past the end.
                return choices_.at(asked_.size() - 1);
            },
            [this](const std::string& line) { reported_.push_back(line); });
    }

    /// Runs the events until the shutdown finishes or a second has gone by.
    std::optional<int> Run(host::HostShutdown& shutdown, Cause cause) {
        // Stays empty when Finished does not come within the second, which is the expected result
        // when the user chooses to stay open; that case takes the whole second.
        std::optional<int> code;
        // Connected before the request, so that a Finished raised from inside Request() is caught
        // too.
        QObject::connect(&shutdown, &host::HostShutdown::Finished, [&](int c) { code = c; });
        shutdown.Request(cause);
        QElapsedTimer clock;
        clock.start();
        while (!code && clock.elapsed() < 1000) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        return code;
    }

    // Declared before servers_, which is constructed with it and must be destroyed first.
    test::MapStringStore store_;
    host::ServerHost servers_;
    int failures_ = 0;
    std::string warning_;
    std::vector<Choice> choices_;
    std::vector<std::size_t> savedWithRunning_;
    std::vector<std::string> asked_, reported_;
};

TEST_F(ShutdownTest, WaitsForEveryApplicationThenSavesOnceAndEnds) {
    auto shutdown = Make();
    std::vector<std::string> started;
    // The fixture's constructor has already started its two applications, so this records only
    // what starts during the shutdown.
    QObject::connect(&servers_, &host::ServerHost::ServerStarted,
                     [&](const QString& id) { started.push_back(id.toStdString()); });
    EXPECT_EQ(Run(shutdown, Cause::Window), 0);
    EXPECT_EQ(started, std::vector<std::string>{"KVXSPCVR"}) << "the list generator handed on its listing";
    EXPECT_TRUE(servers_.Running().empty());
    // One entry of 0 says two things: there was a single save, and nothing was running when it was
    // made, the late KVXSPCVR included.
    EXPECT_EQ(savedWithRunning_, std::vector<std::size_t>{0});
}

TEST_F(ShutdownTest, AFailedSaveAsksTheUserOrEndsNonZeroOnASignal) {
    // An empty Code means the host must not finish. In "try again", save 1 fails, the question is
    // answered with TryAgain and save 2 succeeds: two saves, code 0. On a signal nobody is asked,
    // so one failed save ends with code 1.
    const struct {
        const char* What;
        Cause By;
        int Failures;
        std::vector<Choice> Choices;
        std::optional<int> Code;
        std::size_t Saves;
    } cases[] = {
        {"try again", Cause::Window, 1, {Choice::TryAgain}, 0, 2},
        {"quit without saving", Cause::Window, 1, {Choice::QuitWithoutSaving}, 0, 1},
        {"stay open", Cause::Window, 2, {Choice::TryAgain, Choice::StayOpen}, std::nullopt, 2},
        {"signal", Cause::Signal, 1, {}, 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        failures_ = c.Failures;
        choices_ = c.Choices;
        asked_.clear();
        reported_.clear();
        savedWithRunning_.clear();
        for (const char* id : {"KVXLIBED", "KVXLIBDC"}) {
            std::string error;
            // The previous case closed the applications, so they are started again; in the first
            // case they still run from the constructor.
            if (!servers_.IsRunning(id)) {
                EXPECT_TRUE(servers_.Start(id, 0, {}, error)) << error;
            }
        }
        auto shutdown = Make();
        std::vector<QString> stayed;
        QObject::connect(&shutdown, &host::HostShutdown::StayedOpen,
                         [&](const QString& e) { stayed.push_back(e); });
        EXPECT_EQ(Run(shutdown, c.By), c.Code);
        // The launcher says that it stays, with the error, in place of its note that it is closing.
        EXPECT_EQ(stayed.size(), c.Code ? 0u : 1u);
        for (const auto& error : stayed)
            EXPECT_TRUE(error.contains("/gone/design.QPB")) << error.toStdString();
        EXPECT_EQ(savedWithRunning_.size(), c.Saves);
        // Each scripted choice was used and no further question was asked.
        EXPECT_EQ(asked_.size(), c.Choices.size());
        for (const auto& question : asked_) EXPECT_NE(question.find("/gone/design.QPB"), std::string::npos);
        EXPECT_EQ(reported_.size(), c.By == Cause::Signal ? 1u : 0u);
        // After a decision to stay open the shutdown must no longer count as ending; after a
        // finish it still does.
        EXPECT_EQ(shutdown.Ending(), c.Code.has_value());
    }
}

TEST_F(ShutdownTest, ASaveThatMayNotOutlastACrashEndsTheHostAndIsToldOnce) {
    // failures_ stays 0 here, so the save callback returns true and passes this text on as a
    // warning, not as an error.
    warning_ = "Written, but the disk did not confirm that the change would outlast a system crash: /d.QPB";
    for (const Cause by : {Cause::Window, Cause::Signal}) {
        SCOPED_TRACE(by == Cause::Window ? "window" : "signal");
        reported_.clear();
        savedWithRunning_.clear();
        for (const char* id : {"KVXLIBED", "KVXLIBDC"}) {
            std::string error;
            if (!servers_.IsRunning(id)) {
                EXPECT_TRUE(servers_.Start(id, 0, {}, error)) << error;
            }
        }
        // A fresh shutdown for each cause, since the one before it has already finished.
        auto shutdown = Make();
        std::vector<QString> warned;
        QObject::connect(&shutdown, &host::HostShutdown::SavedWithWarning,
                         [&](const QString& w) { warned.push_back(w); });
        // The design is written: no question, no second try, and the host ends as after a save.
        EXPECT_EQ(Run(shutdown, by), 0);
        EXPECT_EQ(savedWithRunning_.size(), 1u);
        EXPECT_TRUE(asked_.empty());
        // The warning has one way out for each cause: the signal SavedWithWarning for a window,
        // the report line for a signal. The two checks below make sure it does not take both.
        const std::vector<std::string> told =
            by == Cause::Window ? std::vector<std::string>{} : std::vector<std::string>{warning_};
        EXPECT_EQ(reported_, told) << "a signal's sender reads it on the terminal";
        EXPECT_EQ(warned.size(), by == Cause::Window ? 1u : 0u);
        for (const auto& w : warned) EXPECT_EQ(w.toStdString(), warning_);
    }
}

}  // namespace
