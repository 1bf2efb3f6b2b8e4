// Ending the host: every running application is asked to close and waited for, however long its
// run or dialog takes to unwind; then the design is saved once and the host ends.
#pragma once

#include <QObject>

#include <functional>
#include <string>

namespace host {

class ServerHost;

class HostShutdown : public QObject {
    Q_OBJECT

  public:
    /// The Exit command or the window's close button, or a signal (SIGTERM, SIGINT, SIGHUP).
    enum class Cause { Window, Signal };
    /// What the user makes of a design that could not be saved on the way out.
    enum class SaveChoice { TryAgain, QuitWithoutSaving, StayOpen };
    /// False, with `error`, when the design could not be saved; a save that is written but may not
    /// outlast a crash of the system says so in `warning`.
    using SaveDesign = std::function<bool(std::string& error, std::string& warning)>;
    using AskAfterFailedSave = std::function<SaveChoice(const std::string& error)>;
    /// A line for the terminal, where a signal's sender looks.
    using Report = std::function<void(const std::string& line)>;

    HostShutdown(ServerHost& servers, SaveDesign save, AskAfterFailedSave ask, Report report);

    void Request(Cause cause);
    /// True from a request until the host ends or, after a failed save, stays open.
    [[nodiscard]] bool Ending() const { return ending_; }

  signals:
    /// Every application has gone and the design is saved or given up: the host ends with `code`.
    void Finished(int code);
    /// The design could not be saved and the user chose to stay: the host goes on, with `error`.
    void StayedOpen(const QString& error);
    /// The design is saved on the way out by the window, but may not outlast a crash of the system;
    /// the host ends just after. On a signal the warning goes to the report instead.
    void SavedWithWarning(const QString& warning);

  private:
    void OnReleased();
    void Finish();

    ServerHost& servers_;
    SaveDesign save_;
    AskAfterFailedSave ask_;
    Report report_;
    bool ending_ = false;
    bool signalled_ = false;
    bool finishing_ = false;
};

}  // namespace host
