// The viewer's pinout windows on a part held under the part grid's work id: the read-only viewer
// that View opens, and the assignment window in the viewer's style that the part update opens.
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <cmath>
#include <filesystem>
#include <memory>

#include <gtest/gtest.h>

#include "common/design_services.h"
#include "common/library_access.h"
#include "common/pinout_assignment.h"
#include "common/pinout_drawing.h"
#include "kernel/database.h"
#include "kernel/devices.h"
#include "kernel/objects.h"
#include "kernel/symbols.h"
#include "platform/controls/grid.h"
#include "platform/controls/scripted_prompts.h"
#include "platform/controls/text_bridge.h"
#include "viewer/layer_masks.h"
#include "viewer/library_fixture.h"
#include "viewer/pinout/ui/lsvdpin.h"
#include "viewer/pinout/ui/pinout_viewer.h"
#include "viewer/read_slots.h"

namespace viewer::pinout::ui {
namespace {

using namespace viewer::testing;

// A tenth of an inch in kernel lengths, at 2540000 to the inch.
constexpr std::int32_t kPitch = 254000;

// Puts a two-group part in the part slot, its package in the design, and bystander objects under
// the ids of the editor and the package pane. Tests drive a window on the part and then check that
// the bystanders are still there.
class PinoutWindows : public ::testing::Test {
  protected:
    void SetUp() override {
        EnsureKernel();
        folder_ = FreshFolder("pinout");
        // NAND2 comes from the library: its entries "1", "2" and "3".
        WriteSymbolLibrary(folder_ / "S.SYMBOL",
                           {{"NAND2", 0, 1, {{0, 0}, {0, 2 * kPitch}, {4 * kPitch, kPitch}}}});
        auto setup = common::ui::KernelServerSetup("KVXLIBSV");
        setup.MakePrompts = [this] {
            auto prompts = std::make_unique<controls::ScriptedPrompts>();
            // The context takes ownership of the prompts; the raw pointer lets tests read what was
            // shown and is valid as long as the context keeps them.
            prompts_ = prompts.get();
            return prompts;
        };
        context_ = std::make_unique<common::ui::ServerContext>(setup);
        context_->Config.LibDirPath = folder_.string();
        // The list counts from 1: element 0 is a filler and the count of 1 refers to "S.SYMBOL".
        context_->Config.SchLibList = {"", "S.SYMBOL"};
        context_->Config.SchLibCount = 1;
        // The part's package is in the design; the package pane shows another under its own id.
        package_ = MakeSymbol("DIP14", 2, 14);
        kernel::S_CreateSymbol(kPackageSlot, "SOD123");
        // The editor's work objects, which nothing here may touch.
        kernel::S_CreateSymbol(-1, "EDIT1");
        kernel::S_CreateSymbol(-2, "EDIT2");
        kernel::D_CreateDevice(-1, "EDITPART", "U", "DIP8");
        MakePart({{"A", "NAND2", {1, 2, 3}}, {"B", "NAND2", {4, 5, 6}}});
    }
    void TearDown() override {
        // The viewer goes first, while the part and package it shows still exist; its destructor
        // also frees the viewer's own two symbol slots.
        viewer_.reset();
        for (const kernel::SymbolId id : {package_, kPackageSlot, kernel::SymbolId{-1}, kernel::SymbolId{-2}})
            kernel::OM_Delete(kernel::DB_SymbMap(), id);
        for (const kernel::DeviceId id : {kPartSlot, kernel::DeviceId{-1}})
            kernel::OM_Delete(kernel::DB_DeviceMap(), id);
    }

