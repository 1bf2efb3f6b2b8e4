// The transformer's frame on page 1: coil count, core, line size and the coil grid with its editors.
#pragma once

#include <QGroupBox>

#include "editor/wizards/symbol/ui/wizard_context.h"

namespace controls {
class Grid;
class ValueField;
}  // namespace controls

namespace editor::wizard::ui {

class CoilFrame : public QGroupBox {
    Q_OBJECT
  public:
    CoilFrame(WizardContext& context, QWidget* parent = nullptr);

    void Refresh();
    /// New default coils for the count; the tap list is emptied by the caller's model.
    void Rebuild();
    bool CommitFields();

  private:
    void ShowRow(int coil);
    void CellClicked();
    void TakeNames();
    void TakeTurns();
    void ChooseSide(int position);
    void ChoosePolarity(int position);
    bool TakeCoilCount(const std::string& text);
    bool TakeLineSize(const std::string& text);
    std::vector<int> SelectedCoils(int col) const;

    WizardContext& context_;
    controls::ValueField* count_ = nullptr;
    controls::ValueField* lineSize_ = nullptr;
    QComboBox* core_ = nullptr;
    controls::Grid* grid_ = nullptr;
    QGroupBox* editor_ = nullptr;
    QLineEdit* names_ = nullptr;
    QLineEdit* turns_ = nullptr;
    QComboBox* side_ = nullptr;
    QComboBox* polarity_ = nullptr;
};

/// The polarity names by value.
const std::vector<Caption>& PolarityCaptions();

}  // namespace editor::wizard::ui
