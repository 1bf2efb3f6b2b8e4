// The design kept through the kernel: a save whose folder could not be synced is written and says so.
#include <gtest/gtest.h>

#include <optional>

#include "host/temp_folder.h"
#include "kernel/kernel.h"
#include "kernel/kernel_state.h"
#include "platform/host/design_keeper.h"
#include "platform/host/ui/kernel_bindings.h"
#include "support/folder_sync_fault.h"

namespace {

TEST(KernelDesignStore, ASaveWhoseFolderWasNotSyncedIsWrittenWithAWarning) {
    kernel::KernelState kernel;
    test::TempFolder temp;
    const auto design = temp.Path() / "design.QPB";
    host::KernelDesignStore store;
    host::DesignKeeper keeper(store, design, temp.Path() / "SAMPLE.QPB");
    std::string notice;
    // The test has put neither design.QPB nor SAMPLE.QPB in the folder, and Open() must succeed
    // all the same.
    ASSERT_TRUE(keeper.Open(notice)) << notice;
    for (const bool syncFails : {false, true}) {
        SCOPED_TRACE(syncFails);
        // Takes away the file of the pass before, so that the exists() check below proves that
        // this pass wrote it. When there is none, remove() just returns false.
        std::filesystem::remove(design);
        // Filled on the second pass only, and alive until the end of the loop body, so the fault
        // is in place while Save() runs.
        std::optional<support::FolderSyncsFail> failing;
        if (syncFails) failing.emplace();
        std::string error, warning;
        // Both passes must return true with an empty error; the warning is the only difference a
        // caller sees.
        EXPECT_TRUE(keeper.Save(error, &warning)) << error;
        EXPECT_TRUE(error.empty());
        EXPECT_TRUE(std::filesystem::exists(design));
        EXPECT_EQ(warning, syncFails
                               ? "Written, but the disk did not confirm that the change would outlast a "
                                 "system crash: " +
                                     design.string()
                               : "");
    }
}

}  // namespace