    struct Group {
        std::string Name;
        std::string Symbol;
        std::vector<std::int32_t> Pins;
    };
    // Passing 0 lets the kernel choose the id, which is returned. Entries are named "1", "2" and
    // so on, and have neither padstacks nor shapes.
    static kernel::SymbolId MakeSymbol(std::string_view name, std::int32_t status, int entries) {
        const kernel::SymbolId id = kernel::S_CreateSymbol(0, name);
        kernel::O_Mask(kernel::S_Symbol(id), status, 3);
        for (int i = 1; i <= entries; ++i) {
            const std::int32_t n = kernel::S_InsertEntry(id, i, i * kPitch, 0);
            kernel::S_ChangeEntryAttrib(id, n, std::to_string(i), 0);
        }
        return id;
    }
    /// The part 7400 under the part grid's id, entry n of each group on the group's pin n, and a
    /// supply pin 14.
    void MakePart(const std::vector<Group>& groups, std::string text = "DIP14 Quad gate\x80IC-7400") {
        // Tests call this again to replace the part that SetUp made, so the slot is emptied first.
        kernel::OM_Delete(kernel::DB_DeviceMap(), kPartSlot);
        // In the default text the word before the first space is the package name and the rest is
        // information, with \x80 between its strings. A hex escape takes in every hex digit that
        // follows, so a string starting with a digit or A to F would need a split literal after
        // \x80. A failed ASSERT leaves this function alone, not the calling test.
        ASSERT_EQ(kernel::D_CreateDevice(kPartSlot, "7400", "U", text), kPartSlot);
        kernel::D_AddPin(kernel::D_SupplyPinArray(kPartSlot), 14, "VCC");
        for (const Group& group : groups) {
            const std::int32_t g = kernel::D_AddGroup(kPartSlot, group.Name, group.Symbol);
            for (std::size_t i = 0; i < group.Pins.size(); ++i)
                kernel::D_AddPin(kernel::D_GroupPinArray(kPartSlot, g), group.Pins[i], std::to_string(i + 1));
        }
    }
    PinoutViewer& Viewer() {
        // Built on first use, so tests that never ask for the viewer run without one, and a call
        // after a reset gets a new one.
        if (!viewer_) viewer_ = std::make_unique<PinoutViewer>(*context_, models_, nullptr);
        return *viewer_;
    }
    template <typename W>
    static W* Child(QWidget& window, const char* name) {
        // ASSERT needs a function returning void, so a missing child is reported by name with
        // EXPECT and returned as null.
        W* w = window.findChild<W*>(name);
        EXPECT_TRUE(w) << name;
        return w;
    }
    static std::string Text(QLabel* label) { return controls::FromQt(label->text()); }
    // Looks at whether the objects exist, not at their contents.
    void ExpectEditorWorkKept() {
        EXPECT_TRUE(kernel::S_Symbol(-1));
        EXPECT_TRUE(kernel::S_Symbol(-2));
        EXPECT_TRUE(kernel::D_Device(-1));
        EXPECT_TRUE(kernel::S_Symbol(kPackageSlot));
    }

