// The part editor window driven by its controls: New, a group, a supply pin, End Edit.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <deque>

#include "common/configuration.h"
#include "common/design_services.h"
#include "common/file_service.h"
#include "common/ui/preview_picture.h"
#include "editor/parts/ui/part_editor_window.h"
#include "editor/parts/ui/pinout_window.h"
#include "kernel/kernel.h"
#include "kernel/kernel_state.h"
#include "platform/controls/grid.h"
#include "platform/controls/sorted_list.h"
#include "platform/controls/value_field.h"

namespace {

// Plays the user. InputBox hands out Answers from the front, one per call, and gives nullopt once
// the queue is empty, so a test must fill it before triggering an action that asks. AskYesNo
// agrees to everything, and Messages keeps the numbers only, in the order they came.
class AnsweringPrompts : public editor::EditorPrompts {
  public:
    void ShowEditorMessage(int number, std::string_view) override { Messages.push_back(number); }
    bool AskYesNo(std::string_view) override { return true; }
    std::optional<std::string> InputBox(std::string_view, std::string_view) override {
        if (Answers.empty()) return std::nullopt;
        std::string a = Answers.front();
        Answers.pop_front();
        return a;
    }
    void Beep() override { ++Beeps; }
    void SetMsgLine(std::string_view) override {}
    std::string Local(std::string_view text, std::string_view) override { return std::string(text); }
    std::vector<int> Messages;
    std::deque<std::string> Answers;
    int Beeps = 0;
};

// Sets the value directly, with no key events and no Enter, for fields that are read only when a
// button is clicked. A failed ASSERT_NE leaves this helper but not the calling test, which carries
// on with its next line.
void Type(QWidget* window, const char* field, const char* text) {
    auto* value = window->findChild<controls::ValueField*>(field);
    ASSERT_NE(value, nullptr) << field;
    value->SetValue(text);
}

// Sends real key events, for fields whose text takes effect on Enter. The old text is selected
// first so that the typed keys replace it; without that, "IC" would be added to the prefix already
// there.
void TypeAndEnter(QWidget* window, const char* field, const char* text) {
    auto* value = window->findChild<controls::ValueField*>(field);
    ASSERT_NE(value, nullptr) << field;
    value->Edit()->setFocus();
    value->Edit()->selectAll();
    QTest::keyClicks(value->Edit(), text);
    QTest::keyClick(value->Edit(), Qt::Key_Return);
}

// Follows one part from New to End Edit, each step building on the one before. Locals are
// destroyed in reverse order, so the window goes before the editor, and the editor before the
// files, configuration, prompts and kernel state declared above it.
TEST(PartEditorWindow, MakesAPartWithAGroupAndASupplyPin) {
    kernel::KernelState state;
    kernel::DB_CreateDataBase("TEST", "TOP", "P1");
    const kernel::SymbolId package = kernel::S_CreateSymbol(0, "DIP8");
    // Package and symbol both come from S_CreateSymbol; the value given to O_Mask is what marks
    // them apart, 2 for DIP8 and 1 for INV.
    kernel::O_Mask(kernel::S_Symbol(package), 2, 3);
    // Entries 1 to 8 give the part its eight pins, so pin 8 can take the supply name further down.
    // Each stands at its own position.
    for (int i = 1; i <= 8; ++i) kernel::S_InsertEntry(package, i, i * 254000, 0);
    const kernel::SymbolId inv = kernel::S_CreateSymbol(0, "INV");
    kernel::O_Mask(kernel::S_Symbol(inv), 1, 3);
    // The entry name "A" is what a group using INV has to find among its pins.
    kernel::S_ChangeEntryAttrib(inv, kernel::S_InsertEntry(inv, 1, 0, 0), "A", 0);

    AnsweringPrompts prompts;
    common::Configuration config;
    common::FileState files;
    editor::parts::PartEditor editor(prompts, config, files, [](std::string_view) {});
    std::string shown;
    editor::parts::ui::PartEditorHooks hooks;
    hooks.ShowInfo = [&](const std::string& text) { shown = text; };
    // Runs the real pinout window instead of a stub, which is why the test has to close it from a
    // timer.
    hooks.Pinout = [&](common::PartTables& tables, std::int32_t& group, std::array<kernel::SymbolId, 2> ids,
                       std::array<std::string, 2> names) {
        editor::parts::ui::RunPinoutWindow(
            prompts, tables, group, ids, names, 4,
            [](const std::string& name) { return common::FindSymbol(1, name); }, nullptr);
    };
    editor::parts::ui::PartEditorWindow window(editor, prompts, hooks);
    window.Open();
    window.show();
    QApplication::processEvents();
    EXPECT_FALSE(window.findChild<QWidget*>("F_DevFrame")->isEnabled());
    // Two symbols exist, yet this list holds one: package and symbol are not listed together.
    EXPECT_EQ(window.findChild<controls::SortedList*>("F_BrowseList(1)")->count(), 1);

    // Part name, prefix and package in one answer. It is queued before the trigger because the
    // action asks for it while it runs.
    prompts.Answers = {"INV8,U,DIP8"};
    window.findChild<QAction*>("F_NewEdit")->trigger();
    ASSERT_TRUE(editor.State().PartOpen());
    EXPECT_TRUE(window.findChild<QWidget*>("F_DevFrame")->isEnabled());
    EXPECT_FALSE(window.findChild<QAction*>("F_Restore")->isEnabled());

    // Typed and taken with Enter: the editor takes the text and the window shows what follows.
    TypeAndEnter(&window, "F_Name(2)", "IC");
    // The prefix was "U" from the New answer, so "IC" can only have come from the typed field.
    EXPECT_EQ(editor.State().Tables.PartPrefix, "IC");
    TypeAndEnter(&window, "F_Name(6)", "INV");
    EXPECT_EQ(window.findChild<common::ui::PreviewPicture*>("ViewPicture(1)")->Shown(), inv);

    // Only the group name is set here; the symbol name "INV" is still in F_Name(6) from the step
    // above, and the Add button takes both.
    Type(&window, "F_Name(5)", "G1");
    window.findChild<QPushButton*>("F_Add(1)")->click();
    ASSERT_EQ(editor.State().Tables.GroupCount(), 1);
    EXPECT_EQ(window.findChild<controls::Grid*>("F_Groups")->cell(1, 1), "INV");
    EXPECT_TRUE(window.findChild<QLabel*>("F_Match")->isVisible());  // entry A has no pin yet

    bool pinoutShown = false;
    // Queued before the click because the pinout window is modal: the click returns only after
    // that window closes, and the timer fires from the event loop running meanwhile. Placed after
    // the click, the timer would never be reached.
    QTimer::singleShot(0, [&] {
        QWidget* pinout = QApplication::activeModalWidget();
        pinoutShown = pinout != nullptr && pinout->objectName() == "LIBDPIN";
        if (pinout) pinout->findChild<QPushButton*>("F_Close")->click();
    });
    window.findChild<QPushButton*>("F_Pinout")->click();
    EXPECT_TRUE(pinoutShown);

    Type(&window, "F_Name(3)", "VCC");
    Type(&window, "F_Name(4)", "8");
    window.findChild<QPushButton*>("F_Add(0)")->click();
    EXPECT_EQ(window.findChild<controls::Grid*>("F_Pins(0)")->cell(1, 0), "VCC");
    // The fields still hold VCC and 8, so this asks for the same assignment a second time and is
    // answered with message 52.
    window.findChild<QPushButton*>("F_Add(0)")->click();
    EXPECT_EQ(prompts.Messages.back(), 52);
    auto* supply = window.findChild<controls::Grid*>("F_Pins(0)");
    // Stands for a mouse click on the VCC row. Change and Delete act on the row chosen in the
    // grid, so the click is sent before each of them.
    emit supply->Clicked(1, 0);
    Type(&window, "F_Name(3)", "VDD");
    window.findChild<QPushButton*>("F_Change(0)")->click();
    EXPECT_EQ(editor.State().Tables.PartPins[8].SupplyName, "VDD");
    emit supply->Clicked(1, 0);
    window.findChild<QPushButton*>("F_Dlt(0)")->click();
    // Pin 8 was a supply pin and nothing else, so taking that away leaves Kind at 0, a free pin.
    EXPECT_EQ(editor.State().Tables.PartPins[8].Kind, 0);

    // Written straight into the tables instead of through the window. It gives entry A of INV its
    // pin in group 1, so the group is complete when End Edit is triggered.
    editor.Tables().PartPins[1] = {common::kSignalPin, 1, "A", ""};
    window.findChild<QAction*>("F_Accept")->trigger();
    EXPECT_FALSE(editor.State().PartOpen());
    EXPECT_EQ(window.findChild<controls::SortedList*>("F_BrowseList(2)")->count(), 1);
    window.findChild<QAction*>("F_Show(0)")->trigger();
    // No component was placed in this design, so the report lists INV8 as not used.
    EXPECT_NE(shown.find(" *INV8: not used"), std::string::npos);
}

}  // namespace

