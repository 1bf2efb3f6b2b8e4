// Any bytes as each file the search engine reads: the element profiles, the subcircuit index and a
// subcircuit file's head, both through the index and in a folder without one. Every read ends
// cleanly, and an element's pins never reach past the pin table.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "common/file_service.h"
#include "common/message_boxes.h"
#include "fuzz/fuzz_support.h"
#include "search/element_profiles.h"
#include "search/subcircuit_index.h"

namespace {

namespace fs = std::filesystem;

// Makes both folders and hands back their parent, so that one call can initialise the static path
// in the target.
fs::path MakeFolders(const fuzz::ScratchFolder& scratch) {
    for (const char* sub : {"indexed/OPAMPS", "heads/OPAMPS"}) fs::create_directories(scratch.Path() / sub);
    return scratch.Path();
}

// Truncates, so nothing of a longer earlier input stays behind a shorter one. A size of 0 leaves
// an empty file.
void Write(const fs::path& path, const std::uint8_t* data, std::size_t size) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Both statics are set up on the first input and kept for later ones. The order matters, as
    // the folder is made inside the scratch folder.
    static const fuzz::ScratchFolder scratch("searchfuzz");
    static const fs::path folder = MakeFolders(scratch);
    fuzz::SilentBoxes boxes;
    common::FileState state;
    common::FileService files(state, boxes);

    Write(folder / "elements.spc", data, size);
    // Input that gives no tables skips the element checks but still goes on to the subcircuit
    // files.
    if (const auto tables =
            search::ParseElementProfiles(files, state, folder / "elements.spc", [](auto&) {})) {
        // Slot 0 isn't an element to look up, so the walk starts at 1.
        for (std::size_t i = 1; i < tables->ElementTable.size(); ++i) {
            const auto pins = search::GetElementPins(*tables, static_cast<int>(i));
            if (pins.size() > tables->ElementPinTable.size()) std::abort();
            search::SimElementRec record;
            // The search key is copied from the element itself, so the lookup runs with values
            // that occur in the table. Its result is dropped: only a clean return counts here.
            record.Code = tables->ElementTable[i].Code;
            record.Model = tables->ElementTable[i].Model;
            record.Variant = tables->ElementTable[i].Variant;
            (void)search::FindElementProfile(*tables, record);
        }
    }

    // The same bytes serve as index and as file head. Only the indexed folder gets a SUBCIR.IDX,
    // so the build over heads has to work from the file alone.
    Write(folder / "indexed/SUBCIR.IDX", data, size);
    Write(folder / "indexed/OPAMPS/OPAMP.SBC", data, size);
    Write(folder / "heads/OPAMPS/OPAMP.SBC", data, size);
    const search::SubcircuitSource indexed{files, state, folder / "indexed"};
    auto index = search::BuildSubcircuitIndex(indexed);
    // Even useless input must leave slot 0 in the index; the entries read below start at 1.
    if (index.empty()) std::abort();
    // Reads at most 63 entries, which bounds the time one input with a long index can take.
    for (std::size_t i = 1; i < index.size() && i < 64; ++i)
        (void)search::ReadSubcircuitFile(indexed, index[i]);
    if (search::BuildSubcircuitIndex({files, state, folder / "heads"}).empty()) std::abort();
    return 0;
}
