// The search engine's module: its server binds SRCHMAIN under the application id "KVXLIBSC".
#include "common/ui/server_frame.h"
#include "search/ui/srch_main_window.h"

namespace {

class SearchEngineServer final : public common::ui::ServerFrame {
  public:
    SearchEngineServer()
        : ServerFrame(common::ui::KernelServerSetup("KVXLIBSC"),
                      [](common::ui::ServerContext& context) { return new search::ui::SRCHMAIN(context); }) {}
};

}  // namespace

ZUZ_LIBRARY_SERVER_FACTORY(SearchEngineServer)