namespace {

// A preview remembers a symbol by id, and a load dialog opened from the window can delete that
// symbol. The test sets up exactly that and checks that the window looks the symbol up again by
// name afterwards.
TEST(PartEditorWindow, AfterANestedLoadThePreviewsShowTheSymbolsNowInTheDesign) {
    kernel::KernelState state;
    kernel::DB_CreateDataBase("TEST", "TOP", "P1");
    const kernel::SymbolId package = kernel::S_CreateSymbol(0, "DIP8");
    kernel::O_Mask(kernel::S_Symbol(package), 2, 3);
    for (int i = 1; i <= 8; ++i) kernel::S_InsertEntry(package, i, i * 254000, 0);
    // Called twice, first for the symbol shown and then from the load hook. Both symbols are named
    // INV and have the same entry, so only the id tells them apart.
    const auto makeInverter = [] {
        const kernel::SymbolId inv = kernel::S_CreateSymbol(0, "INV");
        kernel::O_Mask(kernel::S_Symbol(inv), 1, 3);
        kernel::S_ChangeEntryAttrib(inv, kernel::S_InsertEntry(inv, 1, 0, 0), "A", 0);
        return inv;
    };
    const kernel::SymbolId first = makeInverter();

    AnsweringPrompts prompts;
    common::Configuration config;
    common::FileState files;
    editor::parts::PartEditor editor(prompts, config, files, [](std::string_view) {});
    editor::parts::ui::PartEditorHooks hooks;
    // Stays 0 until the hook has run, which lets the test tell a load that never happened from one
    // that went wrong.
    kernel::SymbolId loaded = 0;
    // The load dialog replaces the symbol shown by the one it loads, under a new id.
    hooks.LoadDialog = [&](int) {
        // The old symbol goes before the new one is made, so there are never two symbols named INV
        // for a search by name to choose between.
        kernel::OM_Delete(kernel::DB_SymbMap(), first);
        loaded = makeInverter();
    };
    editor::parts::ui::PartEditorWindow window(editor, prompts, hooks);
    window.Open();
    window.show();
    prompts.Answers = {"INV8,U,DIP8"};
    window.findChild<QAction*>("F_NewEdit")->trigger();
    TypeAndEnter(&window, "F_Name(6)", "INV");
    auto* preview = window.findChild<common::ui::PreviewPicture*>("ViewPicture(1)");
    // The starting point must hold, or the check at the end could pass without the preview having
    // changed.
    ASSERT_EQ(preview->Shown(), first);

    window.findChild<QAction*>("F_Load(1)")->trigger();
    ASSERT_NE(loaded, 0);
    // If the kernel gave the freed id out again, a stale preview would look right and the test
    // would prove nothing.
    ASSERT_NE(loaded, first);
    // The editor's state and the picture each keep an id, so both are checked.
    EXPECT_EQ(editor.State().ViewSymbolIds[1], loaded);
    EXPECT_EQ(preview->Shown(), loaded) << "never the id of a symbol that is gone";
}

}  // namespace
