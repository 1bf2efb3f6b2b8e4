/*
 * Builds the shared save dialog around a symbol or package kind, which gets its own copy of the
 * request; EntrySaveDialog does the rest.
 */
#include "editor/dialogs/ui/symbol_save_dialog.h"

#include "editor/dialogs/ui/symbol_entry_kind.h"

namespace editor::dialogs::ui {

SymbolSaveDialog::SymbolSaveDialog(const SymbolEntryRequest& request, EditorPrompts& prompts,
                                   controls::Prompts& boxes, QWidget* parent)
    : EntrySaveDialog(std::make_unique<SymbolEntryKind>(request, prompts), request.LibDirPath, prompts, boxes,
                      parent) {}

}  // namespace editor::dialogs::ui
