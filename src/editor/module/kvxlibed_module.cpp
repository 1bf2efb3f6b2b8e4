// The editor's module: its server binds LIBMAIN under the application id "KVXLIBED" and joins the
// dialogs' windows to it.
#include "common/ui/server_frame.h"
#include "editor/module/assembled_lib_main.h"
#include "editor/workspace/host_command.h"

namespace {

class EditorServer final : public common::ui::ServerFrame {
  public:
    EditorServer()
        : ServerFrame(common::ui::KernelServerSetup(std::string(editor::kEditorAppId)),
                      [](common::ui::ServerContext& context) {
                          return new editor::module::AssembledLibMain(context);
                      }) {}
};

}  // namespace

ZUZ_LIBRARY_SERVER_FACTORY(EditorServer)
