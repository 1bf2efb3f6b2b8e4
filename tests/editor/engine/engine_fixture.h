// An engine over a fresh design, with a view, ribbons and prompts that record what they are told.
#pragma once

#include <array>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "editor/engine/engine.h"
#include "editor/engine/input_controller.h"
#include "editor/engine/menu_ribbon.h"
#include "editor/engine/tool_function.h"
#include "editor/workspace/kernel_fixture.h"
#include "editor/workspace/symbol_services.h"
#include "kernel/items.h"
#include "kernel/objects.h"
#include "kernel/symbols.h"

namespace editor::engine::testing {

/// One view pixel is 100 database units; y grows downwards on the screen.
class RecordingView : public EngineView {
  public:
    // A refresh also drops the recorded overlay, so Shown is empty until the engine draws one
    // again. Tests that look at Shown see only what was drawn since the last refresh.
    void RefreshView() override {
        ++Refreshes;
        Shown = {};
    }
    void ShowOverlay(const Overlay& overlay) override {
        Shown = overlay;
        ++Overlays;
    }
    void SetMsgLine(std::string_view text) override { MsgLine = text; }
    void ShowPosition(std::int32_t x, std::int32_t y) override { Position = {x, y}; }
    void SetOpCursor(bool operation) override { OpCursor = operation; }
    void SetFunctionPanelEnabled(bool enabled) override { PanelEnabled = enabled; }
    void SetMenusEnabled(bool enabled) override { MenusEnabled = enabled; }
    // Pixel (20, 30) is database point (2000, -3000). Click and Move of the fixture apply the
    // inverse, so both must change together if the scale does.
    [[nodiscard]] PointD ToWorld(double px, double py) const override { return {px * 100, -py * 100}; }
    [[nodiscard]] std::int32_t ZoomFactor() const override { return 100; }
    void CentreOn(std::int32_t x, std::int32_t y) override { Centre = {x, y}; }
    void Magnify(int, std::int32_t, std::int32_t) override {}
    void ZoomToBox(Point corner, Point extent) override { Zoomed = {corner, extent}; }
    void CopyBoxToClipboard(Point a, Point b) override { Copied = {a, b}; }

    int Refreshes = 0;
    int Overlays = 0;
    Overlay Shown;
    std::string MsgLine;
    Point Position;
    Point Centre;
    bool OpCursor = false;
    bool PanelEnabled = true;
    bool MenusEnabled = true;
    std::pair<Point, Point> Zoomed;
    std::pair<Point, Point> Copied;
};

// Answers questions from what the test set up beforehand. Yes and no questions share the one
// answer in Yes, while text inputs are taken from a queue.
class ScriptedPrompts : public EnginePrompts {
  public:
    void Beep() override { ++Beeps; }
    bool AskPopupYesNo(std::string_view question, double, double) override { return Ask(question); }
    bool AskYesNo(std::string_view question) override { return Ask(question); }
    std::optional<std::string> InputBox(std::string_view prompt) override {
        // The question is recorded before the queue is looked at, so it shows up in Questions even
        // when there is no answer.
        Questions.emplace_back(prompt);
        // An empty queue gives no value rather than an empty string, which lets a test tell a
        // missing answer from a blank one.
        if (Inputs.empty()) return std::nullopt;
        std::string answer = Inputs.front();
        Inputs.pop_front();
        return answer;
    }
    // Both kinds of yes or no question end here, so Questions lists them in the order asked, mixed
    // with the input prompts.
    bool Ask(std::string_view question) {
        Questions.emplace_back(question);
        return Yes;
    }

