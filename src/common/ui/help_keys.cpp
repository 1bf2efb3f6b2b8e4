#include "common/ui/help_keys.h"

#include <QKeyEvent>

namespace common::ui {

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
