// One mouse move while a pad is dragged, painted, in a 2,000-pad package against a 14-pad one.
#include "bench_engine.h"
#include "editor/workspace/symbol_services.h"
#include "harness.h"
#include "kernel/kernel.h"
#include "kernel/objects.h"

namespace {

using namespace bench_engine;

kernel::SymbolId MakePackage(const char* name, int pads) {
    const kernel::SymbolId id = kernel::S_CreateSymbol(0, name);
    kernel::O_Mask(kernel::S_Symbol(id), 3, -1);
    for (int n = 0; n < pads; ++n) {
        kernel::EntryRec pad;
        pad.Mask = 1 | 0x400;
        pad.X = 100000 + (n % 50) * 254000;
        pad.Y = -100000 - (n / 50) * 254000;
        (void)AddPad(id, pad, kAppend);
    }
    return id;
}

/// Picks the first pad under move, then returns a step that moves it by one pixel each time.
struct Drag {
    Drag(kernel::SymbolId id) : bench(id, 3, kDomainLayout) {
        bench.ribbon.PressFunction(3);
        bench.input->MouseUp(MouseButton::Left, 100, 100, false);
    }
    void Step() {
        x = x == 400 ? 100 : x + 1;
        bench.input->MouseMove(x, 100, true);
    }
    BenchEngine bench;
    int x = 100;
};

}  // namespace

int main() {
    kernel::KernelState kernel;
    kernel::DB_CreateDataBase("BENCH", "MAIN", "1");
    Drag large(MakePackage("LARGE", 2000));
    Drag small(MakePackage("SMALL", 14));
    if (large.bench.engine->State() != OpState::DragPicked ||
        small.bench.engine->State() != OpState::DragPicked)
        return 2;
    return bench::Run({"drag-step", 1.5,
                       [&] {
                           for (int i = 0; i < 200; ++i) large.Step();
                       },
                       [&] {
                           for (int i = 0; i < 200; ++i) small.Step();
                       }});
}
