// The editor's windows that its tools and wizards open, built on small sample elements: text block,
// hole attributes, entry attributes, properties, print progress, the part's text and pinout
// windows, and every page of both wizards.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <array>
#include <cstdlib>

#include "common/design_services.h"
#include "editor/dialogs/padstack_builder.h"
#include "editor/dialogs/ui/entry_attributes_window.h"
#include "editor/dialogs/ui/hole_attributes_dialog.h"
#include "editor/dialogs/ui/properties_window.h"
#include "editor/dialogs/ui/text_block_dialog.h"
#include "editor/parts/part_text_reader.h"
#include "editor/parts/ui/part_text_window.h"
#include "editor/parts/ui/pinout_window.h"
#include "editor/wizards/package/ui/package_wizard_window.h"
#include "editor/wizards/symbol/ui/symbol_wizard_window.h"
#include "editor/workspace/symbol_services.h"
#include "editor/workspace/ui/view_printer.h"
#include "editor/workspace/units.h"
#include "kernel/kernel.h"
#include "platform/controls/grid.h"
#include "platform/controls/progress_box.h"
#include "platform/controls/prompts.h"
#include "platform/controls/scripted_prompts.h"
#include "platform/controls/value_field.h"
#include "shots.h"
#include "support/input.h"
#include "support/silent_prompts.h"
#include "support/widget_finder.h"

