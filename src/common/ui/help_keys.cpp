#include "common/ui/help_keys.h"

#include <QKeyEvent>

#include "kernel/components.h"

namespace common::ui {

void KernelHelpDisplay::ShowTopic(std::string_view helpFile, std::int32_t topic) {
    kernel::H_DispTopic(owner_.data(), helpFile, topic);
}

// The help window places itself beside the application and closes with the host; there is no
// separate call for either.
void KernelHelpDisplay::PositionHelpWindow(std::string_view) {}
void KernelHelpDisplay::CloseHelp(std::string_view) {}

void KernelHelpDisplay::CallWinHelp(std::string_view helpFile, std::int32_t command, std::string_view) {
    if (command == kHelpContents) kernel::H_DispTopic(owner_.data(), helpFile, 0);
}

HelpKeyFilter::HelpKeyFilter(QWidget* window, HelpContextState& help) : QObject(window), help_(help) {}

bool HelpKeyFilter::eventFilter(QObject*, QEvent* event) {
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    const auto modifiers = key->modifiers() & ~Qt::KeypadModifier;
    if (key->key() != Qt::Key_F1 || modifiers != Qt::ControlModifier || key->isAutoRepeat()) return false;
    // Acts on a release whose press this window saw, so that closing a dialog with it does not
    // reach the window below.
    if (event->type() == QEvent::KeyPress) {
        pressed_ = true;
    } else if (pressed_) {
        pressed_ = false;
        help_.ShowContextHelp();
    }
    return true;
}

void InstallHelpKeys(QWidget* window, HelpContextState& help) {
    auto* filter = new HelpKeyFilter(window, help);
    window->installEventFilter(filter);
    for (QWidget* child : window->findChildren<QWidget*>()) child->installEventFilter(filter);
}

}  // namespace common::ui
