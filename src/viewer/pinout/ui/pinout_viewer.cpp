/*
 * Owns the one pinout window and the two work ids behind it. Prepare reads the part's tables,
 * loads its package for the pin names and hands both to the window, which fetches the group
 * symbols itself; Show adds the modal loop. Both can be called again for another part.
 */
#include "viewer/pinout/ui/pinout_viewer.h"

#include "common/library_access.h"
#include "common/part_tables.h"
#include "kernel/database.h"
#include "kernel/devices.h"
#include "kernel/objects.h"
#include "kernel/symbols.h"
#include "viewer/read_slots.h"

namespace viewer::pinout::ui {

namespace {

void DeleteSymbol(kernel::SymbolId slot) {
    if (kernel::S_Symbol(slot)) kernel::OM_Delete(kernel::DB_SymbMap(), slot);
}

}  // namespace

PinoutViewer::PinoutViewer(common::ui::ServerContext& context, const common::SimModelTable& simModels,
                           QWidget* owner)
    : QObject(owner), context_(context), simModels_(simModels), owner_(owner), prompts_(context) {}

PinoutViewer::~PinoutViewer() {
    // Deleted first because the window's destructor still unmarks entries of its symbol. The
    // owner, as parent, may have destroyed the window already; the QPointer is then null and the
    // delete does nothing.
    delete window_.data();
    DeleteSymbol(kPinoutSymbolSlot);
    DeleteSymbol(kPinoutPackageSlot);
}

bool PinoutViewer::Prepare(kernel::DeviceId part, const std::string& name) {
    // The part grid's load has said so when the part could not be loaded.
    if (!kernel::D_Device(part)) return false;
    PinoutViewPart view;
    if (!common::ReadPartTables(part, name, view.Tables, common::PinRange::RefuseOutside)) {
        context_.FileIo.ShowLibError(14, name);
        return false;
    }
    view.Part = part;
    view.PartName = name;
    view.PackageName = view.Tables.PartPackageName;
    DeleteSymbol(kPinoutPackageSlot);
    // A package that is not found is no failure: Package stays 0 and the window still opens.
    if (const auto found = common::FindLibSymbol(context_.Config, context_.Files, common::SymbolKind::Package,
                                                 view.PackageName, kPinoutPackageSlot))
        view.Package = found->Id;
    if (!window_) window_ = new LSRV(context_, simModels_, prompts_, owner_);
    return window_->Open(std::move(view));
}

void PinoutViewer::Show(kernel::DeviceId part, const std::string& name) {
    if (Prepare(part, name)) window_->exec();
}

}  // namespace viewer::pinout::ui
