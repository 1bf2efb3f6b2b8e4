// Message boxes shown through the shared prompts, over the application's main window.
#pragma once

#include <QPointer>
#include <QWidget>

#include "common/message_boxes.h"
#include "platform/controls/prompts.h"

namespace common::ui {

class PromptBoxes final : public MessageBoxes {
  public:
    PromptBoxes(controls::Prompts& prompts, const QPointer<QWidget>& owner)
        : prompts_(prompts), owner_(owner) {}
    BoxAnswer Show(std::string_view text, std::string_view title, std::int32_t style) override;

  private:
    controls::Prompts& prompts_;
    const QPointer<QWidget>& owner_;
};

}  // namespace common::ui
