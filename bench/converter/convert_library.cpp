// The conversion of 20,000 legacy schematic symbols into one 32-bit library, against reading the
// legacy file, parsing every number and text of its lines and writing as many bytes as the library
// the conversion gives, synced and renamed into place as the conversion's batch puts it in place.
#include <filesystem>
#include <string>

#include "converter_inputs.h"

#include "converter/lib_access32.h"
#include "converter/library_items.h"
#include "converter/sys_tables.h"
#include "converter/work_databases.h"
#include "harness.h"
#include "kernel/kernel.h"
#include "kernel/kernel_state.h"

namespace {

namespace fs = std::filesystem;

// Sets both the symbols written to the input file and the items the panel reports, so the two
// counts cannot drift apart.
constexpr int kSymbols = 20000;

class NoBoxes final : public common::MessageBoxes {
  public:
    // Answers at once, so a message raised during a conversion cannot hold up a timed round.
    common::BoxAnswer Show(std::string_view, std::string_view, std::int32_t) override {
        return common::kAnswerOk;
    }
};

// Stands in for the library tab: every item counts as selected and every question gets yes, so a
// conversion runs through without a user.
class AllSelected final : public converter::LibraryPanel {
  public:
    int ItemCount() const override { return kSymbols; }
    bool Selected(int) const override { return true; }
    // Must match the names WriteSymbols gives its entries, which also count from zero: SYM0 to
    // SYM19999.
    std::string ItemName(int p) const override { return "SYM" + std::to_string(p); }
    // Must stay the name under which main writes the input into the scratch folder.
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
    bench::converter::WriteSymbols(folder / "BENCH.QSL", kSymbols);
    const converter::LibraryRun run{folder, folder / "BENCH.SYMBOL"};

    const auto convert = [&] {
        // Each round has to build the library anew; on the first call there is nothing to remove,
        // which is no error.
        fs::remove(run.TargetLib);
        converter::ConvertLibraryItems(engine, panel, converter::LibKind::Schematic, run);
    };
    // One conversion runs ahead of the benchmark because the floor needs the size of the finished
    // library.
    convert();
    if (!fs::exists(run.TargetLib)) std::abort();
    const auto librarySize = static_cast<std::size_t>(fs::file_size(run.TargetLib));
    // Writes to a file of its own, leaving the converted library alone.
    const auto floor = [&] {
        bench::converter::LegacyLibraryFloor(folder / "BENCH.QSL", librarySize, folder / "FLOOR.SYMBOL");
    };
    return bench::Run({"convert-library", 6, convert, floor, 5});
}
