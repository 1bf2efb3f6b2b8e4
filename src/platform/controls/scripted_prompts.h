// Prompts that answer from a script and record what was asked, for tests.
#pragma once

#include <deque>
#include <filesystem>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/controls/prompts.h"

namespace controls {

enum class PromptKind { Beep, Message, Input, Popup, File };

/// One prompt as it was shown. Texts are Windows-1252.
struct ShownPrompt {
    PromptKind Kind = PromptKind::Beep;
    std::string Text;
    std::string Title;
    MessageButtons Buttons = MessageButtons::Ok;
    MessageIcon Icon = MessageIcon::None;
    std::vector<std::string> Items;
    FileRequest File;
    /// False when the script had no answer for it and the prompt was cancelled.
    bool Answered = true;
};

class ScriptedPrompts : public Prompts {
  public:
    using Script =
        std::variant<Answer, std::optional<std::string>, int, std::optional<std::filesystem::path>>;

    /// Queues the answers, used in order by the prompts that ask.
    void Reply(controls::Answer answer) { replies_.emplace_back(answer); }
    void Type(std::optional<std::string> text) { replies_.emplace_back(std::move(text)); }
    void Choose(int item) { replies_.emplace_back(item); }
    void PickFile(std::optional<std::filesystem::path> path) { replies_.emplace_back(std::move(path)); }

    const std::vector<ShownPrompt>& Shown() const { return shown_; }
    int Count(PromptKind kind) const;
    int Beeps() const { return Count(PromptKind::Beep); }
    /// Replies still queued: a test that left some asked fewer questions than it meant.
    std::size_t Pending() const { return replies_.size(); }
    void Reset();

    void Beep() override;
    controls::Answer Message(QWidget* owner, const MessageRequest& request) override;
    std::optional<std::string> Input(QWidget* owner, const InputRequest& request) override;
    int Popup(QWidget* owner, const std::vector<std::string>& items, QPoint globalPos) override;
    std::optional<std::filesystem::path> File(QWidget* owner, const FileRequest& request) override;

  private:
    template <class T>
    std::optional<T> Next();
    std::deque<Script> replies_;
    std::vector<ShownPrompt> shown_;
};

}  // namespace controls
