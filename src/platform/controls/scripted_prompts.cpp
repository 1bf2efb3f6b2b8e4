/*
 * Answers prompts from a queue of replies, without opening a box, and records each one in shown_
 * for later checks. A method builds its record, asks Next for a reply of its own type, notes in
 * Answered whether there was one, and otherwise falls back to a default, which is the cancelled
 * result except for a message with just an Ok button.
 */
#include "platform/controls/scripted_prompts.h"

#include <algorithm>

namespace controls {
namespace {

ShownPrompt MakeShown(PromptKind kind, std::string text = {}, std::string title = {}) {
    ShownPrompt shown;
    shown.Kind = kind;
    shown.Text = std::move(text);
    shown.Title = std::move(title);
    return shown;
}

}  // namespace

template <class T>
std::optional<T> ScriptedPrompts::Next() {
    // A reply of another type is left at the front, where it also holds back those behind it.
    // Replies must therefore be queued in the order of the prompts: with an int first, Message
    // gets nothing and the next Popup takes the int.
    if (replies_.empty() || !std::holds_alternative<T>(replies_.front())) return std::nullopt;
    T reply = std::get<T>(std::move(replies_.front()));
    replies_.pop_front();
    return reply;
}

int ScriptedPrompts::Count(PromptKind kind) const {
    return static_cast<int>(
        std::count_if(shown_.begin(), shown_.end(), [kind](const ShownPrompt& p) { return p.Kind == kind; }));
}

// Drops replies not yet used as well as the record, so that neither leaks into the next scenario.
void ScriptedPrompts::Reset() {
    replies_.clear();
    shown_.clear();
}

void ScriptedPrompts::Beep() {
    shown_.push_back(MakeShown(PromptKind::Beep));
}

controls::Answer ScriptedPrompts::Message(QWidget*, const MessageRequest& request) {
    ShownPrompt shown = MakeShown(PromptKind::Message, request.Text, request.Title);
    shown.Buttons = request.Buttons;
    shown.Icon = request.Icon;
    const auto reply = Next<controls::Answer>();
    shown.Answered = reply.has_value();
    shown_.push_back(std::move(shown));
    // The reply is not compared with the buttons requested.
    if (reply) return *reply;
    // YesNo gets Cancel here too, which Question reads as false.
    return request.Buttons == MessageButtons::Ok ? controls::Answer::Ok : controls::Answer::Cancel;
}

std::optional<std::string> ScriptedPrompts::Input(QWidget*, const InputRequest& request) {
    ShownPrompt shown = MakeShown(PromptKind::Input, request.Prompt, request.Title);
    shown.Items = {request.Default};
    // Two optionals: the outer one tells whether a reply was queued, the inner one whether it is a
    // text or a cancel. A scripted cancel thus still counts as answered.
    auto reply = Next<std::optional<std::string>>();
    shown.Answered = reply.has_value();
    shown_.push_back(std::move(shown));
    return reply ? *reply : std::nullopt;
}

int ScriptedPrompts::Popup(QWidget*, const std::vector<std::string>& items, QPoint) {
    ShownPrompt shown = MakeShown(PromptKind::Popup);
    shown.Items = items;
    const auto reply = Next<int>();
    shown.Answered = reply.has_value();
    shown_.push_back(std::move(shown));
    // An index outside the items or on a separator gives -1, since a real menu cannot return it
    // either.
    if (!reply || *reply < 0 || *reply >= static_cast<int>(items.size()) ||
        items[static_cast<std::size_t>(*reply)].empty())
        return -1;
    return *reply;
}

std::optional<std::filesystem::path> ScriptedPrompts::File(QWidget*, const FileRequest& request) {
    ShownPrompt shown = MakeShown(PromptKind::File, {}, request.Title);
    shown.File = request;
    auto reply = Next<std::optional<std::filesystem::path>>();
    shown.Answered = reply.has_value();
    shown_.push_back(std::move(shown));
    if (!reply || !*reply) return std::nullopt;
    // The desktop's dialog adds the suffix itself; here it is added by hand, so that a scripted
    // "plan" with "lib" gives "plan.lib".
    return WithDefaultSuffix(**reply, request.DefaultSuffix);
}

}  // namespace controls