    std::filesystem::path folder_;
    controls::ScriptedPrompts* prompts_ = nullptr;
    std::unique_ptr<common::ui::ServerContext> context_;
    common::SimModelTable models_{{}};
    std::unique_ptr<PinoutViewer> viewer_;
    kernel::SymbolId package_ = 0;
};

TEST_F(PinoutWindows, ViewShowsGroupByGroupAndStartsAgainAtGroupOne) {
    ASSERT_TRUE(Viewer().Prepare(kPartSlot, "7400"));
    // The same window serves later Prepare calls, so this reference holds until the viewer is
    // destroyed.
    LSRV& window = *Viewer().Window();
    EXPECT_EQ(window.objectName(), "LSRV");
    EXPECT_EQ(window.Group(), 1);
    EXPECT_EQ(window.GroupSymbol(), kPinoutSymbolSlot) << "loaded under the viewer's own id";
    EXPECT_EQ(window.Package(), package_) << "the part's own package, not the pane's";
    EXPECT_EQ(controls::FromQt(window.windowTitle()), "Defined Pinouts for Group number # 1 (Smb: NAND2)");
    EXPECT_EQ(Text(Child<QLabel>(window, "F_Dinfo")), "Part:7400 Quad gate IC-7400");
    EXPECT_EQ(Text(Child<QLabel>(window, "F_Simfo")), "Symbol: NAND2 ");
    EXPECT_EQ(Child<QComboBox>(window, "F_Groups")->count(), 2);
    // Pin 5 is the second pin of group B, and groups count from 1.
    EXPECT_EQ(window.Tables().PartPins[5].Group, 2);
    EXPECT_EQ(window.Tables().PartPins[14].Kind, common::kSupplyPin);

    window.ShowGroup(2);
    EXPECT_EQ(window.Group(), 2);
    EXPECT_EQ(controls::FromQt(window.windowTitle()), "Defined Pinouts for Group number # 2 (Smb: NAND2)");
    window.CloseWindow();
    kernel::EntryRec entry{};
    // The symbol stays loaded after Close, which is why its entry can still be read here.
    ASSERT_TRUE(kernel::S_ReadEntry(kPinoutSymbolSlot, 1, entry));
    EXPECT_EQ(entry.Mask & common::kPinoutSelectedBit, 0) << "Close clears the labelling mark";

    ASSERT_TRUE(Viewer().Prepare(kPartSlot, "7400"));
    EXPECT_EQ(window.Group(), 1);
    ExpectEditorWorkKept();
    viewer_.reset();
    // Destroying the viewer, not closing its window, is what empties its two slots.
    EXPECT_FALSE(kernel::S_Symbol(kPinoutSymbolSlot));
    EXPECT_FALSE(kernel::S_Symbol(kPinoutPackageSlot));
    ExpectEditorWorkKept();
}

TEST_F(PinoutWindows, ViewFitsWithItsOwnMarginAndZoomsWithinTheFit) {
    MakePart({{"A", "NAND2", {1, 2, 3}}}, "DIP14");
    ASSERT_TRUE(Viewer().Prepare(kPartSlot, "7400"));
    LSRV& window = *Viewer().Window();
    EXPECT_EQ(Text(Child<QLabel>(window, "F_Dinfo")), "Part:7400") << "no information strings";
    const QWidget* picture = Child<QWidget>(window, "ViewPicture");
    // The scale is kernel units per pixel, so the larger ratio is the one at which both directions
    // fit. For a picture of 400 by 300, 1016000 / 400 = 2540 beats 508000 / 300 = 1693, and the
    // margin of 5080 makes 7620.
    const double r = std::max(4.0 * kPitch / picture->width(), 2.0 * kPitch / picture->height());
    const std::int32_t fitted = window.View().Scale;
    EXPECT_NEAR(fitted, r + 5080, 1);
    window.ZoomView(true);
    // Zooming in takes a quarter off the scale: 7620 becomes 5715.
    EXPECT_EQ(window.View().Scale, static_cast<std::int32_t>(std::nearbyint(fitted - fitted / 4.0)));
    for (int i = 0; i < 10; ++i) window.ZoomView(false);
    EXPECT_EQ(window.View().Scale, fitted) << "zooming out stops at the fit";
}

TEST_F(PinoutWindows, ViewRefusesWhatItCannotShow) {
    struct Case {
        const char* What;
        std::vector<Group> Groups;
        std::string Message;
    };
    const Case cases[] = {
        {"pin 0", {{"A", "NAND2", {0, 2, 3}}}, "Can't read Part: 7400"},
        {"a pin past the bound", {{"A", "NAND2", {1, common::kMaxPartPins + 1, 3}}}, "Can't read Part: 7400"},
        {"a symbol nowhere", {{"A", "NOSUCH", {1, 2, 3}}}, "Can't find Symbol/Package: NOSUCH"},
    };
    for (const Case& c : cases) {
        MakePart(c.Groups);
        // Without the reset, messages from earlier cases would add to the count and Shown()[0]
        // would be the first case's.
        prompts_->Reset();
        EXPECT_FALSE(Viewer().Prepare(kPartSlot, "7400")) << c.What;
        ASSERT_EQ(prompts_->Count(controls::PromptKind::Message), 1) << c.What;
        EXPECT_EQ(prompts_->Shown()[0].Text, c.Message) << c.What;
    }
    ExpectEditorWorkKept();
}

TEST_F(PinoutWindows, APartWithoutAUsableFirstGroupShowsNothingOfThePartBefore) {
    ASSERT_TRUE(Viewer().Prepare(kPartSlot, "7400"));
    LSRV& window = *Viewer().Window();
    ASSERT_EQ(window.GroupSymbol(), kPinoutSymbolSlot);
    window.CloseWindow();

    MakePart({{"A", "", {1, 2, 3}}}, "DIP14");
    prompts_->Reset();
    // An empty symbol name still lets Prepare succeed, with a beep, whereas a name found in no
    // library makes it return false.
    ASSERT_TRUE(Viewer().Prepare(kPartSlot, "7400"));
    EXPECT_EQ(prompts_->Count(controls::PromptKind::Beep), 1) << "the group without a symbol beeps";
    EXPECT_EQ(window.GroupSymbol(), 0) << "no symbol of the part before is drawn";
    EXPECT_EQ(Text(Child<QLabel>(window, "F_Simfo")), "");
    EXPECT_EQ(controls::FromQt(window.windowTitle()), "Defined Pinouts for Group number # 1 (Smb: )");
    EXPECT_EQ(Text(Child<QLabel>(window, "F_Dinfo")), "Part:7400");
}

// Opens the assignment window on the same part. Edits made in the window arrive in tables_, and
// the current group in request_, so tests read the results there.
class AssignmentWindow : public PinoutWindows {
  protected:
    void SetUp() override {
        PinoutWindows::SetUp();
        // The tables are read from the part the base SetUp has just made, so that call has to come
        // first.
        ASSERT_TRUE(common::ReadPartTables(kPartSlot, "7400", tables_));
        assignment_ =
            std::make_unique<PinoutAssignment>(PinoutAssignment{tables_, {package_, 0}, {"DIP14", ""}, 1});
        request_ = MakePinoutRequest(*context_, *assignment_);
        pinoutPrompts_ = std::make_unique<ViewerPinoutPrompts>(*context_);
        window_ = std::make_unique<common::ui::PinoutWindow>(request_, *pinoutPrompts_);
        ASSERT_TRUE(window_->Open());
        window_->show();
        // Lets Qt handle the pending show and layout events before a test uses the window.
        QApplication::processEvents();
    }
    void TearDown() override {
        // The window goes before the base class deletes the part and symbols it displays.
        window_.reset();
        PinoutWindows::TearDown();
    }
    controls::Grid& Grid() { return *Child<controls::Grid>(*window_, "F_Pins"); }

