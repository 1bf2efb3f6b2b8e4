// The dialog that writes symbols or packages of the design into a library file.
#pragma once

#include <QDialog>

#include <filesystem>
#include <functional>
#include <string>

#include "common/design_services.h"
#include "editor/workspace/editor_prompts.h"
#include "kernel/types.h"

class QGroupBox;
class QLabel;
class QLineEdit;

namespace controls {
class Prompts;
class SortedList;
}  // namespace controls

namespace editor::dialogs::ui {

class LibraryBrowser;
class PreviewPicture;

struct SymbolSaveRequest {
    std::int32_t LoadSaveKind = 0;  // 0 symbols, 1 packages
    std::filesystem::path LibDirPath;
    std::int32_t BackgroundIndex = 63;
    std::uint32_t Background = 0xFFFFFF;
    const common::SimModelTable* SimModels = nullptr;
    std::function<void(kernel::SymbolId)> ShowLayersOf = nullptr;
};

class SymbolSaveDialog : public QDialog {
    Q_OBJECT
  public:
    SymbolSaveDialog(const SymbolSaveRequest& request, EditorPrompts& prompts, controls::Prompts& boxes,
                     QWidget* parent = nullptr);

    [[nodiscard]] const std::string& LibName() const { return libName_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void FillList();
    void Choose(int row);
    void Captions();
    void CheckLibName();
    void Save(bool all);

    SymbolSaveRequest request_;
    EditorPrompts& prompts_;
    std::string extension_;
    std::string libName_;
    std::string selectedName_;
    kernel::SymbolId shownId_ = 0;
    std::string selectionCaption_;
    bool nameTyped_ = false;

    LibraryBrowser* browser_ = nullptr;
    QLineEdit* libBox_ = nullptr;
    controls::SortedList* list_ = nullptr;
    QLabel* count_ = nullptr;
    QGroupBox* symbolFrame_ = nullptr;
    QLabel* selectedLabel_ = nullptr;
    PreviewPicture* preview_ = nullptr;
};

}  // namespace editor::dialogs::ui
