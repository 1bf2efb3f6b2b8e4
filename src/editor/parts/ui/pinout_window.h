// The part editor's pinout window: the shared pinout assignment window, in the editor's style and
// answering through the editor's prompts.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "common/pinout_prompts.h"
#include "common/ui/pinout_window.h"
#include "editor/workspace/editor_prompts.h"

namespace editor::parts::ui {

using common::ui::PinoutRequest;
using common::ui::PinoutServices;
using common::ui::PinoutWindow;

/// The editor's prompts as the pinout window asks them: its numbered messages are the editor's.
class EditorPinoutPrompts final : public common::PinoutPrompts {
  public:
    explicit EditorPinoutPrompts(EditorPrompts& prompts) : prompts_(prompts) {}
    void ShowMessage(int number, std::string_view text) override { prompts_.ShowEditorMessage(number, text); }
    void Beep() override { prompts_.Beep(); }
    std::string Local(std::string_view defaultText, std::string_view id) override {
        return prompts_.Local(defaultText, id);
    }

  private:
    EditorPrompts& prompts_;
};

/// The editor's style, picking `pickPixels` either side of the pointer.
[[nodiscard]] common::ui::PinoutStyle EditorPinoutStyle(std::int32_t pickPixels);

/// Shows the pinout window modally for the part editor's tables and group, and leaves the last
/// group shown in `group`. A first group without a symbol shows nothing.
void RunPinoutWindow(EditorPrompts& prompts, common::PartTables& tables, std::int32_t& group,
                     const std::array<kernel::SymbolId, 2>& ids, const std::array<std::string, 2>& names,
                     std::int32_t pickPixels, PinoutRequest::SymbolFetch fetch, QWidget* parent,
                     PinoutServices services = {});

}  // namespace editor::parts::ui
