// Page 1: the symbol's name and type, and the general symbol's parameters or the transformer's.
#pragma once

#include <QCheckBox>
#include <QGroupBox>

#include "editor/wizards/symbol/ui/wizard_context.h"

namespace controls {
class ValueField;
}

namespace editor::wizard::ui {

class CoilFrame;

class SymbolPage : public QGroupBox {
    Q_OBJECT
  public:
    SymbolPage(WizardContext& context, QWidget* parent = nullptr);

    /// Writes the parameters back into the controls.
    void Refresh();
    /// Commits pending typing; false when a field refused it.
    bool CommitFields();
    void FocusName();
    void FocusCount();
    [[nodiscard]] CoilFrame& Coils() { return *coils_; }

  signals:
    void TypeChanged();

  private:
    QWidget* BuildGeneral();
    QWidget* BuildSimulation(QWidget* parent);
    bool TakeName(const std::string& text);
    bool TakeCount(const std::string& text);
    bool TakePitch(const std::string& text);
    bool TakeTerminal(const std::string& text);
    void ChooseType(int position);
    void ChooseSimCode();
    void ClearSimCode();

    WizardContext& context_;
    controls::ValueField* name_ = nullptr;
    QComboBox* type_ = nullptr;
    QGroupBox* general_ = nullptr;
    CoilFrame* coils_ = nullptr;
    controls::ValueField* count_ = nullptr;
    controls::ValueField* pitch_ = nullptr;
    controls::ValueField* terminal_ = nullptr;
    QComboBox* style_ = nullptr;
    QCheckBox* pinNames_ = nullptr;
    QPushButton* simCode_ = nullptr;
    QPushButton* clearSim_ = nullptr;
    QLabel* simCodeLabel_ = nullptr;
    QLabel* simModelLabel_ = nullptr;
};

}  // namespace editor::wizard::ui
