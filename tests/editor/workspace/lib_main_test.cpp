// The main window over a real kernel: start-up, host commands, an edit and the view options.
#include "editor/workspace/ui/lib_main.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "common/help_context.h"
#include "common/ui/server_context.h"
#include "editor/workspace/padstack_services.h"
#include "editor/workspace/symbol_services.h"
#include "editor/workspace/ui/edit_view.h"
#include "kernel/kernel.h"
#include "platform/controls/drawing_surface.h"
#include "platform/controls/scripted_prompts.h"

namespace editor {
namespace {

/// Chooses the package made by the test, as the selection dialog would.
class ChooseGiven : public EditDialogs {
  public:
    kernel::SymbolId Id = 0;
    std::string Name;
    // The answer travels back through the session: the id, the name, and a DialogChoice of -1.
    // With Id left at 0 the choice is 0, the same answer the padstack dialogs below give for
    // nothing chosen.
    void ChooseSymbol(EditSession& session) override {
        session.CurSymbolId = Id;
        session.CurSymbolName = Name;
        session.DialogChoice = Id != 0 ? -1 : 0;
    }
    void ChoosePadstack(EditSession& session) override { session.DialogChoice = 0; }
    void RunPartEditor(EditSession&) override {}
    void ChooseLibraryPadstack(EditSession& session) override { session.DialogChoice = 0; }
    void CreatePadstack(EditSession& session, kernel::SymbolId) override { session.DialogChoice = 0; }
    void ChooseSimCode(EditSession& session) override { simCodeFor = session.CurSymbolId; }
    // Replaces the whole set with layer 5 alone, so a test can tell the dialog's answer from the
    // layers that were active before: layer 5 must be on and layer 2 off.
    void ChooseActiveLayers(LayerFlags& flags) override {
        flags.fill(0);
        flags[5] = 1;
    }
    // Stays 0 until the simulation code dialog is asked for, then holds the id that was under edit
    // at that moment.
    kernel::SymbolId simCodeFor = 0;
};

/// Keeps the help calls the editor makes.
class RecordedHelp : public common::HelpDisplay {
  public:
    // The log belongs to the fixture and is held by reference, so a test can read and clear it
    // while the context owns this object.
    explicit RecordedHelp(std::vector<std::string>& calls) : calls_(calls) {}
    void ShowTopic(std::string_view, std::int32_t topic) override {
        calls_.push_back("topic " + std::to_string(topic));
    }
    void PositionHelpWindow(std::string_view) override {}
    void CloseHelp(std::string_view) override {}
    // One string holds file, command and data parted by blanks, so a test can compare a whole call
    // at once.
    void CallWinHelp(std::string_view file, std::int32_t command, std::string_view data) override {
        calls_.push_back(std::string(file) + " " + std::to_string(command) + " " + std::string(data));
    }

  private:
    std::vector<std::string>& calls_;
};

class LibMainTest : public ::testing::Test {
  protected:
    // The database comes first because LoadWindow refuses to start without one. The factories are
    // set before the context is built from the setup, which is moved into it and not used
    // afterwards.
    void SetUp() override {
        ASSERT_NE(kernel::DB_CreateDataBase("TEST", "MAIN", "1"), 0);
        common::ui::ServerSetup setup = common::ui::KernelServerSetup("KVXLIBED");
        setup.MakePrompts = [this] {
            auto prompts = std::make_unique<controls::ScriptedPrompts>();
            // The raw pointer is taken before ownership passes to the caller. It lets tests count
            // and read the prompts shown, and is valid only as long as the owner keeps the object.
            prompts_ = prompts.get();
            return prompts;
        };
        setup.MakeHelp = [this](common::ui::ServerContext&) {
            return std::make_unique<RecordedHelp>(helpCalls_);
        };
        context_ = std::make_unique<common::ui::ServerContext>(std::move(setup));
        context_->SeverPathText = ZUZ_PROGRAM_DIR;
    }

    // Builds the window without loading it, so a test can change the kernel or install NotifyClass
    // before LoadWindow runs.
    std::unique_ptr<LibMain> Window() { return std::make_unique<LibMain>(*context_); }

