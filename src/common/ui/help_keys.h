// Ctrl+F1 in any window of an application shows the topic of the command in use.
#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

#include "common/help_context.h"

namespace common::ui {

/// Shows topics through the kernel's help call, owned by the application's main window.
class KernelHelpDisplay final : public HelpDisplay {
public:
    void SetOwner(QWidget* owner) { owner_ = owner; }
    void ShowTopic(std::string_view helpFile, std::int32_t topic) override;
    void PositionHelpWindow(std::string_view helpFile) override;
    void CloseHelp(std::string_view helpFile) override;
    void CallWinHelp(std::string_view helpFile, std::int32_t command, std::string_view data) override;

private:
    QPointer<QWidget> owner_;
};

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
