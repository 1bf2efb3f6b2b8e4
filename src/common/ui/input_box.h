// The input box, which asks the user for one line of text.
#pragma once

#include <QDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <string>
#include <string_view>

#include "common/ui/server_context.h"

namespace common::ui {

class KvxInpBG : public QDialog {
  public:
    KvxInpBG(ServerContext& context, QWidget* mainWindow);

    void SetPrompt(std::string_view prompt, std::string_view firstLine);
    void SetDefaultAnswer(std::string_view answer);
    /// The answer given, trimmed; empty after Cancel.
    [[nodiscard]] const std::string& InputResult() const { return inputResult_; }

    [[nodiscard]] QLineEdit* InpText() const { return inpText_; }
    [[nodiscard]] QPushButton* InpOK() const { return inpOK_; }
    [[nodiscard]] QPushButton* InpCancel() const { return inpCancel_; }

  protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void Accept();
    void FitPrompt();
    void PlaceInputBox(QWidget* mainWindow);
    ServerContext& context_;
    QPlainTextEdit* inpPrompt_;
    QLineEdit* inpText_;
    QPushButton* inpOK_;
    QPushButton* inpCancel_;
    std::string inputResult_;
};

/// Asks for one line: the answer trimmed, or the empty text for Cancel or a blank answer.
[[nodiscard]] std::string ShowInputBox(ServerContext& context, QWidget* mainWindow, std::string_view prompt,
                                       std::string_view firstLine, std::string_view defaultAnswer);

}  // namespace common::ui
