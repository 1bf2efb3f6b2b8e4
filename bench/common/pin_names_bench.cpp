// Naming every pad of a pin-grid package, both ways: the table is built once per package, so the
// cost grows with the pads and not with their square.
#include <string>
#include <vector>

#include "common/pin_grid.h"
#include "harness.h"

namespace {

constexpr std::int32_t kPitch = 254000;

// A full grid of columns x rows pads, rows named A, B, ... AA, AB ...
void NameAllPads(int columns, int rows) {
    std::string description = "PGA," + std::to_string(columns);
    for (int r = 0; r < rows; ++r) {
        std::string name;
        for (int n = r;; n = n / 26 - 1) {
            name.insert(name.begin(), static_cast<char>('A' + n % 26));
            if (n < 26) break;
        }
        description += "," + name;
    }
    std::vector<common::EntryPosition> pads;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) pads.push_back({c * kPitch, (rows - 1 - r) * kPitch});
    }
    const kernel::ExtentRec frame{0, 0, (columns - 1) * kPitch, (rows - 1) * kPitch};
    const common::PinGridNames names(common::ParsePinGrid(description), frame, pads);
    std::int64_t check = 0;
    for (std::int32_t entry = 1; entry <= static_cast<std::int32_t>(pads.size()); ++entry)
        check += names.EntryOf(names.NameOf(entry)) == entry;
    if (check != static_cast<std::int64_t>(pads.size())) std::abort();
}

}  // namespace

int main() {
    return bench::Run({"pin-names", 15.0, [] { NameAllPads(40, 50); }, [] { NameAllPads(10, 20); }});
}
