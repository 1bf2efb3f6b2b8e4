// The dialogs on a small sample symbol, to look at under Xvfb; not installed.
#include <QApplication>

#include <array>

#include "editor/dialogs/ui/properties_window.h"
#include "editor/workspace/symbol_services.h"
#include "editor/workspace/units.h"
#include "kernel/kernel.h"
#include "platform/controls/prompts.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    kernel::KernelState state;
    kernel::DB_CreateDataBase("SAMPLE", "MAIN", "1");
    const kernel::SymbolId symbol = kernel::S_CreateSymbol(0, "NAND2");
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
    settings.UnitIndex = editor::kUnitMm;
    std::array<std::string, 32> layers;
    for (std::size_t n = 0; n < layers.size(); ++n) layers[n] = "L" + std::to_string(n);
    controls::DesktopPrompts prompts;
    editor::dialogs::ui::PropertiesWindow window(symbol, {settings, 1, layers}, {}, prompts);
    if (!window.ShowFor(3, 1)) return 1;
    window.show();
    return QApplication::exec();
}
