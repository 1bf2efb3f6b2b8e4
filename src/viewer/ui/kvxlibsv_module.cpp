// The viewer's module: its server binds LSRVLIBS under the application id "KVXLIBSV", and gives its
// File menu the mass update and external index windows, its Edit buttons the symbol and part
// update windows and its View button the pinout viewer.
#include <QObject>
#include <QPointer>
#include <filesystem>
#include <memory>
#include <string>

#include "common/library_access.h"
#include "kernel/database.h"
#include "kernel/objects.h"
#include "kernel/symbols.h"

#include "common/ui/server_frame.h"
#include "viewer/massupdate/external_index_state.h"
#include "viewer/massupdate/ui/massupdate_windows.h"
#include "viewer/pane_listing.h"
#include "viewer/pinout/ui/lsvdpin.h"
#include "viewer/pinout/ui/pinout_viewer.h"
#include "viewer/ui/lsrvlibs.h"
#include "viewer/update/ui/lsrvsed.h"
#include "viewer/update/ui/lsvdedt.h"

namespace {

/// What the external index window keeps between its openings, for as long as the viewer is loaded.
class ExternalIndexKeeper final : public QObject {
  public:
    explicit ExternalIndexKeeper(QObject* owner) : QObject(owner) {}
    massupdate::ExternalIndexState State;
};

/// The element loaded under the symbol update window's work id, so that opening the same element
/// again shows the changes made to it. The work symbol leaves the design with the viewer.
class SymbolUpdateKeeper final : public QObject {
  public:
    explicit SymbolUpdateKeeper(QObject* owner) : QObject(owner) {}
    ~SymbolUpdateKeeper() override {
        if (kernel::S_Symbol(viewer::kUpdateSymbolSlot))
            kernel::OM_Delete(kernel::DB_SymbMap(), viewer::kUpdateSymbolSlot);
    }
    std::string LoadedKey;
};

void ShowSymbolUpdate(viewer::ui::LSRVLIBS& window, SymbolUpdateKeeper& keeper) {
    viewer::ViewerShared& shared = window.Shared();
    const std::filesystem::path library = std::filesystem::path(shared.EditLibFolder) / shared.EditLibName;
    const std::string name = shared.EditElementName;
    const std::string key = library.string() + '\n' + name;
    kernel::SymbolId id = viewer::kUpdateSymbolSlot;
    if (keeper.LoadedKey != key || !kernel::S_Symbol(id)) {
        keeper.LoadedKey.clear();
        if (!common::LoadSymFromLib(id, library, name) || id == 0) {
            window.Context().FileIo.ShowLibError(5, name);
            return;
        }
        keeper.LoadedKey = key;
    }
    viewer::update::ui::LSRVSED dialog(
        {window.Context(), shared, window.Tables(), id,
         [&window, library, name] { window.ElementSaved(viewer::kSymbolPane, library.string(), name); }},
        &window);
    dialog.exec();
}

/// The pinout assignment window on the part update window's tables.
void ShowPinout(viewer::ui::LSRVLIBS& window, viewer::update::ui::PinoutHandOver& handOver) {
    viewer::pinout::ui::PinoutAssignment assignment{handOver.Tables, handOver.SymbolIds, handOver.SymbolNames,
                                                    handOver.Group};
    viewer::pinout::ui::RunPinoutAssignment(window.Context(), assignment, handOver.Owner);
    handOver.Group = assignment.PinoutGroup;
}

/// The part update window is made at the first Edit of a part and shown again at every later one.
void ShowPartUpdate(viewer::ui::LSRVLIBS& window, QPointer<viewer::update::ui::LSVDEDT>& dialog) {
    if (!dialog) {
        dialog = new viewer::update::ui::LSVDEDT(
            {window.Context(),
             window.Shared(),
             window.Tables(),
             [&window](const std::string& library, const std::string& name) {
                 window.ElementSaved(viewer::kPartPane, library, name);
             },
             [&window](viewer::update::ui::PinoutHandOver& handOver) { ShowPinout(window, handOver); },
             {}},
            &window);
    }
    dialog->Open();
    dialog->exec();
}

void JoinUpdateWindows(viewer::ui::LSRVLIBS& window) {
    auto* keeper = new ExternalIndexKeeper(&window);
    window.Shared().ShowMassUpdate = [&window] {
        viewer::ViewerShared& shared = window.Shared();
        massupdate::ui::ShowMassUpdate(
            {window.Context(), &window, window.PaneFolderPath(viewer::kPartPane), shared.TemplateMode,
             massupdate::ui::kMassUpdatePartId,
             [&shared](const std::string& file) { return shared.OpenInViewer(file); }});
    };
    auto* symbolKeeper = new SymbolUpdateKeeper(&window);
    window.Shared().ShowSymbolUpdate = [&window, symbolKeeper] { ShowSymbolUpdate(window, *symbolKeeper); };
    auto partDialog = std::make_shared<QPointer<viewer::update::ui::LSVDEDT>>();
    window.Shared().ShowPartUpdate = [&window, partDialog] { ShowPartUpdate(window, *partDialog); };
    auto* pinoutViewer =
        new viewer::pinout::ui::PinoutViewer(window.Context(), window.Shared().SimModels, &window);
    window.Shared().ShowPinoutView = [&window, pinoutViewer] {
        pinoutViewer->Show(viewer::kPartSlot, window.Shared().CurPartName);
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
