// The wizard window walked as a user walks it: pages forward and back, Finish and Cancel.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QStackedWidget>

#include "editor/wizards/symbol/ui/symbol_wizard_window.h"
#include "editor/workspace/scripted_prompts.h"
#include "editor/workspace/units.h"
#include "kernel/kernel.h"
#include "platform/controls/grid.h"
#include "platform/controls/scripted_prompts.h"
#include "platform/controls/value_field.h"
#include "support/input.h"
#include "support/widget_finder.h"

namespace editor::wizard::ui {
namespace {

// Counts by walking the design's symbol map until the search returns 0. Tests use it to see
// whether a preview symbol was left behind in the database.
std::int32_t SymbolCount() {
    kernel::MapCursor cursor = kernel::OM_GetFirst(kernel::DB_SymbMap());
    std::int32_t count = 0;
    while (kernel::OM_SearchMask(kernel::DB_SymbMap(), cursor, 0, 0) != 0) ++count;
    return count;
}

class WizardWindow : public ::testing::Test {
  protected:
    void SetUp() override {
        // A fatal failure here keeps the test body from running without a design.
        ASSERT_NE(kernel::DB_CreateDataBase("TEST", "MAIN", "1"), 0);
        InitEditUnits(settings_);
        for (int i = 0; i < 7; ++i) settings_.GridSteps[14 + i] = 127000 * i;
        // Made last, when the design exists and the units and grid steps are filled in.
        window_ = std::make_unique<SymbolWizardWindow>(SymbolWizardRequest{
            {"U1", 254000, 0, {10000, 10000, 0}}, settings_, prompts_, controlPrompts_, nullptr, nullptr});
        window_->show();
    }

    QWidget* W(const char* name) { return support::FindWidget(name, window_.get()); }
    // An ASSERT in a helper leaves only the helper; the test itself continues, so a missed button
    // can show up again in later checks.
    void Press(const char* name) { ASSERT_TRUE(support::Click(name, window_.get())) << name; }
    void Commit(const char* field, const QString& text) {
        auto* value = qobject_cast<controls::ValueField*>(W(field));
        ASSERT_NE(value, nullptr) << field;
        // Selecting everything makes the typed text replace the old value instead of being added
        // to it. Return then commits, so the field's check runs as it does for a user.
        value->Edit()->setFocus();
        value->Edit()->selectAll();
        support::Type(value->Edit(), text);
        support::Key(value->Edit(), Qt::Key_Return);
    }

