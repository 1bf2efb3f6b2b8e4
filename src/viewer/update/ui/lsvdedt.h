// LSVDEDT, the part update window: a part of the viewer's part pane with its name, prefix,
// package, supply pins, groups and optional information, edited and written back into its library.
#pragma once

#include <QDialog>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/design_services.h"
#include "common/ui/part_form.h"
#include "common/ui/server_context.h"
#include "viewer/read_slots.h"
#include "viewer/update/part_update.h"

class QAction;

namespace common::ui {
class DialogRunner;
}  // namespace common::ui

namespace viewer::update::ui {

/// What the pinout window is given: the tables it assigns the group's pins in, the package (0)
/// and group symbol (1) shown, and the group. It may leave another group in `Group`.
struct PinoutHandOver {
    common::PartTables& Tables;
    std::array<kernel::SymbolId, 2> SymbolIds{};
    std::array<std::string, 2> SymbolNames;
    std::int32_t Group = 0;
    /// The part update window, over which the pinout window shows.
    QWidget* Owner = nullptr;
};

struct PartUpdateRequest {
    common::ui::ServerContext& Context;
    ViewerShared& Shared;
    const common::ViewTables& Tables;
    /// Told after a good write, so that the viewer reads the part again.
    std::function<void(const std::string& library, const std::string& name)> Saved;
    /// Shows the pinout window modally, the viewer published busy meanwhile; without it the
    /// Pinout button stays disabled.
    std::function<void(PinoutHandOver& handOver)> ShowPinout;
    /// Asks for an information string: prompt, title line, default; the empty text for none.
    /// The input box when not given.
    std::function<std::string(const std::string&, const std::string&, const std::string&)> AskText;
};

class LSVDEDT final : public QDialog {
  public:
    explicit LSVDEDT(PartUpdateRequest request, QWidget* parent = nullptr);
    ~LSVDEDT() override;

    /// Loads the part the viewer hands over, as every new showing does.
    void Open();

    /// The steps of the user's clicks; public for the window's tests.
    enum Command { kAdd, kChange, kDelete, kInsert };
    void ClickSupply(Command command);
    void ClickGroup(Command command);
    void ClickGroupRow(int row);
    void ClickSupplyRow(int row);
    void ClickPinout();
    void ClickInfo(int index);
    void Save();
    void Restore();
    void CancelWindow();

    [[nodiscard]] const PartUpdateState& State() const { return update_->State(); }

  protected:
    void reject() override;
    void done(int result) override;

  private:
    class Prompts;

    void BuildWindow();
    void BuildMenus();
    void Connect();
    void CommitNameField(int field);
    /// Takes every field typed into and not yet taken.
    void CommitFields();
    void ClearPartWindow();
    void ShowPart();
    void ShowPackage();
    void ShowGroup();
    void FillGroupList();
    /// Group g's signal pins, or the supply pins for 0; -1 empties the signal pin list.
    void FillPinList(std::int32_t group);
    void SelectSupplyRow(int row);
    void ShowView(int view);
    void SetHelp(std::int32_t tool);
    void Hide();
    [[nodiscard]] std::string Text(std::string_view defaultText, std::int32_t id) const;

    PartUpdateRequest request_;
    std::unique_ptr<common::ui::DialogRunner> runner_;
    std::unique_ptr<Prompts> prompts_;
    std::unique_ptr<PartUpdate> update_;
    /// The row last chosen in the supply (0) and signal (1) pin lists.
    std::array<int, 2> pinGridRow_{};
    /// The pin of each supply list row.
    std::vector<std::int32_t> supplyRowPins_;
    /// The viewer was published busy around the pinout window.
    bool publishedBusy_ = false;

    common::ui::PartForm form_;
    std::array<QAction*, 4> M_Info{};
    QAction* F_Restore = nullptr;
    QAction* F_Accept = nullptr;
    QAction* F_Cancel = nullptr;
};

}  // namespace viewer::update::ui