namespace {

// Four tests build the windows straight from sample data, with no main editor window, and pass
// each finished state to screens::Grab under its picture name. MakeSymbol stores its elements in
// the kernel, where windows find them by id or by name, so they must exist before the window that
// shows them. Commit and Choose find the wizards' controls by name and send the signals a user's
// input would send. The wizard tests run strictly in page order, since the values entered on one
// page shape the pages after it. A failed ASSERT in a helper ends that helper, not the test that
// called it.
constexpr std::int32_t kPitch = 254000;

// Lays the entries out in two columns, the larger half on the left. With 3 entries, 1 and 2 stand
// at X 0, one and two pitches along Y, and 3 stands at X 4 * kPitch, one pitch along. The callers
// pass status 1 for symbols and 2 for packages.
kernel::SymbolId MakeSymbol(const std::string& name, std::int32_t status, int entries) {
    const kernel::SymbolId id = kernel::S_CreateSymbol(0, name);
    kernel::O_Mask(kernel::S_Symbol(id), status, 3);
    for (int i = 1; i <= entries; ++i) {
        const bool first = i <= (entries + 1) / 2;
        const std::int32_t n = kernel::S_InsertEntry(id, i, first ? 0 : 4 * kPitch,
                                                     (first ? i : i - (entries + 1) / 2) * kPitch);
        // The attribute goes to the index S_InsertEntry returned, while its text is the loop's own
        // count from 1.
        kernel::S_ChangeEntryAttrib(id, n, std::to_string(i), 0);
    }
    kernel::ItemRec rect;
    rect.Type = 3;
    rect.Stat = 1;
    rect.X = 0;
    rect.P1 = 4 * kPitch;
    // Grows with the longer column: 14 entries give seven per side and 8 pitches here, one more
    // than the last entry needs.
    rect.P2 = (entries / 2 + 1) * kPitch;
    rect.Width = 25400;
    (void)editor::AddItemToOwner(editor::OwnerKind::Symbol, id, rect, "");
    return id;
}

editor::EditorSettings Settings() {
    editor::EditorSettings settings;
    editor::InitEditUnits(settings);
    // Set after InitEditUnits, so millimetres hold whatever that call fills in. The package
    // wizard's lengths below are typed in this unit.
    settings.UnitIndex = editor::kUnitMm;
    // The table holds two runs that both start at 0: slot 13 gets 825500, slot 14 gets 0 again and
    // slot 20 ends at 762000.
    for (int i = 0; i < 14; ++i) settings.GridSteps[static_cast<std::size_t>(i)] = 63500 * i;
    for (int i = 0; i < 7; ++i) settings.GridSteps[static_cast<std::size_t>(14 + i)] = 127000 * i;
    for (int i = 0; i < 16; ++i) settings.SchLineSizes[static_cast<std::size_t>(i)] = 2540 * i;
    return settings;
}

std::array<std::string, 32> LayerNames() {
    std::array<std::string, 32> layers;
    for (std::size_t n = 0; n < layers.size(); ++n) layers[n] = "Layer " + std::to_string(n);
    return layers;
}

// Enters text as a user would and confirms it. The control may be a plain line edit, a ValueField
// or a combo box, and the last two hand over the line edit inside them.
void Commit(QWidget* root, const char* name, const QString& text) {
    QWidget* w = support::FindWidget(name, root);
    ASSERT_NE(w, nullptr) << name;
    QLineEdit* edit = qobject_cast<QLineEdit*>(w);
    if (auto* field = qobject_cast<controls::ValueField*>(w)) edit = field->Edit();
    if (auto* combo = qobject_cast<QComboBox*>(w)) edit = combo->lineEdit();
    // Also catches a combo box that is not editable, whose lineEdit() is null.
    ASSERT_NE(edit, nullptr) << name;
    edit->setText(text);
    // setText alone emits neither returnPressed nor editingFinished, so the Return key is what
    // makes the window take the value.
    support::Key(edit, Qt::Key_Return);
}

void Choose(QWidget* root, const char* name, int index) {
    auto* combo = qobject_cast<QComboBox*>(support::FindWidget(name, root));
    ASSERT_NE(combo, nullptr) << name;
    combo->setCurrentIndex(index);
    // Qt emits activated only for a user's own choice, so it is sent by hand. It also reaches the
    // window when the index was already current and setCurrentIndex changed nothing.
    emit combo->activated(index);
}

TEST(EditorDialogScreens, SmallWindows) {
    const editor::EditorSettings settings = Settings();
    controls::ScriptedPrompts prompts;
    editor::dialogs::ui::TextBlockDialog text({"U1\r\nQuad 2-input NAND", false, 2, 30480}, settings,
                                              prompts);
    EXPECT_TRUE(screens::Grab(text, "editor-text-block"));

    const kernel::SymbolId work = kernel::S_CreateSymbol(-1, "");
    editor::dialogs::PadstackSpec spec;
    spec.Hole = 88900;
    // The dialog gets only the symbol's id, so the padstack has to be in the kernel before the
    // dialog is built.
    ASSERT_TRUE(editor::dialogs::BuildPadstack(work, true, spec));
    editor::dialogs::ui::HoleAttributesDialog hole(work, settings, prompts);
    EXPECT_TRUE(screens::Grab(hole, "editor-hole-attributes"));

    const kernel::SymbolId symbol = MakeSymbol("NAND2", 1, 3);
    // The table starts with one default row, so the NAND model lands at index 1.
    common::SimModelTable models(1);
    models.push_back({3, "NAND", 3, "A,B,Y"});
    editor::dialogs::ui::EntryAttributesWindow entry({models, 1, 2}, prompts);
    ASSERT_TRUE(entry.ShowEntry({symbol, 2}));
    EXPECT_TRUE(screens::Grab(entry, "editor-entry-attributes"));

    controls::DesktopPrompts desktop;
    editor::dialogs::ui::PropertiesWindow properties(symbol, {settings, 1, LayerNames()}, {}, desktop);
    ASSERT_TRUE(properties.ShowFor(3, 1));
    EXPECT_TRUE(screens::Grab(properties, "editor-properties"));

    controls::ProgressBox cancel(nullptr, "LIBCNCL");
    // The box is dressed by the view printer's own function, so a change to the look of the print
    // box shows up in this picture.
    editor::DressAsPrintCancelBox(cancel);
    cancel.SetText("Zuzud32 - Editing Symbol (NAND2)");
    EXPECT_TRUE(screens::Grab(cancel, "editor-print-cancel"));
}

TEST(EditorDialogScreens, PartWindows) {
    const std::string text = "@N:Quad  nand\r\n@PART,7400,U,DIP14()\r\nA,NAND2(A:1,B:2,Y:3)\r\n@END\r\n";
    // The window leaves the checking to this callback, which runs the editor's part reader over
    // the text and returns its verdict with the start and length to select.
    editor::parts::ui::PartTextWindow partText("Part: 7400", text, [](const std::string& t) {
        const auto read = editor::parts::ReadPartText(t);
        return editor::parts::ui::TextCheck{read.Accepted(), read.SelStart, read.SelLength};
    });
    EXPECT_TRUE(screens::Grab(partText, "editor-part-text"));

    editor::parts::ui::PinoutRequest request;
    request.PinoutSymbolIds[0] = MakeSymbol("DIP14", 2, 14);
    request.PinoutSymbolNames[0] = "DIP14";
    // The id is not kept, because the pinout window gets this symbol by name through FetchSymbol.
    // It must exist before Open, as all four groups below name it.
    MakeSymbol("NAND3", 1, 4);
    common::PartTables tables;
    // Fifteen slots let a pin number of the 14-pin package serve as the index, with slot 0 left
    // over. Only pins 3 and 14 are filled in, one signal pin of group 1 and one supply pin.
    tables.PartPins.resize(15);
    for (int g = 1; g <= 4; ++g) tables.PartGroups.push_back({std::to_string(g), "NAND3", 0});
    tables.PartPins[3] = {common::kSignalPin, 1, "3", ""};
    tables.PartPins[14] = {common::kSupplyPin, 0, "", "VCC"};
    // The request holds a pointer, so tables must outlive the window. Being declared earlier, it
    // is destroyed later.
    request.Tables = &tables;
    request.PinoutGroup = 1;
    request.FetchSymbol = [](const std::string& name) { return common::FindSymbol(1, name); };
    support::SilentPrompts prompts;
    editor::parts::ui::EditorPinoutPrompts pinoutPrompts(prompts);
    editor::parts::ui::PinoutWindow pinout(request, pinoutPrompts);
    ASSERT_TRUE(pinout.Open());
    EXPECT_TRUE(screens::Grab(pinout, "editor-pinout"));
}

TEST(EditorDialogScreens, SymbolWizardPages) {
    const editor::EditorSettings settings = Settings();
    support::SilentPrompts prompts;
    controls::DesktopPrompts desktop;
    editor::wizard::ui::SymbolWizardWindow general(
        {{"74HC00", 254000, 0, {12700, 12700, 0}}, settings, prompts, desktop, nullptr, nullptr});
    QWidget* root = &general;
    EXPECT_TRUE(screens::Grab(general, "editor-symbol-wizard-1"));
    // The count is committed before F_NextSetEntries, so that the next page is built for 14
    // entries.
    Commit(root, "F_nEntries", "14");
    support::Click("F_NextSetEntries", root);
    EXPECT_TRUE(screens::Grab(general, "editor-symbol-wizard-2"));
    support::Click("F_Finish(0)", root);
    EXPECT_TRUE(screens::Grab(general, "editor-symbol-wizard-3"));

    editor::wizard::ui::SymbolWizardWindow transformer(
        {{"TR1", 254000, 0, {12700, 12700, 0}}, settings, prompts, desktop, nullptr, nullptr});
    // The helpers search below root, so it has to move to the second wizard, which starts again
    // from its first page.
    root = &transformer;
    Choose(root, "F_TypeCombo", 1);
    Commit(root, "F_txtcoils", "3");
    EXPECT_TRUE(screens::Grab(transformer, "editor-symbol-wizard-transformer-1"));
    support::Click("F_NextSetEntries", root);
    EXPECT_TRUE(screens::Grab(transformer, "editor-symbol-wizard-transformer-2"));
}

TEST(EditorDialogScreens, PackageWizardPages) {
    const editor::EditorSettings settings = Settings();
    support::SilentPrompts prompts;
    editor::wizards::WizardState wizard;
    std::int32_t selectMode = 0, padstackKey = 0, layer = 0;
    editor::wizards::PadstackChoice pad;
    pad.ChosenHoleDiameter = 80000;
    pad.ChosenLayerRows = 30;
    pad.ChosenLayers[0] = {"ROUND", 150000, 150000};
    // Rows 0 and 29 are the first and last of the 30 chosen rows; those between keep their
    // defaults.
    pad.ChosenLayers[29] = {"ROUND", 150000, 150000};
    const std::string icons = std::string(std::getenv("ZUZ_SOURCE_DIR")) + "/data/icons/package_wizard";
    // The callback for the pad choice returns a copy of pad whatever its flag, so no padstack
    // window has to be opened and answered during the run.
    editor::wizards::ui::PackageWizardWindow window({"DIL14",
                                                     false,
                                                     settings,
                                                     prompts,
                                                     wizard,
                                                     [pad](bool) { return std::optional{pad}; },
                                                     {},
                                                     {100, 0},
                                                     {500, 800, 50},
                                                     icons,
                                                     {selectMode, padstackKey, layer}});
    QWidget* root = &window;
    Commit(root, "F_nPins", "14");
    Choose(root, "F_PackType", 0);
    EXPECT_TRUE(screens::Grab(window, "editor-package-wizard-1"));
    support::Click("F_Next", root);
    // A real DIP-14, in the fixture's millimetres, so that the preview shows its outline and pads.
    Commit(root, "F_PadPitch", "2.54");
    Commit(root, "F_HorizPitch", "7.62");
    // With seven pins a side, the first and last are 6 * 2.54 = 15.24 apart, so a length of 19.05
    // leaves 1.905 beyond them at each end. The width of 6.35 lies within the row spacing of 7.62.
    Commit(root, "F_Length", "19.05");
    Commit(root, "F_Width", "6.35");
    EXPECT_TRUE(screens::Grab(window, "editor-package-wizard-2"));
    support::Click("F_GridSetUp", root);
    EXPECT_TRUE(screens::Grab(window, "editor-package-wizard-3"));
    support::Click("F_Preview", root);
    EXPECT_TRUE(screens::Grab(window, "editor-package-wizard-4"));
}

}  // namespace
