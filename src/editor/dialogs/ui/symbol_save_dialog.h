// The dialog that writes symbols or packages of the design into a library file.
#pragma once

#include "editor/dialogs/ui/entry_save_dialog.h"
#include "editor/dialogs/ui/symbol_entry_request.h"

namespace editor::dialogs::ui {

class SymbolSaveDialog : public EntrySaveDialog {
    Q_OBJECT
  public:
    SymbolSaveDialog(const SymbolEntryRequest& request, EditorPrompts& prompts, controls::Prompts& boxes,
                     QWidget* parent = nullptr);
};

}  // namespace editor::dialogs::ui
