// The part update's pinout window opened on a 600-pin part of one group, its pin grid filled and
// both views drawn, and one pin assigned, against the same for a 60-pin part.
#include <QApplication>
#include <optional>

#include "common/ui/pinout_window.h"
#include "editor_parts/pinout_case.h"
#include "harness.h"

namespace {

using namespace bench::pinout;

// A package of `pins` pads and a one-group part on a symbol with an entry for every pin but two,
// all assigned.
struct ViewerPinoutCase {
    explicit ViewerPinoutCase(int pins) {
        package = MakeSymbol(Named("VPKG", pins), 2, pins);
        MakeSymbol(Named("VSYM", pins), 1, pins - 2);
        tables.PartGroups.push_back({"1", Named("VSYM", pins), 0});
        tables.PartPins.resize(static_cast<std::size_t>(pins) + 1);
        for (int i = 1; i <= pins - 2; ++i) tables.PartPins[i] = {common::kSignalPin, 1, Named("E", i), ""};
        spare = pins;
    }
    // Opens the window as the part update window does, fills it, and moves entry 1 to a spare pin.
    void OpenAndAssign(QuietPrompts& prompts) {
        common::ui::PinoutRequest request;
        request.Tables = &tables;
        request.PinoutSymbolIds[0] = package;
        request.PinoutSymbolNames[0] = Named("VPKG", tables.PinCount());
        request.Style = common::ui::ViewerPinoutStyle();
        request.FetchSymbol = [](const std::string& name) { return common::FindSymbol(1, name); };
        common::ui::PinoutWindow window(request, prompts);
        window.resize(1200, 800);
        if (!window.Open()) std::abort();
        window.show();
        QApplication::processEvents();
        window.PickEntry(kPitch, 0);
        window.ChooseRow(spare);
        spare = spare == tables.PinCount() ? tables.PinCount() - 1 : tables.PinCount();
        window.repaint();
    }
    common::PartTables tables;
    kernel::SymbolId package = 0;
    std::int32_t spare = 0;
};

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    kernel::KernelState kernel;
    kernel::DB_CreateDataBase("BENCH", "MAIN", "1");
    QuietPrompts prompts;
    ViewerPinoutCase big(600);
    ViewerPinoutCase small(60);
    return bench::Run(
        {"update-pinout", 12.0, [&] { big.OpenAndAssign(prompts); }, [&] { small.OpenAndAssign(prompts); }});
}
