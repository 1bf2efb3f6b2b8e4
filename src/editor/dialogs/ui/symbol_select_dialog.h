// The dialog in which the user picks the symbol or package of the design to edit, or names a new one.
#pragma once

#include <QDialog>

#include <functional>
#include <string>

#include "editor/dialogs/design_symbols.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace controls {
class SortedList;
}

namespace common::ui {
class PreviewPicture;
}  // namespace common::ui

namespace editor::dialogs::ui {

using common::ui::PreviewPicture;

struct SymbolSelectRequest {
    std::int32_t EditDomain = 1;
    bool UseLibPadstack = false;
    std::int32_t BackgroundIndex = 63;
    std::uint32_t Background = 0xFFFFFF;
    std::int32_t DrawModeBase = 0;
    /// Switches on every layer a package uses (its used layers marked active and published), so
    /// that its preview shows them all.
    std::function<void(kernel::SymbolId)> ShowLayersOf = nullptr;
};

struct SymbolSelectResult {
    kernel::SymbolId CurSymbolId = 0;
    std::string CurSymbolName;
    std::int32_t DialogChoice = 0;  // -1: create a new one
    std::int32_t SelDialogClosed = 0;
    bool UseLibPadstack = false;
    bool Auto = false;  // the new one is to be made by the wizard
};

class SymbolSelectDialog : public QDialog {
    Q_OBJECT
  public:
    /// The wizard runs while this window is still open: it reads the new name and the padstack box.
    using Wizard = std::function<void(SymbolSelectResult&)>;

    SymbolSelectDialog(const SymbolSelectRequest& request, EditorPrompts& prompts, Wizard wizard,
                       QWidget* parent = nullptr);

    [[nodiscard]] const SymbolSelectResult& Result() const { return result_; }
    [[nodiscard]] QString NewNameText() const;
    [[nodiscard]] bool NewPadChecked() const;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void reject() override;

  private:
    void FillList(const std::string& firstName = {});
    void Choose(int row);
    void CheckNewName();
    void Manual();
    void RunAuto();
    void Edit();
    void CopyEntry();
    void DeleteEntry();
    void DeleteUnusedEntries();
    void Captions();
    void Finish(kernel::SymbolId id, const std::string& name, std::int32_t choice);

    SymbolSelectRequest request_;
    DesignSymbols symbols_;
    EditorPrompts& prompts_;
    Wizard wizard_;
    SymbolSelectResult result_;
    std::string newName_;
    kernel::SymbolId selectedId_ = 0;
    std::string selectedName_;
    bool nameTyped_ = false;
    std::string selectionCaption_;

    QLineEdit* newNameBox_ = nullptr;
    QCheckBox* newPad_ = nullptr;
    controls::SortedList* list_ = nullptr;
    QLabel* count_ = nullptr;
    QGroupBox* symbolFrame_ = nullptr;
    QLabel* selectedLabel_ = nullptr;
    PreviewPicture* preview_ = nullptr;
};

}  // namespace editor::dialogs::ui
