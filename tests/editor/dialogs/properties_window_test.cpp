/*
 * Drives the properties window with simulated clicks and keys and reads the kernel back to see
 * what was stored. A click on a grid row opens an editor for its value, or flips the value at once
 * in the Filled row; Return commits typed text. Accepted values reach the kernel straight away, so
 * undo and cancel have to write older values back. Lengths show in millimetres with three decimals
 * and are stored as integers, 100000 to the millimetre.
 */
#include "editor/dialogs/ui/properties_window.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <array>

#include "editor/workspace/kernel_fixture.h"
#include "editor/workspace/picked_object.h"
#include "editor/workspace/symbol_services.h"
#include "editor/workspace/units.h"
#include "platform/controls/grid.h"
#include "platform/controls/scripted_prompts.h"
#include "platform/controls/text_bridge.h"
#include "support/input.h"

namespace editor::dialogs::ui {
namespace {

class PropertiesWindowTest : public testing::KernelTest {
  protected:
    PropertiesWindowTest() {
        InitEditUnits(settings_);
        settings_.UnitIndex = kUnitMm;
        for (std::size_t n = 0; n < layers_.size(); ++n) layers_[n] = "L" + std::to_string(n);
    }

    // The hooks capture the fixture, so the window must not outlive the test; holding the returned
    // pointer in the test body ensures that. EntryNameTaken isn't set here, so a test that needs
    // it builds its own window.
    std::unique_ptr<PropertiesWindow> Open(kernel::SymbolId symbol, std::int32_t kind, std::int32_t index) {
        PropertiesHooks hooks;
        hooks.ShowPicked = [this] { ++redraws_; };
        hooks.EndOperation = [this] { ended_ = true; };
        auto window = std::make_unique<PropertiesWindow>(symbol, PropertiesSetup{settings_, 1, layers_},
                                                         hooks, prompts_);
        EXPECT_TRUE(window->ShowFor(kind, index));
        window->show();
        return window;
    }

    template <typename T>
    static T* Find(QWidget* window, const char* name) {
        return window->findChild<T*>(name);
    }

    // Column 1 holds the values, column 0 the labels. The cell's rectangle is relative to the
    // viewport, so the click goes there and not to the grid itself.
    static void ClickRow(QWidget* window, int row) {
        auto* grid = Find<controls::Grid>(window, "F_GD");
        support::Click(grid->viewport(), grid->CellRect(row, 1).center());
    }

