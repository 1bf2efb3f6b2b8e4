/*
 * Reads and changes the pressed function and its options directly in the shared menu table, and
 * reports changes through the callback. Which options are hidden is kept here, outside the table.
 * Slot numbers out of range are ignored or read as false.
 */
#include "editor/engine/menu_ribbon.h"

namespace editor::engine {
namespace {

bool Slot(int n) {
    return n >= 0 && n < kMenuSlots;
}

}  // namespace

MenuFunctionRec& MenuRibbon::Function() const {
    return Kind().Functions[static_cast<std::size_t>(Kind().SelectedFunction)];
}

void MenuRibbon::PressFunction(int function) {
    if (!Slot(function)) return;
    SelectFunction(Kind(), function);
    // Hidden options belong to the function that was selected, so pressing any function shows them
    // all again.
    hidden_.reset();
    Changed();
}

bool MenuRibbon::Option(int option) const {
    return Slot(option) && Function().Options[static_cast<std::size_t>(option)].Pressed != 0;
}

bool MenuRibbon::OptionEnabled(int option) const {
    // A hidden option counts as disabled even when the table enables it.
    return Slot(option) && Function().Options[static_cast<std::size_t>(option)].Enabled != 0 &&
           !hidden_.test(static_cast<std::size_t>(option));
}

void MenuRibbon::SetOption(int option, bool pressed) {
    // Setting the state an option already has does not run the callback.
    if (!Slot(option) || Option(option) == pressed) return;
    PressOption(Function(), option, pressed);
    Changed();
}

void MenuRibbon::SetOptionShown(int option, bool shown) {
    if (!Slot(option)) return;
    hidden_.set(static_cast<std::size_t>(option), !shown);
    Changed();
}

bool MenuRibbon::OptionShown(int option) const {
    return Slot(option) && !hidden_.test(static_cast<std::size_t>(option));
}

int MenuRibbon::FindShortcut(std::string_view typed) const {
    return editor::FindShortcut(table_, kind_, typed);
}

}  // namespace editor::engine
