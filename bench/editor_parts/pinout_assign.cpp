// One assignment in the pinout window, until both views and the grid are drawn again, in a
// 2,000-pin part against the same in a 200-pin part.
#include "harness.h"
#include "pinout_case.h"

int main(int argc, char** argv) {
    using namespace bench::pinout;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    kernel::KernelState kernel;
    kernel::DB_CreateDataBase("BENCH", "MAIN", "1");
    QuietPrompts prompts;
    PinoutCase big(2000, prompts);
    PinoutCase small(200, prompts);
    return bench::Run({"pinout-assign", 15.0, [&] { big.Assign(); }, [&] { small.Assign(); }});
}
