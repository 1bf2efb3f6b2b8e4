// The editor's module: its server binds LIBMAIN under the application id "KVXLIBED".
#include "common/ui/server_frame.h"
#include "editor/workspace/host_command.h"
#include "editor/workspace/ui/lib_main.h"

namespace {

class EditorServer final : public common::ui::ServerFrame {
  public:
    EditorServer()
        : ServerFrame(common::ui::KernelServerSetup(std::string(editor::kEditorAppId)),
                      [](common::ui::ServerContext& context) { return new editor::LibMain(context); }) {}
};

}  // namespace

ZUZ_LIBRARY_SERVER_FACTORY(EditorServer)
