// Page 2: the entry grid with its editors, and the pinout and simulation-name buttons.
#pragma once

#include <QGroupBox>

#include "editor/wizards/symbol/ui/wizard_context.h"

namespace controls {
class Grid;
}

namespace editor::wizard::ui {

class EntryPage : public QGroupBox {
    Q_OBJECT
  public:
    EntryPage(WizardContext& context, QWidget* parent = nullptr);

    /// Shows every entry, and the simulation buttons while a code is set.
    void Refresh();

  private:
    void ShowRow(int n);
    void ShowAllRows();
    void CellReleased();
    void ShowEditor(int col);
    void ToggleYesNo(int row, int col);
    void ApplyYesNo(int position);
    void ChooseSide(int position);
    void TakeName();
    void TakeSwapLevel();
    void ChooseSimName(int position);
    void SetAllPinouts(bool visible);
    void AutoFillSimNames();
    void SimNamesToEntryNames();
    std::vector<std::string> ModelPinNames() const;
    std::vector<int> SelectedRows() const;

    WizardContext& context_;
    controls::Grid* grid_ = nullptr;
    QGroupBox* editor_ = nullptr;
    QLineEdit* name_ = nullptr;
    QComboBox* side_ = nullptr;
    QComboBox* yesNo_ = nullptr;
    QLineEdit* swap_ = nullptr;
    QComboBox* simNames_ = nullptr;
    QPushButton* autoFill_ = nullptr;
    QPushButton* simToNames_ = nullptr;
};

}  // namespace editor::wizard::ui
