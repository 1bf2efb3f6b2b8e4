// The conversion of 20,000 legacy schematic symbols into one 32-bit library, against reading the
// legacy file, parsing every number and text of its lines and writing as many bytes as the library
// the conversion gives, synced and renamed into place as the conversion's batch puts it in place.
#include <algorithm>
#include <charconv>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "converter/lib_access32.h"
#include "converter/library_items.h"
#include "converter/sys_tables.h"
#include "converter/work_databases.h"
#include "harness.h"
#include "kernel/kernel.h"
#include "kernel/kernel_state.h"

namespace {

namespace fs = std::filesystem;

constexpr int kSymbols = 20000;

class NoBoxes final : public common::MessageBoxes {
  public:
    common::BoxAnswer Show(std::string_view, std::string_view, std::int32_t) override {
        return common::kAnswerOk;
    }
};

class AllSelected final : public converter::LibraryPanel {
  public:
    int ItemCount() const override { return kSymbols; }
    bool Selected(int) const override { return true; }
    std::string ItemName(int p) const override { return "SYM" + std::to_string(p); }
    std::string ChosenFile() const override { return "BENCH.QSL"; }
    void ShowStatus(const std::string&) override {}
    void Yield() override {}
    void SetBusyCursor(bool) override {}
    void SetProgress(int) override {}
    void ResetAnswers(bool) override {}
    bool YesToAll() const override { return true; }
    bool AskOverwrite(const common::Msg&, const std::string&) override { return true; }
    void AddResult(converter::LibKind, const std::string&) override {}
    void EnablePickers() override {}
};

void WriteSymbols(const fs::path& path) {
    std::ofstream out(path, std::ios::binary);
    out << "ZUZ16LIB \"ZurozAVI00\"\n";
    for (int s = 0; s < kSymbols; ++s) {
        out << "ENTRY \"SYM" << s << "\"\nSYMBOL 1 0\n";
        for (int i = 0; i < 8; ++i) out << "PIN 1 1 -100 " << i * 50 << " \"P" << i << "\" -40 10 0 0 \"\"\n";
        out << "ITEM 3 1 0 -50 0 33 0 2 0 0 100 400 0 0\nITEM 5 1 0 0 0 33 0 2 0 0 40 0 18000 0\n"
               "TEXT 2 0 0 420 34 0 1 0 0 4 5 \"SYM\"\nEND\n";
    }
}

}  // namespace

int main() {
    kernel::KernelState state;
    kvxkern16to32::LegacyKernel k16;
    Q32_kvxKernel::KernelRoot k32;
    NoBoxes boxes;
    AllSelected panel;
    converter::ConversionEngine engine{k16, k32, boxes, {}, {}, {}, {}};
    converter::NewWorkDbase16(engine);
    converter::NewWorkDbase32(engine);
    converter::ConvertTables32(engine);

    bench::ScratchFolder scratch;
    const fs::path folder = scratch.Path();
    WriteSymbols(folder / "BENCH.QSL");
    const converter::LibraryRun run{folder, folder / "BENCH.SYMBOL"};

    const auto convert = [&] {
        fs::remove(run.TargetLib);
        converter::ConvertLibraryItems(engine, panel, converter::LibKind::Schematic, run);
    };
    convert();
    if (!fs::exists(run.TargetLib)) std::abort();
    const auto librarySize = static_cast<std::size_t>(fs::file_size(run.TargetLib));
    const auto floor = [&] {
        const std::string text = bench::ReadFile(folder / "BENCH.QSL");
        std::uint32_t sum = 0;
        const char* const stop = text.data() + text.size();
        for (const char* p = text.data(); p < stop;) {
            if (*p == ' ' || *p == '\n') {
                ++p;
            } else if (*p == '"') {
                const char* close = std::find(p + 1, stop, '"');
                sum += static_cast<std::uint32_t>(close - p);
                p = close + 1;
            } else {
                std::int32_t value = 0;
                const auto number = std::from_chars(p, stop, value);
                sum += static_cast<std::uint32_t>(value);
                // A keyword reads as no number and is passed over.
                p = number.ec == std::errc{}
                        ? number.ptr
                        : std::find_if(p, stop, [](char c) { return c == ' ' || c == '\n'; });
            }
        }
        bench::WriteDurably(folder / "FLOOR.SYMBOL", std::string(librarySize, static_cast<char>(sum & 0x7F)));
    };
    return bench::Run({"convert-library", 6, convert, floor, 5});
}
