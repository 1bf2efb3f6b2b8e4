// Editor prompts that say nothing and answer every question no, for galleries and benchmarks.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "editor/workspace/editor_prompts.h"

namespace support {

class SilentPrompts : public editor::EditorPrompts {
  public:
    void ShowEditorMessage(int, std::string_view) override {}
    bool AskYesNo(std::string_view) override { return false; }
    std::optional<std::string> InputBox(std::string_view, std::string_view) override { return std::nullopt; }
    void Beep() override {}
    void SetMsgLine(std::string_view) override {}
    std::string Local(std::string_view text, std::string_view) override { return std::string(text); }
};

}  // namespace support
