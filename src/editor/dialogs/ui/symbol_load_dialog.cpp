/*
 * Builds the shared load dialog around a symbol or package kind, which gets its own copy of the
 * request; EntryLoadDialog does the rest.
 */
#include "editor/dialogs/ui/symbol_load_dialog.h"

#include "editor/dialogs/ui/symbol_entry_kind.h"

namespace editor::dialogs::ui {

SymbolLoadDialog::SymbolLoadDialog(const SymbolEntryRequest& request, EditorPrompts& prompts,
                                   controls::Prompts& boxes, QWidget* parent)
    : EntryLoadDialog(std::make_unique<SymbolEntryKind>(request, prompts), request.LibDirPath, prompts, boxes,
                      parent) {}

}  // namespace editor::dialogs::ui
