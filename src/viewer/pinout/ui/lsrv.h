// LSRV, the viewer's read-only pinout viewer: a part's groups one at a time, the group's symbol
// drawn with the package pin beside each entry that has one. It changes nothing in the part.
#pragma once

#include <QDialog>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "common/design_services.h"
#include "common/part_tables.h"
#include "common/pin_grid.h"
#include "common/pinout_assignment.h"
#include "common/pinout_prompts.h"
#include "common/ui/server_context.h"
#include "common/units.h"
#include "kernel/types.h"

class QComboBox;
class QLabel;
class QPushButton;

namespace common::ui {
class PinoutSide;
}

namespace viewer::pinout::ui {

/// The part the viewer shows: its tables, its package (for the pin names) and its work id and
/// name (for its information strings).
struct PinoutViewPart {
    common::PartTables Tables;
    kernel::SymbolId Package = 0;
    std::string PackageName;
    kernel::DeviceId Part = 0;
    std::string PartName;
};

class LSRV final : public QDialog {
    Q_OBJECT
  public:
    LSRV(common::ui::ServerContext& context, const common::SimModelTable& simModels,
         common::PinoutPrompts& prompts, QWidget* parent = nullptr);
    ~LSRV() override;

    /// Starts at group 1 of `part`, with the view fitted; false when the window closed again
    /// because that group's symbol was not found.
    [[nodiscard]] bool Open(PinoutViewPart part);

    /// The steps of a user's choices; public for the window's tests.
    void ShowGroup(std::int32_t group);
    void ZoomView(bool zoomIn);
    void FitView();
    void CloseWindow();
    [[nodiscard]] const common::PinoutView& View() const;
    [[nodiscard]] std::int32_t Group() const { return group_; }
    [[nodiscard]] kernel::SymbolId GroupSymbol() const { return symbolId_; }
    [[nodiscard]] const common::PartTables& Tables() const { return part_.Tables; }
    /// The package the pins are named after.
    [[nodiscard]] kernel::SymbolId Package() const { return part_.Package; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void reject() override;

  private:
    void FillGroupList();
    void ShowGroupInfo();
    void DrawView();
    [[nodiscard]] bool ZoomKey(const QKeyEvent& key);
    void MarkEntries(bool on);
    [[nodiscard]] std::string PinName(std::int32_t pin) const;

    common::ui::ServerContext& context_;
    const common::SimModelTable& simModels_;
    common::PinoutPrompts& prompts_;
    common::ViewTables viewTables_;
    common::Units units_;
    PinoutViewPart part_;
    std::optional<common::PinGridNames> pinNames_;
    kernel::SymbolId symbolId_ = 0;
    std::string symbolName_;
    std::int32_t group_ = 1;
    bool fitted_ = false;
    bool closed_ = false;

    QLabel* F_Dinfo = nullptr;
    QLabel* F_Simfo = nullptr;
    QLabel* Label1 = nullptr;
    QComboBox* F_Groups = nullptr;
    QPushButton* F_Close = nullptr;
    std::unique_ptr<common::ui::PinoutSide> view_;
};

}  // namespace viewer::pinout::ui
