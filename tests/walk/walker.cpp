#include "walk/walker.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QTimer>

#include "platform/controls/folder_lists.h"

#include <array>
#include <vector>

namespace walk {
namespace {

// Above this many attempts at the end a modal window is taken to refuse to close.
constexpr int kMaxUnwindSteps = 5000;
// The commands that end the work of a window that will not close while it is open.
constexpr std::array kEndWorkActions = {"F_Accept", "F_Cancel"};

std::string Describe(const QWidget* widget) {
    if (widget == nullptr) return "(none)";
    const QString name = widget->objectName();
    return std::string(widget->metaObject()->className()) + (name.isEmpty() ? "" : " " + name.toStdString());
}

}  // namespace

Walker::Walker(WalkHost& host, WalkLog& log, std::uint64_t seed, long events)
    : host_(host),
      log_(log),
      random_(seed),
      events_(events),
      actions_(random_),
      commands_(random_),
      answers_(host.Folders().Data / "WALK", host.Folders().LibDir()) {}

bool Walker::Run() {
    QTimer::singleShot(0, this, &Walker::Step);
    QApplication::exec();
    return done_;
}

void Walker::Step() {
    if (done_) return;
    ++steps_;
    if (!started_) {
        // Started from the first step, so that a window a server shows while it loads is walked too.
        started_ = true;
        QTimer::singleShot(0, this, &Walker::Step);
        for (const std::string& id : WalkHost::ServerIds()) {
            log_.Add("host: start " + id);
            if (!host_.Start(id)) failure_ += id + " did not start; ";
        }
        return;
    }
    if (!unwinding_ && log_.Count() >= events_) unwinding_ = true;
    if (unwinding_) {
        Unwind();
        return;
    }
    // The next step is due before this one acts: an act that opens a modal window waits in its loop.
    QTimer::singleShot(0, this, &Walker::Step);
    NoteShownFolders();
    Act();
}

void Walker::NoteShownFolders() {
    for (QWidget* top : QApplication::topLevelWidgets()) {
        for (QWidget* child : top->findChildren<QWidget*>()) {
            // The servers' own copy of the class: matched by name, read through the shared header.
            if (child->isVisible() && child->inherits("controls::FolderList"))
                shownFolders_.insert(static_cast<controls::FolderList*>(child)->Path());
        }
    }
}

void Walker::Unwind() {
    if (++unwindSteps_ > kMaxUnwindSteps) {
        failure_ = "the servers would not close; top window " + Describe(QApplication::activeModalWidget());
        done_ = true;
        QApplication::exit(0);
        return;
    }
    QTimer::singleShot(0, this, &Walker::Step);
    QWidget* top = QApplication::activePopupWidget() ? QApplication::activePopupWidget()
                                                     : QApplication::activeModalWidget();
    if (top != nullptr && top == refused_ && random_() % 3 != 0) {
        // A window that stays open while its work is open (a part under edit): a user ends the work
        // first, so the walk does that, or acts inside it, until it lets itself be closed.
        if (random_() % 2 == 0 && EndWork(top)) return;
        ActOnWindow(top);
        return;
    }
    refused_ = top;
    if (CloseTopmost()) return;
    bool running = false;
    for (const std::string& id : WalkHost::ServerIds()) running = running || host_.IsRunning(id);
    if (running) {
        // As the launcher closes: a server may still ask something on its way out, inside this call.
        log_.Add("end: host All,EX");
        host_.Broadcast("All,EX");
        return;
    }
    done_ = true;
    QApplication::exit(0);
}

void Walker::Act() {
    const bool modal =
        QApplication::activePopupWidget() != nullptr || QApplication::activeModalWidget() != nullptr;
    const auto roll = random_() % 1000;
    if (roll < 25) {
        const std::string command = commands_.Next();
        log_.Add("host: " + command);
        host_.Broadcast(command);
        return;
    }
    if (!modal && roll < 60) {
        for (const std::string& id : WalkHost::ServerIds()) {
            if (host_.IsRunning(id)) continue;
            const auto mode = static_cast<std::int16_t>(random_() % 3);
            log_.Add("host: start " + id + " in mode " + std::to_string(mode));
            host_.Start(id, mode);
            return;
        }
    }
    QWidget* window = QApplication::activePopupWidget();
    if (window == nullptr) window = QApplication::activeModalWidget();
    if (window == nullptr && MinimisedWindows() && random_() % 4 == 0) {
        // Minimised windows stay so until the host shows them again; the walk does not wait long.
        log_.Add("host: All,DF (windows are minimised)");
        host_.Broadcast("All,DF");
        return;
    }
    if (window == nullptr) window = RandomWindow();
    if (window == nullptr) {
        // Every window is minimised or closed: the host brings them back.
        log_.Add("host: All,DF (no window to walk)");
        host_.Broadcast("All,DF");
        return;
    }
    ActOnWindow(window);
}

void Walker::ActOnWindow(QWidget* window) {
    if (const std::string answer = answers_.Answer(window, random_); !answer.empty()) {
        log_.Add(answer);
        return;
    }
    if (!window->isActiveWindow() && window->windowType() != Qt::Popup) QApplication::setActiveWindow(window);
    actions_.ActIn(window, log_);
}

bool Walker::MinimisedWindows() {
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top->isVisible() && top->isMinimized()) return true;
    }
    return false;
}

QWidget* Walker::RandomWindow() {
    std::vector<QWidget*> windows;
    for (QWidget* top : WalkableWindows()) {
        // The servers' own windows come up far more often than the host's help and text viewer.
        const bool hosts = top->objectName() == "HelpWindow" || top->objectName() == "KVXSPCVR";
        windows.insert(windows.end(), hosts ? 1 : 8, top);
    }
    if (windows.empty()) return nullptr;
    return windows[random_() % windows.size()];
}

bool Walker::EndWork(QWidget* window) {
    std::vector<QAction*> ends;
    for (QAction* action : window->findChildren<QAction*>()) {
        for (const char* name : kEndWorkActions) {
            if (action->objectName() == name && action->isEnabled()) ends.push_back(action);
        }
    }
    if (ends.empty()) return false;
    QAction* end = ends[random_() % ends.size()];
    log_.Add("end: " + end->objectName().toStdString() + " in " + Describe(window));
    end->trigger();
    return true;
}

bool Walker::CloseTopmost() {
    if (QWidget* popup = QApplication::activePopupWidget()) {
        log_.Add("end: close popup " + Describe(popup));
        popup->close();
        return true;
    }
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr) return false;
    log_.Add("end: close " + Describe(modal));
    if (auto* dialog = qobject_cast<QDialog*>(modal))
        dialog->reject();
    else
        modal->close();
    return true;
}

}  // namespace walk
