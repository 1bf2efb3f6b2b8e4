// The picture run: one application with the run's palette, and the kernel that every window of
// the suite expects.
#include <gtest/gtest.h>

#include <QApplication>

#include "kernel/kernel.h"
#include "kernel/kernel_state.h"
#include "shots.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setPalette(screens::RunPalette());
    kernel::KernelState kernel;
    // The editor and the list generator come up only over an open design.
    if (kernel::DB_CreateDataBase("SAMPLE", "MAIN", "1") == 0) return 1;
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
