// The windows the editing engine opens, over the dialogs' windows and the main window's menus.
#pragma once

#include <QPointer>

#include <string>
#include <vector>

#include "common/design_services.h"
#include "common/ui/server_context.h"
#include "editor/dialogs/ui/padstack_select_dialog.h"
#include "editor/engine/engine_ports.h"
#include "editor/workspace/ui/editor_prompts_qt.h"
#include "editor/workspace/ui/lib_main.h"

namespace editor::dialogs::ui {
class EntryAttributesWindow;
class PropertiesWindow;
}  // namespace editor::dialogs::ui

namespace editor::module {

// Implements the engine's window port over one main window, whose state and context it refers to
// but does not own. It cannot be copied, because it deletes the two lasting windows when it goes.
class DialogEngineWindows final : public engine::EngineWindows {
  public:
    DialogEngineWindows(LibMain& main, common::ui::ServerContext& context);
    ~DialogEngineWindows() override;
    DialogEngineWindows(const DialogEngineWindows&) = delete;
    DialogEngineWindows& operator=(const DialogEngineWindows&) = delete;

    void ShowEditorMessage(int number, std::string_view text) override;
    [[nodiscard]] std::optional<std::string> EditTextBlock(std::string_view text, bool existing) override;
    [[nodiscard]] std::optional<engine::TypedObjects> EditItemText(
        const engine::ItemTextQuestion& question) override;

    // `ended` is kept by the window and is taken only by the call that builds it.
    [[nodiscard]] bool ShowProperties(std::int32_t kind, std::int32_t index,
                                      std::function<void()> ended) override;
    void CloseProperties() override;
    [[nodiscard]] bool PropertiesShown() const override;

    [[nodiscard]] bool ShowEntryAttributes(std::int32_t index) override;
    void HideEntryAttributes() override;
    [[nodiscard]] bool EntryAttributesShown() const override;

    void EditHoleAttributes() override;
    // True means that a result is waiting for TakeChosenPadstack.
    [[nodiscard]] bool ChoosePadstack() override;
    [[nodiscard]] std::optional<std::int32_t> TakeChosenPadstack(kernel::SymbolId package) override;
    [[nodiscard]] std::optional<std::int32_t> CreatePadstack(kernel::SymbolId package) override;
    void SavePadstack() override;

    // Empty if the menu was dismissed or the main window lacks the needed item or view.
    [[nodiscard]] std::optional<std::int32_t> AskLayer(std::string_view caption, double px,
                                                       double py) override;
    [[nodiscard]] bool LayerActive(std::int32_t layer) const override;
    void ActivateLayer(std::int32_t layer) override;
    void ShowNumberLabels(bool pads) override;

    /// Runs after an operation ended from inside one of these windows rather than by an input step,
    /// so that the window's record of the operation follows.

  private:
    [[nodiscard]] std::vector<std::string> LayerNames() const;
    void SetUnitMenuEnabled(bool enabled);
    [[nodiscard]] const common::SimModelTable& SimModels();

    LibMain& main_;
    // Must stay above `prompts_`, whose construction reads the titles from it.
    EditorState& state_;
    common::ui::ServerContext& context_;
    QtEditorPrompts prompts_;
    // Carries the choice from ChoosePadstack to TakeChosenPadstack.
    dialogs::ui::PadstackSelectResult chosen_;
    // The dialogs' requests only view these names, so they live here and not in a local of the
    // method that opens a dialog.
    std::vector<std::string> layerNames_;
    common::SimModelTable simModels_;
    // A separate flag, so that a table that came out empty is not read again on each call.
    bool simModelsRead_ = false;
    // QPointers, because the main window is the parent of both windows and may destroy them first;
    // they then turn null by themselves.
    QPointer<dialogs::ui::PropertiesWindow> properties_;
    QPointer<dialogs::ui::EntryAttributesWindow> entryAttributes_;
};

}  // namespace editor::module
