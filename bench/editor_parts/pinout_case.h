// A part whose pinout window is open on one group of many pins, for the pinout benchmarks.
#pragma once

#include <QApplication>
#include <cstdio>
#include <optional>

#include "common/design_services.h"
#include "common/ui/pinout_window.h"
#include "kernel/kernel.h"
#include "kernel/kernel_state.h"

namespace bench::pinout {

constexpr std::int32_t kPitch = 254000;
constexpr int kPerRow = 50;

// Names built without operator+, which the optimiser misreads as overlapping copies.
inline std::string Named(const char* stem, int n) {
    char name[32];
    std::snprintf(name, sizeof name, "%s%d", stem, n);
    return name;
}

class QuietPrompts : public common::PinoutPrompts {
  public:
    void ShowMessage(int, std::string_view) override {}
    void Beep() override {}
    std::string Local(std::string_view text, std::string_view) override { return std::string(text); }
};

inline kernel::SymbolId MakeSymbol(std::string_view name, std::int32_t status, int entries) {
    const kernel::SymbolId id = kernel::S_CreateSymbol(0, name);
    kernel::O_Mask(kernel::S_Symbol(id), status, 3);
    for (int i = 1; i <= entries; ++i) {
        const std::int32_t n = kernel::S_InsertEntry(id, i, (i % kPerRow) * kPitch, (i / kPerRow) * kPitch);
        kernel::S_ChangeEntryAttrib(id, n, Named("E", i), 0);
    }
    return id;
}

// A part of one group whose symbol has an entry for every pin, all assigned but two spare pins.
struct PinoutCase {
    PinoutCase(int pins, QuietPrompts& prompts) {
        request.PinoutSymbolIds[0] = MakeSymbol(Named("PKG", pins), 2, pins);
        request.PinoutSymbolNames[0] = Named("PKG", pins);
        MakeSymbol(Named("SYM", pins), 1, pins - 2);
        tables.PartGroups.push_back({"1", Named("SYM", pins), 0});
        tables.PartPins.resize(static_cast<std::size_t>(pins) + 1);
        for (int i = 1; i <= pins - 2; ++i) tables.PartPins[i] = {common::kSignalPin, 1, Named("E", i), ""};
        request.Tables = &tables;
        request.FetchSymbol = [](const std::string& name) { return common::FindSymbol(1, name); };
        window.emplace(request, prompts);
        (void)window->Open();
        window->resize(1200, 800);
        window->show();
        QApplication::processEvents();
        spare = pins;
    }
    // Entry 1 moves between the two spare pins: a pick of the entry, then a click on a spare pin.
    void Assign() {
        PickEntry();
        AssignSpare();
    }
    void PickEntry() { window->PickEntry(kPitch, 0); }
    void AssignSpare() {
        window->ChooseRow(spare);
        spare = spare == tables.PinCount() ? tables.PinCount() - 1 : tables.PinCount();
    }
    common::PartTables tables;
    common::ui::PinoutRequest request;
    std::optional<common::ui::PinoutWindow> window;
    std::int32_t spare = 0;
};

}  // namespace bench::pinout
