// The DUVARO package import of 5,000 packages of 20 pads from one .TSL file, against reading its
// lines and writing as many bytes as the library it gives, synced and renamed into place as the
// import's batch puts its library in place.
#include <filesystem>
#include <string>

#include "converter/duvaro_import.h"
#include "converter/sys_tables.h"
#include "converter/work_databases.h"
#include "converter_inputs.h"
#include "harness.h"
#include "kernel/kernel_state.h"

namespace {

namespace fs = std::filesystem;

class NoBoxes final : public common::MessageBoxes {
  public:
    common::BoxAnswer Show(std::string_view, std::string_view, std::int32_t) override {
        return common::kAnswerOk;
    }
};

class NoPanel final : public converter::ImportPanel {
  public:
    void ShowMessage(const std::string&) override {}
    void Yield() override {}
    void LockQWTControls(bool) override {}
};

}  // namespace

int main() {
    kernel::KernelState state;
    kvxkern16to32::LegacyKernel k16;
    Q32_kvxKernel::KernelRoot k32;
    NoBoxes boxes;
    NoPanel panel;
    converter::ConversionEngine engine{k16, k32, boxes, {}, {}, {}, {}};
    converter::NewWorkDbase16(engine);
    converter::NewWorkDbase32(engine);
    converter::ConvertTables32(engine);

    const bench::ScratchFolder scratch;
    const fs::path& folder = scratch.Path();
    const converter::ImportPaths paths{folder / "BENCH.TSL", folder / "BENCH.PACKAGE"};
    bench::converter::WritePackages(paths.InputFile, 5000, 20);

    const auto import = [&] {
        fs::remove(paths.Library);
        if (converter::ImportQWTPackages(engine, panel, paths) != 5000) std::abort();
    };
    import();
    const auto librarySize = fs::file_size(paths.Library);
    const auto floor = [&] {
        bench::converter::DuvaroFloor(paths.InputFile, librarySize, folder / "FLOOR.PACKAGE");
    };
    return bench::Run({"duvaro-import", 8, import, floor, 5});
}
