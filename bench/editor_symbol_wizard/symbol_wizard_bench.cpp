// Regenerating and refitting the wizard's symbol at the largest pin count it takes, against the
// same with a tenth of the pins.
#include "harness.h"

#include "editor/wizards/symbol/design_symbol_sink.h"
#include "editor/wizards/symbol/input_rules.h"
#include "editor/wizards/symbol/wizard_session.h"
#include "kernel/kernel.h"

namespace {

using namespace editor::wizard;

void Regenerate(WizardSession& session) {
    DesignSymbolSink sink;
    if (session.Generate(sink, 640, 480) != GenerateResult::Done) std::abort();
}

WizardSession Prepared(std::int32_t pins) {
    // An eighth of an inch apart, 600 pins on four sides stay well inside the drawing.
    WizardSession session({"BENCH", 317500, 2540, {12700, 12700, 2540}});
    session.SetEntryCount(pins);
    session.SetPlacementStyle(14);
    if (session.PrepareEntries() != EntryPageCheck::Ready) std::abort();
    for (std::size_t n = 1; n < session.General.Entries.size(); n += 3)
        session.General.Entries[n].Inverted = 1;
    return session;
}

}  // namespace

int main() {
    kernel::KernelState state;
    kernel::DB_CreateDataBase("BENCH", "MAIN", "1");
    WizardSession large = Prepared(kMaxEntries);
    WizardSession small = Prepared(kMaxEntries / 10);
    return bench::Run({"symbol-wizard", 15.0, [&] { Regenerate(large); }, [&] { Regenerate(small); }});
}
