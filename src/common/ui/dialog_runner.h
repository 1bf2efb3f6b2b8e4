// Showing an application's dialogs: each runner marks the first activation, places the window,
// publishes the application as busy while it is open, and unloads it afterwards.
#pragma once

#include <QDialog>
#include <QPoint>
#include <QPointer>
#include <string>
#include <string_view>

#include "common/ui/server_context.h"

namespace common::ui {

class DialogRunner {
  public:
    DialogRunner(ServerContext& context, QWidget* mainWindow) : context_(context), mainWindow_(mainWindow) {}

    /// Modal and centred.
    void ShowDialog(QDialog& dialog);
    /// Modeless and centred, while the main window is disabled, until the dialog clears WaitFlag.
    void ShowDialogWait(QWidget& dialog);
    /// Modal at the screen's top-left corner, counted in the modal depth.
    void ShowNestedDialog(QDialog& dialog);

    /// Sets the flag to -1 and handles window events until something sets it to 0.
    static void WaitForRelease(std::int32_t& flag);

    [[nodiscard]] bool ConfirmYesNo(std::string_view question);
    /// The button pressed: kAnswerYes, kAnswerNo or kAnswerCancel.
    [[nodiscard]] BoxAnswer ConfirmYesNoCancel(std::string_view question);

    /// Hands a finished text file to the suite's text viewer module; false when it could not.
    [[nodiscard]] bool OpenInViewer(std::string_view fileName);

    [[nodiscard]] QWidget* MainWindow() const { return mainWindow_.data(); }

  private:
    void Prepare(QWidget& dialog, bool centred);
    ServerContext& context_;
    QPointer<QWidget> mainWindow_;
};

/// Centres a window on the free area of its screen. A window larger than that area starts at its
/// top or left edge, so that its title bar and its first controls stay on the screen.
void CentreForm(QWidget* window);
/// Moves a window's frame to `corner`, or as near to it as keeps the frame on the free area of its
/// screen; where the window is larger than the area, its top and left edges stay on it.
void MoveOnScreen(QWidget* window, QPoint corner);
void PlaceTopLeft(QWidget* window);

}  // namespace common::ui
