/*
 * Runs ShowSave against scripted prompts in place of a real window. Each test queues an answer
 * first, calls the dialog, then checks what came back in FileName and what request the prompts
 * were shown.
 */
#include "platform/q32/kernel_file_dialog.h"

#include <gtest/gtest.h>

#include "platform/controls/scripted_prompts.h"

namespace Q32_kvxKernel {
namespace {

TEST(KernelFileDialog, AsksForASaveNameAndGivesThePathChosen) {
    controls::ScriptedPrompts prompts;
    KernelFileDialog dialog;
    dialog.DialogTitle = "Save converted Database";
    dialog.Filter = "Database (*.QPB)|*.QPB";
    dialog.DefaultExt = ".QPB";
    dialog.InitDir = "\\tmp\\JOB";
    dialog.FileName = "DESIGN.QPB";
    dialog.Flags = 6;
    prompts.PickFile(std::filesystem::path("/tmp/JOB/NEW.QPB"));
    EXPECT_TRUE(dialog.ShowSave(prompts, nullptr));
    EXPECT_EQ(dialog.FileName, "/tmp/JOB/NEW.QPB");
    ASSERT_EQ(prompts.Shown().size(), 1u);
    const controls::FileRequest& asked = prompts.Shown()[0].File;
    EXPECT_TRUE(asked.Save);
    EXPECT_TRUE(asked.ConfirmOverwrite);
    // The request carries the suffix without its dot, and the folder below with the backslashes of
    // InitDir turned into slashes.
    EXPECT_EQ(asked.DefaultSuffix, "QPB");
    EXPECT_EQ(asked.Folder, std::filesystem::path("/tmp/JOB"));
    EXPECT_EQ(asked.FileName, "DESIGN.QPB");
    EXPECT_EQ(asked.Title, "Save converted Database");
}

TEST(KernelFileDialog, ACancelKeepsTheProposedNameAndAsksNoOverwriteWithoutItsFlag) {
    controls::ScriptedPrompts prompts;
    KernelFileDialog dialog;
    dialog.FileName = "DESIGN.QPB";
    // 8196 is 8192 + 4, so the bit of value 2 is clear, while the 6 used above is 4 + 2 and has it
    // set. Only that test expects ConfirmOverwrite.
    dialog.Flags = 8196;
    prompts.PickFile(std::nullopt);
    EXPECT_FALSE(dialog.ShowSave(prompts, nullptr));
    EXPECT_EQ(dialog.FileName, "DESIGN.QPB");
    EXPECT_FALSE(prompts.Shown()[0].File.ConfirmOverwrite);
}

}  // namespace
}  // namespace Q32_kvxKernel