    common::PartTables tables_;
    std::unique_ptr<PinoutAssignment> assignment_;
    common::ui::PinoutRequest request_;
    std::unique_ptr<ViewerPinoutPrompts> pinoutPrompts_;
    std::unique_ptr<common::ui::PinoutWindow> window_;
};

TEST_F(AssignmentWindow, AssignsInTheViewersStyle) {
    EXPECT_EQ(window_->objectName(), "LSVDPIN");
    EXPECT_EQ(Grid().cell(0, 1), " Group Name ");
    EXPECT_EQ(request_.PinoutSymbolIds[1], kPinoutSymbolSlot);
    // The asterisk marks pins of the current group; pin 4 belongs to group B and has none.
    EXPECT_EQ(Grid().cell(1, 0), "*1");
    EXPECT_EQ(Grid().cell(4, 0), "4");

    // Entry 1 moves from pin 1 to the free pin 9.
    window_->PickEntry(0, 0);
    // Entry 1 of NAND2 lies at 0, 0, the point just picked.
    ASSERT_TRUE(window_->EntrySelected());
    // Row 0 holds the headings, so a row's number is its pin's number.
    window_->ChooseRow(9);
    EXPECT_EQ(tables_.PartPins[1].Kind, 0);
    EXPECT_EQ(tables_.PartPins[9].EntryName, "1");
    EXPECT_EQ(Grid().cell(9, 0), "*9");

    // Group B's pin is refused with the viewer's message, and the entry waits on.
    window_->PickEntry(0, 0);
    window_->ChooseRow(5);
    ASSERT_EQ(prompts_->Count(controls::PromptKind::Message), 1);
    EXPECT_EQ(prompts_->Shown()[0].Text, "Pin:  5 already assigned");
    EXPECT_TRUE(window_->EntrySelected());
    EXPECT_EQ(tables_.PartPins[5].Group, 2);

    // The supply pin takes the entry as well, and Delete gives it back its one line.
    window_->ChooseRow(14);
    // Kind is a set of bits, so a pin can be supply and signal at once; its cells then hold one
    // line for each role.
    EXPECT_EQ(tables_.PartPins[14].Kind, common::kSupplyPin | common::kSignalPin);
    EXPECT_EQ(Grid().cell(14, 1), "Gnd/Vcc\r\nA");
    EXPECT_EQ(Grid().cell(14, 2), "VCC\r\n1");
    window_->DeleteAssignment();
    EXPECT_EQ(tables_.PartPins[14].Kind, common::kSupplyPin);
    EXPECT_EQ(Grid().cell(14, 2), "VCC");

    // Stepping back from group 1 wraps round to the last group, here 2.
    window_->NextGroup(-1);
    EXPECT_EQ(request_.PinoutGroup, 2);
    ExpectEditorWorkKept();
}

TEST_F(AssignmentWindow, ThePackageShowsWhateverLayersTheEditorLastMadeVisible) {
    window_.reset();
    kernel::SymbolId sample = package_;
    // The package made in SetUp has bare entries and nothing to draw, so a DIP14 from the sample
    // library is loaded under its id.
    ASSERT_TRUE(common::LoadSymFromLib(sample, SamplePackages(), "DIP14"));
    const KeptLayerMasks allShown;
    const auto package = [this] {
        common::ui::PinoutWindow window(request_, *pinoutPrompts_);
        EXPECT_TRUE(window.Open());
        window.show();
        QApplication::processEvents();
        return Child<QWidget>(window, "ViewPicture(1)")->grab().toImage();
    };
    const QImage whole = package();
    // Two blank pictures would also compare equal, so the first must be shown to contain
    // something.
    ASSERT_GT(DrawnPixels(whole), 100);

    SetVisibleLayerMasks(kPrintLayerOnly);
    EXPECT_EQ(package(), whole) << "the package lost its pads";
    // The window that package() opened is already destroyed here, so this sees the masks as it
    // left them.
    EXPECT_EQ(VisibleLayerMasks(), kPrintLayerOnly) << "the editor's layers were not put back";
}

TEST_F(AssignmentWindow, RunsWithTheViewerBusyAndHandsBackTheGroup) {
    window_.reset();
    // Stays -1 if the timer's function never runs, which the check for 1 below would catch.
    std::int32_t depthWhileOpen = -1;
    // RunPinoutAssignment returns only once its modal window is closed, so the clicks are queued
    // beforehand and run inside that window's event loop.
    QTimer::singleShot(0, [&] {
        depthWhileOpen = context_->Registry.ModalDepth;
        QWidget* shown = QApplication::activeModalWidget();
        ASSERT_TRUE(shown && shown->objectName() == "LSVDPIN");
        Child<QPushButton>(*shown, "F_NextGroup(0)")->click();
        Child<QPushButton>(*shown, "F_Close")->click();
    });
    RunPinoutAssignment(*context_, *assignment_, nullptr);
    EXPECT_EQ(depthWhileOpen, 1);
    EXPECT_EQ(context_->Registry.ModalDepth, 0);
    // The click on the next-group button moved the window from group 1 to 2, and the caller's
    // assignment receives that group on return.
    EXPECT_EQ(assignment_->PinoutGroup, 2);
    EXPECT_EQ(assignment_->PinoutSymbolIds[1], kPinoutSymbolSlot);
    EXPECT_EQ(assignment_->PinoutSymbolNames[1], "NAND2");
}

}  // namespace
}  // namespace viewer::pinout::ui

int main(int argc, char** argv) {
    // Qt needs its application object before any widget is made, so the tests have their own main,
    // and the object lives until they have all run.
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
