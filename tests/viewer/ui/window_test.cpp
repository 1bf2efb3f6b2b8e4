// LSRVLIBS driven as the host drives it: loaded through its server, given commands, and clicked.
#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTimer>
#include <array>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include "base/safe_write.h"
#include "common/design_services.h"
#include "common/library_access.h"
#include "common/ui/info_window.h"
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
#include "platform/controls/text_bridge.h"
#include "support/folder_sync_fault.h"
#include "support/modal_watcher.h"
#include "viewer/layer_masks.h"
#include "viewer/library_fixture.h"
#include "viewer/pane_listing.h"
#include "viewer/ui/lsralias.h"
#include "viewer/ui/lsrvdirs.h"
#include "viewer/ui/lsrvlibs.h"

namespace viewer::ui {
namespace {

using namespace viewer::testing;

// Each test gets a fresh folder of small libraries, a loaded server frame with its main window,
// and scripted answers in place of real message boxes. The kernel is shared by the whole process,
// so a test that loads an element into the design has to delete it itself.
class ViewerWindow : public ::testing::Test {
  protected:
    // Libraries, ini file and the IniFile string are set up before the frame loads, because the
    // window is to find them when it is made.
    void SetUp() override {
        folder_ = FreshFolder("lib");
        // The names link the panes: 7400 uses NAND2, which is in the second symbol file, and
        // DIL14, which is the first word of its package text. EMPTY has no groups, for the case of
        // a part without symbols.
        WritePartLibrary(folder_ / "A.PART", {{"7400", "DIL14 Quad NAND", {{"A", "NAND2"}, {"B", "NAND2"}}},
                                              {"R1", "R0805", {{"A", "RES"}}},
                                              {"EMPTY", "DIL14", {}}});
        WritePartLibrary(folder_ / "B.PART", {{"AS324", "DIL14", {{"A", "GAIN"}}}});
        WriteSymbolLibrary(folder_ / "A.SYMBOL", {{"RES", 0, 1, {{0, 0}, {254000, 0}}}});
        WriteSymbolLibrary(folder_ / "B.SYMBOL", {{"NAND2", 3, 1, {{0, 0}, {0, 254000}}}, {"GAIN", 12}});
        WriteSymbolLibrary(folder_ / "P.PACKAGE", {{"DIL14", 0, 2, {{0, 0}, {0, 254000}}}, {"R0805", 0, 2}});
        const auto ini = folder_ / "zuzud32.ini";
        std::ofstream{ini} << "[Zuzud32]\r\nLibDir=" << folder_.string() << "\r\n";
        kernel::E_SetString("IniFile", ini.string());

        auto setup = common::ui::KernelServerSetup("KVXLIBSV");
        // Ownership of the prompts goes to the caller. The fixture keeps a bare pointer to queue
        // replies and read what was shown, so it must not be used once the prompts are destroyed.
        setup.MakePrompts = [this] {
            auto prompts = std::make_unique<controls::ScriptedPrompts>();
            prompts_ = prompts.get();
            return prompts;
        };
        frame_ = std::make_unique<common::ui::ServerFrame>(setup, [this](common::ui::ServerContext& context) {
            auto* window = new LSRVLIBS(context);
            // The flag is read when the window is made, so setting it later has no effect on a
            // window that exists.
            if (withMassUpdate_)
                window->Shared().ShowMassUpdate = [this, window] {
                    massUpdates_.push_back(window->Shared().TemplateMode);
                };
            return window;
        });
        // Requests to the host are recorded as name and command joined by a bar, for example
        // KVXLIBSV|SHUTDOWN.
        frame_->SetNotifyServer([this](const std::string& aname, const std::string& command) {
            requests_.push_back(aname + "|" + command);
        });
        frame_->SetSeverPath(folder_.string());
        ASSERT_TRUE(frame_->Load(0));
        window_ = dynamic_cast<LSRVLIBS*>(frame_->MainWindow());
        ASSERT_TRUE(window_);
    }

    // The frame goes first, then the deletions Qt has put off are carried out, and only then are
    // the work symbols removed from the kernel. In another order a window could still be alive
    // while its symbols vanish.
    void TearDown() override {
        frame_.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        // The symbol map outlives the frame, so what stays in these ids would be seen by the next
        // test.
        for (const kernel::SymbolId id : {-10, -20}) kernel::OM_Delete(kernel::DB_SymbMap(), id);
    }

    // Selects the row whose text equals the name and then calls the click handler by hand, since
    // no mouse event is sent. When no row matches, the click acts on the row that was current
    // before.
    void ChooseFile(int pane, const std::string& file) {
        auto* files = window_->Files(pane);
        for (int r = 0; r < files->count(); ++r)
            if (files->item(r)->text().toStdString() == file) files->setCurrentRow(r);
        window_->ClickFiles(pane);
    }

    void ChooseElement(int pane, const std::string& name) {
        auto* list = window_->BrowseList(pane);
        // Rows stay selected from earlier steps in a list that takes several, so they are cleared
        // to leave just the named one.
        list->clearSelection();
        for (int r = 0; r < list->count(); ++r)
            if (list->item(r)->text().toStdString() == name) {
                list->setCurrentRow(r);
                list->item(r)->setSelected(true);
            }
        window_->ClickElement(pane);
    }

    std::vector<std::string> Names(int pane) const {
        std::vector<std::string> names;
        auto* list = window_->BrowseList(pane);
        for (int r = 0; r < list->count(); ++r) names.push_back(list->item(r)->text().toStdString());
        return names;
    }

    // The label is looked up by its object name and used without a null check, so a renamed label
    // crashes the test instead of failing an expectation.
    std::string Label(const char* name) const {
        return window_->findChild<QLabel*>(name)->text().toStdString();
    }

