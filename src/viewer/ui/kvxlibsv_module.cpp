// The viewer's module: its server binds LSRVLIBS under the application id "KVXLIBSV", and gives its
// File menu the mass update and external index windows.
#include <QObject>

#include "common/ui/server_frame.h"
#include "viewer/massupdate/external_index_state.h"
#include "viewer/massupdate/ui/massupdate_windows.h"
#include "viewer/pane_listing.h"
#include "viewer/ui/lsrvlibs.h"

namespace {

/// What the external index window keeps between its openings, for as long as the viewer is loaded.
class ExternalIndexKeeper final : public QObject {
  public:
    explicit ExternalIndexKeeper(QObject* owner) : QObject(owner) {}
    massupdate::ExternalIndexState State;
};

void JoinUpdateWindows(viewer::ui::LSRVLIBS& window) {
    auto* keeper = new ExternalIndexKeeper(&window);
    window.Shared().ShowMassUpdate = [&window] {
        viewer::ViewerShared& shared = window.Shared();
        massupdate::ui::ShowMassUpdate(
            {window.Context(), &window, window.PaneFolderPath(viewer::kPartPane), shared.TemplateMode,
             massupdate::ui::kMassUpdatePartId,
             [&shared](const std::string& file) { return shared.OpenInViewer(file); }});
    };
    window.Shared().ShowIndexUpdate = [&window, keeper] {
        massupdate::ui::ShowExternalIndex({window.Context(), &window,
                                           window.PaneFolderPath(viewer::kPartPane), keeper->State,
                                           massupdate::ui::kExternalIndexPartId});
    };
    window.Shared().CloseIndexUpdate = [keeper] { massupdate::ui::CloseExternalIndex(keeper->State); };
}

class LibraryViewerServer final : public common::ui::ServerFrame {
  public:
    LibraryViewerServer()
        : ServerFrame(common::ui::KernelServerSetup("KVXLIBSV"), [](common::ui::ServerContext& context) {
              auto* window = new viewer::ui::LSRVLIBS(context);
              JoinUpdateWindows(*window);
              return window;
          }) {}
};

}  // namespace

ZUZ_LIBRARY_SERVER_FACTORY(LibraryViewerServer)
