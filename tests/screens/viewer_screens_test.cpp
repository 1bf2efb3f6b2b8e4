// The library viewer over a copy of the sample libraries: the main window on a part and in its
// padstack mode, the pad window, the alias list, the simulation code and primitive lists, the
// folder dialog, the boxes of Find and Prefix, the pinout windows and the part update window.
#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QListWidget>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "common/ui/server_frame.h"
#include "kernel/database.h"
#include "kernel/env.h"
#include "kernel/objects.h"
#include "kernel/symbols.h"
#include "platform/controls/folder_lists.h"
#include "platform/controls/grid.h"
#include "platform/controls/scripted_prompts.h"
#include "shots.h"
#include "support/temp_folder.h"
#include "viewer/pane_listing.h"
#include "viewer/pinout/ui/pinout_viewer.h"
#include "viewer/read_slots.h"
#include "viewer/ui/lsrvlibs.h"
#include "viewer/update/ui/lsvdedt.h"

namespace fs = std::filesystem;

namespace {

using viewer::kPackagePane;
using viewer::kPartPane;
using viewer::kSymbolPane;

// Loads the viewer server on a private copy of the sample libraries for each test and drives it
// through its panes as a user would. The helpers select a list row and then call the click handler
// themselves, so no mouse events are involved.
class ViewerScreens : public ::testing::Test {
  protected:
    void SetUp() override {
        const fs::path bin(std::getenv("ZUZ_BIN_DIR"));
        for (const char* file : {"SAMPLE.PART", "SYMBOLS.SYMBOL", "PACKAGES.PACKAGE", "PADSTACK.PADSTACK",
                                 "ANALOG.DLL", "DIGITAL.DLL"})
            fs::copy_file(bin / "LIB" / file, folder_.Path() / file);
        const fs::path ini = folder_.Path() / "zuzud32.ini";
        // LibDir points at the temporary folder, so the viewer lists the copies made above and not
        // the files under ZUZ_BIN_DIR. The file is opened in binary mode to write the CR LF line
        // ends exactly as given.
        std::ofstream{ini, std::ios::binary} << "[Zuzud32]\r\nLibDir=" << folder_.Path().string() << "\r\n";
        kernel::E_SetString("IniFile", ini.string());

        auto setup = common::ui::KernelServerSetup("KVXLIBSV");
        // The caller receives ownership of the prompts; prompts_ is a plain pointer to the same
        // object and must not be used once that owner is gone.
        setup.MakePrompts = [this] {
            auto prompts = std::make_unique<controls::ScriptedPrompts>();
            prompts_ = prompts.get();
            return prompts;
        };
        frame_ = std::make_unique<common::ui::ServerFrame>(
            setup, [](common::ui::ServerContext& context) { return new viewer::ui::LSRVLIBS(context); });
        frame_->SetSeverPath(bin.string());
        ASSERT_TRUE(frame_->Load(0));
        // The frame owns the main window; window_ is a typed view of it and is valid only until
        // frame_ is reset.
        window_ = dynamic_cast<viewer::ui::LSRVLIBS*>(frame_->MainWindow());
        ASSERT_NE(window_, nullptr);
    }

    // The order matters: the frame goes first, then what it left for deferred deletion, and the
    // symbols last, when no window is left to show them. The deferred deletes are sent explicitly
    // because processEvents() does not deliver those posted outside a running event loop. Symbols
    // -10 and -20 live in the kernel's global map and would otherwise be carried into the next
    // test.
    void TearDown() override {
        frame_.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        for (const kernel::SymbolId id : {-10, -20}) kernel::OM_Delete(kernel::DB_SymbMap(), id);
    }

    // MatchFixedString ignores case, so the file is found however the list spells it. A failed
    // ASSERT here leaves only this helper; the calling test goes on.
    void ChooseFile(int pane, const QString& file) {
        controls::FileList* files = window_->Files(pane);
        const auto rows = files->findItems(file, Qt::MatchFixedString);
        ASSERT_EQ(rows.size(), 1) << file.toStdString();
        files->setCurrentItem(rows.front());
        window_->ClickFiles(pane);
    }

