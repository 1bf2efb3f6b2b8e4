// The mass update and external index windows over a copy of the sample library and database.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QListWidget>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "common/ui/server_context.h"
#include "platform/controls/grid.h"
#include "platform/controls/scripted_prompts.h"
#include "shots.h"
#include "support/temp_folder.h"
#include "viewer/massupdate/ui/external_index_window.h"
#include "viewer/massupdate/ui/mass_update_window.h"

namespace fs = std::filesystem;

namespace {

// Each test works in its own temporary folder on copies of the sample library and index, so
// updates never touch the originals. The windows are driven by calling their click handlers
// directly. Questions are answered by scripted prompts, which the context is given and the fixture
// only points to, so a reply or file must be queued before the click that asks for it.
class MassUpdateScreens : public ::testing::Test {
  protected:
    void SetUp() override {
        const fs::path samples = fs::path(std::getenv("ZUZ_BIN_DIR")) / "LIB";
        for (const char* file : {"SAMPLE.PART", "SAMPLE.EID"})
            fs::copy_file(samples / file, folder_.Path() / file);
        auto setup = common::ui::KernelServerSetup("KVXLIBSV");
        setup.MakePrompts = [this] {
            auto prompts = std::make_unique<controls::ScriptedPrompts>();
            prompts_ = prompts.get();
            return prompts;
        };
        context_ = std::make_unique<common::ui::ServerContext>(setup);
    }
    support::TempFolder folder_;
    controls::ScriptedPrompts* prompts_ = nullptr;
    std::unique_ptr<common::ui::ServerContext> context_;
};

TEST_F(MassUpdateScreens, TemplateAndUpdate) {
    // The flag after the folder sets the window's job: true creates a template, false below runs
    // an update.
    massupdate::ui::LSRLIBDU create({*context_, folder_.Path(), true, -41, {}});
    create.findChild<QListWidget*>("F_Files")->setCurrentRow(0);
    EXPECT_TRUE(screens::Grab(create, "massupdate-create"));

    const fs::path input = folder_.Path() / "SAMPLE.txt";
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // update window reads it.
    std::ofstream{input, std::ios::binary} << "library:" << (folder_.Path() / "SAMPLE.PART").string()
                                           << "\r\n7400 Quad NAND|^\r\nBC547 |TR-BC547B\r\nNOPART x\r\n";
    massupdate::ui::LSRLIBDU update({*context_, folder_.Path(), false, -41, {}});
    prompts_->PickFile(input);
    update.ClickSelect();
    update.ClickCreUpd();
    EXPECT_TRUE(screens::Grab(update, "massupdate-update"));
}

TEST_F(MassUpdateScreens, ExternalIndex) {
    massupdate::ExternalIndexState state;
    massupdate::ui::DEVUPDATEM window({*context_, nullptr, folder_.Path(), state, -42});
    prompts_->PickFile(folder_.Path() / "SAMPLE.EID");
    window.ClickExtDbase();
    window.findChild<QComboBox*>("F_AssFld")->setCurrentIndex(1);
    window.ClickLibFile(0);
    window.ClickMode(0);
    // Queued first, since ClickAll asks for confirmation while it runs.
    prompts_->Reply(controls::Answer::Yes);
    window.ClickAll();
    EXPECT_TRUE(screens::Grab(window, "massupdate-external-index"));

    window.GridDblClick(3);
    // Checked before the picture, because the viewer pointer is dereferenced there.
    ASSERT_TRUE(window.AssociationViewer());
    EXPECT_TRUE(screens::Grab(*window.AssociationViewer(), "massupdate-association"));

    window.ClickMode(1);
    window.GridClick(2);
    // GridClick is called without a mouse event, so the grid's current cell is set by hand before
    // ClickSingle.
    window.findChild<controls::Grid*>("F_Grid")->Model().SetCurrent(2, 0);
    window.ClickSingle();
    ASSERT_TRUE(window.Browser());
    EXPECT_TRUE(screens::Grab(*window.Browser(), "massupdate-browser"));
}

}  // namespace
