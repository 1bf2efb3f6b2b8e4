// SRCSPLSH, the window that says what the reference build is doing.
#pragma once

#include <QDialog>
#include <string>

class QLabel;

namespace search::ui {

class SRCSPLSH final : public QDialog {
  public:
    explicit SRCSPLSH(QWidget* parent = nullptr);
    /// Shows the text at once, without letting other events in.
    void ShowSplashMessage(const std::string& text);

  private:
    QLabel* Label1 = nullptr;
    QLabel* F_Msg = nullptr;
};

}  // namespace search::ui