    std::unique_ptr<LibMain> Started() {
        auto window = Window();
        // EXPECT and not ASSERT, since a function that returns a value cannot use the fatal form.
        // A failed load is reported and the window is returned all the same.
        EXPECT_TRUE(window->LoadWindow());
        window->resize(640, 480);
        // Delivers the events still pending after the load and the resize, so that tests begin
        // with a settled window.
        QApplication::processEvents();
        return window;
    }

    /// A package with two pads on a padstack with a wide pad on layer 2 and a small one on layer 29.
    kernel::SymbolId Package() {
        const kernel::SymbolId id = kernel::S_CreateSymbol(0, "PKG");
        kernel::O_Mask(kernel::S_Symbol(id), 3, -1);
        const auto made = MakeSymbolPadstack(id, 1, 1, 80000);
        kernel::ItemRec square;
        square.Type = kernel::kItemRectangle;
        square.Stat = 1;
        square.Layer = 0x60 | 2;
        square.Flags = 16;
        square.X = square.Y = -100000;
        square.P1 = square.P2 = 200000;
        square.Width = 20000;
        square.Gap = 30000;
        EXPECT_TRUE(AddPadstackItem(made->Padstack, square));
        // The same record is used again, so type, flags, width and gap carry over from the wide
        // pad. Only the layer, the position and the size change.
        square.Layer = 0x60 | 29;
        square.X = square.Y = -50000;
        square.P1 = square.P2 = 100000;
        EXPECT_TRUE(AddPadstackItem(made->Padstack, square));
        // The pads are appended in this order, the one at x 0 first and the one at 500000 after
        // it.
        for (int x : {0, 500000}) {
            kernel::EntryRec pad;
            pad.Mask = 1;
            pad.X = x;
            pad.PaShiftX = 1;
            EXPECT_TRUE(AddPad(id, pad, kAppend));
        }
        kernel::ItemRec outline;
        outline.Type = kernel::kItemRectangle;
        outline.Stat = 1;
        outline.Layer = 0x60;
        outline.X = -200000;
        outline.Y = -200000;
        outline.P1 = 900000;
        outline.P2 = 400000;
        outline.Width = 10000;
        // This is the one item added to the symbol itself; the squares above went to the padstack.
        // The highlight test can therefore pick the outline as item 1.
        EXPECT_TRUE(AddItemToOwner(OwnerKind::Symbol, id, outline, ""));
        return id;
    }

    // Refreshing first makes the picture show state that a test has set directly. The deep copy
    // keeps it unchanged when the surface is drawn again, which the before and after comparisons
    // rely on.
    static QImage Picture(LibMain& window) {
        window.RefreshView();
        return window.findChild<EditView*>()->Surface().Scene().copy();
    }

    // A disabled QAction ignores trigger() without a word, so the state is asserted first. A
    // failed ASSERT leaves only this helper, not the calling test, so tests that depend on the
    // effect assert it themselves, as with EditOpen after M_FSI(3).
    static void Trigger(LibMain& window, const char* name) {
        QAction* action = window.findChild<QAction*>(name);
        ASSERT_NE(action, nullptr) << name;
        ASSERT_TRUE(action->isEnabled()) << name;
        action->trigger();
    }