    void ChooseElement(int pane, const QString& name) {
        QListWidget* list = window_->BrowseList(pane);
        const auto rows = list->findItems(name, Qt::MatchExactly);
        ASSERT_EQ(rows.size(), 1) << name.toStdString();
        // Clearing first leaves the wanted row as the sole selection, even in a list that allows
        // several.
        list->clearSelection();
        list->setCurrentItem(rows.front());
        rows.front()->setSelected(true);
        window_->ClickElement(pane);
    }

    // Null when the main window has no action of that object name.
    QAction* Item(const char* name) const { return window_->findChild<QAction*>(name); }

    // Declared before frame_ so that the folder is destroyed after it, should TearDown not have
    // reset the frame.
    support::TempFolder folder_;
    controls::ScriptedPrompts* prompts_ = nullptr;
    std::unique_ptr<common::ui::ServerFrame> frame_;
    viewer::ui::LSRVLIBS* window_ = nullptr;
};

TEST_F(ViewerScreens, MainWindowAndItsDialogs) {
    ChooseFile(kPartPane, "SAMPLE.PART");
    ChooseElement(kPartPane, "74HC00");
    ChooseElement(kPackagePane, "DIP14");
    // Both previews have to be filled before the picture, or the main window would be grabbed
    // without its drawings.
    EXPECT_NE(window_->PreviewSlot(0), 0);
    EXPECT_NE(window_->PreviewSlot(1), 0);
    EXPECT_TRUE(screens::Grab(*window_, "viewer-main"));

    // The three boxes share the object name KvxInpBG, so the picture name is what tells them
    // apart, in the files and in a failure message.
    struct Box {
        std::function<void()> Open;
        const char* Shot;
    };
    const Box boxes[] = {
        {[this] { window_->ClickFind(kPartPane); }, "viewer-find-part"},
        {[this] { window_->ClickFind(kPackagePane); }, "viewer-find-package"},
        {[this] { window_->ClickPrefix(kSymbolPane); }, "viewer-prefix-symbol"},
    };
    for (const Box& box : boxes) EXPECT_TRUE(screens::GrabModal("KvxInpBG", box.Shot, box.Open)) << box.Shot;

    // Each of these clicks blocks while its window is open, so it is passed as a function for
    // GrabModal to call once its timer runs.
    EXPECT_TRUE(screens::GrabModal("LSRALIAS", "viewer-alias", [this] { window_->ClickAlias(); }));
    EXPECT_TRUE(screens::GrabModal("LSSMBCOD", "viewer-sim-codes", [this] { window_->ClickSimCodes(); }));
    EXPECT_TRUE(screens::GrabModal("LAYINFOB", "viewer-primitives", [this] { window_->ClickSimList(); }));
    // ClickSimInfo works on the chosen symbol. Its window has the same object name as the
    // primitive list above, so the two differ only in the picture name.
    ChooseElement(kSymbolPane, "R");
    EXPECT_TRUE(screens::GrabModal("LAYINFOB", "viewer-sim-info", [this] { window_->ClickSimInfo(); }));
    EXPECT_TRUE(screens::GrabModal("LSRVDIRS", "viewer-folders", [this] { Item("F_Path(1)")->trigger(); }));

    // Moves the choice from the symbol back to a package, for which ClickInfo opens the pad
    // window.
    ChooseElement(kPackagePane, "DIP14");
    window_->ClickInfo();
    // The pad window is not modal: ClickInfo has already returned, so plain Grab is enough.
    viewer::ui::LSRPADIF* pads = window_->PadWindow();
    ASSERT_NE(pads, nullptr);
    EXPECT_GT(pads->Grid()->Model().Rows(), 2);
    EXPECT_TRUE(screens::Grab(*pads, "viewer-pads"));
    pads->ShowPadstackInfo(1);
    ASSERT_NE(pads->InfoWindow(), nullptr);
    EXPECT_TRUE(screens::Grab(*pads->InfoWindow(), "viewer-pad-info"));
    pads->CloseWindow();

    window_->ClickViewPadstacks();
    // From here on the package pane lists padstack files, and ClickInfo brings up a modal LAYINFOB
    // in place of the pad window.
    ASSERT_TRUE(window_->PadstackMode());
    ChooseFile(kPackagePane, "PADSTACK.PADSTACK");
    EXPECT_TRUE(screens::Grab(*window_, "viewer-padstacks"));
    EXPECT_TRUE(screens::GrabModal("LAYINFOB", "viewer-padstack-info", [this] { window_->ClickInfo(); }));
}

}  // namespace