    int Beeps = 0;
    bool Yes = true;
    std::deque<std::string> Inputs;
    std::vector<std::string> Questions;
};

/// The engine's windows as a script: each answers what the test put there and records the call.
class ScriptedWindows : public EngineWindows {
  public:
    // Only the number is kept; the text that comes with it is dropped.
    void ShowEditorMessage(int number, std::string_view) override { Messages.push_back(number); }
    std::optional<std::string> EditTextBlock(std::string_view text, bool existing) override {
        TextShown = text;
        TextExisting = existing;
        // The answer is not used up, unlike the queued Inputs of the prompts: each call gets the
        // same text until the test changes it. Without a value the window gives none.
        return TextAnswer;
    }
    std::optional<TypedObjects> EditItemText(const ItemTextQuestion& question) override {
        ItemText = question.Text;
        return Typed;
    }
    bool ShowProperties(std::int32_t kind, std::int32_t index, std::function<void()> ended) override {
        PropertiesFor = {kind, index};
        PropertiesOpen = true;
        // The callback is stored and not run. A test that wants the window to end by itself has to
        // call PropertiesEnded.
        PropertiesEnded = std::move(ended);
        return true;
    }
    // Only the open flag changes; the stored callback is not called and PropertiesFor keeps the
    // last object shown.
    void CloseProperties() override { PropertiesOpen = false; }
    bool PropertiesShown() const override { return PropertiesOpen; }
    bool ShowEntryAttributes(std::int32_t index) override {
        EntryWindowFor = index;
        EntryWindowOpen = true;
        return true;
    }
    void HideEntryAttributes() override { EntryWindowOpen = false; }
    bool EntryAttributesShown() const override { return EntryWindowOpen; }
    void EditHoleAttributes() override { ++HoleDialogs; }
    bool ChoosePadstack() override { return Chosen; }
    std::optional<std::int32_t> TakeChosenPadstack(kernel::SymbolId) override { return Taken; }
    std::optional<std::int32_t> CreatePadstack(kernel::SymbolId) override { return Created; }
    void SavePadstack() override { ++Saves; }
    std::optional<std::int32_t> AskLayer(std::string_view caption, double, double) override {
        LayerCaption = caption;
        return LayerAnswer;
    }
    // The layer is used directly as an index, so it must lie between 0 and 31.
    bool LayerActive(std::int32_t layer) const override { return Active[static_cast<std::size_t>(layer)]; }
    void ActivateLayer(std::int32_t layer) override { Active[static_cast<std::size_t>(layer)] = true; }
    void ShowNumberLabels(bool pads) override { NumberLabels.push_back(pads); }

    std::vector<int> Messages;
    std::optional<std::string> TextAnswer;
    std::string TextShown;
    bool TextExisting = false;
    std::optional<TypedObjects> Typed;
    std::string ItemText;
    std::pair<std::int32_t, std::int32_t> PropertiesFor;
    bool PropertiesOpen = false;
    std::function<void()> PropertiesEnded;
    std::int32_t EntryWindowFor = 0;
    bool EntryWindowOpen = false;
    int HoleDialogs = 0;
    bool Chosen = false;
    std::optional<std::int32_t> Taken;
    std::optional<std::int32_t> Created;
    int Saves = 0;
    std::string LayerCaption;
    std::optional<std::int32_t> LayerAnswer;
    // All 32 layers start active. A plain {true} would set the first element only and leave the
    // others false, hence the fill.
    std::array<bool, 32> Active = [] {
        std::array<bool, 32> all{};
        all.fill(true);
        return all;
    }();
    std::vector<bool> NumberLabels;
};

/// A tool table with every function and option enabled; the add shapes share a group, so do the
/// drag turns and the arc modes, and cancel has a group of its own.
inline MenuTable TestTable() {
    // Value-initialised, so the kinds outside 2 to 4 stay empty.
    MenuTable table{};
    for (int kind = 2; kind <= 4; ++kind) {
        MenuKindRec& k = table[static_cast<std::size_t>(kind)];
        k.Caption = "Kind";
        for (int f = 0; f < kMenuSlots; ++f) {
            MenuFunctionRec& fn = k.Functions[static_cast<std::size_t>(f)];
            fn.Enabled = 1;
            // Slot 0 gets the shortcut FA, slot 1 gets FB and so on, which keeps the shortcuts of
            // a kind distinct.
            fn.Shortcut = std::string("F") + static_cast<char>('A' + f);
            for (int o = 0; o < kMenuSlots; ++o) {
                MenuOptionRec& opt = fn.Options[static_cast<std::size_t>(o)];
                opt.Enabled = 1;
                // Every option first gets a group number of its own. Counting from 20 keeps clear
                // of 1 and 11, which the lines below hand out.
                opt.Group = 20 + o;
            }
            fn.Options[kCancelOption].Group = 11;
        }
        // The shared groups overwrite the single ones, so this has to come after the loop over the
        // functions.
        for (int o = 0; o <= 5; ++o) k.Functions[kAddFunction].Options[static_cast<std::size_t>(o)].Group = 1;
        for (int o = 0; o <= 3; ++o)
            k.Functions[kMoveFunction].Options[static_cast<std::size_t>(o)].Group = 1;
        for (int o = 0; o <= 1; ++o)
            k.Functions[kChangeFunction].Options[static_cast<std::size_t>(o)].Group = 1;
        // Done last, when the functions and options of this kind are already filled in.
        SelectFunction(k, kAddFunction);
    }
    return table;
}

class EngineTest : public editor::testing::KernelTest {
  protected:
    void SetUp() override {
        // The base class goes first, because MakeSymbol and the mask call below already work on
        // the kernel.
        KernelTest::SetUp();
        session_.EditKind = static_cast<std::int32_t>(EditKindValue::Symbol);
        session_.EditDomain = kDomainSchematic;
        session_.EditOpen = true;
        session_.CurSymbolId = MakeSymbol("S", 1, {{0, 0}});
        // The entries made with the symbol get the shown mark here, as ExpectClean expects it on
        // all of them.
        kernel::OA_MaskAll(kernel::S_SymbolEntryArray(session_.CurSymbolId), kernel::kMarkShown,
                           kernel::kMarkShown);
        view_.PickAperture = 300;
        view_.SnapStep = 0;
        view_.AngleStep = 1000;
        engine_ = std::make_unique<Engine>(EngineContext{session_, settings_, picked_, view_, attributes_,
                                                         screen_, ribbon_, prompts_, Local, operation_});
        // The windows are not part of the context and are handed over separately, before any input
        // can reach the engine.
        engine_->SetWindows(windows_);
        input_ = std::make_unique<InputController>(engine_->Input(), 2000, 2000);
    }

