// The main window's menu bar: the given names as object names, ticks set from state.
#pragma once

#include <QMenuBar>
#include <array>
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

    /// Captions the layer items with the design's layer names, by layer number.
    void SetLayerNames(const std::array<std::string, 32>& names) const;
    /// Shows the "Place on:" caption of the Layer menu while it serves as the engine's popup.
    void ShowPlaceCaption(bool shown) const;

  private:
    void AddColourMenu(QMenuBar* bar);
    void AddLayerMenu(QMenuBar* bar);
    /// A menu title that is itself a command.
    QAction* AddBarItem(QMenuBar* bar, const std::string& name, const QString& caption);
    QMenu* AddMenu(QWidget* parent, const std::string& name, const QString& caption);
    QAction* AddItem(QMenu* menu, const std::string& name, const QString& caption, bool checkable = false,
                     const QKeySequence& shortcut = {});

    std::map<std::string, QAction*> actions_;
    std::map<std::string, QMenu*> menus_;
};

}  // namespace editor
