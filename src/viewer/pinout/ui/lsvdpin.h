// LSVDPIN, the part update window's pinout assignment window: the shared pinout window in the
// viewer's style, its group symbol under the viewer's own work id and its messages from the
// viewer's library error table.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "common/part_tables.h"
#include "common/pinout_prompts.h"
#include "common/ui/pinout_window.h"
#include "common/ui/server_context.h"
#include "kernel/types.h"

class QWidget;

namespace viewer::pinout::ui {

/// The viewer's prompts as the pinout windows ask them.
class ViewerPinoutPrompts final : public common::PinoutPrompts {
  public:
    explicit ViewerPinoutPrompts(common::ui::ServerContext& context) : context_(context) {}
    void ShowMessage(int number, std::string_view text) override;
    void Beep() override;
    std::string Local(std::string_view defaultText, std::string_view id) override;

  private:
    common::ui::ServerContext& context_;
};

/// What the part update window hands over: its tables, which the window changes, the package
/// (element 0) and the symbol of the group to show first (element 1), and that group.
struct PinoutAssignment {
    common::PartTables& Tables;
    std::array<kernel::SymbolId, 2> PinoutSymbolIds{};
    std::array<std::string, 2> PinoutSymbolNames;
    std::int32_t PinoutGroup = 1;
};

/// The window's request in the viewer's style: the group symbols found in the design or loaded
/// from the search sequence under the viewer's own work id.
[[nodiscard]] common::ui::PinoutRequest MakePinoutRequest(common::ui::ServerContext& context,
                                                          PinoutAssignment& assignment);

/// Shows the pinout assignment window modally, the viewer counted as busy meanwhile, and leaves
/// the group shown last in `PinoutGroup` and its symbol in element 1 of the ids and names. A
/// first group whose symbol is not found shows nothing.
void RunPinoutAssignment(common::ui::ServerContext& context, PinoutAssignment& assignment, QWidget* parent);

}  // namespace viewer::pinout::ui
