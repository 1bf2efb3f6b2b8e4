#include "walk/library_check.h"

#include <array>
#include <fstream>
#include <string_view>

#include "kernel/kernel.h"

namespace walk {
namespace {

namespace fs = std::filesystem;

// Loads land here and are deleted again; no server uses this work id.
constexpr kernel::SymbolId kCheckId = -98;
constexpr std::size_t kTagPrefix = 8;  // the tag without its two version digits

const std::array<std::string_view, 4> kLibraryExtensions = {".SYMBOL", ".PACKAGE", ".PADSTACK", ".PART"};

std::string FileStart(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::string start(kTagPrefix, '\0');
    in.read(start.data(), static_cast<std::streamsize>(start.size()));
    start.resize(static_cast<std::size_t>(in.gcount()));
    return start;
}

bool HasLibraryExtension(const fs::path& path) {
    std::string extension = path.extension().string();
    for (char& c : extension) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    for (const auto wanted : kLibraryExtensions) {
        if (extension == wanted) return true;
    }
    return false;
}

// The tag the file claims, or empty when it is no library.
std::string_view ClaimedTag(const fs::path& path) {
    const std::string start = FileStart(path);
    for (const std::string_view tag :
         {std::string_view(kernel::kSymbolLibTag), std::string_view(kernel::kPartLibTag)}) {
        if (start == tag.substr(0, kTagPrefix)) return tag;
    }
    return {};
}

// Loads every entry of an open library; a line for each one that fails.
void CheckEntries(kernel::Library library, std::string_view tag, const fs::path& path,
                  std::vector<std::string>& broken) {
    const bool parts = tag == kernel::kPartLibTag;
    for (std::int32_t slot = 0;; ++slot) {
        const kernel::TextRef nameRef = kernel::E_GetLibDirName(library, slot);
        if (nameRef == 0) break;
        const std::string name(kernel::E_Text(nameRef));
        if (name.empty()) continue;  // a free slot
        const kernel::LibReader reader = kernel::E_OpenLibToRead(library, name);
        const bool loaded = reader && (parts ? kernel::D_LoadDevice(kCheckId, reader) != 0
                                             : kernel::S_LoadSymbol(kCheckId, reader) != 0);
        if (!loaded) broken.push_back(path.string() + ": entry \"" + name + "\" does not load");
        (void)kernel::OM_Delete(parts ? kernel::DB_DeviceMap() : kernel::DB_SymbMap(), kCheckId);
    }
}

}  // namespace

std::vector<std::string> BrokenLibraries(const fs::path& folder, int& checked) {
    std::vector<std::string> broken;
    std::error_code ec;
    for (const auto& entry : fs::recursive_directory_iterator(folder, ec)) {
        if (!entry.is_regular_file(ec)) continue;
        const std::string_view tag = ClaimedTag(entry.path());
        if (tag.empty()) {
            if (HasLibraryExtension(entry.path()))
                broken.push_back(entry.path().string() + ": not a library");
            continue;
        }
        ++checked;
        const kernel::Library library = kernel::E_OpenLibrary(entry.path(), tag, kernel::kLibRead);
        if (!library) {
            broken.push_back(entry.path().string() + ": does not open");
            continue;
        }
        CheckEntries(library, tag, entry.path(), broken);
        kernel::E_CloseLibrary(library);
    }
    return broken;
}

std::vector<std::string> WorkObjectsLeft() {
    std::vector<std::string> left;
    const std::pair<const char*, kernel::Map> maps[] = {{"symbol", kernel::DB_SymbMap()},
                                                        {"part", kernel::DB_DeviceMap()}};
    for (const auto& [kind, map] : maps) {
        kernel::MapCursor cursor = kernel::OM_GetFirst(map);
        for (kernel::Key key = kernel::OM_SearchMask(map, cursor, 0, 0); key != 0;
             key = kernel::OM_SearchMask(map, cursor, 0, 0)) {
            if (key < 0 && key > -100)
                left.push_back(std::string(kind) + " " + std::to_string(key) + " \"" +
                               std::string(kernel::E_Text(kernel::O_GetName(kernel::OM_Object(map, key)))) +
                               "\"");
        }
    }
    return left;
}

}  // namespace walk
