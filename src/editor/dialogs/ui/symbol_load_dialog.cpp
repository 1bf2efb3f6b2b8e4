#include "editor/dialogs/ui/symbol_load_dialog.h"

#include "editor/dialogs/ui/symbol_entry_kind.h"

namespace editor::dialogs::ui {

SymbolLoadDialog::SymbolLoadDialog(const SymbolLoadRequest& request, EditorPrompts& prompts,
                                   controls::Prompts& boxes, QWidget* parent)
    : EntryLoadDialog(std::make_unique<SymbolEntryKind>(
                          SymbolKindRequest{request.LoadSaveKind, request.BackgroundIndex, request.Background,
                                            request.SimModels, request.ShowLayersOf},
                          prompts),
                      request.LibDirPath, prompts, boxes, parent) {}

}  // namespace editor::dialogs::ui
