/*
 * Works on a loaded tool table: computes picture cells, keeps the pressed states of functions and
 * options consistent, and finds and describes shortcuts. Slots or kinds out of range change
 * nothing or give -1.
 */
#include "editor/workspace/menu_table.h"

#include <limits>

namespace editor {

int PictureCell(std::int32_t base, int slot) {
    // Added in 64 bits, so a base near the 32-bit limit can't overflow before the range check.
    const std::int64_t cell = std::int64_t{base} + slot;
    if (cell < 0 || cell > std::numeric_limits<int>::max()) return -1;
    return static_cast<int>(cell);
}

void PressOption(MenuFunctionRec& function, int option, bool pressed) {
    if (option < 0 || option >= kMenuSlots) return;
    auto& chosen = function.Options[static_cast<std::size_t>(option)];
    if (pressed) {
        // Releases the chosen option too, which is pressed again below. Releasing an option skips
        // this loop and leaves its group alone.
        for (auto& other : function.Options) {
            if (other.Group == chosen.Group) other.Pressed = 0;
        }
    }
    chosen.Pressed = pressed ? 1 : 0;
}

void SelectFunction(MenuKindRec& kind, int function) {
    if (function < 0 || function >= kMenuSlots) return;
    for (auto& each : kind.Functions) each.Pressed = 0;
    kind.Functions[static_cast<std::size_t>(function)].Pressed = 1;
    kind.SelectedFunction = function;
}

int FindShortcut(const MenuTable& table, int editKind, std::string_view typed) {
    if (editKind < 0 || editKind >= kMenuKinds || typed.size() != 2) return -1;
    const auto& functions = table[static_cast<std::size_t>(editKind)].Functions;
    for (int i = 0; i < kMenuSlots; ++i) {
        const auto& function = functions[static_cast<std::size_t>(i)];
        // A nonzero ShortcutOff hides the shortcut from typing, though FunctionHint still shows
        // it.
        if (function.ShortcutOff == 0 && function.Shortcut == typed) return i;
    }
    return -1;
}

std::string FunctionHint(const MenuFunctionRec& function, std::string_view lead) {
    if (function.Shortcut.empty()) return function.Tip;
    return function.Tip + std::string(lead) + function.Shortcut + ")";
}

}  // namespace editor
