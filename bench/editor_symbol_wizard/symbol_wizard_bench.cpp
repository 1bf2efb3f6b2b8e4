// Regenerating and refitting the wizard's symbol at the largest pin count it takes, against the
// same with a tenth of the pins.
#include "harness.h"

#include <QApplication>

#include "editor/wizards/symbol/design_symbol_sink.h"
#include "editor/wizards/symbol/input_rules.h"
#include "editor/wizards/symbol/ui/wizard_preview.h"
#include "editor/wizards/symbol/wizard_model.h"
#include "editor/workspace/units.h"
#include "kernel/kernel.h"

namespace {

using namespace editor::wizard;

void Regenerate(WizardModel& model, ui::WizardPreview& preview) {
    DesignSymbolSink sink;
    if (model.Generate(sink, preview.width(), preview.height()) != GenerateResult::Done) std::abort();
    preview.ShowSymbol(model.Symbol());
}

WizardModel Prepared(std::int32_t pins) {
    // An eighth of an inch apart, 600 pins on four sides stay well inside the drawing.
    WizardModel model({"BENCH", 317500, 2540, {12700, 12700, 2540}});
    model.SetEntryCount(pins);
    model.SetPlacementStyle(14);
    if (model.PrepareEntries() != EntryPageCheck::Ready) std::abort();
    for (std::size_t n = 1; n < model.General.Entries.size(); n += 3) model.General.Entries[n].Inverted = 1;
    return model;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    kernel::KernelState state;
    kernel::DB_CreateDataBase("BENCH", "MAIN", "1");
    WizardModel large = Prepared(kMaxEntries);
    WizardModel small = Prepared(kMaxEntries / 10);
    editor::EditorSettings settings;
    editor::InitEditUnits(settings);
    ui::WizardPreview largeView(large.View, settings), smallView(small.View, settings);
    largeView.resize(640, 480);
    smallView.resize(640, 480);
    largeView.show();
    smallView.show();
    return bench::Run({"symbol-wizard", 15.0, [&] { Regenerate(large, largeView); },
                       [&] { Regenerate(small, smallView); }});
}
