// The editor's questions and messages, shown as the desktop's boxes.
#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>

#include "editor/workspace/editor_prompts.h"
#include "platform/controls/prompts.h"

namespace editor {

// The prompts and both titles are held by reference and must outlive this object; the owner window
// is only watched.
class QtEditorPrompts : public EditorPrompts {
  public:
    using MsgLine = std::function<void(std::string_view)>;

    QtEditorPrompts(controls::Prompts& prompts, const std::string& programTitle,
                    const std::string& dialogTitle)
        : prompts_(prompts), programTitle_(programTitle), dialogTitle_(dialogTitle) {}

    void SetOwner(QWidget* owner) { owner_ = owner; }
    void SetMsgLineSink(MsgLine sink) { msgLine_ = std::move(sink); }

    void ShowEditorMessage(int number, std::string_view text) override;
    bool AskYesNo(std::string_view prompt) override;
    std::optional<std::string> InputBox(std::string_view prompt, std::string_view offered) override;
    void Beep() override { prompts_.Beep(); }
    void SetMsgLine(std::string_view text) override;
    std::string Local(std::string_view defaultText, std::string_view id) override;

  private:
    controls::Prompts& prompts_;
    // A title is read when a box is shown: once LibMain::BeginEdit has set the dialog title to
    // "Symbol", the next question carries it without a call here.
    const std::string& programTitle_;
    const std::string& dialogTitle_;
    // Becomes null when the window is destroyed, so a later box gets no owner instead of a
    // dangling pointer.
    QPointer<QWidget> owner_;
    MsgLine msgLine_;
};

}  // namespace editor