    // Only message prompts are returned. The list covers the whole test so far, so sizes and
    // indexes in the tests count from the first box shown, not from the last click.
    std::vector<std::string> Boxes() const {
        std::vector<std::string> texts;
        for (const auto& shown : prompts_->Shown())
            if (shown.Kind == controls::PromptKind::Message) texts.push_back(shown.Text);
        return texts;
    }

    std::filesystem::path folder_;
    // Must be set before SetUp builds the window that is to have the mass update.
    bool withMassUpdate_ = false;
    // Holds the TemplateMode found at each call of the mass update, in call order.
    std::vector<bool> massUpdates_;
    controls::ScriptedPrompts* prompts_ = nullptr;
    std::vector<std::string> requests_;
    std::unique_ptr<common::ui::ServerFrame> frame_;
    LSRVLIBS* window_ = nullptr;
};

TEST_F(ViewerWindow, APartShowsItsGroupsAndThePanesFollowIt) {
    ChooseFile(kPartPane, "A.PART");
    EXPECT_EQ(Names(kPartPane), (std::vector<std::string>{"7400", "EMPTY", "R1"}));
    EXPECT_EQ(Label("F_Count(0)"), " 3 item(s)");
    EXPECT_EQ(Label("F_Sname(0)"), "7400") << "the first part is taken at once";
    auto& grid = window_->PartGrid()->Model();
    // Row 0 is the heading, so the two groups of 7400 make three rows and the first group is in
    // row 1.
    ASSERT_EQ(grid.Rows(), 3);
    EXPECT_EQ(grid.cell(1, 0), " 1");
    EXPECT_EQ(grid.cell(2, 1), "NAND2");
    // Only the first word of the text DIL14 Quad NAND names the package.
    EXPECT_EQ(Label("F_LaySmb"), "DIL14");
    // The symbol pane went to the second file, the one that holds NAND2, with it on top.
    EXPECT_EQ(Label("F_Lib(1)"), "B.SYMBOL");
    EXPECT_EQ(Names(kSymbolPane).front(), "NAND2");
    EXPECT_EQ(Label("F_Sname(1)"), "NAND2");
    EXPECT_EQ(window_->PreviewSlot(0), kSymbolSlot);
    EXPECT_EQ(Label("F_Lib(2)"), "P.PACKAGE");
    EXPECT_EQ(window_->PreviewName(1), "DIL14");
    EXPECT_EQ(window_->PreviewSlot(1), kPackageSlot);
    EXPECT_NE(window_->findChild<common::ui::PreviewPicture*>("ViewPicture(1)")->Shown(), 0);

    ChooseElement(kPartPane, "EMPTY");
    EXPECT_EQ(grid.Rows(), 2) << "a part without groups leaves one empty row";
    EXPECT_EQ(grid.cell(1, 1), "");
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(ViewerWindow, EachPreviewIsClearedInItsDomainsBackground) {
    ChooseFile(kPartPane, "A.PART");
    // The colour map's background entries, schematic and layout, through the colour table.
    const common::ViewTables tables = [] {
        common::ViewTables loaded;
        common::LoadSysTables(loaded);
        return loaded;
    }();
    // Preview 0 draws symbols and takes map entry 31, while preview 1 draws packages and takes
    // entry 63.
    for (const auto& [picture, entry] : {std::pair{0, 31}, std::pair{1, 63}}) {
        auto* preview =
            window_->findChild<common::ui::PreviewPicture*>(QString("ViewPicture(%1)").arg(picture));
        ASSERT_NE(preview->Shown(), 0);
        const auto bgr =
            static_cast<std::uint32_t>(tables.ViewColourMap[static_cast<std::size_t>(entry)].Colour);
        // The colour is packed with red in the lowest byte: 0x00FF8040 would be red 0x40, green
        // 0x80 and blue 0xFF.
        const QColor expected(static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF),
                              static_cast<int>((bgr >> 16) & 0xFF));
        // The pixel at 1, 1 lies in the corner, away from the drawing, so it shows the background.
        EXPECT_EQ(preview->grab().toImage().pixelColor(1, 1), expected) << "preview " << picture;
    }
}

TEST_F(ViewerWindow, PadsShowWhateverLayersTheEditorLastMadeVisible) {
    std::filesystem::copy_file(SamplePackages(), folder_ / "SAMPLE.PACKAGE");
    // The library was copied in after the window had listed the folder, so the pane is set up
    // again to show it.
    window_->SetupPane(kPackagePane);
    ChooseFile(kPackagePane, "SAMPLE.PACKAGE");
    auto* preview = window_->findChild<common::ui::PreviewPicture*>("ViewPicture(1)");
    // Holds the masks in force before the change, to be compared at the end.
    const KeptLayerMasks allShown;
    ChooseElement(kPackagePane, "DIP14");
    const QImage whole = preview->grab().toImage();
    // Two blank pictures would also be equal, so the first one must really have something drawn on
    // it.
    ASSERT_GT(DrawnPixels(whole), 100);

    SetVisibleLayerMasks(kPrintLayerOnly);
    // Another package is chosen in between so that DIP14 is drawn anew under the narrow masks and
    // not left standing from before.
    ChooseElement(kPackagePane, "SO8");
    ChooseElement(kPackagePane, "DIP14");
    EXPECT_EQ(preview->grab().toImage(), whole) << "the preview lost its pads";
    window_->ClickInfo();
    ASSERT_NE(window_->PadWindow(), nullptr);
    EXPECT_NE(window_->PadWindow()->Grid()->cell(1, 4), "") << "the pad has no size";
    EXPECT_EQ(VisibleLayerMasks(), kPrintLayerOnly) << "the editor's layers were not put back";
    // If the masks had been print-only from the start, the check above would prove nothing.
    EXPECT_NE(VisibleLayerMasks(), allShown.Kept());
    window_->PadWindow()->CloseWindow();
}

TEST_F(ViewerWindow, TabGoesDownThePackageButtonsAsTheyStand) {
    std::vector<std::string> order;
    QWidget* widget = window_->findChild<QWidget*>("F_Move(2)");
    ASSERT_NE(widget, nullptr);
    // The focus chain is a ring, so the step limit ends the walk if four buttons are never
    // reached. Widgets that Tab does not stop at are passed over.
    for (int step = 0; step < 1000 && order.size() < 4; ++step, widget = widget->nextInFocusChain())
        if (widget->focusPolicy() & Qt::TabFocus) order.push_back(widget->objectName().toStdString());
    EXPECT_EQ(order, (std::vector<std::string>{"F_Move(2)", "F_Pinfo", "F_Load(2)", "F_Delete(2)"}));
}

TEST_F(ViewerWindow, TheKeyboardChoosesAPartAsAClickDoes) {
    ChooseFile(kPartPane, "A.PART");
    auto* list = window_->BrowseList(kPartPane);
    // The event goes straight to the list and is handled before the call returns, so the test
    // needs neither keyboard focus nor a running event loop.
    const auto press = [list](int key, const QString& text = {}) {
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier, text);
        QCoreApplication::sendEvent(list, &event);
    };
    // The list reads 7400, EMPTY, R1 with 7400 current, so one step down lands on EMPTY.
    press(Qt::Key_Down);
    EXPECT_EQ(list->currentItem()->text().toStdString(), "EMPTY");
    EXPECT_EQ(Label("F_Sname(0)"), "EMPTY");
    // One heading and one empty row, against three rows for 7400.
    EXPECT_EQ(window_->PartGrid()->Model().Rows(), 2) << "the groups shown are still those of 7400";

