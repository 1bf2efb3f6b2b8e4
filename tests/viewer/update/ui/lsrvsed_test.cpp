// The symbol update window on a symbol loaded from a library, as the viewer's Edit hands it over.
#include "viewer/update/ui/lsrvsed.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <filesystem>

#include <gtest/gtest.h>

#include "common/kernel_text.h"
#include "common/library_access.h"
#include "kernel/database.h"
#include "kernel/objects.h"
#include "kernel/symbols.h"
#include "platform/controls/scripted_prompts.h"
#include "platform/controls/text_bridge.h"
#include "support/input.h"
#include "support/modal_watcher.h"
#include "viewer/library_fixture.h"

namespace viewer::update::ui {
namespace {

using namespace viewer::testing;

// A fixture that gives each test a library with one symbol, that symbol loaded into
// kUpdateSymbolSlot, and a window shown on it. The window sees shared_ live, so a test can change
// the library name after the window is built and the next Save follows it.
class SymbolUpdateWindow : public ::testing::Test {
  protected:
    void SetUp() override {
        EnsureKernel();
        folder_ = FreshFolder("update");
        // Entries are numbered from 1 in this order: entry 2 lies at (0, 254000) and entry 3 at
        // (508000, 127000). An inch is 2540000 units here, so 254000 is 0.1 inch.
        WriteSymbolLibrary(folder_ / "A.SYMBOL", {{"NAND2", 3, 1, {{0, 0}, {0, 254000}, {508000, 127000}}}});
        auto setup = common::ui::KernelServerSetup("KVXLIBSV");
        setup.MakePrompts = [this] {
            auto prompts = std::make_unique<controls::ScriptedPrompts>();
            // The context takes ownership of the prompts; the raw pointer is kept so that tests
            // can queue replies and read what was shown.
            prompts_ = prompts.get();
            return prompts;
        };
        context_ = std::make_unique<common::ui::ServerContext>(setup);
        common::LoadSysTables(tables_);
        common::InitUnits(context_->UnitSettings, 1);
        shared_.EditLibName = "A.SYMBOL";
        shared_.EditElementName = "NAND2";
        shared_.EditLibFolder = folder_.string();
        // The model for code 3 sits at index 1 behind a blank element, so a code has to be matched
        // by its value and not used as an index.
        shared_.SimModels = {{}, {3, "NAND", 3, "A,B,Y"}};
        Reload();
    }
    void TearDown() override {
        // The window goes before the slots it works on. The slots are cleared by hand because the
        // kernel database outlives the fixture.
        window_.reset();
        kernel::OM_Delete(kernel::DB_SymbMap(), kUpdateSymbolSlot);
        kernel::OM_Delete(kernel::DB_SymbMap(), kCheck);
    }
    void Reload() {
        window_.reset();
        kernel::SymbolId id = kUpdateSymbolSlot;
        // A failed assertion returns from Reload alone and leaves window_ null; as it is a fatal
        // failure during SetUp, gtest then skips the test body.
        ASSERT_TRUE(common::LoadSymFromLib(id, folder_ / "A.SYMBOL", "NAND2"));
        window_ = std::make_unique<LSRVSED>(
            SymbolUpdateRequest{*context_, shared_, tables_, id, [this] { ++saves_; }});
        window_->show();
    }
    /// The entry as the library holds it now.
    kernel::EntryRec Stored(std::int32_t n) {
        // Loads into a slot apart from the window's, so that reading back the file does not
        // replace edits that are still unsaved.
        kernel::SymbolId id = kCheck;
        EXPECT_TRUE(common::LoadSymFromLib(id, folder_ / "A.SYMBOL", "NAND2"));
        kernel::EntryRec rec{};
        EXPECT_TRUE(kernel::S_ReadEntry(id, n, rec));
        return rec;
    }
    template <typename W>
    W* Child(const char* name) {
        // Looks the control up by object name, with the index as part of the name, as in
        // "F_PAT(2)". A wrong name is reported and gives null.
        W* w = window_->findChild<W*>(name);
        EXPECT_TRUE(w) << name;
        return w;
    }
    // Must differ from kUpdateSymbolSlot, or Stored would overwrite the symbol being edited.
    static constexpr kernel::SymbolId kCheck = -12;
    std::filesystem::path folder_;
    common::ViewTables tables_;
    ViewerShared shared_;
    std::unique_ptr<common::ui::ServerContext> context_;
    controls::ScriptedPrompts* prompts_ = nullptr;
    std::unique_ptr<LSRVSED> window_;
    int saves_ = 0;
};

TEST_F(SymbolUpdateWindow, OpensFittedWithTheModelsNamesAndTheNameInTheTitle) {
    EXPECT_TRUE(window_->windowTitle().endsWith(" NAND2"));
    EXPECT_GE(window_->View().ZoomMin, 1);
    EXPECT_EQ(Child<QLabel>("F_Simcode(0)")->text(), "3");
    EXPECT_EQ(Child<QLabel>("F_Simcode(1)")->text(), "NAND");
    EXPECT_EQ(Child<QListWidget>("F_Simlist")->count(), 4) << "an empty row, then the model's pins";
    EXPECT_FALSE(Child<QGroupBox>("F_SPan")->isEnabled()) << "usable once an entry is picked";
}

TEST_F(SymbolUpdateWindow, ACodeWithoutAModelNamesNoneAndListsNoPins) {
    support::ModalWatcher watcher;
    // The expectation is set up before AssignSimCode, because the dialog is modal and has to be
    // answered while that call is still running.
    watcher.Expect({"LSVSCODE", [](QWidget* dialog) {
                        auto* current = dialog->findChild<QLineEdit*>("F_Current");
                        // Selecting everything first makes the typed 99 replace the field's
                        // content instead of being added to it.
                        current->selectAll();
                        support::Type(current, "99");
                        support::Click(dialog->findChild<QPushButton*>("F_Accept"));
                    }});
    window_->AssignSimCode();
    EXPECT_EQ(watcher.Pending(), 0U);
    EXPECT_EQ(Child<QLabel>("F_Simcode(0)")->text(), "99");
    EXPECT_EQ(Child<QLabel>("F_Simcode(1)")->text(), "") << "NAND belongs to code 3";
    // With no model found, even the empty row is left out.
    EXPECT_EQ(Child<QListWidget>("F_Simlist")->count(), 0);
}

TEST_F(SymbolUpdateWindow, SimulationNamesGoToThePickedEntryAndAreSaved) {
    window_->PickEntry({0, 254000});
    EXPECT_EQ(window_->PickedIndex(), 2);
    EXPECT_TRUE(Child<QGroupBox>("F_SPan")->isEnabled());
    EXPECT_FALSE(Child<QPushButton>("F_EXIT")->isEnabled()) << "Close waits while an entry is framed";
    // Row 0 is the empty row and the pins A, B and Y follow, so row 2 is B.
    window_->ChooseSimName(2);
    window_->Save();
    ASSERT_EQ(prompts_->Shown().size(), 1u) << "the entry exists: overwrite is asked";
    EXPECT_EQ(saves_, 0) << "no answer given is not Yes";
    // Replies are queued before Save, since the question is asked and answered inside the call.
    prompts_->Reply(controls::Answer::Yes);
    window_->Save();
    EXPECT_EQ(saves_, 1);
    EXPECT_EQ(common::PtrToStr(Stored(2).SimNamePtr), "B");
    window_->ChooseSimName(0);
    kernel::EntryRec work{};
    // Read from the window's own slot: the choice is written there at once, while the library
    // still holds B until the next Save.
    ASSERT_TRUE(kernel::S_ReadEntry(kUpdateSymbolSlot, 2, work));
    EXPECT_EQ(common::PtrToStr(work.SimNamePtr), "") << "the empty row clears the name";
    // This point is away from all three entries, so the pick misses; index 0 stands for no entry.
    window_->PickEntry({300000, 300000});
    EXPECT_EQ(window_->PickedIndex(), 0);
    EXPECT_TRUE(Child<QPushButton>("F_EXIT")->isEnabled());
}

TEST_F(SymbolUpdateWindow, ShiftsVisibilityAndSwapLevelsOfThePanelsEntry) {
    window_->PickEntry({508000, 127000});
    ASSERT_EQ(window_->PickedIndex(), 3);
    // Picked in SimCode mode: PA Shift mode fills the panel from that entry.
    window_->SetMode(1);
    auto* x = Child<QLineEdit>("F_PAT(0)");
    auto* swap = Child<QLineEdit>("F_PAT(2)");
    EXPECT_EQ(x->text(), "0.0000\"");
    EXPECT_TRUE(Child<QGroupBox>("F_EATT")->isEnabled());
    x->setText("0.05");
    // Setting the text alone changes no entry; FixPa takes the panel's values over. SetSwap does
    // the same for the swap level.
    window_->FixPa();
    swap->setText("2");
    window_->SetSwap();
    window_->ChooseVisible(false);
    EXPECT_FALSE(Child<QRadioButton>("F_PAO(0)")->isChecked());
    // Changing the unit rewrites the text, not the entry: 0.05 inch becomes 1.270 mm, and the
    // stored shift stays 127000.
    window_->SwitchUnit(common::kUnitMm);
    EXPECT_EQ(x->text(), "1.270");
    prompts_->Reply(controls::Answer::Yes);
    window_->Save();
    const kernel::EntryRec e = Stored(3);
    EXPECT_EQ(e.PaShiftX, 127000);
    EXPECT_EQ(e.SwapLevel, 2);
    EXPECT_EQ(e.Mask & kPinoutVisibleBit, 0);

    // A miss empties the panel, so Fix PA has no entry to write.
    window_->PickEntry({300000, 300000});
    EXPECT_TRUE(x->text().isEmpty());
    EXPECT_FALSE(Child<QGroupBox>("F_EATT")->isEnabled());
}

TEST_F(SymbolUpdateWindow, TypingKeepsToNumbersAndSixCharactersButCodeShowsValuesWhole) {
    window_->PickEntry({0, 0});
    window_->SetMode(1);
    auto* x = Child<QLineEdit>("F_PAT(0)");
    x->clear();
    x->setFocus();
    support::Type(x, "1a,2.34567");
    // The letter and the comma are dropped, leaving 12.34567, which is cut after six characters.
    EXPECT_EQ(x->text(), "12.345");
    // Changes the entry behind the panel's back, so it has to be picked again to be shown. -197 /
    // 2540000 is about -0.0000776, which four decimals would show as zero.
    kernel::S_ChangeEntryPA(kUpdateSymbolSlot, 1, -197, 0, 0);
    window_->PickEntry({0, 0});
    EXPECT_EQ(x->text(), "-0.00008\"") << "a value from the entry is shown whole";
    // 86.615 inches would be 220002100 units. The text is within six characters, so it is the
    // value that is refused, once Return commits it.
    x->setText("86.615");
    support::Key(x, Qt::Key_Return);
    EXPECT_TRUE(x->text().isEmpty()) << "beyond reach: emptied";
}

TEST_F(SymbolUpdateWindow, AFailedSaveSaysSoAndADeclinedOverwriteLeavesTheLibrary) {
    prompts_->Reply(controls::Answer::No);
    window_->FixAllPa();
    window_->Save();
    EXPECT_EQ(Stored(2).PaShiftX, 0) << "declined";
    // A library that cannot be written.
    std::filesystem::create_directory(folder_ / "D.SYMBOL");
    // A directory of that name stands where the file would be written, so the save fails even for
    // a user with full rights.
    shared_.EditLibName = "D.SYMBOL";
    window_->Save();
    // The overwrite question from the first Save and the failure message from the second; no
    // overwrite question came before the failure.
    ASSERT_EQ(prompts_->Shown().size(), 2u);
    EXPECT_NE(prompts_->Shown().back().Text.find("Can't save Symbol/Package: NAND2"), std::string::npos);
    EXPECT_EQ(saves_, 0);
    // Without a library name Save beeps and shows no message.
    shared_.EditLibName.clear();
    window_->Save();
    EXPECT_EQ(prompts_->Beeps(), 1);
}

}  // namespace
}  // namespace viewer::update::ui

int main(int argc, char** argv) {
    // Qt needs the application object before the first widget is built; the kernel is started
    // later, in SetUp.
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
