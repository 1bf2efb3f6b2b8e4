// The tools that open windows, type text or delete entries, driven by mouse and key events.
#include "editor/engine/op_state.h"
#include "engine_fixture.h"

namespace editor::engine {
namespace {

// Adds builders for packages, entries and texts to the engine fixture. The tests place the answers
// of the windows in windows_ before the click that opens them, and read from the same object what
// was shown. An optional answer that has been reset stands for a cancelled window.
class WindowTools : public testing::EngineTest {
  protected:
    /// Turns the edit into a package with pads at the given points, padstack 1 each.
    void MakePackage(std::initializer_list<std::pair<std::int32_t, std::int32_t>> pads) {
        // The new symbol is made current first, because the steps below reach it through Id() and
        // EntryCount().
        session_.CurSymbolId = MakeSymbol("P", 3, pads);
        for (std::int32_t n = 1; n <= EntryCount(); ++n) kernel::S_ChangePadPadStack(Id(), n, 1);
        kernel::OA_MaskAll(kernel::S_SymbolEntryArray(Id()), kernel::kMarkShown, kernel::kMarkShown);
        session_.EditKind = static_cast<std::int32_t>(EditKindValue::Package);
        session_.EditDomain = kDomainLayout;
        session_.CurSymbolName = "P";
        ribbon_.SetKind(3);
    }
    void AddEntries(int count) {
        // Entry 1 normally stands at x = 0 already, so a count of 3 adds entries 2 to 4 at 100000,
        // 200000 and 300000. A count of 0 adds nothing but still marks the existing entries as
        // shown.
        for (int i = 1; i <= count; ++i) kernel::S_InsertEntry(Id(), -1, i * 100000, 0);
        kernel::OA_MaskAll(kernel::S_SymbolEntryArray(Id()), kernel::kMarkShown, kernel::kMarkShown);
    }
    std::int32_t AddText(std::int32_t x, std::int32_t y) {
        kernel::ItemRec rec;
        rec.Type = kernel::kItemText;
        rec.X = x, rec.Y = y, rec.P1 = 1000, rec.P2 = 2000, rec.Layer = 5;
        return AddItem(rec);
    }
    void Select(ToolFunction function, std::initializer_list<int> options) {
        ribbon_.PressFunction(function);
        // Options are only switched on here. A test that goes on to another option has to switch
        // the earlier one off itself.
        for (const int o : options) ribbon_.SetOption(o, true);
    }
    // Reads the pad the way a pick does. The padstack number comes back in PaShiftX, despite the
    // name of that field.
    std::int32_t PadstackOf(std::int32_t pad) {
        PickedObject picked;
        std::string text;
        picked.PickedKind = kPickedPad;
        EXPECT_TRUE(ReadPickedObject(picked, Id(), pad, text));
        return picked.PickedPadRec.PaShiftX;
    }
    void SetUp() override {
        // The base set-up runs first, so that the text size written below is the one that stands.
        EngineTest::SetUp();
        settings_.EditTextSizes[1] = {1000, 2000, 100};
    }
};

// One line step: the text height 6 x 2000, then the pitch.
constexpr std::int32_t kStep = 12000 + 30480;

TEST_F(WindowTools, ATextBlockFollowsTheMouseAsAFrameAndPlacesOneTextALine) {
    Select(kAddFunction, {6});
    windows_.TextAnswer = "AB\r\nCDE";
    Click(0, 100000);
    ASSERT_EQ(engine_->State(), OpState::PlaceTextBlock);
    EXPECT_FALSE(windows_.TextExisting);
    EXPECT_EQ(ribbon_.SelectedFunction(), kMoveFunction);
    EXPECT_FALSE(ribbon_.OptionShown(2));
    Move(50000, 80000);
    ASSERT_EQ(screen_.Shown.Boxes.size(), 1u);
    // The frame is as wide as the longest line, 3 characters * 6 * 1000 = 18000. Its height is
    // negative because the block hangs down from the pointer: two steps of 42480 make -84960.
    const Overlay::Box box = screen_.Shown.Boxes[0];
    EXPECT_EQ((std::array{box.X, box.Y, box.Width, box.Height}),
              (std::array{50000, 80000, 18000, -2 * kStep}));
    EXPECT_EQ(ItemCount(), 0) << "nothing is written before the click";

    Click(50000, 80000);
    EXPECT_EQ(engine_->State(), OpState::Idle);
    EXPECT_EQ(ribbon_.SelectedFunction(), kAddFunction);
    EXPECT_TRUE(ribbon_.OptionShown(2));
    ASSERT_EQ(ItemCount(), 2);
    EXPECT_EQ(ItemText(Item(Id(), 1)), "AB");
    EXPECT_EQ(ItemText(Item(Id(), 2)), "CDE");
    // Each text stands one step lower than the one before, and the first is already a step below
    // the click: 80000 - 42480 = 37520, then -4960.
    EXPECT_EQ((std::array{Item(Id(), 1).Y, Item(Id(), 2).Y}), (std::array{80000 - kStep, 80000 - 2 * kStep}));
    EXPECT_EQ(Item(Id(), 2).P2, 2000);
    EXPECT_EQ(Item(Id(), 2).Layer, 32) << "a symbol's text takes the current colour";
    ExpectClean();
}

TEST_F(WindowTools, ATextBlockTurnsPastTwoSeventyToThreeSixtyAndEscAddsNothing) {
    Select(kAddFunction, {6});
    windows_.TextAnswer = "A";
    Click(0, 0);
    // Four quarter turns end at 360 and do not fall back to 0, which is what the message line has
    // to show.
    for (int turn = 0; turn < 4; ++turn) Option(0, true);
    EXPECT_NE(screen_.MsgLine.find("360"), std::string::npos) << screen_.MsgLine;
    Esc();
    // A move after Esc shows that the cancelled block no longer follows the mouse.
    Move(1000, 0);
    EXPECT_EQ(engine_->State(), OpState::Idle);
    EXPECT_EQ(ItemCount(), 0);
    EXPECT_EQ(ribbon_.SelectedFunction(), kAddFunction);

    windows_.TextAnswer.reset();
    Click(0, 0);
    EXPECT_EQ(engine_->State(), OpState::Idle) << "a cancelled text window starts nothing";
}

TEST_F(WindowTools, AnEditedTextTakesTheOldPlaceAndReplacesItOnlyOnceItStands) {
    AddText(100000, 100000);
    Select(kEditTextFunction, {});
    windows_.TextAnswer = "NEW";
    // The old text starts at 100000, 100000 and is 12000 high, so this click falls inside it. No
    // second click is needed, as the new text takes the old position.
    Click(105000, 103000);
    EXPECT_TRUE(windows_.TextExisting);
    EXPECT_EQ(windows_.TextShown, "TEXT");
    ASSERT_EQ(ItemCount(), 1);
    const kernel::ItemRec edited = Item(Id(), 1);
    EXPECT_EQ(ItemText(edited), "NEW");
    // Position, size and layer come from the old text and not from the current attributes.
    EXPECT_EQ((std::array<std::int32_t, 4>{edited.X, edited.Y, edited.P1, edited.Layer}),
              (std::array<std::int32_t, 4>{100000, 100000, 1000, 5}));

    // The second line would lie beyond the coordinate space: the old text must survive.
    kernel::OA_Delete(kernel::S_SymbolItemArray(Id()), 1);
    // A second line one step lower would stand at -219980000 - 42480 = -220022480. As it cannot be
    // placed, the edit must fail as a whole and not leave just the first line.
    AddText(0, -219980000);
    windows_.TextAnswer = "A\r\nB";
    Click(5000, -219977000);
    ASSERT_EQ(ItemCount(), 1);
    EXPECT_EQ(ItemText(Item(Id(), 1)), "TEXT");
    EXPECT_EQ(prompts_.Beeps, 1);
    ExpectClean();
}

TEST_F(WindowTools, TheNumericEditorWritesTheDefaultObjectAndAddsWhatWasTyped) {
    MakePackage({{0, 0}});
    settings_.UnitIndex = kUnitMm;
    attributes_.LayoutLayer = 3;
    attributes_.LineWidth = 25000;
    attributes_.PadstackId = 7;
    engine_->SetRefPoint({100000, 200000}, 7, 0);
    engine_->SetRefPoint({600000, 500000}, 7, 1);
    // Makes sure that a marker exists now, since the check for its removal at the end would
    // otherwise prove nothing.
    ASSERT_NE(view_.Markers[1].Present, 0);
    EXPECT_EQ(view_.Markers[1].X, 600000);
    // Option 1 selects the kind of object and option 7 the numeric editor. The next test pairs
    // option 7 with option 5 to get entries.
    Select(kAddFunction, {1, 7});
    TypedObjects typed;
    kernel::ItemRec line = Line(0, 0, 1000, 0);
    line.Stat = 1, line.Layer = 4 | 0x60;
    typed.Items = {line, line};
    typed.Pads = {{10000, 20000, 90000}};
    windows_.Typed = typed;
    // Layer 4 is switched off beforehand, so that the tool has to be what turns it on again.
    windows_.Active[4] = false;
    Click(0, 900000);
    // The two reference points span the default rectangle. At 100000 units per millimetre the
    // corner is 1.000, 2.000 and the size 500000 by 300000 gives 5.000, 3.000; the line width
    // 25000 gives 0.250.
    EXPECT_EQ(windows_.ItemText, "REC,1.000,2.000,5.000,3.000, 0, 3,0.250,0.000\r\n@END\r\n");
    EXPECT_EQ(ItemCount(), 2);
    EXPECT_TRUE(windows_.Active[4]) << "a typed item's layer is made active";
    ASSERT_EQ(EntryCount(), 2);
    EXPECT_EQ(Entry(Id(), 2).X, 10000);
    EXPECT_EQ(PadstackOf(2), 7) << "a typed pad has the current padstack";
    EXPECT_EQ(Entry(Id(), 2).Mask & 1, 1);
    EXPECT_FALSE(engine_->Vars().Refs[0].Shown);
    EXPECT_EQ(view_.Markers[0].Present, 0) << "their markers go with them";
    EXPECT_EQ(view_.Markers[1].Present, 0);
    ExpectClean();
}

TEST_F(WindowTools, TypedEntriesGetTheirNamesAndPinoutVisibility) {
    Select(kAddFunction, {5, 7});
    TypedObjects typed;
    typed.Entries = {{300000, 0, 1000, 2000, 0, "A              ", "", true, -1},
                     {400000, 0, 0, 0, 0, "", "", false, -1}};
    windows_.Typed = typed;
    Click(0, 500000);
    EXPECT_EQ(windows_.ItemText.rfind("ENTRY,", 0), 0u) << windows_.ItemText;
    ASSERT_EQ(EntryCount(), 3);
    // The name was typed with trailing blanks, and these are removed before it is stored.
    EXPECT_EQ(kernel::E_Text(Entry(Id(), 2).NamePtr), "A");
    EXPECT_EQ(kernel::E_Text(Entry(Id(), 3).NamePtr), "3") << "an empty name is the entry's number";
    // Bit 2 of the mask carries the pinout visibility: set for the first typed entry, clear for
    // the second.
    EXPECT_EQ(Entry(Id(), 2).Mask & 2, 2);
    EXPECT_EQ(Entry(Id(), 3).Mask & 2, 0);
}

TEST_F(WindowTools, ThePropertiesWindowFollowsEachPickAndClosesWhenItsStateEnds) {
    AddItem(Line(100000, 100000, 50000, 0));
    AddItem(Line(100000, 300000, 50000, 0));
    Select(kChangeFunction, {7});
    Click(125000, 100000);
    ASSERT_EQ(engine_->State(), OpState::ItemWindow);
    EXPECT_EQ(windows_.PropertiesFor, (std::pair<std::int32_t, std::int32_t>{1, 1}));
    Move(0, 0);
    EXPECT_EQ(engine_->State(), OpState::ItemWindow);
    Click(125000, 300000);
    ASSERT_EQ(engine_->State(), OpState::ItemWindow) << "the click runs the tool again on the new item";
    EXPECT_EQ(windows_.PropertiesFor.second, 2);
    // A click that hits no item does not start the tool again, so both the window and its state
    // end.
    Click(900000, 900000);
    EXPECT_EQ(engine_->State(), OpState::Idle);
    EXPECT_FALSE(windows_.PropertiesOpen);

    // Three ways to end the window other than by clicking elsewhere. Each one must leave the
    // engine idle and the panel usable.
    struct Ending {
        const char* Name;
        std::function<void()> End;
    };
    for (const Ending& e : {Ending{"Esc", [this] { Esc(); }},
                            Ending{"window closed", [this] { windows_.PropertiesOpen = false; }},
                            Ending{"window's cancel", [this] { windows_.PropertiesEnded(); }}}) {
        SCOPED_TRACE(e.Name);
        Click(125000, 100000);
        ASSERT_EQ(engine_->State(), OpState::ItemWindow);
        e.End();
        // The closed-window case only clears a flag and sends the engine no event. The engine
        // finds out at the next mouse step, which this move supplies.
        Move(0, 0);
        EXPECT_EQ(engine_->State(), OpState::Idle);
        EXPECT_FALSE(windows_.PropertiesOpen);
        EXPECT_TRUE(screen_.PanelEnabled);
        ExpectClean();
    }
}

TEST_F(WindowTools, TheEntryAttributesWindowNeverStaysOpenWithoutItsState) {
    AddEntries(1);
    Select(kEntryFunction, {});
    Click(0, 0);
    ASSERT_EQ(engine_->State(), OpState::EntryWindow);
    EXPECT_EQ(windows_.EntryWindowFor, 1);
    EXPECT_EQ(screen_.MsgLine.rfind("ENTRY #", 0), 0u) << screen_.MsgLine;
    // The click on another entry leads the window over to entry 2 without an Esc in between.
    Click(100000, 0);
    ASSERT_EQ(engine_->State(), OpState::EntryWindow);
    EXPECT_EQ(windows_.EntryWindowFor, 2);
    Click(500000, 500000);
    EXPECT_EQ(engine_->State(), OpState::Idle);
    EXPECT_FALSE(windows_.EntryWindowOpen);

    Click(0, 0);
    Esc();
    Move(1000, 0);
    EXPECT_EQ(engine_->State(), OpState::Idle);
    EXPECT_FALSE(windows_.EntryWindowOpen) << "a cancel closes the window too";

    Click(0, 0);
    windows_.EntryWindowOpen = false;
    Move(1000, 0);
    EXPECT_EQ(engine_->State(), OpState::Idle) << "a closed window ends its state";

    // Showing every pinout text while the window is open closes it and leaves the entries alone.
    kernel::OA_MaskAll(kernel::S_SymbolEntryArray(Id()), 0, 2);
    // The window is opened by hand while the engine is idle, so no running state is there to close
    // it; the tool itself must do so.
    windows_.EntryWindowOpen = true;
    ribbon_.SetOption(0, true);
    Click(500000, 500000);
    EXPECT_FALSE(windows_.EntryWindowOpen);
    // The bit was cleared for all entries above, so a tool that had gone on to show the pinout
    // texts would be caught here.
    EXPECT_EQ(Entry(Id(), 1).Mask & 2, 0);
    ExpectClean();
}

TEST_F(WindowTools, EntriesInUseAndTheLastEntryAreProtected) {
    // StartCount is the number of entries the symbol had when the edit began. With the symbol in
    // use and a StartCount of 2, entry 2 is protected and needs a yes; with a StartCount of 1 it
    // was added during the edit and goes freely. A Message of 0 means that no message is expected.
    struct Row {
        const char* Name;
        int Entries;
        std::int32_t InUse, StartCount;
        bool Yes;
        int Message;
        int Left;
    };
    for (const Row r :
         {Row{"last entry", 0, 0, 0, true, 73, 1}, Row{"in use, kept", 2, 1, 2, false, 74, 3},
          Row{"in use, deleted anyway", 2, 1, 2, true, 0, 2}, Row{"free", 2, 1, 1, true, 0, 2}}) {
        SCOPED_TRACE(r.Name);
        session_.CurSymbolId = MakeSymbol(r.Name, 1, {{0, 0}});
        AddEntries(r.Entries);
        session_.EditSymbolUse = r.InUse;
        session_.EditStartEntryCount = r.StartCount;
        prompts_.Yes = r.Yes;
        windows_.Messages.clear();
        Select(kDeleteFunction, {});
        // Without added entries the only target is entry 1 at x = 0; otherwise entry 2 at 100000
        // is clicked.
        Click(r.Entries == 0 ? 0 : 100000, 0);
        EXPECT_EQ(windows_.Messages, r.Message == 0 ? std::vector<int>{} : std::vector<int>{r.Message});
        EXPECT_EQ(EntryCount(), r.Left);
    }
}

TEST_F(WindowTools, ClearingAllEntriesKeepsTheDatumAndTheEntriesInUse) {
    AddEntries(4);
    Select(kDeleteFunction, {1});
    Click(0, 0);
    ASSERT_EQ(EntryCount(), 1);
    EXPECT_EQ(Entry(Id(), 1).X, 0) << "the entry left takes entry 1's place";

    session_.CurSymbolId = MakeSymbol("U", 1, {{0, 0}});
    AddEntries(4);
    session_.EditSymbolUse = 1;
    // Entries 1 to 3 count as in use, so of the five only 4 and 5 may go. Unlike the box delete,
    // this passes without a message.
    session_.EditStartEntryCount = 3;
    // The function and option chosen for the first symbol still apply, so the click clears the
    // second one in the same way.
    Click(0, 0);
    EXPECT_EQ(EntryCount(), 3);
    EXPECT_TRUE(windows_.Messages.empty());
}

TEST_F(WindowTools, ABlockDeleteTellsOnceOfEntriesInUseAndDeletesTheOthers) {
    AddEntries(3);
    session_.EditSymbolUse = 1;
    session_.EditStartEntryCount = 2;
    Select(kDeleteFunction, {5});
    // The box runs from x = 150000 to 350000 and so holds entries 3 and 4, at 200000 and 300000.
    // Both lie above the start count of 2.
    Click(150000, -50000);
    Move(350000, 50000);
    Click(350000, 50000);
    EXPECT_EQ(windows_.Messages, std::vector<int>{87});
    ASSERT_EQ(EntryCount(), 2);
    EXPECT_EQ(Entry(Id(), 2).X, 100000);
    ExpectClean();
}

TEST_F(WindowTools, LayerChangesAskTheLayerAndBoxesSkipInactiveLayers) {
    MakePackage({{0, 0}});
    kernel::ItemRec on = Line(100000, 100000, 50000, 0), off = on;
    // The layer number sits in the low bits and 0x60 is added to it; the active-layer table is
    // indexed by the number alone.
    on.Layer = 3 | 0x60;
    off.Layer = 4 | 0x60;
    off.Y = 200000;
    AddItem(on);
    AddItem(off);
    windows_.Active[4] = false;
    attributes_.LineWidth = 777;
    Select(kAttributesFunction, {0});
    Click(50000, 50000);
    Move(300000, 300000);
    Click(300000, 300000);
    EXPECT_EQ(Item(Id(), 1).Width, 777);
    EXPECT_NE(Item(Id(), 2).Width, 777) << "an inactive layer is not boxed";

    ribbon_.SetOption(0, false);
    ribbon_.SetOption(3, true);
    windows_.LayerAnswer = 9;
    Click(125000, 100000);
    EXPECT_EQ(windows_.LayerCaption, "Change Item Layer");
    // Only the layer number is replaced by the answer; the 0x60 bits stay as they were.
    EXPECT_EQ(Item(Id(), 1).Layer, 9 | 0x60);
    windows_.LayerAnswer.reset();
    Click(125000, 200000);
    EXPECT_EQ(Item(Id(), 2).Layer, 4 | 0x60) << "no layer chosen, none changed";
    ExpectClean();
}

TEST_F(WindowTools, APadGetsAChosenPadstackOnlyWhenItCouldBeTaken) {
    MakePackage({{0, 0}, {300000, 0}});
    Select(kEntryFunction, {0});
    windows_.Chosen = true;
    Click(0, 0);
    // Chosen is set but Taken is not, which plays a padstack that was selected and then could not
    // be copied.
    EXPECT_EQ(PadstackOf(1), 1) << "a padstack that failed to copy leaves the pad alone";
    windows_.Taken = 4;
    Click(0, 0);
    EXPECT_EQ(PadstackOf(1), 4);
    // The padstack taken also becomes the current one, so later pads get it too.
    EXPECT_EQ(attributes_.PadstackId, 4);

    ribbon_.SetOption(0, false);
    ribbon_.SetOption(1, true);
    windows_.Created = 6;
    Click(300000, 0);
    EXPECT_EQ(PadstackOf(2), 6);

    ribbon_.SetOption(1, false);
    // With both options off, the pads get the current padstack. The box covers x = -50000 to
    // 400000 and so both pads; pad 1 changes from 4 to 6, the number created last.
    Click(-50000, -50000);
    EXPECT_EQ(engine_->State(), OpState::ChangeBox) << "beside the pads a box gives them the padstack";
    Move(400000, 50000);
    Click(400000, 50000);
    EXPECT_EQ((std::array{PadstackOf(1), PadstackOf(2)}), (std::array{6, 6}));
}

TEST_F(WindowTools, HoleAttributesAndSavingBelongToThePadstack) {
    Select(kHoleFunction, {});
    Click(0, 0);
    EXPECT_EQ(windows_.HoleDialogs, 0);
    // The session and the ribbon each hold the kind of the edit, so both are switched before the
    // function is selected again.
    session_.EditKind = static_cast<std::int32_t>(EditKindValue::Padstack);
    session_.EditDomain = kDomainLayout;
    ribbon_.SetKind(4);
    Select(kHoleFunction, {});
    Click(0, 0);
    EXPECT_EQ(windows_.HoleDialogs, 1);
    Select(kEntryFunction, {});
    // In a padstack the entry function saves, where in a symbol it opens the attributes window.
    Click(0, 0);
    EXPECT_EQ(windows_.Saves, 1);
}

}  // namespace
}  // namespace editor::engine
