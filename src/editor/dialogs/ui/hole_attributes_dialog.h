// The window that changes the hole diameter and category of the padstack under edit.
#pragma once

#include <QDialog>

#include "editor/workspace/editor_settings.h"
#include "kernel/types.h"

class QLineEdit;

namespace controls {
class Prompts;
}

namespace editor::dialogs::ui {

class HoleAttributesDialog : public QDialog {
    Q_OBJECT
  public:
    /// Shows the first padstack of the work symbol that holds the padstack under edit.
    HoleAttributesDialog(kernel::SymbolId workSymbol, const EditorSettings& settings,
                         controls::Prompts& prompts, QWidget* parent = nullptr);

    [[nodiscard]] std::int32_t HoleDiameter() const { return diameter_; }
    [[nodiscard]] std::int32_t HoleCategory() const { return category_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void ShowHoleData();
    void ReadBox(QLineEdit* box);
    void Accept();

    const EditorSettings& settings_;
    controls::Prompts& prompts_;
    kernel::Object padstack_{};
    std::int32_t diameter_ = 0;
    std::int32_t category_ = 0;
    bool holeTyped_ = false;
    bool catTyped_ = false;
    QLineEdit* hole_ = nullptr;
    QLineEdit* cat_ = nullptr;
};

}  // namespace editor::dialogs::ui
