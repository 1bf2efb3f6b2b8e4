#include "common/ui/server_main_window.h"

#include <QCloseEvent>
#include <QDialog>
#include <QTimer>

#include "base/qt_text.h"

namespace common::ui {

ServerMainWindow::ServerMainWindow(ServerContext& context, QWidget* parent)
    : QWidget(parent), context_(context) {
    context_.Registry.SetWindow(this);
    context_.ServerMainForm = this;
}

ServerMainWindow::~ServerMainWindow() {
    context_.Registry.SetWindow(nullptr);
}

bool ServerMainWindow::LoadWindow() {
    if (loaded_) return isVisible();
    loaded_ = true;
    const bool kept = OnLoad();
    if (!kept && loaded_) Unload();
    return loaded_ && isVisible();
}

void ServerMainWindow::Unload() {
    if (!loaded_ || unloading_) return;
    unloading_ = true;
    context_.Help.CloseHelp();
    OnUnload();
    context_.Registry.AP_PublishState(false, 0);
    context_.FileIo.CloseAllFiles();
    // The deliverable's other windows go first, the last opened first.
    const QList<QWidget*> children = findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        if ((*it)->isWindow() && (*it)->isVisible()) (*it)->close();
    }
    hide();
    loaded_ = false;
    unloading_ = false;
    if (NotifyClass) NotifyClass(context_.AppId, "SHUTDOWN");
}

bool ServerMainWindow::AP_ExeCmd(std::string_view command) {
    if (command.empty()) return true;
    const TokenList fields = SplitCommand(command);
    const std::string& target = fields.Text(1);
    if (target != "All" && target != context_.AppId) return true;
    if (fields.Count() < 2) return false;
    const std::string& verb = fields.Text(2);
    if (verb == "MN")
        SetWindowStateCode(1);
    else if (verb == "DF")
        SetWindowStateCode(0);
    else if (verb == "EX")
        UnloadWhenUnwound();
    else
        return OnVerb(verb, fields);
    return true;
}

void ServerMainWindow::AP_SendCmd(const std::string& aname, const std::string& command) {
    if (NotifyClass) NotifyClass(aname, command);
}

void ServerMainWindow::AP_SendCmdAll(const std::string& command) {
    AP_SendCmd(context_.AppId, command);
}

void ServerMainWindow::AP_Shell(const std::string& fileName, std::int16_t mode, const std::string& command) {
    AP_SendCmd(fileName, "SHELL," + std::to_string(mode) + "," + command);
}

std::string ServerMainWindow::Caption() const {
    return base::FromQString(windowTitle());
}

std::int32_t ServerMainWindow::WindowState() const {
    if (isMinimized()) return 1;
    if (isMaximized()) return 2;
    return 0;
}

void ServerMainWindow::SetWindowStateCode(std::int32_t state) {
    switch (state) {
        case 1:
            setWindowState((windowState() & ~Qt::WindowMaximized) | Qt::WindowMinimized);
            break;
        case 2:
            setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowMaximized);
            break;
        default:
            setWindowState(windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized));
            break;
    }
}

QList<QWidget*> ServerMainWindow::OwnWindows() const {
    QList<QWidget*> windows = findChildren<QWidget*>();
    // A window shown for a wait has no parent, and the boxes it opens are its own children.
    if (QWidget* waiting = context_.WaitingWindow) {
        windows.push_back(waiting);
        windows += waiting->findChildren<QWidget*>();
    }
    return windows;
}

QList<QWidget*> ServerMainWindow::OpenModalWindows() const {
    QList<QWidget*> open;
    for (QWidget* child : OwnWindows()) {
        if (child->isWindow() && child->isVisible() && child->isModal()) open.push_back(child);
    }
    return open;
}

bool ServerMainWindow::ModalLoopRunning() const {
    // A dialog keeps its modality for as long as its exec() runs, hidden or not; only then has the
    // handler that opened it returned. A wait holds its handler in the same way until it ends.
    if (context_.WaitingWindow) return true;
    for (QWidget* child : OwnWindows()) {
        if (child->isWindow() && child->isModal()) return true;
    }
    return false;
}

void ServerMainWindow::CloseModalWindows() {
    const QList<QWidget*> modal = OpenModalWindows();
    for (auto it = modal.rbegin(); it != modal.rend(); ++it) {
        if (auto* closable = dynamic_cast<HostClosable*>(*it))
            closable->CloseForHost();
        else if (auto* dialog = qobject_cast<QDialog*>(*it))
            dialog->reject();
        else
            (*it)->close();
    }
    // Closing the window of a wait ends the wait.
    if (context_.WaitingWindow) context_.WaitingWindow->close();
}

void ServerMainWindow::UnloadWhenUnwound() {
    const bool open = !OpenModalWindows().isEmpty();
    const bool running = StopRunningOperation();
    if (!open && !running && !ModalLoopRunning()) {
        Unload();
        return;
    }
    CloseModalWindows();
    // The handlers that opened them return first; the window goes once the last has.
    QTimer::singleShot(0, this, [this] { UnloadWhenUnwound(); });
}

void ServerMainWindow::DeleteWhenUnwound() {
    NotifyClass = nullptr;
    Unload();
    const bool running = StopRunningOperation();
    if (!running && !ModalLoopRunning()) {
        deleteLater();
        return;
    }
    CloseModalWindows();
    QTimer::singleShot(0, this, [this] { DeleteWhenUnwound(); });
}

void ServerMainWindow::closeEvent(QCloseEvent* event) {
    if (CloseGuard()) {
        event->ignore();
        return;
    }
    event->accept();
    // A close from inside a dialog's loop unloads once that loop has returned.
    if (ModalLoopRunning())
        UnloadWhenUnwound();
    else
        Unload();
}

}  // namespace common::ui
