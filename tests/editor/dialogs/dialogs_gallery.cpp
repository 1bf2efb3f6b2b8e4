// The dialogs on a small sample symbol, to look at under Xvfb; not installed.
#include <QApplication>

#include <array>

#include "common/design_services.h"
#include "editor/dialogs/padstack_builder.h"
#include "editor/dialogs/ui/active_layers_dialog.h"
#include "editor/dialogs/ui/entry_attributes_window.h"
#include "editor/dialogs/ui/padstack_create_dialog.h"
#include "editor/dialogs/ui/padstack_select_dialog.h"
#include "editor/dialogs/ui/properties_window.h"
#include "editor/dialogs/ui/symbol_select_dialog.h"
#include "editor/dialogs/ui/text_block_dialog.h"
#include "editor/workspace/editor_prompts.h"
#include "editor/workspace/symbol_services.h"
#include "editor/workspace/units.h"
#include "kernel/kernel.h"
#include "platform/controls/prompts.h"
#include "support/silent_prompts.h"

// Builds a small design and opens the dialog named by the first argument: select, padstack,
// attributes, text, layers or select-pad. With no argument, or an unknown one, the properties
// window opens. The dialogs return the result of their own exec() as the exit code, while the
// attributes and properties windows are shown and then need the application's event loop.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // Locals are destroyed in reverse order, so declaring the kernel state here makes it outlive
    // every dialog below.
    kernel::KernelState state;
    kernel::DB_CreateDataBase("SAMPLE", "MAIN", "1");
    const kernel::SymbolId symbol = kernel::S_CreateSymbol(0, "NAND2");
    // Lengths are in 1/100000 mm and angles in thousandths of a degree: X is -2.5 mm, the line is
    // 0.254 mm wide and the angle is 22.5 degrees.
    kernel::ItemRec rect;
    rect.Type = 3;
    rect.Stat = 1;
    rect.X = -250000;
    rect.P1 = 500000;
    rect.P2 = 750000;
    rect.Angle = 22500;
    rect.Width = 25400;
    (void)editor::AddItemToOwner(editor::OwnerKind::Symbol, symbol, rect, "");

    editor::EditorSettings settings;
    editor::InitEditUnits(settings);
    // Set after InitEditUnits, so millimetres stand whatever unit that call chooses.
    settings.UnitIndex = editor::kUnitMm;
    std::array<std::string, 32> layers;
    for (std::size_t n = 0; n < layers.size(); ++n) layers[n] = "L" + std::to_string(n);
    // More symbols, so that the select dialog has several to offer. They share the rectangle
    // above, and each gets an entry 5 mm to the left of the origin.
    for (const char* name : {"INV", "NOR2", "BUF"}) {
        const kernel::SymbolId other = kernel::S_CreateSymbol(0, name);
        (void)editor::AddItemToOwner(editor::OwnerKind::Symbol, other, rect, "");
        kernel::S_InsertEntry(other, -1, -500000, 0);
    }
    const std::string which = argc > 1 ? argv[1] : "";
    if (which == "select") {
        support::SilentPrompts plain;
        editor::dialogs::ui::SymbolSelectDialog dialog({.EditDomain = 1}, plain, {});
        return dialog.exec();
    }
    if (which == "padstack") {
        support::SilentPrompts plain;
        editor::dialogs::ui::PadstackCreateDialog dialog({symbol, false, 0, layers}, settings, plain);
        return dialog.exec();
    }
    controls::DesktopPrompts prompts;
    if (which == "attributes") {
        const common::SimModelTable models;
        editor::dialogs::ui::EntryAttributesWindow window({models, 0, 1}, prompts);
        // NAND2 has no entry until here, and ShowEntry asks for entry 1, so the insertion must
        // come first. If the entry cannot be shown, the program ends with code 1.
        kernel::S_InsertEntry(symbol, -1, -500000, 0);
        if (!window.ShowEntry({symbol, 1})) return 1;
        window.show();
        return QApplication::exec();
    }
    if (which == "text") {
        editor::dialogs::ui::TextBlockDialog dialog({"FIRST LINE\r\nSECOND", true, 3, 30480}, settings,
                                                    prompts);
        return dialog.exec();
    }
    if (which == "layers") {
        common::LayerTable table = common::BuildLayerTable();
        // Flags layers 0, 3, 6 and so on, so that both states can be seen in the list.
        for (std::size_t i = 0; i < table.size(); i += 3) table[i].Flag = 1;
        editor::dialogs::ui::ActiveLayersDialog dialog(
            table, [](const common::LayerTable& t) { return t; },
            [](std::string_view text, std::string_view) { return std::string(text); });
        return dialog.exec();
    }
    if (which == "select-pad") {
        const kernel::SymbolId package = kernel::S_CreateSymbol(0, "DIP8");
        kernel::O_Mask(kernel::S_Symbol(package), 3, -1);
        editor::dialogs::PadstackSpec spec;
        spec.Hole = 88900;
        spec.MakeHrf = true;
        spec.HrfGap = 25400;
        // Rows count from 1. Rows 1 and 30 get 1.5748 mm and the others 1.4224 mm, all wider than
        // the 0.889 mm hole.
        for (int n = 1; n <= editor::dialogs::kPmdRows; ++n)
            spec.Rows.push_back(
                {"Round", n == 1 || n == 30 ? 157480 : 142240, n == 1 || n == 30 ? 157480 : 142240});
        (void)editor::dialogs::BuildPadstack(package, false, spec);
        support::SilentPrompts plain;
        editor::dialogs::ui::PadstackSelectRequest request;
        request.PadstackSelectMode = 1;
        request.LibDirPath = "/tmp";
        request.LayerNames = layers;
        request.Background = 0x000000;
        editor::dialogs::ui::PadstackSelectDialog dialog(request, settings, plain, prompts);
        return dialog.exec();
    }
    editor::dialogs::ui::PropertiesWindow window(symbol, {settings, 1, layers}, {}, prompts);
    // The 3 is the Type of the rectangle added to NAND2 at the start; without that item there
    // would be nothing to show.
    if (!window.ShowFor(3, 1)) return 1;
    window.show();
    return QApplication::exec();
}
