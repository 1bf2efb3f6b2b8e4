/*
 * Empties the three work ids of the panes, leaving those of the update and pinout windows alone.
 */
#include "viewer/read_slots.h"

#include "kernel/database.h"
#include "kernel/devices.h"
#include "kernel/objects.h"
#include "kernel/records.h"
#include "kernel/symbols.h"

namespace viewer {

void ClearReadSlots() {
    for (const kernel::SymbolId slot : {kSymbolSlot, kPackageSlot}) {
        kernel::SymbolHeaderRec header;
        // The read serves only as a test that the object exists, so an empty slot is skipped.
        if (kernel::S_ReadSymbol(slot, header) > 0) kernel::OM_Delete(kernel::DB_SymbMap(), slot);
    }
    kernel::DeviceRec part;
    if (kernel::D_ReadDevice(kPartSlot, part) > 0) kernel::OM_Delete(kernel::DB_DeviceMap(), kPartSlot);
}

}  // namespace viewer