    // Stands in for the translation and returns the text unchanged, so tests can compare with the
    // wording in the code.
    static std::string Local(std::string_view text, std::string_view) { return std::string(text); }

    /// Adds a finished item, shown as an edit shows it.
    std::int32_t AddItem(kernel::ItemRec rec) {
        // A Stat of 0 is raised to 1, while a value set by the test is kept. The record is passed
        // by value, so the caller's copy does not change.
        rec.Stat = rec.Stat == 0 ? 1 : rec.Stat;
        // Item numbers start at 1, so 0 tells the caller that nothing was added.
        const std::int32_t n = AddItemToOwner(OwnerKind::Symbol, Id(), rec, "TEXT").value_or(0);
        kernel::O_Mask(kernel::S_SymbolItem(Id(), n), kernel::kMarkShown, kernel::kMarkShown);
        return n;
    }

    static kernel::ItemRec Line(std::int32_t x, std::int32_t y, std::int32_t dx, std::int32_t dy) {
        kernel::ItemRec rec;
        rec.Type = kernel::kItemLine;
        // The end is stored relative to the start: dx and dy are offsets, not the second point.
        rec.X = x, rec.Y = y, rec.P1 = dx, rec.P2 = dy;
        return rec;
    }

    // Read from the session on each call, so the helpers follow the engine if it changes the
    // current symbol.
    [[nodiscard]] kernel::SymbolId Id() const { return session_.CurSymbolId; }
    [[nodiscard]] std::int32_t ItemCount() const {
        return kernel::OA_GetCount(kernel::S_SymbolItemArray(Id()));
    }
    [[nodiscard]] std::int32_t EntryCount() const {
        return kernel::OA_GetCount(kernel::S_SymbolEntryArray(Id()));
    }

    /// Pixels for a database point.
    void Click(std::int32_t x, std::int32_t y) {
        // A click is only the release of the button. The y is negated to undo ToWorld: (200000,
        // 100000) becomes pixel (2000, -1000).
        input_->MouseUp(MouseButton::Left, x / 100.0, -y / 100.0, false);
    }
    void Move(std::int32_t x, std::int32_t y) { input_->MouseMove(x / 100.0, -y / 100.0, false); }
    void Esc() { input_->KeyDown(kKeyEscape, {}); }
    void Option(int option, bool pressed) {
        // The ribbon must hold the new state first, because OptionChanged passes on the option
        // number alone.
        ribbon_.SetOption(option, pressed);
        input_->OptionChanged(option);
    }

    /// Every object shown, no scratch mark left.
    void ExpectClean() {
        // Kernel objects are numbered from 1 up to and including the count.
        for (std::int32_t n = 1; n <= ItemCount(); ++n) {
            const std::int32_t status = kernel::O_GetStatus(kernel::S_SymbolItem(Id(), n));
            EXPECT_NE(status & kernel::kMarkShown, 0) << "item " << n << " vanished";
            // The mask covers the three bits 0x1000, 0x0800 and 0x0100; one of them left set is
            // enough to fail.
            EXPECT_EQ(status & 0x1900, 0) << "item " << n << " keeps a scratch mark";
        }
        for (std::int32_t n = 1; n <= EntryCount(); ++n) {
            const std::int32_t status = kernel::O_GetStatus(kernel::S_Entry(Id(), n));
            EXPECT_NE(status & kernel::kMarkShown, 0) << "entry " << n << " vanished";
            EXPECT_EQ(status & 0x1900, 0) << "entry " << n << " keeps a scratch mark";
        }
    }

    EditSession session_;
    OperationState operation_;
    EditorSettings settings_;
    PickedObject picked_;
    ViewState view_;
    ItemAttributes attributes_;
    RecordingView screen_;
    ScriptedPrompts prompts_;
    ScriptedWindows windows_;
    // Must stay above ribbon_, which is built from this table; members are initialised in the
    // order of their declaration.
    MenuTable table_ = TestTable();
    MenuRibbon ribbon_{table_, 2};
    // Declared after the objects they are given, so that both are destroyed before those; input_
    // goes first, then the engine.
    std::unique_ptr<Engine> engine_;
    std::unique_ptr<InputController> input_;
};

}  // namespace editor::engine::testing