    // The list searches by the text of the key event and not by its key code, so the letter has to
    // be passed as well.
    press(Qt::Key_R, "R");
    EXPECT_EQ(Label("F_Sname(0)"), "R1");
    EXPECT_EQ(Label("F_LaySmb"), "R0805");
    EXPECT_EQ(Label("F_Sname(1)"), "RES");

    // The library list follows the keys too.
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QCoreApplication::sendEvent(window_->Files(kPartPane), &down);
    EXPECT_EQ(Label("F_Lib(0)"), "B.PART");
    // The part list must now belong to B.PART, whose single part shows that the library change
    // went all the way through.
    ASSERT_EQ(list->count(), 1);
    EXPECT_EQ(list->item(0)->text().toStdString(), "AS324");
}

TEST_F(ViewerWindow, AnUnreadableLibraryForgetsThePreviousElement) {
    ChooseFile(kSymbolPane, "A.SYMBOL");
    EXPECT_EQ(Label("F_Sname(1)"), "RES");
    std::ofstream{folder_ / "BAD.SYMBOL"} << "not a library";
    // The file was written after the list was filled, so without a refresh there would be no row
    // to choose.
    window_->Files(kSymbolPane)->Refresh();
    ChooseFile(kSymbolPane, "BAD.SYMBOL");
    EXPECT_TRUE(Names(kSymbolPane).empty());
    EXPECT_EQ(Label("F_Sname(1)"), "");
    // Slot 0 means that the preview names no symbol, so later commands cannot act on the one shown
    // before.
    EXPECT_EQ(window_->PreviewSlot(0), 0);
    EXPECT_EQ(Label("F_Count(1)"), " 1 item(s)") << "the count keeps its text";
    EXPECT_EQ(Boxes(), std::vector<std::string>{"Can't read file: " + (folder_ / "BAD.SYMBOL").string()});
}

TEST_F(ViewerWindow, ALibraryCutShortOrAFolderThatCannotBeListedIsNamedNotShownEmpty) {
    const auto cut = folder_ / "CUT.PART";
    std::filesystem::copy_file(folder_ / "A.PART", cut);
    // Half of a good library starts correctly and fails only further in, so a listing that stops
    // quietly at the break would look like a short library.
    std::filesystem::resize_file(cut, std::filesystem::file_size(cut) / 2);
    window_->Files(kPartPane)->Refresh();
    ChooseFile(kPartPane, "CUT.PART");
    EXPECT_TRUE(Names(kPartPane).empty());
    EXPECT_EQ(Boxes(), std::vector<std::string>{"Can't read file: " + cut.string()});

    // Two links that point at each other cannot be resolved. That is an error in reading the
    // folder, unlike a folder that does not exist, which is tried last.
    std::filesystem::create_symlink(folder_ / "loop2", folder_ / "loop1");
    std::filesystem::create_symlink(folder_ / "loop1", folder_ / "loop2");
    auto& folders = frame_->Context().Config.LibFolders;
    folders[kSymbolPane] = folders[kPackagePane] = (folder_ / "loop1").string();
    window_->SetupPane(kSymbolPane);
    window_->SetupPane(kPackagePane);  // one box for the panes that share the folder
    EXPECT_EQ(window_->Files(kSymbolPane)->count(), 0);
    // One box came from the cut library and one from the shared folder, although two panes tried
    // to list it.
    ASSERT_EQ(Boxes().size(), 2U);
    EXPECT_EQ(Boxes()[1], "Can't read file: " + (folder_ / "loop1").string());

    // A folder that is gone leaves the pane empty, as it always has.
    folders[kSymbolPane] = (folder_ / "gone").string();
    window_->SetupPane(kSymbolPane);
    EXPECT_EQ(Boxes().size(), 2U);
}

TEST_F(ViewerWindow, ALibraryNameIsTheFileSystemsUtf8AndItsEntriesStayInTheCodePage) {
    const std::string file = "M\u00fcll\u20ac.SYMBOL";
    // The literal is split after the escape because a hex escape takes every hex digit that
    // follows, and the digit 1 would become part of it.
    WriteSymbolLibrary(folder_ / file, {{"\xC4"
                                         "1",
                                         0, 1}});  // "Ä1" in Windows-1252
    window_->Files(kSymbolPane)->Refresh();
    ChooseFile(kSymbolPane, file);
    EXPECT_EQ(Names(kSymbolPane), (std::vector<std::string>{"\u00c4"
                                                            "1"}));
    EXPECT_EQ(window_->PreviewLibPath(0), (folder_ / file).string());
    EXPECT_EQ(window_->PaneLibrary(kSymbolPane), (folder_ / file).string());
    // The list shows the name as UTF-8, but the pane keeps the byte C4 as stored, since that is
    // what a lookup in the library has to match.
    EXPECT_EQ(window_->PaneElement(kSymbolPane),
              "\xC4"
              "1");
    EXPECT_EQ(window_->PreviewSlot(0), -10) << "the symbol is drawn";
}

TEST_F(ViewerWindow, TheFolderDialogTakesAUtf8FolderAsItShowsIt) {
    const auto folder = folder_ / "M\u00fcll\u20ac";
    std::filesystem::create_directories(folder);
    // The path goes in as UTF-8 and must come back from Folder byte for byte after the dialog has
    // shown it and accepted it.
    LSRVDIRS dialog(frame_->Context(), window_, folder.string(), false);
    EXPECT_EQ(dialog.findChild<QLineEdit*>("CurPath")->text(), QString::fromStdString(folder.string()));
    dialog.ClickAccept();
    EXPECT_TRUE(dialog.Accepted()) << (Boxes().empty() ? "" : Boxes().back());
    EXPECT_EQ(dialog.Folder(), folder.string());
}

TEST_F(ViewerWindow, BoxesNameALibraryInAFolderOutsideAsciiAsTheFileSystemDoes) {
    // The boxes take code-page text; what they show must read as the folder's own name.
    const auto folder = folder_ / "J\u00fcrgen" / "M\u00fcll\u20ac";
    std::filesystem::create_directories(folder);
    const auto target = folder / "new.PART";
    auto shown = [](const std::filesystem::path& path) { return QString::fromStdString(path.string()); };
    ChooseFile(kPartPane, "A.PART");
    ChooseElement(kPartPane, "R1");
    // The library does not exist yet, so the first copy creates it without a question. The second
    // copy finds R1 there and asks.
    window_->ClickCopy(kPartPane, target);
    ASSERT_TRUE(common::DevEntryExists(target, "R1"));
    // Replies are queued before the click that needs them, because the question is answered while
    // the click is still running.
    prompts_->Reply(controls::Answer::No);
    window_->ClickCopy(kPartPane, target);
    ASSERT_EQ(Boxes().size(), 1U);
    // Boxes hold code-page text, so the text is converted back before it is compared with the path
    // as the file system spells it.
    EXPECT_EQ(controls::ToQt(Boxes()[0]), "Overwrite Part: R1 in library: " + shown(target));

    // A save that fails names the target the same way.
    const auto locked = folder / "locked.PART";
    // A directory that bears the library's name cannot be replaced by a file, which makes the save
    // fail whatever rights the test runs with.
    std::filesystem::create_directory(locked);
    window_->ClickCopy(kPartPane, locked);
    ASSERT_EQ(Boxes().size(), 2U);
    EXPECT_TRUE(controls::ToQt(Boxes()[1]).endsWith(" to lib: " + shown(locked))) << Boxes()[1];
}

TEST_F(ViewerWindow, ACopyIntoALibraryMadeForItWhoseFolderCouldNotBeSyncedSaysSoOnce) {
    ChooseFile(kPartPane, "A.PART");
    auto* list = window_->BrowseList(kPartPane);
    // All three parts are copied at once, so a warning given for each part would show up as more
    // than one box.
    for (int r = 0; r < list->count(); ++r) list->item(r)->setSelected(true);
    const auto target = folder_ / "fresh.PART";
    {
        // The failure lasts to the end of this block, so the copy into other.PART below runs with
        // syncing as usual.
        const support::FolderSyncsFail failing;
        window_->ClickCopy(kPartPane, target);
    }
    EXPECT_TRUE(common::DevEntryExists(target, "R1"));
    ASSERT_EQ(Boxes().size(), 1U);
    // The elements are in the library despite the warning: it speaks of durability only, not of a
    // failed copy.
    EXPECT_EQ(Boxes()[0], base::kNotDurableText + target.string());
    window_->ClickCopy(kPartPane, folder_ / "other.PART");
    EXPECT_EQ(Boxes().size(), 1U) << "a folder that syncs says nothing";
}

TEST_F(ViewerWindow, LoadAsksBeforeReplacingAndKeepsTheIdOfThePartItReplaces) {
    ChooseFile(kPartPane, "A.PART");
    ChooseElement(kPartPane, "R1");
    window_->ClickLoad(kPartPane);
    const auto loaded = common::FindDeviceId("R1");
    ASSERT_TRUE(loaded);
    // Loaded parts get positive ids, apart from the negative ids used as work slots.
    EXPECT_GT(*loaded, 0);

    prompts_->Reply(controls::Answer::No);
    window_->ClickLoad(kPartPane);
    // The first load found no R1 and asked nothing, so this is the first box of the test.
    ASSERT_EQ(Boxes().size(), 1U);
    EXPECT_EQ(Boxes()[0], "Dev: R1 already loaded.\r\nLoad anyway ?");
    prompts_->Reply(controls::Answer::Yes);
    window_->ClickLoad(kPartPane);
    EXPECT_EQ(common::FindDeviceId("R1"), loaded) << "the part is replaced under its own id";

    // A part that went from its library since it was listed: the design keeps the loaded one.
    std::filesystem::remove(folder_ / "A.PART");
    // The question about the loaded part comes first and is answered with Yes, so the load goes on
    // and fails at the missing file.
    prompts_->Reply(controls::Answer::Yes);
    window_->ClickLoad(kPartPane);
    EXPECT_EQ(Boxes().back(), "Can't load Part: R1");
    EXPECT_EQ(common::FindDeviceId("R1"), loaded);
    // TearDown removes only two symbol ids, so the loaded part would stay in the design for later
    // tests.
    kernel::OM_Delete(kernel::DB_DeviceMap(), *loaded);
}

TEST_F(ViewerWindow, LoadOfASymbolPutsTheReplacedOneBackWhenTheLibraryFails) {
    ChooseFile(kSymbolPane, "A.SYMBOL");
    window_->BrowseList(kSymbolPane)->item(0)->setSelected(true);
    window_->ClickLoad(kSymbolPane);
    const auto loaded = common::FindSymbol(1, "RES");
    ASSERT_TRUE(loaded);
    std::filesystem::remove(folder_ / "A.SYMBOL");
    prompts_->Reply(controls::Answer::Yes);
    window_->ClickLoad(kSymbolPane);
    EXPECT_EQ(Boxes().back(), "Can't load Symbol/Package: RES");
    // The same id shows that the failed replacement neither lost the loaded symbol nor gave it a
    // new number.
    EXPECT_EQ(common::FindSymbol(1, "RES"), loaded);
    kernel::OM_Delete(kernel::DB_SymbMap(), *loaded);
}

TEST_F(ViewerWindow, CopyAsksBeforeOverwritingAndDeleteRemovesFromTheLibrary) {
    ChooseFile(kPartPane, "A.PART");
    auto* list = window_->BrowseList(kPartPane);
    for (int r = 0; r < list->count(); ++r) list->item(r)->setSelected(true);
    // The target ends in .lib, but the elements must arrive in new.PART.
    window_->ClickCopy(kPartPane, folder_ / "new.lib");
    EXPECT_TRUE(common::DevEntryExists(folder_ / "new.PART", "R1"))
        << "the kind's extension replaces the chosen one";
    EXPECT_TRUE(common::DevEntryExists(folder_ / "new.PART", "EMPTY"));

    // Yes overwrites 7400 and Cancel is given for EMPTY, so R1 is never asked about and two boxes
    // are shown in all.
    prompts_->Reply(controls::Answer::Yes);
    prompts_->Reply(controls::Answer::Cancel);
    window_->ClickCopy(kPartPane, folder_ / "new.PART");
    ASSERT_EQ(Boxes().size(), 2U) << "Cancel ends the batch";
    EXPECT_EQ(Boxes()[0], "Overwrite Part: 7400 in library: " + (folder_ / "new.PART").string());

    // The name with a bare dot must lead to x.PART, even though a file with the same stem and
    // another extension is there.
    std::ofstream{folder_ / "x.txt"} << "";
    window_->ClickCopy(kPartPane, folder_ / "x.");
    EXPECT_TRUE(common::DevEntryExists(folder_ / "x.PART", "R1"));

    ChooseElement(kPartPane, "EMPTY");
    prompts_->Reply(controls::Answer::Yes);
    window_->ClickDelete(kPartPane);
    EXPECT_FALSE(common::DevEntryExists(folder_ / "A.PART", "EMPTY"));
    // The pane has to list its library again after the deletion, since the old rows would still
    // offer the removed part.
    EXPECT_EQ(Names(kPartPane), (std::vector<std::string>{"7400", "R1"}));
    EXPECT_EQ(Boxes().back(), "Delete Part: EMPTY in library: " + (folder_ / "A.PART").string());
}

// Commands that load, copy or delete use the same kernel slots as the previews. Each case runs one
// of them in one pane and then checks that the other pane still has its element both in name and
// in the kernel.
TEST_F(ViewerWindow, EveryCommandThatEmptiesTheWorkSlotsReadsBothPreviewsAgain) {
    struct Case {
        const char* Name;
        int Pane;
        std::function<void()> Run;
    };
    const Case cases[] = {
        {"Load", kSymbolPane, [this] { window_->ClickLoad(kSymbolPane); }},
        {"Copy", kSymbolPane, [this] { window_->ClickCopy(kSymbolPane, folder_ / "C.SYMBOL"); }},
        {"Delete", kSymbolPane,
         [this] {
             // The reply is queued inside the case, so that only deletions put one in the queue
             // and no other command can use it up.
             prompts_->Reply(controls::Answer::Yes);
             window_->ClickDelete(kSymbolPane);
         }},
        {"Copy", kPackagePane, [this] { window_->ClickCopy(kPackagePane, folder_ / "C.PACKAGE"); }},
        {"Delete", kPackagePane,
         [this] {
             prompts_->Reply(controls::Answer::Yes);
             window_->ClickDelete(kPackagePane);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.Name) + " in pane " + std::to_string(c.Pane));
        // A Delete case takes NAND2 or DIL14 out of its library, so both files are written afresh
        // for every case.
        WriteSymbolLibrary(folder_ / "B.SYMBOL", {{"NAND2", 3, 1, {{0, 0}, {0, 254000}}}, {"GAIN", 12}});
        WriteSymbolLibrary(folder_ / "P.PACKAGE", {{"DIL14", 0, 2, {{0, 0}, {0, 254000}}}, {"R0805", 0, 2}});
        ChooseFile(kSymbolPane, "B.SYMBOL");
        ChooseFile(kPackagePane, "P.PACKAGE");
        ChooseElement(kSymbolPane, "NAND2");
        ChooseElement(kPackagePane, "DIL14");
        c.Run();
        // The pane the command did not act on shows what it names, and its commands act on it.
        const int other = c.Pane == kSymbolPane ? kPackagePane : kSymbolPane;
        // Previews are numbered from 0 and begin with the symbol pane, so pane 1 has preview 0 and
        // pane 2 has preview 1.
        const int i = other - 1;
        const std::string named = other == kSymbolPane ? "NAND2" : "DIL14";
        EXPECT_EQ(Label(other == kSymbolPane ? "F_Sname(1)" : "F_Sname(2)"), named);
        EXPECT_EQ(window_->PreviewSlot(i), other == kSymbolPane ? kSymbolSlot : kPackageSlot);
        EXPECT_NE(window_->findChild<common::ui::PreviewPicture*>(QString("ViewPicture(%1)").arg(i))->Shown(),
                  0);
        if (other == kPackagePane) {
            window_->ClickInfo();
            ASSERT_NE(window_->PadWindow(), nullptr);
            // The heading and the two pads of DIL14 make three rows. A slot left empty by the
            // command would show here as missing pads.
            EXPECT_EQ(window_->PadWindow()->Grid()->Model().Rows(), 3) << "the pad window lists both pads";
            window_->PadWindow()->CloseWindow();
        }
        // Only the Load case puts NAND2 into the design. It is removed so that the next case
        // starts without it.
        if (const auto loaded = common::FindSymbol(1, "NAND2"))
            kernel::OM_Delete(kernel::DB_SymbMap(), *loaded);
    }
    EXPECT_EQ(Boxes().size(), 2U) << "only the two deletions asked";
}

TEST_F(ViewerWindow, ThePadstackDescriptionStaysOpenWhileAPackageClickReloadsThePadWindow) {
    ChooseFile(kPackagePane, "P.PACKAGE");
    ChooseElement(kPackagePane, "DIL14");
    window_->ClickInfo();
    ASSERT_NE(window_->PadWindow(), nullptr);
    window_->PadWindow()->ShowPadstackInfo(1);
    // The guarded pointer turns null when the window is destroyed, so the checks below can tell a
    // surviving window from a new one.
    const QPointer<common::ui::LAYINFOB> info = window_->PadWindow()->InfoWindow();
    ASSERT_NE(info, nullptr);
    info->move(300, 200);
    const QPoint placed = info->pos();

    ChooseElement(kPackagePane, "R0805");
    // Windows closed with deferred deletion are still there until these events are sent. Sending
    // them shows that the description does not die with the old pad window.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_NE(window_->PadWindow(), nullptr) << "the pad window loads again";
    ASSERT_NE(info, nullptr);
    EXPECT_TRUE(info->isVisible());
    ChooseElement(kPackagePane, "DIL14");
    window_->PadWindow()->ShowPadstackInfo(2);
    EXPECT_EQ(window_->PadWindow()->InfoWindow(), info.data())
        << "the reloaded window writes into the same one";
    // The second description is written without moving the window back to a default place.
    EXPECT_EQ(info->pos(), placed) << "an open description stays where the user put it";
    EXPECT_NE(info->F_TxtBuffer()->toPlainText().indexOf("DIL14"), -1);

    window_->PadWindow()->CloseWindow();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(info, nullptr) << "the pad window's own Close closes the description with it";
}

TEST_F(ViewerWindow, WithoutItsWindowsTheMassUpdateStaysDisabled) {
    EXPECT_FALSE(window_->findChild<QAction*>("M_LibDu(0)")->isEnabled());
    EXPECT_FALSE(window_->findChild<QAction*>("M_AssEIC")->isEnabled());
    EXPECT_FALSE(window_->findChild<QWidget*>("F_View")->isEnabled());

    // The first window must be completely gone before SetUp builds the second, which is the one
    // made with the flag set.
    frame_.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    withMassUpdate_ = true;
    SetUp();
    EXPECT_TRUE(window_->findChild<QAction*>("M_LibDu(0)")->isEnabled());
    window_->findChild<QAction*>("M_LibDu(0)")->trigger();
    window_->findChild<QAction*>("M_LibDu(1)")->trigger();
    // The menu entry with index 0 sets template mode and the one with index 1 clears it before the
    // window is shown.
    EXPECT_EQ(massUpdates_, (std::vector<bool>{true, false})) << "template mode, then update mode";
}

TEST_F(ViewerWindow, HostCommands) {
    ChooseFile(kPartPane, "A.PART");
    // A command for someone else counts as handled and returns true, yet it changes nothing. The
    // lower-case all is not taken as the address All, which is used further down.
    EXPECT_TRUE(frame_->NotifyMe("ZUZUD32", "all,UP"));
    EXPECT_TRUE(frame_->NotifyMe("ZUZUD32", "KVXLIBSC,UP"));
    EXPECT_EQ(Names(kPartPane).size(), 3U) << "commands for others are ignored";
    // Without a comma there is no verb to carry out, and this is the one case here that returns
    // false.
    EXPECT_FALSE(frame_->NotifyMe("ZUZUD32", "KVXLIBSV")) << "a command without a verb fails";
    EXPECT_TRUE(frame_->NotifyMe("ZUZUD32", "KVXLIBSV,UP"));
    EXPECT_TRUE(Names(kPartPane).empty());
    EXPECT_EQ(window_->PreviewSlot(0), 0);
    // The preview has forgotten its symbol, and the slot in the kernel is empty as well.
    EXPECT_EQ(kernel::S_Symbol(kSymbolSlot), kernel::Object{});
    EXPECT_TRUE(frame_->NotifyMe("ZUZUD32", "All,EX"));
    // The shutdown request is looked for only after pending events have been handled.
    QCoreApplication::processEvents();
    ASSERT_FALSE(requests_.empty());
    EXPECT_EQ(requests_.back(), "KVXLIBSV|SHUTDOWN");
}

TEST_F(ViewerWindow, PadstackModeTurnsThePartAndSymbolPanesOff) {
    window_->ClickViewPadstacks();
    EXPECT_FALSE(window_->findChild<QWidget*>("F_SelFrame(0)")->isEnabled());
    EXPECT_FALSE(window_->findChild<QWidget*>("F_SelFrame(1)")->isEnabled());
    EXPECT_FALSE(window_->findChild<QWidget*>("F_Load(2)")->isVisible());
    // The same command switches the mode both ways, so a second click must bring the panes back.
    window_->ClickViewPadstacks();
    EXPECT_TRUE(window_->findChild<QWidget*>("F_SelFrame(0)")->isEnabled());
}

// A scan locks the window while it runs. When it ends, it must return to the state of padstack
// mode and not simply enable every pane and menu.
TEST_F(ViewerWindow, AScanInPadstackModeLeavesThePartAndSymbolPanesOff) {
    ChooseFile(kSymbolPane, "B.SYMBOL");
    ChooseElement(kSymbolPane, "NAND2");
    window_->ClickViewPadstacks();
    window_->SetUsageScope(true);
    support::ModalWatcher watcher;
    // The report is modal and would hold ScanUsage until someone closed it, so the watcher has to
    // be told of it before the scan starts.
    watcher.Expect({"LAYINFOB", {}});
    window_->ScanUsage(UsageKind::Symbol);
    ASSERT_EQ(watcher.Pending(), 0U) << "the scan ran and reported";
    EXPECT_FALSE(window_->findChild<QWidget*>("F_SelFrame(0)")->isEnabled());
    EXPECT_FALSE(window_->findChild<QWidget*>("F_SelFrame(1)")->isEnabled());
    EXPECT_TRUE(window_->findChild<QWidget*>("F_SelFrame(2)")->isEnabled());
    EXPECT_FALSE(window_->findChild<QMenu*>("M_Search")->isEnabled());
    EXPECT_FALSE(window_->findChild<QMenu*>("M_Prefix")->isEnabled());
    // Usage is the one menu of the three that remains available in this mode.
    EXPECT_TRUE(window_->findChild<QMenu*>("M_Usage")->isEnabled());
}

TEST_F(ViewerWindow, APartWhoseSymbolIsInNoLibraryLeavesTheSymbolPaneDrawingItsOwn) {
    ChooseFile(kSymbolPane, "A.SYMBOL");
    ASSERT_EQ(window_->PreviewSlot(0), kSymbolSlot);
    // The package exists but the symbol does not, so only the symbol pane has nothing to follow.
    WritePartLibrary(folder_ / "C.PART", {{"U9", "DIL14", {{"A", "NOWHERE"}}}});
    window_->Files(kPartPane)->Refresh();
    ChooseFile(kPartPane, "C.PART");
    EXPECT_EQ(Label("F_Sname(1)"), "RES");
    EXPECT_EQ(window_->PreviewSlot(0), kSymbolSlot) << "the pane's name and picture agree";
    // The slot must still hold RES. If the failed lookup had emptied it, the name on the pane
    // would stand for nothing in the kernel.
    EXPECT_NE(kernel::S_Symbol(kSymbolSlot), kernel::Object{});
}

TEST_F(ViewerWindow, FindShowsASingleHitInItsLibrary) {
    window_->SetSearchScope(true);
    // With the wide scope the search goes through every library of the pane, so AS* is found
    // although B.PART was not the one chosen.
    window_->ClickFind(kPartPane, "AS*");
    EXPECT_EQ(Label("F_Lib(0)"), "B.PART");
    EXPECT_EQ(Label("F_Sname(0)"), "AS324");
    window_->ClickFind(kSymbolPane, "RES");
    EXPECT_EQ(Label("F_Lib(1)"), "A.SYMBOL");
    EXPECT_TRUE(Boxes().empty());
    window_->ClickFind(kPartPane, "XY?");
    ASSERT_EQ(Boxes().size(), 1U);
    // The text marks a search with wildcards, while the plain name searched below is reported
    // without the mark.
    EXPECT_EQ(Boxes()[0], "Can't find Part: XY?(Wildcard)");

    // The last hit left A.SYMBOL selected, and NAND2 is only in B.SYMBOL, so the narrow search
    // must fail.
    window_->SetSearchScope(false);
    window_->ClickFind(kSymbolPane, "NAND2");
    EXPECT_EQ(Boxes().back(), "Can't find Symbol/Package: NAND2") << "only the selected library is searched";
}

TEST_F(ViewerWindow, PrefixViewsRestrictThePaneList) {
    ChooseFile(kPartPane, "A.PART");
    // The pattern filters the names already in the library, and the menu entry shows the pattern
    // in force.
    window_->ClickPrefix(kPartPane, "7*");
    EXPECT_EQ(Names(kPartPane), (std::vector<std::string>{"7400"}));
    EXPECT_EQ(window_->findChild<QAction*>("F_PrfxD")->text().toStdString(), "View Parts [7*]");
    // A lone star lifts the restriction, and the menu then says all instead of repeating the star.
    window_->ClickPrefix(kPartPane, "*");
    EXPECT_EQ(Names(kPartPane).size(), 3U);
    EXPECT_EQ(window_->findChild<QAction*>("F_PrfxD")->text().toStdString(), "View Parts [all]");
}

TEST_F(ViewerWindow, TheUsersCloseIsRefusedWhileAScanRuns) {
    ChooseFile(kSymbolPane, "B.SYMBOL");
    ChooseElement(kSymbolPane, "NAND2");
    window_->SetUsageScope(true);
    support::ModalWatcher watcher;
    watcher.Expect({"LAYINFOB", {}});
    // The timer fires as soon as the scan lets events through, so the close arrives in the middle
    // of it. Calling close directly would come before the scan or after it.
    QTimer::singleShot(0, window_, [this] { window_->close(); });
    window_->ScanUsage(UsageKind::Symbol);
    EXPECT_TRUE(window_->IsLoaded());
    ASSERT_FALSE(Boxes().empty());
    EXPECT_EQ(Boxes()[0], "Can't quit at this time");
    EXPECT_EQ(watcher.Pending(), 0U) << "the report was shown";
    // The title and the panes are checked because the scan changes them while it runs and has to
    // put them back even after a refused close.
    EXPECT_EQ(window_->windowTitle().toStdString(), "Zuzud32 Library Viewer");
    EXPECT_TRUE(window_->findChild<QWidget*>("F_SelFrame(0)")->isEnabled());
}

// Unlike the user's close, the host's command is obeyed: the scan stops without a report, and the
// shutdown request follows.
TEST_F(ViewerWindow, TheHostsCloseEndsAScan) {
    ChooseFile(kSymbolPane, "B.SYMBOL");
    ChooseElement(kSymbolPane, "GAIN");
    window_->SetUsageScope(true);
    // No watcher is set up, since an ended scan must not open the report window.
    QTimer::singleShot(0, window_, [this] { frame_->NotifyMe("ZUZUD32", "All,EX"); });
    window_->ScanUsage(UsageKind::Symbol);
    EXPECT_TRUE(Boxes().empty()) << "no result and no refusal";
    // The request may take several rounds of events to arrive. The limit of 20 makes a missing one
    // fail the test instead of hanging it.
    for (int i = 0; i < 20 && (requests_.empty() || requests_.back() != "KVXLIBSV|SHUTDOWN"); ++i)
        QCoreApplication::processEvents();
    ASSERT_FALSE(requests_.empty());
    EXPECT_EQ(requests_.back(), "KVXLIBSV|SHUTDOWN");
}

TEST_F(ViewerWindow, AliasesOfThePartChosen) {
    // R2 shares with R1 the first word of its text, R0805, and its only group, RES. The rest of
    // the text differs and must not keep it from being an alias.
    WritePartLibrary(folder_ / "C.PART", {{"R2", "R0805 other", {{"A", "RES"}}}});
    window_->Files(kPartPane)->Refresh();
    ChooseFile(kPartPane, "A.PART");
    ChooseElement(kPartPane, "R1");
    support::ModalWatcher watcher;
    watcher.Expect({"LSRALIAS", {}});
    window_->ClickAlias();
    // One entry means that R1 is not listed as an alias of itself.
    ASSERT_EQ(window_->LastAliases().size(), 1U);
    EXPECT_EQ(window_->LastAliases()[0].Name, "R2");
    EXPECT_EQ(window_->LastAliases()[0].Library, "C.PART");
    EXPECT_EQ(watcher.Pending(), 0U);
    EXPECT_EQ(Label("F_Lib(0)"), "A.PART") << "the pane lists its library again";
}

TEST_F(ViewerWindow, TheAliasListLinesItsLibrariesUpAtTheTabStop) {
    LSRALIAS dialog(window_->Context(), window_, {"7400", "A.PART"},
                    {{"R2", "C.PART"}, {"SN74LS00NDIL14", "C.PART"}, {std::string(40, 'W'), "C.PART"}});
    QListWidget* list = dialog.AliasList();
    ASSERT_EQ(list->count(), 3);
    EXPECT_EQ(list->item(0)->text().toStdString(), "R2\tC.PART");
    const QFontMetrics metrics(list->font());
    const int stop = AliasTabStop(metrics);
    // Both short names end before the first stop, so their libraries begin in the same column
    // however long the names are.
    EXPECT_EQ(AliasLibraryColumn(metrics, "R2"), stop);
    EXPECT_EQ(AliasLibraryColumn(metrics, "SN74LS00NDIL14"), stop) << "a part name fits before the stop";
    // The column for 40 wide letters must lie beyond the end of the name, or the library would be
    // drawn over it.
    EXPECT_GT(AliasLibraryColumn(metrics, QString(40, 'W')), metrics.horizontalAdvance(QString(40, 'W')))
        << "a name past the stop pushes the library to a later one";

    // Drawn, the library of a short and of a long name cover the same pixels.
    list->resize(900, 200);
    dialog.show();
    const QImage shown = list->viewport()->grab().toImage();
    const QRect first = list->visualItemRect(list->item(0));
    const QRect second = list->visualItemRect(list->item(1));
    // The cut starts two pixels before the stop, so that ink at the very edge of the first letter
    // is compared too.
    const int from = stop - 2;
    const QImage a = shown.copy(from, first.top(), 300, first.height());
    const QImage b = shown.copy(from, second.top(), 300, second.height());
    // Both rows name C.PART, so equal pixels mean equal position.
    EXPECT_EQ(a, b);
    int inked = 0;
    // Counts the pixels that differ from the top right one, which is taken as background. This
    // rules out that two empty strips were found equal.
    for (int x = 0; x < a.width(); ++x)
        for (int y = 0; y < a.height(); ++y) inked += a.pixelColor(x, y) != a.pixelColor(a.width() - 1, 0);
    EXPECT_GT(inked, 10) << "the library name is drawn";
}

TEST_F(ViewerWindow, TheCodeListingGoesToTheTextViewer) {
    // Only code 3 is passed in. With all codes wanted, code 12 of GAIN is added to the listing
    // under the name unknown.
    window_->SetAllCodes(true);
    const auto output = folder_ / "simcode.txt";
    ASSERT_TRUE(window_->WriteSimCodeListing({{3, "NAND", {}, {}}}, output));
    // Binary mode keeps the carriage returns, which are part of the text compared.
    std::ifstream in(output, std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(in), {}};
    // A reverse search that may start only at position 0 tests whether the text begins with these
    // lines.
    EXPECT_EQ(text.rfind("Simulation Code:  3 NAND\r\nSymbols:\r\n  NAND2", 0), 0U) << text;
    EXPECT_NE(text.find("Simulation Code:  12 unknown\r\nSymbols:\r\n  GAIN"), std::string::npos) << text;
    ASSERT_FALSE(requests_.empty());
    // The viewer does not open the file itself but asks the host, by a request to KVXSPCVR that
    // carries the path.
    EXPECT_EQ(requests_.back(), "KVXSPCVR|SHELL,0," + output.string());
}

}  // namespace
}  // namespace viewer::ui

// The tests need their own entry point because Qt demands an application object before the first
// widget. It is created here, ahead of the kernel, and lives until all tests have run.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    viewer::testing::EnsureKernel();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
