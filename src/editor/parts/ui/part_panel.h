// The open part in the part editor: its name, its package with prefix, preview and supply pins,
// and its groups, each with its symbol, preview and signal pins. The supply pin and group edits
// are made here on the editor's tables; every other change goes through the PartEditor.
#pragma once

#include <QGroupBox>
#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "common/ui/part_form.h"
#include "editor/parts/part_editor.h"

namespace editor::parts::ui {

class PartPanel : public QGroupBox {
    Q_OBJECT
  public:
    /// Without pinoutOffered the Pinout button stays hidden.
    PartPanel(PartEditor& editor, EditorPrompts& prompts, bool pinoutOffered, QWidget* parent);

    /// Mirrors the editor's state in the panel's controls.
    void Show();
    /// Takes what is typed in a field and not yet accepted; false when a field refused it.
    [[nodiscard]] bool CommitPending();

  signals:
    /// The part changed: the window shows the editor's state again.
    void Changed();
    void PinoutRequested();

  private:
    enum Command { kAdd, kChange, kDelete, kInsert };

    void Connect();
    void ShowPreview(int i);
    void FillGroupGrid();
    void FillPinGrid(int grid);
    void SupplyCommand(Command command);
    void GroupCommand(Command command);
    [[nodiscard]] bool CurrentGroupVisible() const;
    [[nodiscard]] QString L(std::string_view text, std::string_view id) const;
    /// The texts of the editor's language.
    [[nodiscard]] common::ui::LocalText Local() const;

    PartEditor& editor_;
    EditorPrompts& prompts_;
    bool pinoutOffered_;

    common::ui::PartForm form_;
    /// The row last chosen in each pin grid (0 supply, 1 signal); only the supply row is acted on.
    std::array<int, 2> PinGridRow{};
    /// The pin of each supply grid row: a shown pin-grid name may stand for another pad.
    std::vector<std::int32_t> supplyRowPins_;
};

}  // namespace editor::parts::ui
