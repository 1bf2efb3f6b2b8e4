// Prompts that answer from a script and remember what was shown.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "editor/workspace/editor_prompts.h"

namespace editor::testing {

// Answers and inputs are used up from the front. With an empty queue a question is answered with
// no and an input counts as cancelled, so an unexpected prompt cannot block a test.
class ScriptedPrompts : public EditorPrompts {
  public:
    std::deque<bool> Answers;
    std::deque<std::optional<std::string>> Inputs;
    // Takes the prompts of both AskYesNo and InputBox, in the order they came.
    std::vector<std::string> Questions;
    std::vector<std::pair<int, std::string>> Messages;
    int Beeps = 0;

    void ShowEditorMessage(int number, std::string_view text) override {
        Messages.emplace_back(number, text);
    }
    bool AskYesNo(std::string_view prompt) override {
        // Recorded before the queue is checked, so an unanswered question shows up too.
        Questions.emplace_back(prompt);
        if (Answers.empty()) return false;
        const bool answer = Answers.front();
        Answers.pop_front();
        return answer;
    }
    std::optional<std::string> InputBox(std::string_view prompt, std::string_view) override {
        Questions.emplace_back(prompt);
        if (Inputs.empty()) return std::nullopt;
        auto input = Inputs.front();
        Inputs.pop_front();
        return input;
    }
    void Beep() override { ++Beeps; }
    void SetMsgLine(std::string_view text) override { MsgLine = text; }
    std::string MsgLine;
    // Returns the default text, so tests can compare against the wording in the code.
    std::string Local(std::string_view defaultText, std::string_view) override {
        return std::string(defaultText);
    }
};

}  // namespace editor::testing
