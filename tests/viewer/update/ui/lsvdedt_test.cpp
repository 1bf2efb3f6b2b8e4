// The part update window opened from the viewer's part pane, as the viewer's module joins them.
#include "viewer/update/ui/lsvdedt.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <fstream>
#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include "common/kernel_text.h"
#include "common/library_access.h"
#include "common/ui/preview_picture.h"
#include "common/ui/server_frame.h"
#include "kernel/database.h"
#include "kernel/devices.h"
#include "kernel/env.h"
#include "kernel/objects.h"
#include "kernel/symbols.h"
#include "platform/controls/folder_lists.h"
#include "platform/controls/grid.h"
#include "platform/controls/scripted_prompts.h"
#include "platform/controls/value_field.h"
#include "viewer/layer_masks.h"
#include "viewer/library_fixture.h"
#include "viewer/pane_listing.h"
#include "viewer/ui/lsrvlibs.h"

namespace viewer::update::ui {
namespace {

using namespace viewer::testing;
using viewer::kPartPane;

// Runs the real route to the window: the frame builds the viewer, the viewer's Edit calls the
// ShowPartUpdate hook, and the hook opens the dialog and runs the test's steps in it before Edit
// returns.
class PartUpdateWindow : public ::testing::Test {
  protected:
    void SetUp() override {
        folder_ = FreshFolder("lib");
        // The first word of a part's text names its package and the rest is information, so 7400
        // sits on DIL14 with the information "Quad NAND". Its two groups both use NAND2.
        WritePartLibrary(folder_ / "A.PART", {{"7400", "DIL14 Quad NAND", {{"A", "NAND2"}, {"B", "NAND2"}}},
                                              {"R1", "R0805", {{"A", "RES"}}}});
        WriteSymbolLibrary(folder_ / "A.SYMBOL", {{"NAND2", 0, 1, {{0, 0}}}, {"RES", 0, 1, {{0, 0}}}});
        WriteSymbolLibrary(folder_ / "P.PACKAGE",
                           {{"DIL14", 0, 2, {{0, 0}, {0, 254000}, {0, 508000}}}, {"R0805", 0, 2, {{0, 0}}}});
        const auto ini = folder_ / "zuzud32.ini";
        // The stream is a temporary that closes at the end of this statement, so the file is
        // complete before anything reads it. It names the symbol and package libraries in which
        // the part's references are looked up.
        std::ofstream{ini} << "[Zuzud32]\r\nLibDir=" << folder_.string()
                           << "\r\n[SCHLIBS]\r\n1=A.SYMBOL\r\n[LAYLIBS]\r\n1=P.PACKAGE\r\n";
        // Set before the frame is built and loaded, so that the viewer starts with this test's
        // libraries.
        kernel::E_SetString("IniFile", ini.string());

        auto setup = common::ui::KernelServerSetup("KVXLIBSV");
        setup.MakePrompts = [this] {
            auto prompts = std::make_unique<controls::ScriptedPrompts>();
            prompts_ = prompts.get();
            return prompts;
        };
        frame_ = std::make_unique<common::ui::ServerFrame>(setup, [this](common::ui::ServerContext& context) {
            auto* window = new viewer::ui::LSRVLIBS(context);
            // The hook is attached while the window is being made, so it is in place before any
            // test can click Edit.
            window->Shared().ShowPartUpdate = [this, window] { ShowPartUpdate(*window); };
            return window;
        });
        frame_->SetSeverPath(folder_.string());
        ASSERT_TRUE(frame_->Load(0));
        viewer_ = dynamic_cast<viewer::ui::LSRVLIBS*>(frame_->MainWindow());
        ASSERT_TRUE(viewer_);
        // Choosing the file also leaves its first part chosen, which is why tests that skip
        // ChoosePart edit 7400.
        ChooseFile("A.PART");
    }
    void TearDown() override {
        frame_.reset();
        // Objects released with deleteLater wait for an event loop, and none runs between tests.
        // Sending their delete events here keeps them from living on into the next test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }

    /// What the module does, with the test's steps in place of the user's.
    void ShowPartUpdate(viewer::ui::LSRVLIBS& viewer) {
        // The window is built at the first edit and used again while it exists; the QPointer turns
        // null if Qt deletes it. pinout_ is handed over at that moment, so a test sets it before
        // its first Edit.
        if (!dialog_) {
            dialog_ = new LSVDEDT(
                {viewer.Context(), viewer.Shared(), viewer.Tables(),
                 [&viewer](const std::string& library, const std::string& name) {
                     // A save reports back here, so the viewer learns which library and part
                     // changed.
                     viewer.ElementSaved(kPartPane, library, name);
                 },
                 pinout_,
                 [this](const std::string&, const std::string&, const std::string&) { return answer_; }},
                &viewer);
        }
        // Runs at each edit and not just at creation, so that a window used again loads the part
        // chosen now.
        dialog_->Open();
        dialog_->show();
        ++opened_;
        if (steps_) steps_(*dialog_);
    }
    void ChooseFile(const std::string& file) {
        auto* files = viewer_->Files(kPartPane);
        for (int r = 0; r < files->count(); ++r)
            if (files->item(r)->text().toStdString() == file) files->setCurrentRow(r);
        // Setting the row does not stand for the click; the viewer's handler is called for that.
        // ChoosePart works the same way.
        viewer_->ClickFiles(kPartPane);
    }
    void ChoosePart(const std::string& name) {
        auto* list = viewer_->BrowseList(kPartPane);
        for (int r = 0; r < list->count(); ++r)
            if (list->item(r)->text().toStdString() == name) list->setCurrentRow(r);
        viewer_->ClickElement(kPartPane);
    }
    /// Opens the part chosen in the pane and runs the steps in its window.
    void Edit(std::function<void(LSVDEDT&)> steps) {
        // The steps run inside ClickEdit and are dropped right after it, so they may capture the
        // test's local variables by reference.
        steps_ = std::move(steps);
        viewer_->ClickEdit(kPartPane);
        steps_ = nullptr;
    }
    template <typename W>
    W* Child(const char* name) {
        W* w = dialog_->findChild<W*>(name);
        EXPECT_TRUE(w) << name;
        return w;
    }
    void Type(int field, const std::string& text) {
        auto* f = Child<controls::ValueField>(("F_Name(" + std::to_string(field) + ")").c_str());
        f->Edit()->setText(QString::fromStdString(text));
        // QLineEdit sends textEdited for typing but not for setText, so the signal is sent by hand
        // for the window to take the text as the user's.
        emit f->Edit()->textEdited(f->Edit()->text());
    }
    std::string StoredText(const std::string& name) {
        // The slot is emptied first, so a second call in the same test reads the file again and
        // not the part loaded before.
        kernel::OM_Delete(kernel::DB_DeviceMap(), kCheck);
        kernel::DeviceId id = kCheck;
        if (!common::LoadDevFromLib(id, folder_ / "A.PART", name)) return {};
        kernel::DeviceRec rec{};
        EXPECT_TRUE(kernel::D_ReadDevice(kCheck, rec));
        return common::PtrToStr(rec.Text);
    }
    /// The end of the viewer's state record: edit, busy and modal depth fields.
    static std::string PublishedState() {
        const std::string record = common::PtrToStr(kernel::E_GetString("KVXLIBSV"));
        // Three fields two characters wide and two commas make eight, as in " 0,-1, 1". A shorter
        // record is returned whole, because size() - 8 would wrap around.
        return record.size() < 8 ? record : record.substr(record.size() - 8);
    }

    static constexpr kernel::DeviceId kCheck = -36;
    std::filesystem::path folder_;
    controls::ScriptedPrompts* prompts_ = nullptr;
    std::unique_ptr<common::ui::ServerFrame> frame_;
    viewer::ui::LSRVLIBS* viewer_ = nullptr;
    // Clears itself when the viewer deletes the dialog, so ShowPartUpdate can tell whether a new
    // one is needed.
    QPointer<LSVDEDT> dialog_;
    std::function<void(PinoutHandOver&)> pinout_;
    std::function<void(LSVDEDT&)> steps_;
    std::string answer_;
    int opened_ = 0;
};

TEST_F(PartUpdateWindow, ShowsThePartsGroupsPinsAndViews) {
    Edit([this](LSVDEDT& w) {
        EXPECT_EQ(w.windowTitle(), "Part: 7400 Quad NAND");
        EXPECT_EQ(Child<QGroupBox>("F_SchFrame")->title(), "Groups: ( 2)");
        EXPECT_EQ(Child<QGroupBox>("F_PinFrame(0)")->title(), "Supply Pins: ( 0)");
        EXPECT_EQ(Child<QGroupBox>("F_GroupFrame")->title(), "Group number: ( 1)");
        EXPECT_EQ(Child<controls::ValueField>("F_Name(1)")->Value(), "DIL14");
        EXPECT_EQ(Child<controls::ValueField>("F_Name(5)")->Value(), "A");
        // Data rows count from 1, so row 2 is group B.
        EXPECT_EQ(Child<controls::Grid>("F_Groups")->cell(2, 1), "NAND2");
        EXPECT_NE(Child<common::ui::PreviewPicture>("ViewPicture(0)")->Shown(), 0);
        EXPECT_EQ(Child<common::ui::PreviewPicture>("ViewPicture(1)")->Shown(), kUpdateGroupSymbolSlot);
        EXPECT_TRUE(Child<QPushButton>("F_Dlt(1)")->isVisible());
        EXPECT_FALSE(Child<QPushButton>("F_Pinout")->isEnabled()) << "no pinout window given";

        // Supply pins: pin 4 is beyond the package's three pads; pin 2 is taken.
        Type(3, "VCC");
        Type(4, "4");
        w.ClickSupply(LSVDEDT::kAdd);
        EXPECT_EQ(prompts_->Beeps(), 1);
        Type(4, "2");
        w.ClickSupply(LSVDEDT::kAdd);
        EXPECT_EQ(Child<QGroupBox>("F_PinFrame(0)")->title(), "Supply Pins: ( 1)");
        EXPECT_EQ(Child<controls::Grid>("F_Pins(0)")->cell(1, 1), "2");
        // Added after pin 2, pins 1 and 3 must end up around it, which tells sorting apart from
        // appending.
        for (const char* pin : {"1", "3"}) {
            Type(4, pin);
            w.ClickSupply(LSVDEDT::kAdd);
        }
        EXPECT_EQ(Child<controls::Grid>("F_Pins(0)")->cell(3, 1), "3") << "rows in pin order";
        // A change moves the selection to the row above; the fields show that row.
        w.ClickSupplyRow(3);
        Type(3, "VDD");
        w.ClickSupply(LSVDEDT::kChange);
        EXPECT_EQ(Child<controls::Grid>("F_Pins(0)")->cell(3, 0), "VDD");
        EXPECT_EQ(Child<controls::ValueField>("F_Name(4)")->Value(), "2");
        // Row 1 holds pin 1. Deleting it moves pins 2 and 3 up, so the row that stays chosen now
        // shows pin 2.
        w.ClickSupplyRow(1);
        w.ClickSupply(LSVDEDT::kDelete);
        EXPECT_EQ(Child<QGroupBox>("F_PinFrame(0)")->title(), "Supply Pins: ( 2)");
        EXPECT_EQ(Child<controls::ValueField>("F_Name(4)")->Value(), "2") << "row 1 stays chosen";
        w.CancelWindow();
    });
    EXPECT_EQ(opened_, 1);
}

TEST_F(PartUpdateWindow, EditSaveEditSaveKeepsTheFirstSave) {
    ChoosePart("R1");
    answer_ = "First";
    prompts_->Reply(controls::Answer::Yes);
    Edit([](LSVDEDT& w) {
        w.ClickInfo(1);
        w.Save();
        // A save that succeeds closes the window, unlike one that fails its checks.
        EXPECT_FALSE(w.isVisible());
    });
    EXPECT_EQ(StoredText("R1"), "R0805 First");

    // The second edit starts from what the first wrote.
    answer_ = "Second";
    prompts_->Reply(controls::Answer::Yes);
    Edit([](LSVDEDT& w) {
        // The title carries the information from the first save, so the part was read anew and not
        // kept from the first edit.
        EXPECT_EQ(w.windowTitle(), "Part: R1 First");
        w.ClickInfo(2);
        w.Save();
    });
    // The byte 0x80 separates the information strings. The escape ends before the S because S is
    // not a hexadecimal digit.
    EXPECT_EQ(StoredText("R1"), "R0805 First\x80Second");
    // Both replies were used up, so each save asked its overwrite question.
    EXPECT_EQ(prompts_->Pending(), 0U);
}

TEST_F(PartUpdateWindow, AFailedLoadStopsTheEdit) {
    ChoosePart("R1");
    std::filesystem::remove(folder_ / "A.PART");
    std::ofstream{folder_ / "A.PART"} << "gone";
    // Drops what the viewer has already read, so that Edit has to go to the damaged file.
    viewer_->ClearReadSlots();
    viewer_->ClickEdit(kPartPane);
    // The hook counts each call, so zero means the edit stopped before the window was asked for.
    EXPECT_EQ(opened_, 0);
    ASSERT_FALSE(prompts_->Shown().empty());
    EXPECT_NE(prompts_->Shown().back().Text.find("Can't load Part: R1"), std::string::npos);
}

TEST_F(PartUpdateWindow, ThePackageShowsWhateverLayersTheEditorLastMadeVisible) {
    std::filesystem::copy_file(SamplePackages(), folder_ / "P.PACKAGE",
                               std::filesystem::copy_options::overwrite_existing);
    WritePartLibrary(folder_ / "A.PART", {{"7400", "DIP14 Quad NAND", {{"A", "NAND2"}}}});
    // Both libraries were replaced on disk, so the earlier reads are dropped and the file is
    // chosen again to list the new part.
    viewer_->ClearReadSlots();
    ChooseFile("A.PART");
    ChoosePart("7400");
    const KeptLayerMasks allShown;
    // Makes steps that grab the package preview into the given image. The image is held by
    // reference and must live until Edit returns.
    const auto package = [this](QImage& image) {
        return [this, &image](LSVDEDT& w) {
            image = Child<common::ui::PreviewPicture>("ViewPicture(0)")->grab().toImage();
            w.CancelWindow();
        };
    };
    QImage whole;
    Edit(package(whole));
    // Makes sure the first picture shows something; two blank pictures would also compare equal
    // below.
    ASSERT_GT(DrawnPixels(whole), 100);

    SetVisibleLayerMasks(kPrintLayerOnly);
    QImage narrowed;
    Edit(package(narrowed));
    EXPECT_EQ(narrowed, whole) << "the preview lost its pads";
    // The preview needs its own layers to look the same, but must leave the editor's narrowed
    // choice as it found it.
    EXPECT_EQ(VisibleLayerMasks(), kPrintLayerOnly) << "the editor's layers were not put back";
}

TEST_F(PartUpdateWindow, ThePinoutWindowMayLeaveAnotherGroupAndTheViewerIsNotBusyOnceClosed) {
    std::string busyDuring;
    pinout_ = [&](PinoutHandOver& handOver) {
        EXPECT_EQ(handOver.Group, 1);
        // Indexed by group number, so group 1 is at index 1.
        EXPECT_EQ(handOver.SymbolIds[1], kUpdateGroupSymbolSlot);
        EXPECT_EQ(handOver.Owner, dialog_.data());
        // As the pinout window does while it is shown.
        auto& registry = viewer_->Context().Registry;
        ++registry.ModalDepth;
        registry.AP_PublishState(true, -1);
        busyDuring = PublishedState();
        --registry.ModalDepth;
        registry.AP_PublishState(true, -1);
        // The hand-over is also the way back: the part window moves to the group left here once
        // the call returns.
        handOver.Group = 2;
    };
    Edit([this](LSVDEDT& w) {
        ASSERT_TRUE(Child<QPushButton>("F_Pinout")->isEnabled());
        w.ClickPinout();
        EXPECT_EQ(w.State().CurrentGroup, 2);
        EXPECT_EQ(Child<QGroupBox>("F_GroupFrame")->title(), "Group number: ( 2)");
        EXPECT_EQ(Child<controls::ValueField>("F_Name(5)")->Value(), "B");
        EXPECT_EQ(w.windowTitle(), "Part: 7400 Quad NAND") << "nothing was loaded again";
        w.CancelWindow();
    });
    EXPECT_EQ(busyDuring, " 0,-1, 1");
    // The last publish in the hand-over was still made with busy set, so these zeros come from the
    // window's closing.
    EXPECT_EQ(PublishedState(), " 0, 0, 0");
}

TEST_F(PartUpdateWindow, SaveThatFailsItsChecksKeepsTheWindowAndCancelWritesNothing) {
    Edit([this](LSVDEDT& w) {
        Type(1, "NOPKG");
        // Makes the field take over the new package name now, so that Save checks NOPKG and not
        // the old package.
        Child<controls::ValueField>("F_Name(1)")->CommitPending();
        EXPECT_EQ(Child<QGroupBox>("F_PinFrame(0)")->title(), "Supply Pins: ( 0)");
        w.Save();
        EXPECT_TRUE(w.isVisible());
        EXPECT_TRUE(w.State().Loaded());
        w.CancelWindow();
        EXPECT_FALSE(w.isVisible());
        EXPECT_FALSE(w.State().Loaded());
    });
    // Read from the file, which shows that the package name typed in the window never reached it.
    EXPECT_EQ(StoredText("7400"), "DIL14 Quad NAND");
}

}  // namespace
}  // namespace viewer::update::ui

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // SetUp passes the ini path to the kernel before it builds the frame, so the kernel has to be
    // up before the first test.
    viewer::testing::EnsureKernel();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
