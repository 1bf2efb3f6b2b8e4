// The editing engine attached to one LIBMAIN: its ports over the window, the engine and the input
// controller, and the view's mouse, the window's keys and the ribbons' presses handed to them.
#pragma once

#include <QObject>
#include <memory>
#include <optional>

#include "common/ui/server_context.h"
#include "editor/engine/engine.h"
#include "editor/engine/input_controller.h"
#include "editor/engine/menu_ribbon.h"
#include "editor/module/cursor_prompts.h"
#include "editor/module/engine_windows.h"
#include "editor/module/view_screen.h"

class QKeyEvent;

namespace editor {
class SettingsPanel;
}

namespace editor::module {

class EngineAttachment final : public QObject {
    Q_OBJECT
  public:
    /// Attaches to a window that is built; it outlives the attachment.
    EngineAttachment(LibMain& window, common::ui::ServerContext& context);
    ~EngineAttachment() override;

    /// Ends a running operation without its effect: the edit is about to change or close.
    void Abort();

    [[nodiscard]] const engine::Engine& Engine() const { return *engine_; }

  protected:
    /// Previews the window's keys, as its focus widget gets them.
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void WireView();
    void WireRibbons();
    /// The attributes of new items and the kind of the ribbon as the window has them now.
    void Prepare();
    /// Runs one step of input once `Prepare` has brought the attributes up to date.
    template <typename Step>
    void Run(const Step& step);
    [[nodiscard]] bool ViewTakesInput() const;
    [[nodiscard]] bool ViewHasFocus() const;
    [[nodiscard]] bool KeyDown(const QKeyEvent& key);
    [[nodiscard]] bool KeyUp(const QKeyEvent& key);
    void SetKeyPending(bool pending);

    LibMain& window_;
    EditorState& state_;
    QtEditorPrompts boxes_;
    ViewScreen screen_;
    CursorPrompts prompts_;
    DialogEngineWindows windows_;
    engine::MenuRibbon ribbon_;
    engine::ItemAttributes attributes_;
    std::unique_ptr<engine::Engine> engine_;
    std::unique_ptr<engine::InputController> input_;
    QPointer<SettingsPanel> panel_;
    /// Enter acts on its release only after its press reached this window, with the press's modifiers.
    std::optional<engine::Modifiers> enterDown_;
    /// The session's padstack for new pads when the attributes last took it.
    std::int32_t padstackSeen_ = 0;
    /// A ribbon button's tip stands in the message line.
    bool tipShown_ = false;
};

}  // namespace editor::module
