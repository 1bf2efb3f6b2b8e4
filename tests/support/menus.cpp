/*
 * Follows a path of names with mouse clicks, the first on the menu bar and each later one in the
 * menu of the action before it. Each menu must be on screen before its item is looked up and
 * clicked.
 */
#include "support/menus.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include "support/wait.h"

namespace support {
namespace {

QAction* ActionNamed(const QList<QAction*>& actions, const QString& name) {
    for (QAction* action : actions) {
        // The name may sit on the action itself or on the QMenu it opens.
        if (action->objectName() == name || (action->menu() && action->menu()->objectName() == name))
            return action;
    }
    return nullptr;
}

}  // namespace

bool ClickMenu(QWidget* window, const QStringList& path) {
    if (!window || path.isEmpty()) return false;
    auto* bar = window->findChild<QMenuBar*>();
    if (!bar) return false;
    QAction* action = ActionNamed(bar->actions(), path.front());
    if (!action || !action->isVisible() || !action->isEnabled()) return false;
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->actionGeometry(action).center());
    for (qsizetype i = 1; i < path.size(); ++i) {
        QMenu* menu = action->menu();
        if (!menu || !WaitFor([menu] { return menu->isVisible(); }, 1000)) return false;
        action = ActionNamed(menu->actions(), path[i]);
        if (!action || !action->isVisible() || !action->isEnabled()) {
            menu->close();
            return false;
        }
        // A sub-menu opens on hover; an item fires on release.
        QTest::mouseMove(menu, menu->actionGeometry(action).center());
        // A command that runs a dialog with exec() does so inside this click, which then returns
        // only once the dialog is closed. Whatever answers the dialog must be set up before.
        QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(action).center());
    }
    return true;
}

}  // namespace support
