// The Edit menu's selection dialogs over the dialogs' windows, with the wizards behind Auto.
#pragma once

#include <QPointer>
#include <QWidget>

#include "common/ui/server_context.h"
#include "editor/module/package_wizard_join.h"
#include "editor/module/padstack_dialog_runs.h"
#include "editor/module/part_windows.h"
#include "editor/workspace/editor_state.h"
#include "editor/workspace/ui/editor_prompts_qt.h"

namespace editor::module {

class WindowDialogs final : public EditDialogs {
  public:
    WindowDialogs(EditorState& state, common::ui::ServerContext& context, QWidget* owner);

    void ChooseSymbol(EditSession& session) override;
    void ChoosePadstack(EditSession& session) override;
    void ChooseLibraryPadstack(EditSession& session) override;
    void CreatePadstack(EditSession& session, kernel::SymbolId package) override;
    void RunPartEditor(EditSession& session) override;
    void ChooseSimCode(EditSession& session) override;
    void ChooseActiveLayers(LayerFlags& activeLayers) override;

    /// The File menu's load and save windows; `kind` 0 for symbols, 1 for packages.
    void LoadEntries(std::int32_t kind);
    void SaveEntries(std::int32_t kind);
    /// The part windows: the editor behind RunPartEditor, and the File menu's part load and save.
    [[nodiscard]] PartWindows& Parts() { return parts_; }

    /// The simulation code dialog for a symbol of `entryCount` entries: the code, or nothing.
    [[nodiscard]] std::optional<std::int32_t> AskSimCode(std::int32_t entryCount, std::int32_t code);

  private:
    enum class EntryTransfer { Load, Save };

    /// Runs the load or the save window of symbols or packages on the library folder.
    void RunEntryDialog(std::int32_t kind, EntryTransfer transfer);
    void RunSymbolWizard(EditSession& session);
    void SelectPadstack(EditSession& session, std::int32_t mode);
    [[nodiscard]] PadstackDialogHost DialogHost();
    /// What a preview of a package calls: the package's layers become the active ones.
    [[nodiscard]] std::function<void(kernel::SymbolId)> ShowPackageLayers();

    EditorState& state_;
    common::ui::ServerContext& context_;
    QPointer<QWidget> owner_;
    QtEditorPrompts prompts_;
    PartWindows parts_;
    PackageWizardJoin packageWizard_;
};

}  // namespace editor::module
