// The DUVARO package import of 5,000 packages of 20 pads from one .TSL file, against reading its
// lines and writing as many bytes as the library it gives.
#include <filesystem>
#include <fstream>
#include <string>

#include "base/text_lines.h"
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

std::string ReadAll(const fs::path& path) {
    std::string text(static_cast<std::size_t>(fs::file_size(path)), '\0');
    std::ifstream(path, std::ios::binary).read(text.data(), static_cast<std::streamsize>(text.size()));
    return text;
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

    const fs::path folder = fs::temp_directory_path() / "zuz-bench-duvaro-import";
    fs::remove_all(folder);
    fs::create_directories(folder);
    const converter::ImportPaths paths{folder / "BENCH.TSL", folder / "BENCH.PACKAGE"};
    WritePackages(paths.InputFile, 5000, 20);

    const auto import = [&] {
        fs::remove(paths.Library);
        if (converter::ImportQWTPackages(engine, panel, paths) != 5000) std::abort();
    };
    import();
    const auto librarySize = fs::file_size(paths.Library);
    const auto floor = [&] {
        const std::string text = ReadAll(paths.InputFile);
        base::LineSplitter lines(text);
        std::string line;
        std::size_t count = 0;
        while (lines.Next(line)) count += line.size();
        std::ofstream out(folder / "FLOOR.BIN", std::ios::binary | std::ios::trunc);
        const std::string bytes(static_cast<std::size_t>(librarySize), static_cast<char>(count & 0x7F));
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    };
    const int code = bench::Run({"duvaro-import", 8, import, floor, 5});
    fs::remove_all(folder);
    return code;
}
