// Any bytes as a DUVARO ASCII file of each kind: the import into a 32-bit library ends cleanly, and
// the elements it counts as saved are in the library.
#include <cstdint>
#include <cstdlib>
#include <filesystem>

#include "converter/duvaro_import.h"
#include "fuzz/converter_engine.h"

namespace {

class QuietPanel final : public converter::ImportPanel {
  public:
    void ShowMessage(const std::string&) override {}
    void Yield() override {}
    void LockQWTControls(bool) override {}
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static fuzz::ConverterEngine f;
    QuietPanel panel;
    using Import =
        int (*)(converter::ConversionEngine&, converter::ImportPanel&, const converter::ImportPaths&);
    const struct {
        const char* Input;
        const char* Library;
        Import Run;
    } kinds[] = {{"IN.TSL", "OUT.PACKAGE", converter::ImportQWTPackages},
                 {"IN.TSS", "OUT.SYMBOL", converter::ImportQWTSymbols},
                 {"IN.TDV", "OUT.PART", converter::ImportQWTParts}};
    for (const auto& kind : kinds) {
        const converter::ImportPaths paths{f.Write(kind.Input, data, size), f.Folder / kind.Library};
        std::filesystem::remove(paths.Library);
        const int saved = kind.Run(f.Engine, panel, paths);
        if (saved < 0 || (saved > 0 && !std::filesystem::exists(paths.Library))) std::abort();
    }
    return 0;
}
