// LIBMAIN, the editor's main window: widgets, wiring and host commands over the workspace's logic.
#pragma once

#include <QMainWindow>
#include <filesystem>
#include <memory>

#include "editor/workspace/edit_lifecycle.h"
#include "editor/workspace/editor_state.h"
#include "editor/workspace/ui/editor_prompts_qt.h"
#include "platform/controls/prompts.h"

class QComboBox;
class QCheckBox;
class QLabel;

namespace editor {

class EditView;
class MainMenus;
class ToolRibbons;
class ViewPrinter;
class SettingsPanel;

class LibMain : public QMainWindow {
    Q_OBJECT
  public:
    LibMain(EditorState& state, std::filesystem::path programDir, controls::Prompts& prompts);
    ~LibMain() override;

    /// Attaches to the design and reads the tool table; false when the editor cannot run, after
    /// the user has been told why.
    [[nodiscard]] bool Start();

    /// One host command; false for a command meant for us that is malformed.
    bool ExeCmd(const std::string& cmd);

    /// The Edit dialogs, once they are there; until then Edit offers only End Edit and Restore.
    void SetEditDialogs(EditDialogs* dialogs);

    void RefreshView();

  signals:
    /// A request for the host: a command for `aname`.
    void NotifyClass(const std::string& aname, const std::string& command);

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void BuildWindow();
    /// The settings from the INI file and the kernel's tables, at start-up and for "UP".
    void LoadSettings(std::int32_t domain);
    void WireMenus();
    void BeginEdit(std::int32_t kind);
    void EndEditCommand();
    void RestoreCommand();
    void ApplyState();
    void ApplyZoomText();
    void Toggle(bool& flag);
    void SetUnit(std::int32_t unit);
    void SetMsgLine(const QString& text);
    void ShowPosition(double x, double y);
    void ExitCommand();
    void PrintCommand();
    void CopyViewCommand();

    EditorState& state_;
    std::filesystem::path programDir_;
    controls::Prompts& desktopPrompts_;
    QtEditorPrompts prompts_;
    EditLifecycle lifecycle_;
    EditDialogs* dialogs_ = nullptr;
    std::unique_ptr<MainMenus> menus_;
    std::unique_ptr<ViewPrinter> printer_;
    ToolRibbons* ribbons_ = nullptr;
    EditView* view_ = nullptr;
    QWidget* settingsPanel_ = nullptr;
    SettingsPanel* settingsFields_ = nullptr;
    QComboBox* zoomCombo_ = nullptr;
    QCheckBox* gridCheck_ = nullptr;
    QLabel* msgLine_ = nullptr;
    QLabel* xPos_ = nullptr;
    QLabel* yPos_ = nullptr;
    bool started_ = false;
    bool closing_ = false;
};

}  // namespace editor
