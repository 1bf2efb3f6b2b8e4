// The dialog that browses symbol or package libraries, previews an entry, and loads it into the
// design, copies it into another library or deletes it from its own.
#pragma once

#include <filesystem>
#include <functional>

#include "common/design_services.h"
#include "editor/dialogs/ui/entry_load_dialog.h"
#include "kernel/types.h"

namespace editor::dialogs::ui {

struct SymbolLoadRequest {
    std::int32_t LoadSaveKind = 0;  // 0 symbols, 1 packages
    std::filesystem::path LibDirPath;
    std::int32_t BackgroundIndex = 63;
    std::uint32_t Background = 0xFFFFFF;
    const common::SimModelTable* SimModels = nullptr;
    /// Switches on every layer a package uses (its used layers marked active and published), so
    /// that its preview shows them all.
    std::function<void(kernel::SymbolId)> ShowLayersOf = nullptr;
};

class SymbolLoadDialog : public EntryLoadDialog {
    Q_OBJECT
  public:
    SymbolLoadDialog(const SymbolLoadRequest& request, EditorPrompts& prompts, controls::Prompts& boxes,
                     QWidget* parent = nullptr);
};

}  // namespace editor::dialogs::ui
