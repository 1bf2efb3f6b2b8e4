#include "platform/host/ui/host_shutdown.h"

#include <QMetaObject>

#include <utility>

#include "platform/host/ui/server_host.h"

namespace host {

HostShutdown::HostShutdown(ServerHost& servers, SaveDesign save, AskAfterFailedSave ask, Report report)
    : servers_(servers), save_(std::move(save)), ask_(std::move(ask)), report_(std::move(report)) {
    connect(&servers_, &ServerHost::ServerReleased, this, &HostShutdown::OnReleased);
    // An application closing may still hand work to another (a listing to the text viewer); one
    // that starts on the way out is asked to close as well, once its start has returned.
    connect(&servers_, &ServerHost::ServerStarted, this, [this](const QString& id) {
        if (!ending_) return;
        QMetaObject::invokeMethod(
            this, [this, id] { servers_.Broadcast(id.toStdString() + ",EX"); }, Qt::QueuedConnection);
    });
}

void HostShutdown::Request(Cause cause) {
    if (cause == Cause::Signal) signalled_ = true;
    if (finishing_) return;
    ending_ = true;
    // An application busy with a run or a dialog unwinds first and then says it has shut down; one
    // that was asked before is asked again, which does no harm.
    servers_.Broadcast("All,EX");
    OnReleased();
}

void HostShutdown::OnReleased() {
    if (!ending_ || finishing_ || !servers_.Running().empty()) return;
    finishing_ = true;
    // The last application is still inside the handler that said so; the host ends after it returns.
    QMetaObject::invokeMethod(this, &HostShutdown::Finish, Qt::QueuedConnection);
}

void HostShutdown::Finish() {
    for (;;) {
        std::string error, warning;
        if (save_(error, warning)) {
            // Written, so nothing to retry and no reason to stay: the user is told once, and it ends.
            if (!warning.empty() && signalled_) report_(warning);
            if (!warning.empty() && !signalled_) emit SavedWithWarning(QString::fromStdString(warning));
            return emit Finished(0);
        }
        if (signalled_) {
            report_(error);
            return emit Finished(1);
        }
        switch (ask_(error)) {
            case SaveChoice::TryAgain:
                continue;
            case SaveChoice::QuitWithoutSaving:
                return emit Finished(0);
            case SaveChoice::StayOpen:
                ending_ = finishing_ = false;
                return emit StayedOpen(QString::fromStdString(error));
        }
    }
}

}  // namespace host
