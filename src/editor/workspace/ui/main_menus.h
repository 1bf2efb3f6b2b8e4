// The main window's menu bar: the given names as object names, ticks set from state.
#pragma once

#include <QMenuBar>
#include <map>
#include <string>
#include <vector>

#include "editor/workspace/display_options.h"

class QAction;
class QMenu;

namespace editor {

class MainMenus {
  public:
    explicit MainMenus(QMenuBar* bar);

    /// The action of a given name ("M_TrueSize", "M_FSI(2)"), or null.
    [[nodiscard]] QAction* Action(const std::string& name) const;
    [[nodiscard]] QMenu* Menu(const std::string& name) const;

    /// Sets every tick from the state.
    void ApplyChecks(const std::vector<MenuCheck>& checks) const;

  private:
    QMenu* AddMenu(QWidget* parent, const std::string& name, const QString& caption);
    QAction* AddItem(QMenu* menu, const std::string& name, const QString& caption, bool checkable = false,
                     const QKeySequence& shortcut = {});

    std::map<std::string, QAction*> actions_;
    std::map<std::string, QMenu*> menus_;
};

}  // namespace editor