    // Declared before context_, so it is built before SetUp creates the database and destroyed
    // after the context has gone.
    kernel::KernelState kernel_;
    std::unique_ptr<common::ui::ServerContext> context_;
    // Null until the context calls MakePrompts; the context's side owns the object.
    controls::ScriptedPrompts* prompts_ = nullptr;
    std::vector<std::string> helpCalls_;
};

TEST_F(LibMainTest, StartsIdleWithTheToolsHidden) {
    auto window = Started();
    EXPECT_EQ(window->windowTitle(), "Zuzud32 - Library Editor ()");
    EXPECT_FALSE(window->findChild<QAction*>("M_EndEdit")->isEnabled());
    // SetEditDialogs has not been called here. The tests that do call it find the same kind of
    // action enabled.
    EXPECT_FALSE(window->findChild<QAction*>("M_FSI(2)")->isEnabled()) << "no Edit without its dialogs";
    for (QToolButton* button : window->findChildren<QToolButton*>()) {
        if (button->objectName().startsWith("F_FSI(")) {
            EXPECT_FALSE(button->isVisible()) << button->objectName().toStdString();
        }
    }
}

TEST_F(LibMainTest, WithoutADesignTheEditorDoesNotStart) {
    // Undoes the database made by SetUp, and must come before LoadWindow, which looks for it.
    kernel::DB_DiscardDataBase();
    auto window = Window();
    bool shutDown = false;
    // Installed before the load because the notice is expected from the failing load itself. The
    // flag is assigned on each notice, so it tells what the last one said.
    window->NotifyClass = [&](const std::string& aname, const std::string& command) {
        shutDown = aname == "KVXLIBED" && command == "SHUTDOWN";
    };
    EXPECT_FALSE(window->LoadWindow());
    // Fatal on purpose: the next line reads the first prompt, which must exist.
    ASSERT_EQ(prompts_->Count(controls::PromptKind::Message), 1);
    EXPECT_EQ(prompts_->Shown()[0].Text, "Start Main Zuzud32 Application");
    EXPECT_TRUE(shutDown) << "a failed start still tells the host the editor is gone";
}

TEST_F(LibMainTest, HostCommandsActOrFail) {
    auto window = Started();
    EditorState& state = window->State();
    // The editor's own name with no verb after it is a failure, while a command for another name
    // is accepted and left alone.
    EXPECT_FALSE(window->AP_ExeCmd("KVXLIBED"));
    EXPECT_TRUE(window->AP_ExeCmd("OTHER"));
    EXPECT_TRUE(window->AP_ExeCmd("All,FA,1000,2000,0"));
    EXPECT_EQ(state.View.ViewX, 1000);
    EXPECT_EQ(state.View.ViewY, -2000);
    EXPECT_TRUE(window->AP_ExeCmd("All,FA,\"5,6\",7,0"));
    // The text splits into All, FA, "5, 6", 7 and 0. The fifth field is the id, so 7 is compared
    // with 0, as no edit is open, and the view stays where it was.
    EXPECT_EQ(state.View.ViewX, 1000) << "a quote joins no fields, so the id field is 7";
    EXPECT_FALSE(window->AP_ExeCmd("All,FA,1,2")) << "too few fields fail the host's call";
    EXPECT_FALSE(window->AP_ExeCmd("KVXLIBED,BA,1,2,3,4,5,6"));
    // The failed commands have not moved the view either.
    EXPECT_EQ(state.View.ViewX, 1000);
    bool shutDown = false;
    window->NotifyClass = [&](const std::string& aname, const std::string& command) {
        shutDown = aname == "KVXLIBED" && command == "SHUTDOWN";
    };
    // A nonzero operation state is enough to make the window refuse an ordinary close.
    state.Operation.OpState = 21;
    window->close();
    EXPECT_TRUE(window->isVisible()) << "the close is refused while an operation runs";
    // The host's exit goes through although the test never resets OpState. The call returns before
    // the window need be gone, so the loop gives it up to five rounds of events, and the limit
    // keeps a failure from hanging the test.
    EXPECT_TRUE(window->AP_ExeCmd("All,EX"));
    for (int i = 0; i < 5 && window->isVisible(); ++i) QApplication::processEvents();
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(shutDown);
}

TEST_F(LibMainTest, AnEditOpensAndEachViewOptionChangesThePicture) {
    auto window = Started();
    EditorState& state_ = window->State();
    ChooseGiven dialogs;
    dialogs.Id = Package();
    dialogs.Name = "PKG";
    // The edit actions become usable only with dialogs to call, and Trigger below asserts that
    // they are enabled.
    window->SetEditDialogs(&dialogs);
    Trigger(*window, "M_FSI(3)");
    ASSERT_TRUE(state_.Session.EditOpen);
    EXPECT_EQ(window->windowTitle(), "Zuzud32 - Editing Package (PKG)");
    // Opening the edit has also made a backup symbol, whose id is then nonzero.
    EXPECT_NE(state_.Session.BackupSymbolId, 0);

    QImage before = Picture(*window);
    // With this variable set, the pictures are also saved for viewing, as in
    // editor-1-M_TrueSize.png. The checks run the same way without it.
    const char* dir = std::getenv("ZUZ_SHOT_DIR");
    int step = 0;
    // The options pile up, as each picture is compared with the one before it and not with the
    // first. M_AgapView stands twice because its second trigger must change the picture again.
    // M_MonoLay is last and remains on until the edit ends, where the test expects it off.
    for (const char* option :
         {"M_TrueSize", "M_PadFrame", "M_AgapView", "M_AgapView", "M_LayerSq", "M_Pnumber", "M_MonoLay"}) {
        Trigger(*window, option);
        const QImage after = Picture(*window);
        EXPECT_NE(after, before) << option << " leaves the picture as it was";
        if (dir != nullptr) after.save(QString("%1/editor-%2-%3.png").arg(dir).arg(++step).arg(option));
        before = after;
    }

    if (dir != nullptr) window->grab().save(QString(dir) + "/editor-window.png");
    Trigger(*window, "M_Scopy");
    // After the loop, before holds the latest picture, so the clipboard image must have the size
    // of the scene.
    EXPECT_EQ(QGuiApplication::clipboard()->image().size(), before.size())
        << "the view goes to the clipboard";

    // The highlight lies over the picture, so it is seen on the surface rather than in its scene.
    auto* surface = window->findChild<controls::DrawingSurface*>();
    // Taken before anything is picked. Later grabs must differ from it while the highlight shows
    // and equal it once the highlight is dropped.
    const QImage plain = surface->grab().toImage();
    // The outline, picked at a point away from everything else drawn.
    state_.Picked.PickedKind = 1;
    state_.Picked.PickedIndex = 1;
    state_.Picked.PickedItemRec.X = 250000;
    state_.Picked.PickedItemRec.Y = 100000;
    window->RedrawPickedObject();
    const QImage highlighted = surface->grab().toImage();
    if (dir != nullptr) highlighted.save(QString(dir) + "/editor-highlight.png");
    EXPECT_NE(highlighted, plain) << "the picked item gets its square";
    window->RedrawPickedObject();
    EXPECT_EQ(surface->grab().toImage(), highlighted) << "a redraw replaces the highlight, never adds one";
    window->RefreshView();
    EXPECT_EQ(surface->grab().toImage(), plain) << "a new picture without the highlight flag drops it";

    // The zoom modes: the edit fits its object; Center puts the origin in the middle.
    auto* zoomMode = window->findChild<QComboBox*>("ZoomMode");
    ASSERT_NE(zoomMode, nullptr);
    EXPECT_EQ(zoomMode->count(), 3);
    EXPECT_EQ(zoomMode->currentText(), "Package");
    // Moved off the origin first; otherwise a mode that did nothing would pass the check for 0.
    state_.View.ViewX = 123456;
    zoomMode->setCurrentIndex(1);
    // setCurrentIndex changes the box but does not emit activated, which Qt sends only for a
    // user's choice, so the test sends it itself.
    emit zoomMode->activated(1);
    EXPECT_EQ(state_.View.ViewX, 0);
    EXPECT_EQ(state_.View.ZoomModeIndex, 1);

    // Slots 0 and 3 are both filled because ending the edit treats them differently: the first is
    // cleared, the other kept.
    state_.View.Markers[0] = {0, 1, 100000, 0};
    state_.View.Markers[3] = {0, 1, -100000, 0};
    EXPECT_NE(Picture(*window), before) << "present markers are drawn with the picture";

    Trigger(*window, "M_EndEdit");
    EXPECT_FALSE(state_.Session.EditOpen);
    EXPECT_EQ(state_.View.Markers[0].Present, 0) << "the option points go with the edit";
    EXPECT_EQ(state_.View.Markers[3].Present, 1) << "the readout's reference point stays";
    EXPECT_FALSE(state_.Options.MonoLayout);
    EXPECT_EQ(window->windowTitle(), "Zuzud32 - Library Editor ()");

    // Ending an edit normalises its object and says so; the next edit's view starts with a clean line.
    auto* msgLine = window->findChild<QLabel*>("F_MsgLine");
    Trigger(*window, "M_FSI(3)");
    msgLine->setText("stale");
    // Triggering the function during an open edit ends that edit and opens the next in one go. The
    // stale text set before it proves that the line is really cleared and was not just empty
    // already.
    Trigger(*window, "M_FSI(3)");
    ASSERT_TRUE(state_.Session.EditOpen);
    EXPECT_EQ(msgLine->text().trimmed(), "") << "no \"Normalizing : PKG\" from the edit left";
    msgLine->setText("stale");
    Trigger(*window, "M_EndEdit");
    EXPECT_EQ(msgLine->text().trimmed(), "");
}

TEST_F(LibMainTest, AnEditWaitsWhileAnotherToolIsBusyAndPublishesItsOwnEdit) {
    kernel::E_SetString("AllAps", "KVXLIBED,KVXLIBSV");
    kernel::E_SetString("MW_KVXLIBSV", "1");
    // A tool publishes its title followed by four numbers. The -1 in third place makes the viewer
    // busy; with four zeros, further down, it no longer holds up the edit.
    kernel::E_SetString("KVXLIBSV", "Zuzud32 - Library Viewer, 0, 0,-1, 1");
    auto window = Started();
    EditorState& state = window->State();
    EXPECT_EQ(kernel::E_Text(kernel::E_GetString("KVXLIBED")), "Zuzud32 - Library Editor (), 0, 0, 0, 0");
    ChooseGiven dialogs;
    dialogs.Id = Package();
    dialogs.Name = "PKG";
    window->SetEditDialogs(&dialogs);

    // Prompts are counted from here, so messages shown during start-up do not matter.
    const int before = prompts_->Count(controls::PromptKind::Message);
    Trigger(*window, "M_FSI(3)");
    EXPECT_FALSE(state.Session.EditOpen);
    ASSERT_EQ(prompts_->Count(controls::PromptKind::Message), before + 1);
    EXPECT_EQ(prompts_->Shown().back().Text, "Finish current operation for: Zuzud32 - Library Viewer");

    kernel::E_SetString("KVXLIBSV", "Zuzud32 - Library Viewer, 0, 0, 0, 0");
    Trigger(*window, "M_FSI(3)");
    ASSERT_TRUE(state.Session.EditOpen);
    // For this editor the second number turns to -1 while an edit is open, and goes back to 0 when
    // it ends.
    EXPECT_EQ(kernel::E_Text(kernel::E_GetString("KVXLIBED")), "Zuzud32 - Editing Package (PKG), 0,-1, 0, 0")
        << "an open edit counts as busy to the others";

    // A busy viewer leaves the open edit as it is.
    kernel::E_SetString("KVXLIBSV", "Zuzud32 - Library Viewer, 0, 0,-1, 0");
    // Function 2 would leave the package for a symbol edit. With the viewer busy it only adds one
    // more message, and the kind stays 3.
    Trigger(*window, "M_FSI(2)");
    EXPECT_TRUE(state.Session.EditOpen);
    EXPECT_EQ(state.Session.EditKind, 3);
    EXPECT_EQ(prompts_->Count(controls::PromptKind::Message), before + 2);

    Trigger(*window, "M_EndEdit");
    EXPECT_EQ(kernel::E_Text(kernel::E_GetString("KVXLIBED")), "Zuzud32 - Library Editor (), 0, 0, 0, 0");
    window->close();
    // Closing empties the editor's own entry, so other tools no longer find it there.
    EXPECT_EQ(kernel::E_Text(kernel::E_GetString("KVXLIBED")), "");
}

TEST_F(LibMainTest, OptionMenusTickFromStateAndAnnounceTheirHelp) {
    auto window = Started();
    EditorState& state = window->State();
    ChooseGiven dialogs;
    dialogs.Id = Package();
    dialogs.Name = "PKG";
    window->SetEditDialogs(&dialogs);
    EXPECT_FALSE(window->findChild<QMenu*>("M_Layer")->isEnabled()) << "no layers before an edit";
    Trigger(*window, "M_FSI(3)");
    ASSERT_TRUE(state.Session.EditOpen);
    EXPECT_EQ(context_->Help.HelpContext, common::HelpContextId(5, 3, 0, 0));
    EXPECT_FALSE(window->findChild<QMenu*>("M_Color")->isEnabled()) << "colours belong to symbols";
    EXPECT_FALSE(window->findChild<QAction*>("M_SimCode")->isEnabled());

    // Solder-side item 18 stands for layer 29, the outermost layers coming first.
    state.Options.ActiveLayers[29] = 0;
    // The layer was switched off just before, so finding it on again shows that the choice itself
    // activates it.
    Trigger(*window, "M_SelLayS(18)");
    EXPECT_EQ(state.Settings.SelectedLayer[1], 29);
    EXPECT_EQ(state.Settings.ActiveSide, 1);
    EXPECT_EQ(state.Options.ActiveLayers[29], 1) << "the chosen layer is drawn";
    EXPECT_TRUE(state.Options.LayerChosen);
    EXPECT_TRUE(window->findChild<QAction*>("M_SelLayS(18)")->isChecked());
    EXPECT_TRUE(window->findChild<QAction*>("M_LaySold")->isChecked());
    EXPECT_FALSE(window->findChild<QAction*>("M_LayComp")->isChecked());
    EXPECT_EQ(context_->Help.HelpContext, common::HelpContextId(4, 5, 1, 0));
    // Each side remembers its own layer. Going back to side 0 ticks the item for SelectedLayer[0],
    // so the action's name is built from that value.
    Trigger(*window, "M_LayComp");
    EXPECT_EQ(state.Settings.ActiveSide, 0);
    EXPECT_TRUE(
        window->findChild<QAction*>("M_SelLayC(" + QString::number(state.Settings.SelectedLayer[0]) + ")")
            ->isChecked());

    Trigger(*window, "M_ActiveLayers");
    EXPECT_EQ(state.Options.ActiveLayers[5], 1);
    EXPECT_EQ(state.Options.ActiveLayers[2], 0) << "the dialog's answer is what is drawn";

    auto* copy = window->findChild<QToolButton*>("F_FSI(2)");
    ASSERT_NE(copy, nullptr);
    state.Session.SelDialogClosed = true;
    copy->click();
    EXPECT_EQ(window->findChild<QLabel*>("F_MsgLine")->text(), " Copy (Shortcut: *CP)");
    // Functions and options count from 0 but help positions from 1: function 2 of kind 3 gives 5,
    // 3, 3, 0, and option 1 below turns the last number into 2.
    EXPECT_EQ(context_->Help.HelpContext, common::HelpContextId(5, 3, 3, 0));
    window->findChild<QToolButton*>("F_OST(1)")->click();
    EXPECT_EQ(context_->Help.HelpContext, common::HelpContextId(5, 3, 3, 2));

    Trigger(*window, "M_XYmeasure(2)");
    EXPECT_EQ(context_->Help.HelpContext, common::HelpContextId(6, 9, 0, 0));

    for (const char* answer : {"M_Yes", "M_No"}) {
        // PopupQuery does not return until it is answered, so the answer is queued beforehand and
        // runs inside the menu's own event loop. Triggering an action from code does not close the
        // menu, hence the explicit close.
        QTimer::singleShot(0, window.get(), [&window, answer] {
            window->findChild<QAction*>(answer)->trigger();
            window->findChild<QMenu*>("M_Conf")->close();
        });
        EXPECT_EQ(window->PopupQuery("Delete all?", QPoint(10, 10)), std::string(answer) == "M_Yes")
            << answer;
    }
    EXPECT_EQ(window->findChild<QAction*>("M_Query")->text(), "Delete all?");

    // Ctrl+F1 in the view shows the topic of the last command, on the release of a press it saw.
    QWidget* view = window->findChild<controls::DrawingSurface*>();
    ASSERT_NE(view, nullptr);
    // Starts from an empty log, so the calls compared below come from these key events alone.
    helpCalls_.clear();
    QTest::keyRelease(view, Qt::Key_F1, Qt::ControlModifier);
    EXPECT_TRUE(helpCalls_.empty()) << "a release alone, left over from a closed dialog, does nothing";
    // keyClick sends both press and release. The topic is still that of M_XYmeasure(2), as the
    // popup questions in between have not replaced it.
    QTest::keyClick(view, Qt::Key_F1, Qt::ControlModifier);
    EXPECT_EQ(helpCalls_,
              std::vector<std::string>{"topic " + std::to_string(common::HelpContextId(6, 9, 0, 0))});
    // The path starts with the program directory that SetUp put into the context.
    EXPECT_EQ(context_->Help.HelpFile, std::string(ZUZ_PROGRAM_DIR) + "/KVXLIBED.HLP");

    Trigger(*window, "M_Help");
    ASSERT_FALSE(helpCalls_.empty());
    EXPECT_EQ(helpCalls_.back(), std::string(ZUZ_PROGRAM_DIR) + "/KVXLIBED.HLP 3 Zuzud32");
}

TEST_F(LibMainTest, SymbolEditsChooseColourStyleAndSimulationCode) {
    auto window = Started();
    EditorState& state = window->State();
    ChooseGiven dialogs;
    dialogs.Id = kernel::S_CreateSymbol(0, "SYM");
    kernel::O_Mask(kernel::S_Symbol(dialogs.Id), 1, -1);
    for (int x : {0, 200000}) kernel::S_InsertEntry(dialogs.Id, -1, x, 0);
    // Entries count from 1, so index 2 is the one at x 200000. Its two names are what the message
    // line must show later.
    kernel::S_ChangeEntryAttrib(dialogs.Id, 2, "CLK", -1);
    kernel::S_ChangeEntrySimName(dialogs.Id, 2, "C");
    dialogs.Name = "SYM";
    window->SetEditDialogs(&dialogs);
    Trigger(*window, "M_FSI(2)");
    ASSERT_TRUE(state.Session.EditOpen);

    // While the engine shows an entry's attributes, every picture highlights it and names it.
    auto* surface = window->findChild<controls::DrawingSurface*>();
    window->RefreshView();
    const QImage plain = surface->grab().toImage();
    // The pick is filled in by hand, and completely, before OpState is set, because the next
    // refresh reads both.
    state.Picked.PickedIndex = 2;
    ASSERT_NE(kernel::S_ReadEntry(dialogs.Id, 2, state.Picked.PickedEntryRec), 0);
    state.Operation.OpState = kOpShowsEntry;
    window->RefreshView();
    EXPECT_NE(surface->grab().toImage(), plain);
    EXPECT_EQ(window->findChild<QLabel*>("F_MsgLine")->text(), " ENTRY # 2 named: CLK simname: C");
    // Only the state is reset, not the pick. The plain picture comes back, so the highlight is
    // worked out anew at each refresh.
    state.Operation.OpState = 0;
    window->RefreshView();
    EXPECT_EQ(surface->grab().toImage(), plain);
    EXPECT_FALSE(window->findChild<QMenu*>("M_Layer")->isEnabled()) << "layers belong to packages";

    Trigger(*window, "M_Scolor(4)");
    EXPECT_EQ(state.Options.ColourChoice, 4);
    EXPECT_TRUE(window->findChild<QAction*>("M_Scolor(4)")->isChecked());
    EXPECT_FALSE(window->findChild<QAction*>("M_Ccolor(32)")->isChecked()) << "one colour is ticked";
    // The two colour menus share one choice, so an item of one takes the tick from the other.
    Trigger(*window, "M_Ccolor(63)");
    EXPECT_FALSE(window->findChild<QAction*>("M_Scolor(4)")->isChecked());
    EXPECT_EQ(context_->Help.HelpContext, common::HelpContextId(2, 2, 1, 0));
    Trigger(*window, "M_DrawStyle(3)");
    EXPECT_EQ(state.Options.StyleChoice, 3);
    EXPECT_TRUE(window->findChild<QAction*>("M_DrawStyle(3)")->isChecked());

    // A new code may clear the names the entry attributes window shows: it closes.
    QWidget attributes(window.get(), Qt::Tool);
    // The editor finds this window by its object name. It is declared after the main window and so
    // destroyed first, which takes it off its parent's list before the parent deletes its
    // children.
    attributes.setObjectName("LIBAENTR");
    attributes.show();
    Trigger(*window, "M_SimCode");
    EXPECT_EQ(dialogs.simCodeFor, dialogs.Id);
    EXPECT_FALSE(attributes.isVisible());
}

}  // namespace
}  // namespace editor

int main(int argc, char** argv) {
    // Widgets need the application object, so it is made before a test can run. It also removes
    // Qt's own arguments before the test library reads the rest.
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
