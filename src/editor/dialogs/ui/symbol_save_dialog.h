// The dialog that writes symbols or packages of the design into a library file.
#pragma once

#include <filesystem>
#include <functional>

#include "common/design_services.h"
#include "editor/dialogs/ui/entry_save_dialog.h"
#include "kernel/types.h"

namespace editor::dialogs::ui {

struct SymbolSaveRequest {
    std::int32_t LoadSaveKind = 0;  // 0 symbols, 1 packages
    std::filesystem::path LibDirPath;
    std::int32_t BackgroundIndex = 63;
    std::uint32_t Background = 0xFFFFFF;
    const common::SimModelTable* SimModels = nullptr;
    std::function<void(kernel::SymbolId)> ShowLayersOf = nullptr;
};

class SymbolSaveDialog : public EntrySaveDialog {
    Q_OBJECT
  public:
    SymbolSaveDialog(const SymbolSaveRequest& request, EditorPrompts& prompts, controls::Prompts& boxes,
                     QWidget* parent = nullptr);
};

}  // namespace editor::dialogs::ui
