// Copying a boxed block of 2,000 pins and 2,000 items, entry labels on, against 200 of each.
#include "bench_engine.h"
#include "editor/workspace/symbol_services.h"
#include "harness.h"
#include "kernel/kernel.h"
#include "kernel/objects.h"

namespace {

using namespace bench_engine;

// Builds a large and a small symbol once, then times a whole copy gesture on each through a fresh
// engine. CopyAll puts the symbol back as it found it, so that rounds repeat the same work. Mouse
// positions are pixels of 1000 units, which ties the gesture's coordinates to the grid laid out
// here.
kernel::SymbolId MakeSymbol(const std::string& name, int count) {
    const kernel::SymbolId id = kernel::S_CreateSymbol(0, name);
    kernel::O_Mask(kernel::S_Symbol(id), 1, -1);
    for (int n = 0; n < count; ++n) {
        kernel::EntryRec pin;
        pin.Mask = 3 | 0x400;
        pin.X = 100000 + (n % 50) * 254000;
        // Rows of 50 run downward: pin 1999 sits at (12546000, -10006000), pixel (12546, 10006),
        // inside the box that CopyAll draws to 13000.
        pin.Y = -100000 - (n / 50) * 254000;
        (void)AddEntry(id, pin, "", "", kAppend);
        kernel::ItemRec line;
        line.Type = kernel::kItemLine;
        line.Stat = 1 | 0x400;
        line.X = pin.X;
        line.Y = pin.Y;
        line.P1 = 100000;
        (void)AddItemToOwner(OwnerKind::Symbol, id, line, "");
    }
    return id;
}

/// Boxes everything from the top left, drags the block copy below and drops it; the copies are
/// removed again from the end, which costs one step each.
int CopyAll(kernel::SymbolId id, int count) {
    BenchEngine bench(id, 2, kDomainSchematic);
    bench.session.EditKind = 2;
    bench.ribbon.SetKind(2);
    bench.ribbon.PressFunction(2);
    bench.input->MouseUp(MouseButton::Left, 1, 1, false);
    bench.input->MouseMove(13000, 13000, true);
    bench.input->MouseUp(MouseButton::Left, 13000, 13000, false);
    bench.ribbon.SetOption(5, true);
    // Moves down by 13000 pixels, more than the grid's height, so the copies land clear of the
    // originals.
    bench.input->MouseMove(13000, 26000, true);
    bench.input->MouseUp(MouseButton::Left, 13000, 26000, false);
    const int copied = kernel::OA_GetCount(kernel::S_SymbolItemArray(id)) +
                       kernel::OA_GetCount(kernel::S_SymbolEntryArray(id));
    // Counts are per array: deleting from the end down to count leaves the originals at the front
    // untouched.
    for (const kernel::Array array : {kernel::S_SymbolItemArray(id), kernel::S_SymbolEntryArray(id)}) {
        while (kernel::OA_GetCount(array) > count) kernel::OA_Delete(array, kernel::OA_GetCount(array));
    }
    return copied;
}

}  // namespace

int main() {
    kernel::KernelState kernel;
    kernel::DB_CreateDataBase("BENCH", "MAIN", "1");
    const kernel::SymbolId large = MakeSymbol("LARGE", 2000);
    const kernel::SymbolId small = MakeSymbol("SMALL", 200);
    // 2,000 pins and 2,000 items, doubled, make 8000; any other total means the gesture did not
    // copy the block, and nothing is timed.
    if (CopyAll(large, 2000) != 8000) return 2;
    return bench::Run(
        {"block-copy", 15.0, [&] { (void)CopyAll(large, 2000); }, [&] { (void)CopyAll(small, 200); }, 5});
}
