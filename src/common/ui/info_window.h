// The information window, which shows a longer read-only text.
#pragma once

#include <QDialog>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <string_view>

#include "common/ui/dialog_runner.h"

namespace common::ui {

class LAYINFOB : public QDialog {
  public:
    LAYINFOB(ServerContext& context, QWidget* owner);
    /// Fills the text box and sizes the window to the text, within the screen.
    void SetText(std::string_view text);

    [[nodiscard]] QPlainTextEdit* F_TxtBuffer() const { return text_; }
    [[nodiscard]] QPushButton* F_Return() const { return close_; }

  protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    void FitToText(const QString& text);

    ServerContext& context_;
    QPlainTextEdit* text_;
    QGroupBox* frame_;
    QPushButton* close_;
    QSize fitted_;
};

/// Shows the text in the information window, modal at the screen's top-left corner.
void ShowInfoText(DialogRunner& runner, ServerContext& context, std::string_view text);

}  // namespace common::ui
