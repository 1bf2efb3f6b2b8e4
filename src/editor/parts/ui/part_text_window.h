// The text window: a whole part, or the item text records of the engine, edited as plain text.
// Accept runs the caller's reader; a refused text stays in the window with the faulty span selected.
#pragma once

#include <QDialog>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>

class QPlainTextEdit;
class QPushButton;

namespace editor::parts::ui {

/// What the reader made of the text: accepted, or the message and the span to select, 0-based in
/// the text with CR LF line ends.
struct TextCheck {
    bool Accepted = false;
    std::size_t SelStart = 0;
    std::size_t SelLength = 0;
};

/// Reads the text with CR LF line ends; shows its own message when it refuses it.
using TextReader = std::function<TextCheck(const std::string& text)>;

class PartTextWindow : public QDialog {
    Q_OBJECT
  public:
    PartTextWindow(const QString& caption, const std::string& text, TextReader reader,
                   QWidget* parent = nullptr);

    /// Shows the window modally: the accepted text, or nothing after Cancel.
    [[nodiscard]] std::optional<std::string> Run();

    /// Positions in the CR LF text and in the box, whose lines end with LF alone.
    [[nodiscard]] static int BoxPosition(const std::string& crlfText, std::size_t position);
    [[nodiscard]] static std::string WithCrLf(const QString& boxText);

  private:
    void Accept();

    QPlainTextEdit* F_TxtBuffer;
    QPushButton* F_Accept;
    QPushButton* F_Return;
    TextReader reader_;
    std::optional<std::string> accepted_;
};

}  // namespace editor::parts::ui
