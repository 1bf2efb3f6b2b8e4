// Any bytes as a DUVARO ASCII file of each kind: the import into a 32-bit library ends cleanly, and
// leaves neither a work symbol nor a work part behind in the 32-bit database.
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
        if (kind.Run(f.Engine, panel, paths) < 0) std::abort();
        if (f.K32.Symbols.Symbol(-1) != 0 || f.K32.Parts.Device(-1) != 0) std::abort();
    }
    return 0;
}
