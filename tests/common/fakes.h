// Small stand-ins for the user and the shared store, for the runtime's logic tests.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "common/help_context.h"
#include "common/message_boxes.h"
#include "common/string_store.h"

namespace support {

// Owns copies of the texts, since the views passed to Show may not outlive the call.
struct ShownBox {
    std::string Text;
    std::string Title;
    std::int32_t Style = 0;
};

// Answers at once and keeps the boxes in the order shown. Set Answer beforehand to play another
// choice.
class RecordingBoxes : public common::MessageBoxes {
  public:
    common::BoxAnswer Show(std::string_view text, std::string_view title, std::int32_t style) override {
        Shown.push_back({std::string(text), std::string(title), style});
        return Answer;
    }
    std::vector<ShownBox> Shown;
    common::BoxAnswer Answer = common::kAnswerOk;
};

class MemoryStore : public common::StringStore {
  public:
    // A key never set gives nullopt, while one set to empty text gives an empty string, so callers
    // can tell the two apart.
    std::optional<std::string> Get(std::string_view key) const override {
        const auto it = Values.find(std::string(key));
        if (it == Values.end()) return std::nullopt;
        return it->second;
    }
    void Set(std::string_view key, std::string_view value) override {
        Values[std::string(key)] = std::string(value);
    }
    std::map<std::string, std::string> Values;
};

// Opens nothing. Topics are kept with their file, while positioning and closing are only counted.
class RecordingHelp : public common::HelpDisplay {
  public:
    void ShowTopic(std::string_view file, std::int32_t topic) override { Topics.emplace_back(file, topic); }
    void PositionHelpWindow(std::string_view) override { ++Positioned; }
    void CloseHelp(std::string_view) override { ++Closed; }
    // Leaves no trace, so a test cannot tell from this class whether it was called.
    void CallWinHelp(std::string_view, std::int32_t, std::string_view) override {}
    std::vector<std::pair<std::string, std::int32_t>> Topics;
    int Positioned = 0;
    int Closed = 0;
};

}  // namespace support
