/*
 * Opens the shared pinout window for the part editor, wrapping the editor's prompts in an adapter
 * that lives as long as the call and passing the tables, group and symbol fetch through.
 */
#include "editor/parts/ui/pinout_window.h"

#include <utility>

namespace editor::parts::ui {

common::ui::PinoutStyle EditorPinoutStyle(std::int32_t pickPixels) {
    common::ui::PinoutStyle style;
    // The aperture covers both sides of the pointer: a pick distance of 5 gives 10 pixels.
    style.AperturePixels = 2 * pickPixels;
    return style;
}

void RunPinoutWindow(EditorPrompts& prompts, common::PartTables& tables, std::int32_t& group,
                     const std::array<kernel::SymbolId, 2>& ids, const std::array<std::string, 2>& names,
                     std::int32_t pickPixels, PinoutRequest::SymbolFetch fetch, QWidget* parent,
                     PinoutServices services) {
    EditorPinoutPrompts pinoutPrompts(prompts);
    common::ui::RunPinoutWindow(pinoutPrompts, tables, group, ids, names, EditorPinoutStyle(pickPixels),
                                std::move(fetch), parent, services);
}

}  // namespace editor::parts::ui
