// LIBMAIN joined to the dialogs' windows: the Edit menu's choices and the File menu's load and save.
#pragma once

#include <functional>
#include <memory>

#include "editor/module/edit_dialogs_impl.h"
#include "editor/workspace/ui/lib_main.h"

namespace editor::module {

class AssembledLibMain final : public LibMain {
    Q_OBJECT
  public:
    explicit AssembledLibMain(common::ui::ServerContext& context);
    ~AssembledLibMain() override;

  protected:
    /// The File items exist once the window is built.
    bool OnLoad() override;

  private:
    void WireFile(const std::string& name, std::function<void()> run);

    std::unique_ptr<WindowDialogs> dialogs_;
};

}  // namespace editor::module
