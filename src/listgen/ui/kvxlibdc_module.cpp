// The list generator's module: its server binds LDCMAIN under the application id "KVXLIBDC".
#include "common/ui/server_frame.h"
#include "listgen/ui/ldc_main_window.h"

namespace {

class ListGeneratorServer final : public common::ui::ServerFrame {
  public:
    ListGeneratorServer()
        : ServerFrame(common::ui::KernelServerSetup("KVXLIBDC"),
                      [](common::ui::ServerContext& context) { return new listgen::ui::LDCMAIN(context); }) {}
};

}  // namespace

ZUZ_LIBRARY_SERVER_FACTORY(ListGeneratorServer)
