// Ctrl+F1 in any window of an application shows the topic of the command in use.
#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

#include "common/help_context.h"

namespace common::ui {

/// Watches a window's key releases for Ctrl+F1, before its controls see them.
class HelpKeyFilter : public QObject {
  public:
    HelpKeyFilter(QWidget* window, HelpContextState& help);
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    HelpContextState& help_;
    bool pressed_ = false;
};

/// Makes Ctrl+F1 in the window and its controls show the current topic.
void InstallHelpKeys(QWidget* window, HelpContextState& help);

}  // namespace common::ui