    EditorSettings settings_;
    std::array<std::string, 32> layers_;
    controls::ScriptedPrompts prompts_;
    int redraws_ = 0;
    bool ended_ = false;
};

TEST_F(PropertiesWindowTest, TypedValuesWriteBackAndUndoInSteps) {
    const auto symbol = MakeSymbol("S", 1, {});
    kernel::ItemRec line;
    line.Type = 1;
    line.Stat = 1;
    // 123456 is 1.23456 mm, more digits than the grid shows. If an edit of another row wrote the
    // shown values back, X would come out rounded.
    line.X = 123456;
    line.Width = 1000;
    ASSERT_TRUE(AddItemToOwner(OwnerKind::Symbol, symbol, line, ""));
    auto window = Open(symbol, 1, 1);
    auto* grid = Find<controls::Grid>(window.get(), "F_GD");
    EXPECT_EQ(grid->cell(0, 1), "LINE");
    EXPECT_EQ(grid->Model().Rows(), 6);

    ClickRow(window.get(), 3);  // dEndX
    auto* text = Find<QLineEdit>(window.get(), "F_TXT");
    ASSERT_TRUE(text->isVisible());
    text->clear();
    // The letter is dropped with a beep and the field keeps 2.5, stored as 250000.
    support::Type(text, "2a.5");
    EXPECT_EQ(prompts_.Beeps(), 1) << "a letter is no length";
    support::Key(text, Qt::Key_Return);
    EXPECT_EQ(Item(symbol, 1).P1, 250000);
    EXPECT_EQ(Item(symbol, 1).X, 123456);
    EXPECT_EQ(grid->cell(3, 1), "2.500");

    ClickRow(window.get(), 5);  // LWidth
    text->clear();
    support::Type(text, "-1");
    support::Key(text, Qt::Key_Return);
    EXPECT_EQ(prompts_.Beeps(), 2);
    EXPECT_EQ(Item(symbol, 1).Width, 1000) << "a refused value keeps the stored one";

    auto* undo = Find<QPushButton>(window.get(), "F_UNDO");
    ASSERT_TRUE(undo->isEnabled());
    support::Click(undo);
    // One click reaches the opening state, as the refused width recorded no step.
    EXPECT_EQ(Item(symbol, 1).P1, 0);
    EXPECT_FALSE(undo->isEnabled());
    EXPECT_GE(redraws_, 2);
}

TEST_F(PropertiesWindowTest, EveryLabelFitsItsColumn) {
    const auto package = MakeSymbol("P", 3, {{0, 0}});
    const auto pin = MakeSymbol("S", 1, {{0, 0}});
    for (const auto& [symbol, kind] : {std::pair{package, kPickedPad}, std::pair{pin, kPickedEntry}}) {
        auto window = Open(symbol, kind, 1);
        auto* grid = Find<controls::Grid>(window.get(), "F_GD");
        for (int row = 0; row < grid->Model().Rows(); ++row) {
            const QString label = controls::ToQt(grid->cell(row, 0));
            // Labels are measured in the grid's own font, so the check holds for whatever font the
            // platform supplies; the 6 pixels are a margin within the cell.
            EXPECT_GT(grid->CellRect(row, 0).width(), grid->fontMetrics().horizontalAdvance(label) + 6)
                << label.toStdString();
        }
    }
}

// The limit goes with the selected row, so the test moves from a number to the text and back to a
// number: twenty digits are cut to fifteen, while the 26 characters of the text are kept whole.
TEST_F(PropertiesWindowTest, OnlyAnItemTextMayBeTypedLongerThanFifteenCharacters) {
    const auto symbol = MakeSymbol("S", 1, {});
    kernel::ItemRec text;
    text.Type = kernel::kItemText;
    text.Stat = 1;
    ASSERT_TRUE(AddItemToOwner(OwnerKind::Symbol, symbol, text, "T"));
    auto window = Open(symbol, kernel::kItemText, 1);
    auto* grid = Find<controls::Grid>(window.get(), "F_GD");
    ASSERT_EQ(grid->cell(4, 0), "Text");
    auto* field = Find<QLineEdit>(window.get(), "F_TXT");
    const std::string longText = "A TEXT OF TWENTY-SIX CHARS";
    ClickRow(window.get(), 1);  // Xpos: a number of at most fifteen
    field->clear();
    support::Type(field, "12345678901234567890");
    EXPECT_EQ(field->text(), "123456789012345");
    ClickRow(window.get(), 4);
    field->clear();
    support::Type(field, QString::fromStdString(longText));
    support::Key(field, Qt::Key_Return);
    EXPECT_EQ(ItemText(Item(symbol, 1)), longText);
    ClickRow(window.get(), 2);  // back on a number, the limit is back
    field->clear();
    support::Type(field, "12345678901234567890");
    EXPECT_EQ(field->text(), "123456789012345");
}

TEST_F(PropertiesWindowTest, UndoStepsBackThroughEveryChangeToTheOpening) {
    const auto symbol = MakeSymbol("S", 1, {});
    kernel::ItemRec triangle;
    triangle.Type = kernel::kItemTriangle;
    triangle.Stat = 1;
    triangle.P1 = 100000;
    triangle.P2 = 100000;
    triangle.Width = 600;
    ASSERT_TRUE(AddItemToOwner(OwnerKind::Symbol, symbol, triangle, ""));
    auto window = Open(symbol, kernel::kItemTriangle, 1);
    auto* grid = Find<controls::Grid>(window.get(), "F_GD");
    int width = -1;
    int filled = -1;
    // Rows are found by label, so the test doesn't depend on their order. A label that is missing
    // leaves -1, which the asserts catch before a click uses the row.
    for (int row = 0; row < grid->Model().Rows(); ++row) {
        if (grid->cell(row, 0) == "LWidth") width = row;
        if (grid->cell(row, 0) == "Filled") filled = row;
    }
    ASSERT_GE(width, 0);
    ASSERT_GE(filled, 0);
    ClickRow(window.get(), width);
    auto* text = Find<QLineEdit>(window.get(), "F_TXT");
    text->clear();
    support::Type(text, "0.015");
    support::Key(text, Qt::Key_Return);
    ASSERT_EQ(Item(symbol, 1).Width, 1500);
    // A click alone flips this value, with no Return; it sets 16 in Flags.
    ClickRow(window.get(), filled);
    ASSERT_EQ(Item(symbol, 1).Flags, 16);

    auto* undo = Find<QPushButton>(window.get(), "F_UNDO");
    support::Click(undo);
    EXPECT_EQ(Item(symbol, 1).Flags, 0);
    EXPECT_EQ(Item(symbol, 1).Width, 1500);
    // Steps come back newest first. Had the first undo recorded a step of its own, this click
    // would set Flags to 16 again instead of taking the width from 1500 to 600.
    support::Click(undo);
    EXPECT_EQ(Item(symbol, 1).Flags, 0) << "an undo changes nothing of its own";
    EXPECT_EQ(Item(symbol, 1).Width, 600);
    EXPECT_FALSE(undo->isEnabled());
}

TEST_F(PropertiesWindowTest, FilledTogglesAndCancelRestoresTheOpening) {
    const auto symbol = MakeSymbol("S", 1, {});
    kernel::ItemRec circle;
    circle.Type = 4;
    circle.Stat = 1;
    circle.P1 = 1000;
    ASSERT_TRUE(AddItemToOwner(OwnerKind::Symbol, symbol, circle, ""));
    auto window = Open(symbol, 4, 1);
    ClickRow(window.get(), 4);  // Filled
    EXPECT_EQ(Item(symbol, 1).Flags, 16);
    ClickRow(window.get(), 5);  // LWidth of a filled circle: no editor at all
    EXPECT_FALSE(Find<QLineEdit>(window.get(), "F_TXT")->isVisible());
    EXPECT_FALSE(Find<QListWidget>(window.get(), "F_Tsize")->isVisible());
    // Two clicks take Flags from 16 to 0 and back to 16, so several changes lie behind the cancel,
    // which must return to the opening value and not just to the previous step.
    ClickRow(window.get(), 4);
    ClickRow(window.get(), 4);
    EXPECT_EQ(Item(symbol, 1).Flags, 16);
    support::Click(Find<QPushButton>(window.get(), "F_Cncl"));
    EXPECT_EQ(Item(symbol, 1).Flags, 0);
    EXPECT_TRUE(ended_);
}

TEST_F(PropertiesWindowTest, ATakenEntryNameIsRefused) {
    const auto symbol = MakeSymbol("S", 1, {{0, 0}, {10, 0}});
    PropertiesHooks hooks;
    // The check is made for entry 2, the one being edited. The fixture names entries after their
    // numbers, so the name 1 belongs to the other pin.
    hooks.EntryNameTaken = [symbol](std::string_view name) { return IsEntryNameTaken(0, symbol, 2, name); };
    PropertiesWindow window(symbol, PropertiesSetup{settings_, 1, layers_}, hooks, prompts_);
    ASSERT_TRUE(window.ShowFor(21, 2));
    window.show();
    ClickRow(&window, 6);  // Ent.Name
    auto* text = Find<QLineEdit>(&window, "F_TXT");
    text->clear();
    support::Type(text, "1");
    support::Key(text, Qt::Key_Return);
    EXPECT_EQ(prompts_.Beeps(), 1);
    // A refusal empties the field but leaves the stored name as it was.
    EXPECT_TRUE(text->text().isEmpty());
    EXPECT_EQ(kernel::E_Text(Entry(symbol, 2).NamePtr), "2");
}

}  // namespace
}  // namespace editor::dialogs::ui
