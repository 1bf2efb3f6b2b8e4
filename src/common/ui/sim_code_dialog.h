// The dialog that chooses a symbol's simulation code from the model table, optionally among the
// models with as many pins as the symbol has entries.
#pragma once

#include <QDialog>

#include "common/design_services.h"

class QCheckBox;
class QLabel;
class QLineEdit;

namespace controls {
class Prompts;
class SortedList;
}  // namespace controls

namespace common::ui {

struct SimCodeRequest {
    const common::SimModelTable& SimModels;
    std::int32_t EntryCount = 0;  // the pins to match
    std::int32_t SimCode = 0;     // the present code
    /// The window's name: each program that shows the dialog gives its own.
    const char* WindowName = "LIBSCODE";
};

class SimCodeDialog : public QDialog {
    Q_OBJECT
  public:
    SimCodeDialog(const SimCodeRequest& request, controls::Prompts& prompts, QWidget* parent = nullptr);

    /// The chosen code, valid after Accept.
    [[nodiscard]] std::int32_t SimCode() const { return code_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void FillList();
    void ShowCurrent();
    void CheckCode();

    SimCodeRequest request_;
    controls::Prompts& prompts_;
    std::int32_t code_ = 0;
    bool typed_ = false;
    QCheckBox* match_ = nullptr;
    QLabel* count_ = nullptr;
    controls::SortedList* list_ = nullptr;
    QLineEdit* current_ = nullptr;
    QLabel* currentName_ = nullptr;
};

}  // namespace common::ui
