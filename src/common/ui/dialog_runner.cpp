/*
 * Sizes and places dialogs, runs them, and passes questions and finished files on to the message
 * boxes and the text viewer. Each way of showing a dialog calls Prepare first and then holds a
 * BusyWhileOpen guard until the dialog has ended. Placement works with the window's frame and the
 * free area of its screen.
 */
#include "common/ui/dialog_runner.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <cstdlib>

#include "common/localisation.h"
#include "common/ui/server_main_window.h"

namespace common::ui {
namespace {

constexpr std::string_view kTextViewer = "KVXSPCVR";

// A null window or a missing screen still gives a usable rectangle: the primary screen's, or else
// 1024 by 768.
QRect ScreenOf(const QWidget* window) {
    const QScreen* screen = window && window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
}

// Restores the cursor and the busy mark when a dialog is done, however it ends.
class BusyWhileOpen {
  public:
    // ModalDepth must rise and fall in pairs, because KvxInpBG reads it to choose its place.
    // Keeping `nested` in the guard ensures this, and a copied guard would lower the depth twice.
    explicit BusyWhileOpen(AppRegistry& registry, bool nested) : registry_(registry), nested_(nested) {
        if (nested_) ++registry_.ModalDepth;
        registry_.AP_PublishState(true, -1);
    }
    ~BusyWhileOpen() {
        if (nested_) --registry_.ModalDepth;
        registry_.AP_PublishState(true, 0);
    }
    BusyWhileOpen(const BusyWhileOpen&) = delete;
    BusyWhileOpen& operator=(const BusyWhileOpen&) = delete;

  private:
    AppRegistry& registry_;
    bool nested_;
};

}  // namespace

void CentreForm(QWidget* window) {
    const QRect screen = ScreenOf(window);
    const QSize size = window->frameGeometry().size();
    MoveOnScreen(window, {screen.left() + (screen.width() - size.width()) / 2,
                          screen.top() + (screen.height() - size.height()) / 2});
}

void MoveOnScreen(QWidget* window, QPoint corner) {
    const QRect screen = ScreenOf(window);
    const QSize size = window->frameGeometry().size();
    const int right = screen.left() + screen.width() - size.width();
    const int bottom = screen.top() + screen.height() - size.height();
    // std::clamp needs its upper limit to be no less than its lower one. A window 1200 wide on a
    // screen of 1024 starting at 0 gives right = -176, which std::max raises to 0.
    window->move(std::clamp(corner.x(), screen.left(), std::max(screen.left(), right)),
                 std::clamp(corner.y(), screen.top(), std::max(screen.top(), bottom)));
}

void PlaceTopLeft(QWidget* window) {
    const QRect screen = ScreenOf(window);
    window->move(screen.topLeft());
}

void DialogRunner::Prepare(QWidget& dialog, bool centred) {
    context_.FirstActivate = true;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    dialog.ensurePolished();
    // The size has to be settled before CentreForm works out the corner from it.
    dialog.adjustSize();
    if (centred)
        CentreForm(&dialog);
    else
        PlaceTopLeft(&dialog);
    QApplication::restoreOverrideCursor();
}

void DialogRunner::ShowDialog(QDialog& dialog) {
    Prepare(dialog, true);
    const BusyWhileOpen busy(context_.Registry, false);
    dialog.exec();
}

void DialogRunner::ShowDialogWait(QWidget& dialog) {
    Prepare(dialog, true);
    const BusyWhileOpen busy(context_.Registry, false);
    if (mainWindow_) mainWindow_->setEnabled(false);
    context_.WaitingWindow = &dialog;
    dialog.show();
    WaitForRelease(context_.WaitFlag);
    context_.WaitingWindow = nullptr;
    // The pointer is tested again because the main window may have been destroyed while events
    // were handled. Enabling it before the dialog hides lets it take the focus back.
    if (mainWindow_) mainWindow_->setEnabled(true);
    dialog.hide();
}

void DialogRunner::ShowNestedDialog(QDialog& dialog) {
    Prepare(dialog, false);
    const BusyWhileOpen busy(context_.Registry, true);
    dialog.exec();
}

void DialogRunner::WaitForRelease(std::int32_t& flag) {
    // Setting -1 here discards a 0 stored earlier, so the release must come during the wait. The
    // loop sleeps between events and looks at the flag after each batch.
    flag = -1;
    while (flag != 0) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

bool DialogRunner::ConfirmYesNo(std::string_view question) {
    return context_.Boxes.Show(TextToDisplay(question), context_.Files.DialogTitle,
                               kBoxYesNo + kBoxQuestion + kBoxSystemModal) == kAnswerYes;
}

BoxAnswer DialogRunner::ConfirmYesNoCancel(std::string_view question) {
    return context_.Boxes.Show(TextToDisplay(question), context_.Files.DialogTitle,
                               kBoxYesNoCancel + kBoxQuestion + kBoxSystemModal);
}

bool DialogRunner::OpenInViewer(std::string_view fileName) {
    auto* window = dynamic_cast<ServerMainWindow*>(mainWindow_.data());
    if (!window) return false;
    const std::string file(fileName);
    // True means that the file was passed on: to a viewer being started, as its argument, or to a
    // running one as a command such as "KVXSPCVR,NF,a.txt". A running viewer with an empty caption
    // gets no command, and the result is false.
    if (!context_.Registry.AP_IsRunning(kTextViewer)) {
        window->AP_Shell(std::string(kTextViewer), 0, file);
        return true;
    }
    const AppStateRec viewer = context_.Registry.AP_ReadState(kTextViewer);
    if (viewer.Caption.empty()) return false;
    window->AP_SendCmd(std::string(kTextViewer), std::string(kTextViewer) + ",NF," + file);
    return true;
}

}  // namespace common::ui
