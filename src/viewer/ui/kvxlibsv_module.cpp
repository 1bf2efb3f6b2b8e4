// The viewer's module: its server binds LSRVLIBS under the application id "KVXLIBSV".
#include "common/ui/server_frame.h"
#include "viewer/ui/lsrvlibs.h"

namespace {

class LibraryViewerServer final : public common::ui::ServerFrame {
  public:
    LibraryViewerServer()
        : ServerFrame(common::ui::KernelServerSetup("KVXLIBSV"),
                      [](common::ui::ServerContext& context) { return new viewer::ui::LSRVLIBS(context); }) {}
};

}  // namespace

ZUZ_LIBRARY_SERVER_FACTORY(LibraryViewerServer)
