// Message boxes shown as Qt boxes over the application's main window.
#pragma once

#include <QPointer>
#include <QWidget>

#include "common/message_boxes.h"

namespace common::ui {

class QtMessageBoxes final : public MessageBoxes {
  public:
    void SetOwner(QWidget* owner) { owner_ = owner; }
    BoxAnswer Show(std::string_view text, std::string_view title, std::int32_t style) override;

  private:
    QPointer<QWidget> owner_;
};

}  // namespace common::ui
