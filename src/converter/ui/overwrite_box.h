// frmMsgbox: asks whether an element that the target library already holds is overwritten.
#pragma once

#include <QDialog>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "common/localisation.h"

class QLabel;
class QPushButton;

namespace common {
class HelpContextState;
}

namespace converter::ui {

/// The decision the converters read after each question.
struct OverwriteFlags {
    std::int16_t YesToAll = 0;  // -1 after "Yes To All"
    std::int16_t AnswerNo = 0;  // -1 after "No"
};

class FrmMsgbox final : public QDialog {
  public:
    FrmMsgbox(QWidget* parent, const std::string& question, const std::string& caption);
    /// 0 Yes, 1 No, 2 Yes To All.
    void ClickDecision(int index);
    [[nodiscard]] int Decision() const { return decision_; }

  protected:
    // Esc and the window's close count as No, never as an answer left from before.
    void reject() override;

  private:
    QLabel* lblMessage_ = nullptr;
    std::array<QPushButton*, 3> cmdDecision_{};
    int decision_ = 1;
};

/// The caption of the converters' question.
inline constexpr common::Msg kOverwriteCaption{"Zuzud32 Library Conversion Manager", 4591};
/// The question for an element of a kind (such as "Schematic Symbol with same name  ") that the
/// target library holds: the kind, a line break, the name and " exists Overwrite anyway ?".
[[nodiscard]] std::string OverwriteQuestion(const common::Msg& kind, std::string_view name);

/// Asks, unless Yes To All was given in this run, and records the answer. True to overwrite.
bool AskOverwrite(QWidget* parent, const std::string& question, const std::string& caption,
                  OverwriteFlags& flags, common::HelpContextState* help);

}  // namespace converter::ui
