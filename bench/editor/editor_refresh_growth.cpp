// RefreshView of a package of 20,000 pads against one of 2,000, both at fit zoom, where the pads
// of the larger shrink to a pixel or less: the refresh must grow with the pads, whatever their size.
#include "harness.h"
#include "refresh_package.h"

int main(int argc, char** argv) {
    using namespace bench::refresh;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    kernel::KernelState kernel;
    kernel::DB_CreateDataBase("BENCH", "MAIN", "1");
    PackageView big("BIG", 20000);
    PackageView small("SMALL", 2000);
    bench::Case c{"editor-refresh-growth", 12.0, [&] { big.view->RefreshView(); },
                  [&] { small.view->RefreshView(); }};
    c.Rounds = 5;
    return bench::Run(c);
}
