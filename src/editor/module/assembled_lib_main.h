// LIBMAIN joined to the dialogs' windows (the Edit menu's choices, the File menu's load and save) and
// to the editing engine.
#pragma once

#include <functional>
#include <memory>

#include "editor/module/edit_dialogs_impl.h"
#include "editor/module/engine_attachment.h"
#include "editor/workspace/ui/lib_main.h"

namespace editor::module {

class AssembledLibMain final : public LibMain {
    Q_OBJECT
  public:
    explicit AssembledLibMain(common::ui::ServerContext& context);
    ~AssembledLibMain() override;

    /// The engine at work in the view, once the window is built.
    [[nodiscard]] const EngineAttachment* Attachment() const { return engine_.get(); }

  protected:
    /// The File items exist once the window is built.
    bool OnLoad() override;
    /// "EX": a running operation ends first, without its effect.
    void OnUnload() override;
    void EndingEdit() override;

  private:
    void WireFile(const std::string& name, std::function<void()> run);

    std::unique_ptr<WindowDialogs> dialogs_;
    std::unique_ptr<EngineAttachment> engine_;
};

}  // namespace editor::module