// Covers both pinout windows for the same part: the viewer, which is prepared from the part slot
// and a name, and the assignment window, which is opened from a request built out of the part
// tables.
TEST_F(ViewerScreens, PinoutWindows) {
    ChooseFile(kPartPane, "SAMPLE.PART");
    ChooseElement(kPartPane, "7400");
    ChooseElement(kPackagePane, "DIP14");
    // The pinout windows find the group symbols through the search sequence.
    auto& config = window_->Context().Config;
    // The lists count from 1: element 0 is a blank filler, and the count of 1 leaves it out.
    config.SchLibList = {"", "SYMBOLS.SYMBOL"};
    config.SchLibCount = 1;
    config.LayLibList = {"", "PACKAGES.PACKAGE"};
    config.LayLibCount = 1;
    viewer::pinout::ui::PinoutViewer view(window_->Context(), window_->Shared().SimModels, window_);
    ASSERT_TRUE(view.Prepare(viewer::kPartSlot, "7400"));
    EXPECT_TRUE(screens::Grab(*view.Window(), "viewer-pinout-view"));
    view.Window()->CloseWindow();

    common::PartTables tables;
    ASSERT_TRUE(common::ReadPartTables(viewer::kPartSlot, "7400", tables));
    // Pairs the part's tables with the package drawing that ChooseElement put in preview slot 1;
    // the second package position stays empty.
    viewer::pinout::ui::PinoutAssignment assignment{tables, {window_->PreviewSlot(1), 0}, {"DIP14", ""}, 2};
    common::ui::PinoutRequest request = viewer::pinout::ui::MakePinoutRequest(window_->Context(), assignment);
    viewer::pinout::ui::ViewerPinoutPrompts prompts(window_->Context());
    common::ui::PinoutWindow pinout(request, prompts, window_);
    ASSERT_TRUE(pinout.Open());
    // The pick uses the coordinates of a real entry, read from the symbol itself, so the test does
    // not depend on where the drawing places its pins.
    kernel::EntryRec entry{};
    ASSERT_TRUE(kernel::S_ReadEntry(request.PinoutSymbolIds[1], 1, entry));
    pinout.PickEntry(entry.X, entry.Y);
    EXPECT_TRUE(pinout.EntrySelected());
    EXPECT_TRUE(screens::Grab(pinout, "viewer-pinout"));
}

TEST_F(ViewerScreens, PartUpdateWindow) {
    ChooseFile(kPartPane, "SAMPLE.PART");
    ChooseElement(kPartPane, "7400");
    auto& config = window_->Context().Config;
    config.SchLibList = {"", "SYMBOLS.SYMBOL"};
    config.SchLibCount = 1;
    config.LayLibList = {"", "PACKAGES.PACKAGE"};
    config.LayLibCount = 1;
    viewer::update::ui::LSVDEDT update({window_->Context(), window_->Shared(), window_->Tables(), {}, {}, {}},
                                       window_);
    // Open() takes no arguments; the part to edit and its library are handed over in the shared
    // state, which must be set before the call.
    window_->Shared().EditElementName = "7400";
    window_->Shared().EditLibName = "SAMPLE.PART";
    update.Open();
    EXPECT_TRUE(update.State().Loaded());
    EXPECT_TRUE(screens::Grab(update, "viewer-part-update"));
    update.CancelWindow();
}
