// Any bytes as the legacy text forms: as a library of either family, every entry read as a symbol
// and as a part; as a database, which when it reads is converted whole into the 32-bit kernel.
#include <cstdint>
#include <string_view>

#include "converter/database_steps.h"
#include "converter/dbase_info.h"
#include "converter/file_map.h"
#include "fuzz/converter_engine.h"
#include "platform/legacy16/legacy_library.h"

namespace {

class QuietPanel final : public converter::DatabasePanel {
  public:
    void ShowStatus(const std::string&) override {}
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static fuzz::ConverterEngine f;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    // A library's entries are read whole as it is parsed.
    for (const std::string_view tag : {kvxkern16to32::kSymbolLibraryTag, kvxkern16to32::kPartLibraryTag})
        (void)kvxkern16to32::ParseLegacyLibrary(text, tag);
    if (f.K16.DB_ReadDataBase(text) != 0) {
        QuietPanel panel;
        if (converter::GetDbaseInfo16(f.Engine) != 0)
            converter::CreateDbase32(f.Engine, panel, [](converter::ConversionEngine& engine) {
                return converter::ConvertFilemaps(engine, [](const std::string&) {});
            });
        converter::NewWorkDbase16(f.Engine);
        converter::NewWorkDbase32(f.Engine);
    }
    return 0;
}
