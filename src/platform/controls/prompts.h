// Everything that stops to ask or tell the user. Windows take a Prompts; tests give a scripted one.
#pragma once

#include <QPoint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class QWidget;

namespace controls {

enum class MessageButtons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel, AbortRetryIgnore };
enum class MessageIcon { None, Information, Warning, Critical, Question };
enum class Answer { Ok, Cancel, Yes, No, Retry, Abort, Ignore };

/// Texts are Windows-1252 as in the model.
struct MessageRequest {
    std::string Text;
    std::string Title;
    MessageButtons Buttons = MessageButtons::Ok;
    MessageIcon Icon = MessageIcon::None;
    /// Which button Enter presses: 0 the first, 1 the second, 2 the third.
    int DefaultButton = 0;
};

struct InputRequest {
    std::string Prompt;
    std::string Title;
    std::string Default;
};

struct FileRequest {
    std::string Title;
    /// Pairs of a label and its patterns split by "|": "Libraries (*.lib)|*.lib|All files|*".
    std::string Filter;
    std::filesystem::path Folder;
    /// The name offered, UTF-8 as the file system spells it.
    std::string FileName;
    /// Added to a typed name without an extension, as "lib".
    std::string DefaultSuffix;
    bool Save = false;
    bool ConfirmOverwrite = true;
};

class Prompts {
  public:
    virtual ~Prompts() = default;
    virtual void Beep() = 0;
    virtual Answer Message(QWidget* owner, const MessageRequest& request) = 0;
    /// Yes or No.
    bool Question(QWidget* owner, std::string text, std::string title = {});
    /// The text typed, or nothing when cancelled.
    virtual std::optional<std::string> Input(QWidget* owner, const InputRequest& request) = 0;
    /// Returns after the choice: the index of the item chosen, or -1. Items are Windows-1252; an
    /// empty item is a separator, and a "&" marks the mnemonic.
    virtual int Popup(QWidget* owner, const std::vector<std::string>& items, QPoint globalPos) = 0;
    /// The path chosen, or nothing when cancelled.
    virtual std::optional<std::filesystem::path> File(QWidget* owner, const FileRequest& request) = 0;
};

/// The real boxes and dialogs of the desktop.
class DesktopPrompts : public Prompts {
  public:
    void Beep() override;
    Answer Message(QWidget* owner, const MessageRequest& request) override;
    std::optional<std::string> Input(QWidget* owner, const InputRequest& request) override;
    int Popup(QWidget* owner, const std::vector<std::string>& items, QPoint globalPos) override;
    std::optional<std::filesystem::path> File(QWidget* owner, const FileRequest& request) override;
};

/// A "label|pattern|label|pattern" filter in the form of the file dialog ("label (pattern)").
std::vector<std::string> FileDialogFilters(const std::string& filter);
/// A name shown in a menu or caption: each "&" doubled so that none becomes a mnemonic.
std::string EscapeMnemonics(std::string_view text);
/// The typed name with the default suffix added when it has no extension of its own.
std::filesystem::path WithDefaultSuffix(const std::filesystem::path& path, const std::string& suffix);

}  // namespace controls
