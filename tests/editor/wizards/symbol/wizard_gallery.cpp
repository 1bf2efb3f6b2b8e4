// Opens the wizard on a chosen page with sample parameters, to be looked at.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>

#include "editor/wizards/gallery_support.h"
#include "editor/wizards/symbol/ui/symbol_wizard_window.h"
#include "editor/workspace/units.h"
#include "kernel/kernel.h"
#include "platform/controls/grid.h"
#include "platform/controls/prompts.h"
#include "support/input.h"
#include "support/widget_finder.h"

// The first argument selects the page: "1" for the start page, "t" and "tp" for the transformer's
// settings and its preview with a tap, "3" for the general symbol's preview; other values stop at
// its entry grid. The second argument is the style index and the third the number of entries.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const std::string page = argc > 1 ? argv[1] : "1";
    kernel::KernelState state;
    kernel::DB_CreateDataBase("GALLERY", "MAIN", "1");
    editor::EditorSettings settings;
    editor::InitEditUnits(settings);
    // Fills grid steps 14 to 20 with 0 to 762000, half a pitch of 254000 apart.
    for (int i = 0; i < 7; ++i) settings.GridSteps[14 + i] = 127000 * i;
    for (int i = 0; i < 16; ++i) settings.SchLineSizes[static_cast<std::size_t>(i)] = 2540 * i;
    gallery::SilentPrompts prompts;
    controls::DesktopPrompts controlPrompts;
    // Declared after the kernel state, settings and prompts it is given, so it is destroyed before
    // them.
    editor::wizard::ui::SymbolWizardWindow window(
        {{"74HC00", 254000, 0, {12700, 12700, 0}}, settings, prompts, controlPrompts, nullptr, nullptr});
    window.show();
    QWidget* root = &window;
    const int style = argc > 2 ? std::atoi(argv[2]) : 0;
    if (page == "t" || page == "tp") {
        auto* type = qobject_cast<QComboBox*>(support::FindWidget("F_TypeCombo", root));
        type->setCurrentIndex(1);
        // Qt sends activated only for a user's choice, not for setCurrentIndex, so the signal is
        // raised by hand to make the page react.
        emit type->activated(1);
        gallery::Fill(root, "F_txtcoils", "3");
        if (page == "tp") {
            support::Click("F_NextSetEntries", root);
            qobject_cast<QLineEdit*>(support::FindWidget("F_Taptext", root))->setText("1,1,T1");
            support::Click("F_AddListT", root);
            support::Click("F_ApplyT", root);
        }
    } else if (page != "1") {
        gallery::Fill(root, "F_nEntries", argc > 3 ? argv[3] : "14");
        auto* styles = qobject_cast<QComboBox*>(support::FindWidget("F_AllignCombo", root));
        styles->setCurrentIndex(style);
        emit styles->activated(style);
        support::Click("F_NextSetEntries", root);
        auto* grid = qobject_cast<controls::Grid*>(support::FindWidget("F_Entries", root));
        // A click in column 3 toggles inversion, so the sample shows two inverted pins. Rows 2 and
        // 5 need at least five entries.
        for (const int row : {2, 5}) support::Click(grid->viewport(), grid->CellRect(row, 3).center());
        if (page == "3") support::Click("F_Finish(0)", root);
    }
    return app.exec();
}
