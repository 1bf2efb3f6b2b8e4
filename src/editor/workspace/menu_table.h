// The tool table: for each edit kind the functions of the function ribbon and the options of each.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace editor {

inline constexpr int kMenuKinds = 12;
inline constexpr int kMenuSlots = 11;
/// Option 10 of every function cancels the work under way and is released whenever the ribbon fills.
inline constexpr int kCancelOption = 10;

struct MenuOptionRec {
    std::int32_t Group = 0;
    std::int32_t Enabled = 0;
    std::int32_t Pressed = 0;
    std::string Tip;
};

struct MenuFunctionRec {
    std::int32_t Reserved1 = 0;
    std::int32_t Enabled = 0;
    std::int32_t Pressed = 0;
    std::int32_t OptionPictureBase = 0;
    std::int32_t Reserved2 = 0;
    std::array<MenuOptionRec, kMenuSlots> Options{};
    std::int32_t ShortcutOff = 0;
    /// Two characters, or empty when the table gives none.
    std::string Shortcut;
    std::string Tip;
};

struct MenuKindRec {
    std::int32_t PictureBase = 0;
    std::int32_t SelectedFunction = 0;
    std::array<MenuFunctionRec, kMenuSlots> Functions{};
    std::string Caption;
};

using MenuTable = std::array<MenuKindRec, kMenuKinds>;

/// The picture strip cell of button `slot` of a ribbon whose pictures start at `base`, as the table
/// gives it; -1, no picture, when the sum leaves the range of cell numbers.
[[nodiscard]] int PictureCell(std::int32_t base, int slot);

/// Presses an option and releases the others of its group; any group may be all up.
void PressOption(MenuFunctionRec& function, int option, bool pressed);

/// Makes `function` the selected one of its kind, the only function pressed.
void SelectFunction(MenuKindRec& kind, int function);

/// The function of `editKind` whose shortcut is `typed` and may be typed, or -1.
[[nodiscard]] int FindShortcut(const MenuTable& table, int editKind, std::string_view typed);

/// The message-line hint of a function: its tip and, when it has one, its shortcut after `lead`
/// (" (Shortcut: *" in English).
[[nodiscard]] std::string FunctionHint(const MenuFunctionRec& function, std::string_view lead);

}  // namespace editor
