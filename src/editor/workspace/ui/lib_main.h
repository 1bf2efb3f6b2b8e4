// LIBMAIN, the editor's main window: widgets, wiring and host commands over the workspace's logic.
#pragma once

#include <array>
#include <filesystem>
#include <memory>
#include <string>

#include "common/design_services.h"
#include "common/ui/help_keys.h"
#include "common/ui/server_main_window.h"
#include "editor/workspace/edit_lifecycle.h"
#include "editor/workspace/editor_state.h"
#include "editor/workspace/ui/editor_prompts_qt.h"
#include "platform/controls/prompts.h"

class QAction;
class QMenu;
class QMenuBar;
class QPoint;

namespace editor {

class EditView;
class MainMenus;
class StatusLine;
class ToolRibbons;
class ViewPrinter;
class ZoomPanel;

class LibMain : public common::ui::ServerMainWindow {
    Q_OBJECT
  public:
    explicit LibMain(common::ui::ServerContext& context);
    ~LibMain() override;

    [[nodiscard]] EditorState& State() { return *stateOwner_; }

    /// The Edit dialogs, once they are there; until then Edit offers only End Edit and Restore.
    void SetEditDialogs(EditDialogs* dialogs);

    void RefreshView();
    /// Shows the zoom in the zoom field and sets the pick distance that goes with it.
    void ShowZoomValue();
    /// Another window changed the picked object: its highlight is drawn again.
    void RedrawPickedObject();

    /// A menu item by its name, for the parts joined to the window to wire.
    [[nodiscard]] QAction* MenuItem(const std::string& name) const;

    /// The Layer menu as the editing engine's popup, captioned "Place on:"; true when a layer was
    /// chosen from it.
    bool PopupLayerMenu(const QPoint& globalPos);
    /// The editing engine's yes-or-no question as a popup menu; true when Yes was chosen.
    bool PopupQuery(const std::string& question, const QPoint& globalPos);

    /// The parts that the editing engine drives, for the module that attaches it.
    [[nodiscard]] ToolRibbons& Ribbons() { return *ribbons_; }
    [[nodiscard]] EditView& View() { return *view_; }
    [[nodiscard]] QMenu* MenuNamed(const std::string& name) const;
    void SetMsgLine(const QString& text);
    void ShowPosition(double x, double y);

  protected:
    /// Runs before an edit is begun, ended or restored, so that work on the old one stops first.
    virtual void EndingEdit() {}
    /// Attaches to the design and reads the tool table; false when the editor cannot run, after
    /// the user has been told why.
    bool OnLoad() override;
    void OnUnload() override;
    bool OnVerb(const std::string& verb, const common::TokenList& fields) override;
    /// Every comma separates, quotes included: the editor's commands have always been read so.
    [[nodiscard]] common::TokenList SplitCommand(std::string_view command) const override;
    [[nodiscard]] bool CloseGuard() const override { return stateOwner_->Operation.Busy(); }
    /// -1 while an edit is open, so that the other tools of the suite wait for its end.
    [[nodiscard]] std::int32_t EditOpen() const override;

  private:
    void BuildWindow();
    void WireMenus();
    /// The settings from the INI file and the kernel's tables, at start-up and for "UP".
    void LoadSettings(std::int32_t domain);
    /// The simulation models of the library folder.
    void LoadSimModels();
    void BeginEdit(std::int32_t kind);
    void EndEditCommand();
    void RestoreCommand();
    void ApplyState();
    /// The editor's record for the other tools: caption, open edit and the engine's operation.
    void PublishState();
    /// The View menu's display options, the Preferences and Unit menus, then the colour, style
    /// and layer choices, each through `on`.
    template <typename On>
    void WireViewMenus(const On& on);
    template <typename On>
    void WirePreferenceMenus(const On& on);
    template <typename On>
    void WireOptionMenus(const On& on);
    /// Captions the layer items with the design's layer names.
    void NameLayerItems();
    void ChooseLayer(std::int32_t side, std::int32_t layer);
    void AnnounceHelp(const std::array<std::int32_t, 4>& position);
    /// Ctrl+F1 in the window and in every control it has now.
    void WatchHelpKeys();
    void Toggle(bool& flag);
    void SetUnit(std::int32_t unit);
    void PrintCommand();
    void CopyViewCommand();

    std::unique_ptr<EditorState> stateOwner_;
    EditorState& state_;
    std::filesystem::path programDir_;
    controls::Prompts& desktopPrompts_;
    QtEditorPrompts prompts_;
    EditLifecycle lifecycle_;
    EditDialogs* dialogs_ = nullptr;
    std::unique_ptr<MainMenus> menus_;
    std::unique_ptr<ViewPrinter> printer_;
    QMenuBar* menuBar_ = nullptr;
    ToolRibbons* ribbons_ = nullptr;
    EditView* view_ = nullptr;
    ZoomPanel* zoomPanel_ = nullptr;
    StatusLine* status_ = nullptr;
    /// The simulation models of the library folder, for the caption's model name.
    common::SimModelTable simModels_;
    common::ui::HelpKeyFilter* helpKeys_ = nullptr;
    bool started_ = false;
};

}  // namespace editor
