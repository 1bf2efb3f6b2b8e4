// Any bytes as an external information database: opening it, counting and paging through its
// records and seeking a key end cleanly; a page never holds more records than were asked for, and
// every record holds one value for each field.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "fuzz/fuzz_support.h"
#include "viewer/massupdate/eid_database.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const fuzz::ScratchFolder scratch("eidfuzz");
    static const std::filesystem::path path = scratch.Path() / "FUZZ.EID";
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    std::string error;
    const auto db = massupdate::EidDatabase::Open(path, error);
    if (!db) return 0;
    const std::size_t fields = db->Fields().size();
    (void)db->KeyFields();
    (void)db->CountRecords();
    constexpr std::int32_t kPage = 7;
    massupdate::EidPosition after = massupdate::kBeforeFirstRecord;
    for (int page = 0; page < 8; ++page) {
        const auto records = db->Records(after, kPage);
        if (!records || records->empty()) break;
        if (records->size() > static_cast<std::size_t>(kPage)) std::abort();
        for (const auto& record : *records) {
            if (record.Values.size() != fields) std::abort();
            if (!record.Values.empty()) (void)db->Seek(record.Values.front());
        }
        after = records->back().Position;
    }
    (void)db->Seek("");
    return 0;
}
