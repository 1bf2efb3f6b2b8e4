// The pad window's rows of a 2,000-pad package against those of a 200-pad one: the rows grow with
// the pads, the pin names are worked out once for the package.
#include "common/units.h"
#include "harness.h"
#include "kernel/database.h"
#include "kernel/items.h"
#include "kernel/kernel_state.h"
#include "kernel/objects.h"
#include "kernel/symbols.h"
#include "platform/controls/grid_model.h"
#include "viewer/pad_rows.h"

namespace {

void MakePackage(kernel::SymbolId id, int pads) {
    kernel::OM_Delete(kernel::DB_SymbMap(), id);
    kernel::S_CreateSymbol(id, "PGA");
    kernel::O_Mask(kernel::S_Symbol(id), 2, -1);
    const kernel::Object padstack = kernel::S_MakePadStack();
    const kernel::Key key = kernel::OM_Add(kernel::S_SymbolPadStackMap(id), padstack, 0);
    kernel::S_ChangePadStackHole(padstack, 80000, 1);
    kernel::ItemRec round;
    round.Type = 4;
    round.Stat = 1;
    round.Layer = 1;
    round.P1 = 60000;
    kernel::OA_Add(kernel::S_PadStackItemArray(padstack), kernel::I_MakeItem(round));
    // A pin grid: rows named by its description text, as large packages are.
    const int columns = 50;
    for (int n = 0; n < pads; ++n) {
        const std::int32_t entry =
            kernel::S_InsertEntry(id, -1, (n % columns) * 254000, -(n / columns) * 254000);
        kernel::S_ChangePadPadStack(id, entry, key);
    }
}

void Fill(kernel::SymbolId id, const common::Units& units) {
    controls::GridModel grid;
    grid.SetCols(viewer::kPadColumns);
    grid.SetRows(viewer::PadCount(id).value_or(0) + 1);
    (void)viewer::ReadPadRows(id, {units, common::kUnitMm},
                              [&grid](std::int32_t pad, viewer::PadRowCells& cells) {
                                  for (int col = 0; col < viewer::kPadColumns; ++col)
                                      grid.setCell(pad, col, std::move(cells[static_cast<std::size_t>(col)]));
                              });
}

}  // namespace

int main() {
    kernel::KernelState state;
    kernel::DB_CreateDataBase("BENCH", "MAIN", "1");
    common::Units units;
    common::InitUnits(units, 0);
    MakePackage(-20, 2000);
    MakePackage(-21, 200);
    bench::Case c;
    c.Name = "pad-info";
    c.Limit = 12;
    c.Work = [&] { Fill(-20, units); };
    c.Floor = [&] { Fill(-21, units); };
    c.Rounds = 25;  // rounds of a few milliseconds: more of them keep a stray one out of the median
    return bench::Run(c);
}
