// The parts that use one symbol, over 50 part libraries of 1,000 parts each, against reading each
// library whole and finding the symbol's name in its bytes, which finds the same parts here.
#include <vector>

#include "harness.h"
#include "kernel/kernel_state.h"
#include "viewer/usage_scan.h"
#include "viewer_libraries.h"

int main() {
    using namespace bench::viewer;
    kernel::KernelState state;
    kernel::DB_CreateDataBase("BENCH", "MAIN", "1");
    const auto folder = bench::MemoryFolder("where-used");
    std::vector<std::filesystem::path> libraries;
    for (int l = 0; l < 50; ++l) {
        libraries.push_back(folder / Numbered("L", l).append(".PART"));
        WriteParts(
            libraries.back(), l * 1000, 1000, [](int i) { return Numbered("PKG", i % 97); },
            [](int i, int g) { return Numbered("SYM", (i * 7 + g * 31) % 500); });
    }
    std::size_t hits = 0, found = 0;
    bench::Case c;
    c.Name = "where-used";
    c.Limit = 5;
    c.Rounds = 5;
    c.Work = [&] {
        ::viewer::UsageScan scan(::viewer::UsageKind::Symbol, "SYM123");
        for (const auto& library : libraries) scan.ScanLibrary(library);
        hits = static_cast<std::size_t>(scan.Hits());
    };
    c.Floor = [&] {
        found = 0;
        for (const auto& library : libraries) {
            const std::string bytes = bench::ReadFile(library);
            for (auto at = bytes.find("SYM123"); at != std::string::npos; at = bytes.find("SYM123", at + 6))
                ++found;
        }
    };
    const int code = bench::Run(c);
    bench::Note("parts found: " + std::to_string(hits) +
                ", names found in the bytes: " + std::to_string(found));
    return hits == found ? code : 1;
}
