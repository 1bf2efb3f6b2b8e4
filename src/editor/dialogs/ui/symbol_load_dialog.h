// The dialog that browses symbol or package libraries, previews an entry, and loads it into the
// design, copies it into another library or deletes it from its own.
#pragma once

#include "editor/dialogs/ui/entry_load_dialog.h"
#include "editor/dialogs/ui/symbol_entry_request.h"

namespace editor::dialogs::ui {

class SymbolLoadDialog : public EntryLoadDialog {
    Q_OBJECT
  public:
    SymbolLoadDialog(const SymbolEntryRequest& request, EditorPrompts& prompts, controls::Prompts& boxes,
                     QWidget* parent = nullptr);
};

}  // namespace editor::dialogs::ui
