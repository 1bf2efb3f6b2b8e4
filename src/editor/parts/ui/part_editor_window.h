// The part editor window: the design's parts, symbols and packages, the open part's package and
// supply pins, its groups and each group's signal pins, and the commands of its menus. The logic
// is the PartEditor's; the window shows its state and passes the user's choices on.
#pragma once

#include <QDialog>
#include <array>
#include <functional>
#include <string>

#include "common/ui/server_main_window.h"
#include "editor/parts/part_editor.h"

namespace common {
class HelpContextState;
}

class QAction;
class QGroupBox;
class QMenu;

namespace controls {
class SortedList;
}  // namespace controls

namespace editor::parts::ui {

class PartPanel;

/// What the editor's owner provides: the information window, the load dialogs (0 parts, 1 symbols,
/// 2 packages) and the pinout window. A hook left empty leaves its command disabled.
struct PartEditorHooks {
    std::function<void(const std::string& text)> ShowInfo;
    std::function<void(int kind)> LoadDialog;
    std::function<void(common::PartTables& tables, std::int32_t& group, std::array<kernel::SymbolId, 2> ids,
                       std::array<std::string, 2> names)>
        Pinout;
    kernel::HierarchyId WorkHierarchy = 0;
    /// The application's help: each command announces its topic, Ctrl+F1 shows it. None: no help.
    common::HelpContextState* Help = nullptr;
    /// Set by the runner that shows the window; the first show then fills the lists and clears it.
    bool* FirstActivate = nullptr;
};

class PartEditorWindow : public QDialog, public common::ui::HostClosable {
    Q_OBJECT
  public:
    PartEditorWindow(PartEditor& editor, EditorPrompts& prompts, PartEditorHooks hooks,
                     QWidget* parent = nullptr);

    /// Fills the lists and shows no part open.
    void Open();
    /// Mirrors the editor's state in every control.
    void Refresh();
    /// The host's "EX": an open edit is cancelled as Cancel Edit does, then the window leaves.
    void CloseForHost() override;

  protected:
    /// Esc leaves the window as Exit does, and only while Exit is enabled.
    void reject() override;
    void showEvent(QShowEvent* event) override;

  private:
    /// The tool and subtool of a command's help topic; none for 0.
    struct HelpTopic {
        std::int32_t Tool = 0;
        std::int32_t Subtool = 0;
    };

    void BuildMenus();
    void BuildFileMenu(QMenu* file);
    void BuildReferencesMenu(QMenu* refs);
    void BuildEditMenu();
    /// A menu command that announces its help topic before it runs.
    QAction* Command(QMenu* menu, const QString& text, const QString& name, HelpTopic help,
                     std::function<void()> handler);
    /// Announces the help topic of a command of the Part menu: tool and subtool.
    void AnnounceHelp(std::int32_t tool, std::int32_t subtool);
    void EndEdit();
    QWidget* BuildLists();
    QWidget* BuildPart();
    void FillBrowseList(int k);
    void ChooseFromList(int k, int row);
    void TextEdit();
    void Pinout();
    void AfterLoad(int kind);
    [[nodiscard]] QString L(std::string_view text, std::string_view id) const;

    PartEditor& editor_;
    EditorPrompts& prompts_;
    PartEditorHooks hooks_;

    std::array<controls::SortedList*, 3> F_BrowseList{};
    std::array<QGroupBox*, 3> F_BrowseFrame{};
    QGroupBox* F_LibFrame = nullptr;
    PartPanel* part_ = nullptr;
    QMenu* M_Edit = nullptr;
    QAction* F_NewEdit = nullptr;
    std::array<QAction*, 3> F_Load{};
    QAction* F_Return = nullptr;
    std::array<QAction*, 2> F_Show{};
    QAction* F_DeleteUn = nullptr;
    QAction* F_Restore = nullptr;
};

}  // namespace editor::parts::ui