    // Members are destroyed in reverse order, so the window goes first while the settings, prompts
    // and kernel state still exist. Keep window_ last.
    kernel::KernelState state_;
    EditorSettings settings_;
    testing::ScriptedPrompts prompts_;
    controls::ScriptedPrompts controlPrompts_;
    std::unique_ptr<SymbolWizardWindow> window_;
};

TEST_F(WizardWindow, GeneralSymbolWalksForwardAndBackAndFinishes) {
    Press("F_NextSetEntries");
    EXPECT_FALSE(W("F_Entries")->isVisible());  // no count yet: the page stays
    Commit("F_nEntries", "10");
    Press("F_NextSetEntries");
    auto* grid = qobject_cast<controls::Grid*>(W("F_Entries"));
    ASSERT_TRUE(grid->isVisible());
    // Ten entries plus the heading row, so a row's index equals its entry number. Ten entries are
    // dealt five to a side, which makes row 6 the first on the right.
    EXPECT_EQ(grid->Model().Rows(), 11);
    EXPECT_EQ(grid->cell(6, 2), "Right");
    Press("F_Finish(0)");
    ASSERT_TRUE(W("ViewPicture")->isVisible());
    // The preview already works on a real symbol in the design. Going back has to delete it, or
    // each further preview would leave another one behind.
    EXPECT_EQ(SymbolCount(), 1);
    Press("F_Previous(1)");
    EXPECT_EQ(SymbolCount(), 0);
    Press("F_Finish(0)");
    EXPECT_EQ(SymbolCount(), 1);
    // Finish on the preview page keeps the symbol and hands its id and name to the caller.
    Press("F_Finish(1)");
    const WizardResult& result = window_->Result();
    ASSERT_NE(result.CurSymbolId, 0);
    EXPECT_EQ(result.CurSymbolName, "U1");
    EXPECT_EQ(kernel::OA_GetCount(kernel::S_SymbolEntryArray(result.CurSymbolId)), 10);
    EXPECT_TRUE(prompts_.Messages.empty());
}

TEST_F(WizardWindow, EntryGridTogglesInversionAndRefusesADuplicateName) {
    Commit("F_nEntries", "6");
    Press("F_NextSetEntries");
    auto* grid = qobject_cast<controls::Grid*>(W("F_Entries"));
    const auto clickCell = [&](int row, int col) {
        ASSERT_TRUE(support::Click(grid->viewport(), grid->CellRect(row, col).center()));
    };
    // Column 3 holds the inversion and column 1 the name. Both cells change with one click, and
    // the second click removes the mark again.
    clickCell(2, 3);
    EXPECT_EQ(grid->cell(2, 3), "Yes");
    EXPECT_EQ(grid->cell(2, 1), "~2");
    clickCell(2, 3);
    EXPECT_EQ(grid->cell(2, 1), "2");

    clickCell(3, 1);
    auto* name = qobject_cast<QLineEdit*>(W("F_Input"));
    ASSERT_TRUE(name->isVisible());
    name->setText("5");
    support::Key(name, Qt::Key_Return);
    ASSERT_EQ(prompts_.Messages.size(), 1u);
    EXPECT_EQ(prompts_.Messages[0], (std::pair<int, std::string>{111, " 5"}));
    // The refused name is not stored, but the editor stays in use, so a second name can be typed
    // without another click.
    EXPECT_EQ(grid->cell(3, 1), "3");
    name->setText("~CLK");
    support::Key(name, Qt::Key_Return);
    EXPECT_EQ(grid->cell(3, 1), "CLK");  // not inverted: no mark
}

TEST_F(WizardWindow, RefusedValuesBeepAndKeepTheirValue) {
    Commit("F_nEntries", "601");
    Commit("F_Tlength", "-3");
    // Only the count is refused: 601 is above the limit of 600 and the field returns to 0. The
    // terminal length drops the sign of -3 and takes 3, without a beep.
    EXPECT_EQ(controlPrompts_.Beeps(), 1);
    auto* count = qobject_cast<controls::ValueField*>(W("F_nEntries"));
    EXPECT_EQ(count->Value(), "0");
    auto* terminal = qobject_cast<controls::ValueField*>(W("F_Tlength"));
    EXPECT_EQ(terminal->Value(), " 3");
}

TEST_F(WizardWindow, NameIsCutThenCheckedAgainstTheDesign) {
    // Exactly the first 15 letters of the name typed next. Comparing the uncut input would miss
    // the clash.
    kernel::S_CreateSymbol(0, "ABCDEFGHIJKLMNO");
    Commit("F_Name", "ABCDEFGHIJKLMNOPQRST");  // matches once cut to 15 characters
    ASSERT_EQ(prompts_.Messages.size(), 1u);
    EXPECT_EQ(prompts_.Messages[0].first, 4);
    // A space inside a name is allowed; only the ends are trimmed.
    Commit("F_Name", "NEW NAME");
    auto* name = qobject_cast<controls::ValueField*>(W("F_Name"));
    EXPECT_EQ(name->Value(), "NEW NAME");
}

TEST_F(WizardWindow, ZoomButtonsKeepTheCentre) {
    Commit("F_nEntries", "8");
    Press("F_NextSetEntries");
    Press("F_Finish(0)");
    ASSERT_TRUE(W("ViewPicture")->isVisible());
    // Moves the centre off the fitted middle first. Otherwise a zoom that jumped back to the
    // middle would go unnoticed.
    support::Click(W("ViewPicture"), {5, 5}, Qt::RightButton);  // re-centres on that point
    auto* zoomIn = W("F_Zoom(0)");
    // Taken after re-centring and before zooming, as the picture that one step in and one step out
    // must restore.
    const QPixmap before = W("ViewPicture")->grab();
    Press("F_Zoom(0)");
    Press("F_Zoom(1)");
    EXPECT_NE(zoomIn, nullptr);
    EXPECT_EQ(W("ViewPicture")->grab().toImage(), before.toImage());  // in and out again: the same view
}

TEST_F(WizardWindow, CancelOnThePreviewLeavesNothing) {
    Commit("F_nEntries", "4");
    Press("F_NextSetEntries");
    Press("F_Finish(0)");
    ASSERT_EQ(SymbolCount(), 1);
    // The preview symbol is already in the design, so Cancel has to delete it and also clear the
    // id and name in the result; a caller would otherwise get an id that no longer exists.
    Press("F_Cancel(2)");
    EXPECT_EQ(SymbolCount(), 0);
    EXPECT_EQ(window_->Result().CurSymbolId, 0);
    EXPECT_TRUE(window_->Result().CurSymbolName.empty());
}

TEST_F(WizardWindow, TransformerGoesStraightToItsPreview) {
    auto* type = qobject_cast<QComboBox*>(W("F_TypeCombo"));
    type->setCurrentIndex(1);
    // Raised by hand because setCurrentIndex does not send activated.
    emit type->activated(1);
    ASSERT_TRUE(W("F_Transpar")->isVisible());
    Commit("F_txtcoils", "2");
    Press("F_NextSetEntries");
    ASSERT_TRUE(W("F_Tapfrm")->isVisible());
    EXPECT_FALSE(W("F_Spacefrm")->isVisible());
    // A transformer has no entry grid, so the first Next already generates the symbol.
    EXPECT_EQ(SymbolCount(), 1);
    auto* tap = qobject_cast<QLineEdit*>(W("F_Taptext"));
    tap->setText("1,1,T");
    Press("F_AddListT");
    Press("F_ApplyT");
    // Applying the tap replaces the previous symbol, so the count stays at 1.
    EXPECT_EQ(SymbolCount(), 1);
    Press("F_Finish(1)");
    const WizardResult& result = window_->Result();
    ASSERT_NE(result.CurSymbolId, 0);
    // Two coils with two terminals each, plus the tap.
    EXPECT_EQ(kernel::OA_GetCount(kernel::S_SymbolEntryArray(result.CurSymbolId)), 5);
    kernel::EntryRec first;
    ASSERT_NE(kernel::S_ReadEntry(result.CurSymbolId, 1, first), 0);
    // The generator works with the first terminal at (-2p, 0); in the finished symbol everything
    // is shifted so that entry 1 is the origin.
    EXPECT_EQ(first.X, 0);
    EXPECT_EQ(first.Y, 0);
}

TEST_F(WizardWindow, SimulationCodeShowsItsModelAndClearsWithIt) {
    settings_.SimModelTable = {{7, "DIODE", 3, "X,A,B"}, {12, "NMOS", 4, "X,D,G,S"}};
    std::vector<std::int32_t> asked;
    window_ = std::make_unique<SymbolWizardWindow>(
        SymbolWizardRequest{{"Q1", 254000, 0, {10000, 10000, 0}},
                            settings_,
                            prompts_,
                            controlPrompts_,
                            nullptr,
                            [&asked](std::int32_t entries, std::int32_t) {
                                asked.push_back(entries);
                                return std::optional<std::int32_t>(12);
                            }});
    window_->show();
    Commit("F_nEntries", "3");
    Press("F_SimCode");
    EXPECT_EQ(asked, std::vector<std::int32_t>{3});
    auto* code = qobject_cast<QLabel*>(W("F_SimCodeL"));
    auto* model = qobject_cast<QLabel*>(W("F_SimCodeName"));
    EXPECT_EQ(code->text().trimmed(), "12");
    EXPECT_EQ(model->text(), "NMOS");
    Press("F_ClearSimcode");
    // The model's name belongs to the code, so both labels must be emptied together.
    EXPECT_TRUE(code->text().isEmpty());
    EXPECT_TRUE(model->text().isEmpty());
}

}  // namespace
}  // namespace editor::wizard::ui
