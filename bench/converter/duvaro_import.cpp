// The DUVARO package import of 5,000 packages of 20 pads from one .TSL file, against reading its
// lines and writing as many bytes as the library it gives, synced and renamed into place as the
// import's batch puts its library in place.
#include <filesystem>
#include <fstream>
#include <string>

#include "converter/duvaro_import.h"
#include "converter/sys_tables.h"
#include "converter/work_databases.h"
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

void WritePackages(const fs::path& path, int packages, int pads) {
    std::ofstream out(path, std::ios::binary);
    for (int p = 0; p < packages; ++p) {
        out << "@SYMBOL,PKG" << p
            << "\r\n@P,1,32,0\r\n@C,1,0,2,16,0,0,0,0,30\r\n@C,1,0,13,16,0,0,0,0,30\r\n@ENDP\r\n";
        for (int i = 0; i < pads; ++i)
            out << "@E," << i + 1 << ",1," << (i % (pads / 2)) * 100 << "," << (i < pads / 2 ? 0 : 300)
                << ",0,1\r\n";
        out << "@L,1,0,0,0,10,0,-50,50,1000,50\r\n@L,1,0,0,0,10,0,1000,50,1000,250\r\n"
               "@A,1,0,0,0,10,0,-50,150,50,-360,720\r\n@T,8,1,0,2,8,0,0,-50,-120,\"U?\"\r\n@END\r\n";
    }
}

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
    WritePackages(paths.InputFile, 5000, 20);

    const auto import = [&] {
        fs::remove(paths.Library);
        if (converter::ImportQWTPackages(engine, panel, paths) != 5000) std::abort();
    };
    import();
    const auto librarySize = fs::file_size(paths.Library);
    const auto floor = [&] {
        const std::string text = bench::ReadFile(paths.InputFile);
        std::size_t count = 0;
        for (std::size_t at = 0; at < text.size();) {
            std::size_t end = text.find('\n', at);
            if (end == std::string::npos) end = text.size();
            count += end - at;
            at = end + 1;
        }
        const std::string bytes(static_cast<std::size_t>(librarySize), static_cast<char>(count & 0x7F));
        bench::WriteDurably(folder / "FLOOR.PACKAGE", bytes);
    };
    return bench::Run({"duvaro-import", 8, import, floor, 5});
}
