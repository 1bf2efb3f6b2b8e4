// Opens the package wizard on a chosen page and type with sample values, to be looked at.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>

#include "editor/wizards/gallery_support.h"
#include "editor/wizards/package/ui/package_wizard_window.h"
#include "editor/workspace/units.h"
#include "kernel/kernel.h"
#include "platform/controls/grid.h"
#include "support/input.h"
#include "support/widget_finder.h"

// The first argument is the page, 1 to 5, and the second the type index, 0 to 8; left out, they
// mean page 1 and type 0. A later page is reached through the buttons a user would press, so page
// 4 goes through Next, the grid set-up and Preview in that order.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const int page = argc > 1 ? std::atoi(argv[1]) : 1;
    const int type = argc > 2 ? std::atoi(argv[2]) : 0;
    // Indexed by type: type 3 gets 36 pins, which go with the 6 bottom row pins entered for it
    // below.
    const int pins[] = {14, 9, 44, 36, 44, 25, 20, 10, 8};
    kernel::KernelState state;
    kernel::DB_CreateDataBase("GALLERY", "MAIN", "1");
    editor::EditorSettings settings;
    editor::InitEditUnits(settings);
    // The steps run from 0 to 13 * 63500 = 825500.
    for (int i = 0; i < 14; ++i) settings.GridSteps[static_cast<std::size_t>(i)] = 63500 * i;
    gallery::SilentPrompts prompts;
    editor::wizards::WizardState wizard;
    std::int32_t selectMode = 0, padstackKey = 0, layer = 0;
    editor::wizards::PadstackChoice pad;
    pad.ChosenHoleDiameter = 80000;
    pad.ChosenLayerRows = 30;
    pad.ChosenLayers[0] = {"ROUND", 150000, 150000};
    pad.ChosenLayers[29] = {"ROUND", 150000, 150000};
    // Declared after the objects it is given, so it is destroyed before them.
    editor::wizards::ui::PackageWizardWindow window({"GALLERY",
                                                     false,
                                                     settings,
                                                     prompts,
                                                     wizard,
                                                     [pad](bool) { return std::optional{pad}; },
                                                     {},
                                                     {100, 0},
                                                     {500, 800, 50},
                                                     ZUZ_ICON_DIR,
                                                     {selectMode, padstackKey, layer}});
    window.show();
    QWidget* root = &window;
    gallery::Fill(root, "F_nPins", QString::number(pins[type]));
    auto* types = qobject_cast<QComboBox*>(support::FindWidget("F_PackType", root));
    types->setCurrentIndex(type);
    // setCurrentIndex does not emit activated, which Qt keeps for a choice made by the user, so it
    // is sent by hand.
    emit types->activated(type);
    if (page >= 2) support::Click("F_Next", root);
    if (page >= 2 && type == 3) gallery::Fill(root, "F_BRowPins", "6");
    if (page >= 2 && type == 8) {
        gallery::Fill(root, "F_Paddiam", "0.2");
        gallery::Fill(root, "F_Casediam", "0.36");
    }
    if (page >= 3) support::Click("F_GridSetUp", root);
    if (page >= 4) support::Click("F_Preview", root);
    // Page 5 is the preview of page 4 with the pad numbers button pressed once.
    if (page == 5) support::Click("F_PadNumbers", root);
    return app.exec();
}
