// The window in which a text block is typed or an existing text edited, with its size and pitch.
#pragma once

#include <QDialog>

#include <string>

#include "editor/workspace/editor_settings.h"

class QComboBox;
class QLineEdit;
class QPlainTextEdit;

namespace controls {
class Prompts;
}

namespace editor::dialogs::ui {

struct TextBlockRequest {
    std::string TextBuffer;
    bool TextEditExisting = false;
    std::int32_t TextSizeChoice = 1;  // 1 to 15
    std::int32_t TextLineGap = 30480;
};

struct TextBlockResult {
    std::string TextBuffer;  // lines separated by CR LF
    std::int32_t TextAccepted = 0;
    std::int32_t TextSizeChoice = 1;
    std::int32_t TextLineGap = 30480;
};

class TextBlockDialog : public QDialog {
    Q_OBJECT
  public:
    TextBlockDialog(const TextBlockRequest& request, const EditorSettings& settings,
                    controls::Prompts& prompts, QWidget* parent = nullptr);

    [[nodiscard]] const TextBlockResult& Result() const { return result_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void reject() override;

  private:
    void ShowPitch();
    void ReadPitchText();
    void Accept();

    const EditorSettings& settings_;
    controls::Prompts& prompts_;
    TextBlockResult result_;
    bool pitchTouched_ = false;
    QComboBox* sizes_ = nullptr;
    QLineEdit* pitch_ = nullptr;
    QPlainTextEdit* text_ = nullptr;
};

}  // namespace editor::dialogs::ui
