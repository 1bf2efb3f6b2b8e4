// The viewer's module: its server binds LSRVLIBS under the application id "KVXLIBSV", and gives its
// File menu the mass update and external index windows, its Edit button the symbol update window
// and its View button the pinout viewer.
#include <QObject>
#include <QPointer>
#include <filesystem>
#include <string>

#include "common/library_access.h"
#include "common/part_tables.h"
#include "kernel/database.h"
#include "kernel/devices.h"
#include "kernel/objects.h"
#include "kernel/symbols.h"

#include "common/ui/server_frame.h"
#include "viewer/massupdate/external_index_state.h"
#include "viewer/massupdate/ui/massupdate_windows.h"
#include "viewer/pane_listing.h"
#include "viewer/pinout/ui/lsrv.h"
#include "viewer/pinout/ui/lsvdpin.h"
#include "viewer/ui/lsrvlibs.h"
#include "viewer/update/ui/lsrvsed.h"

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

/// The pinout viewer, made at the first View and shown again at every later one, with the objects
/// it loads under the viewer's work ids, which leave the design with the viewer.
class PinoutViewKeeper final : public QObject {
  public:
    PinoutViewKeeper(viewer::ui::LSRVLIBS& window) : QObject(&window), Prompts(window.Context()) {}
    ~PinoutViewKeeper() override {
        delete Window.data();
        for (const kernel::SymbolId slot : {viewer::kPinoutSymbolSlot, viewer::kPinoutPackageSlot})
            if (kernel::S_Symbol(slot)) kernel::OM_Delete(kernel::DB_SymbMap(), slot);
    }
    viewer::pinout::ui::ViewerPinoutPrompts Prompts;
    QPointer<viewer::pinout::ui::LSRV> Window;
};

void ShowPinoutView(viewer::ui::LSRVLIBS& window, PinoutViewKeeper& keeper) {
    viewer::ViewerShared& shared = window.Shared();
    auto& context = window.Context();
    // The part grid's load has said so when the part could not be loaded.
    if (!kernel::D_Device(viewer::kPartSlot)) return;
    viewer::pinout::ui::PinoutViewPart part;
    if (!common::ReadPartTables(viewer::kPartSlot, shared.CurPartName, part.Tables,
                                common::PinRange::RefuseOutside)) {
        context.FileIo.ShowLibError(14, shared.CurPartName);
        return;
    }
    part.Part = viewer::kPartSlot;
    part.PartName = shared.CurPartName;
    // The pins are named after the part's own package, whatever the package pane shows.
    part.PackageName = part.Tables.PartPackageName;
    if (kernel::S_Symbol(viewer::kPinoutPackageSlot))
        kernel::OM_Delete(kernel::DB_SymbMap(), viewer::kPinoutPackageSlot);
    if (const auto found = common::FindLibSymbol(context.Config, context.Files, common::SymbolKind::Package,
                                                 part.PackageName, viewer::kPinoutPackageSlot))
        part.Package = found->Id;
    if (!keeper.Window)
        keeper.Window = new viewer::pinout::ui::LSRV(context, shared.SimModels, keeper.Prompts, &window);
    if (keeper.Window->Open(std::move(part))) keeper.Window->exec();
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
    auto* pinoutKeeper = new PinoutViewKeeper(window);
    window.Shared().ShowPinoutView = [&window, pinoutKeeper] { ShowPinoutView(window, *pinoutKeeper); };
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
