// The small box that printing shows while it runs, so that the user can stop it.
#pragma once

#include <QDialog>

#include <string_view>

class QLabel;

namespace editor::dialogs::ui {

class CancelBox : public QDialog {
    Q_OBJECT
  public:
    explicit CancelBox(QWidget* parent = nullptr);

    void SetMessage(std::string_view text);
    /// True once Cancel was pressed; the box stays until its owner closes it.
    [[nodiscard]] bool CancelRequested() const { return cancelRequested_; }

  protected:
    void reject() override { cancelRequested_ = true; }

  private:
    QLabel* message_ = nullptr;
    bool cancelRequested_ = false;
};

}  // namespace editor::dialogs::ui
