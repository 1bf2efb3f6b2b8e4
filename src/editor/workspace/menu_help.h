// Where each menu command of the main window stands in the help tree.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace editor {

struct MenuHelp {
    /// Menu, submenu, tool and subtool.
    std::array<std::int32_t, 4> Position{};
    /// Announced after the command has run rather than before.
    bool AfterCommand = false;
    /// Not announced while entry renumbering runs, since the command then does nothing.
    bool QuietWhileRenumbering = false;
};

/// The help position of a menu item by its object name ("M_Print", "M_SelLayC(3)"); nothing for
/// items with no topic of their own.
[[nodiscard]] std::optional<MenuHelp> MenuHelpFor(std::string_view itemName);

}  // namespace editor
