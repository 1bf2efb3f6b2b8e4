/*
 * Reads libraries and design databases back through the kernel and collects lines about what fails
 * instead of stopping at the first fault. Libraries are recognised by the tag at their start,
 * databases by their extension. BrokenDatabases replaces the open design with each file it loads,
 * so WorkObjectsLeft has to be called before it to report on the design that was open until then.
 */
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

// A file shorter than the prefix gives a shorter string, and an empty file an empty one, so
// neither matches a tag.
std::string FileStart(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::string start(kTagPrefix, '\0');
    in.read(start.data(), static_cast<std::streamsize>(start.size()));
    start.resize(static_cast<std::size_t>(in.gcount()));
    return start;
}

std::string UpperExtension(const fs::path& path) {
    std::string extension = path.extension().string();
    // std::toupper is undefined for most negative values, which a plain char above 127 may become;
    // hence the detour through unsigned char.
    for (char& c : extension) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return extension;
}

bool HasLibraryExtension(const fs::path& path) {
    const std::string extension = UpperExtension(path);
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
        // Leaving out the version digits lets a file of another version count as a library; the
        // full tag is handed to E_OpenLibrary later.
        if (start == tag.substr(0, kTagPrefix)) return tag;
    }
    return {};
}

// Loads every entry of an open library; a line for each one that fails.
void CheckEntries(kernel::Library library, std::string_view tag, const fs::path& path,
                  std::vector<std::string>& broken) {
    const bool parts = tag == kernel::kPartLibTag;
    // Two kinds of nothing are kept apart: a zero reference ends the directory, while an empty
    // name is skipped and the search goes on to later slots.
    for (std::int32_t slot = 0;; ++slot) {
        const kernel::TextRef nameRef = kernel::E_GetLibDirName(library, slot);
        if (nameRef == 0) break;
        const std::string name(kernel::E_Text(nameRef));
        if (name.empty()) continue;  // a free slot
        const kernel::LibReader reader = kernel::E_OpenLibToRead(library, name);
        // An entry whose reader did not open counts as not loaded, and the && keeps a load from
        // being tried with it. Symbols and parts live in different maps, so the same choice is
        // made again for the delete, which clears kCheckId for the next entry.
        const bool loaded = reader && (parts ? kernel::D_LoadDevice(kCheckId, reader) != 0
                                             : kernel::S_LoadSymbol(kCheckId, reader) != 0);
        if (!loaded) broken.push_back(path.string() + ": entry \"" + name + "\" does not load");
        (void)kernel::OM_Delete(parts ? kernel::DB_DeviceMap() : kernel::DB_SymbMap(), kCheckId);
    }
}

template <class F>
void ForEachKey(kernel::Map map, F&& f) {
    // The cursor carries the position from one search to the next; key 0 marks the end, so f is
    // not called with it.
    kernel::MapCursor cursor = kernel::OM_GetFirst(map);
    for (kernel::Key key = kernel::OM_SearchMask(map, cursor, 0, 0); key != 0;
         key = kernel::OM_SearchMask(map, cursor, 0, 0))
        f(key);
}

std::string NameOf(kernel::Map map, kernel::Key key) {
    return std::string(kernel::E_Text(kernel::O_GetName(kernel::OM_Object(map, key))));
}

// What the open design lacks: a symbol or part that does not read, or the hierarchy and page it
// should open on.
void CheckDesign(const fs::path& path, const std::string& hierarchy, const std::string& page,
                 std::vector<std::string>& broken) {
    const kernel::HierarchyId hier = kernel::DB_CurHier();
    // The page is looked at only when the hierarchy is right, so a design that opens elsewhere
    // gives one line for it and not two.
    if (hier == 0 || NameOf(kernel::DB_HierarchyMap(), hier) != hierarchy)
        broken.push_back(path.string() + ": does not open on hierarchy " + hierarchy);
    else if (kernel::DB_CurPage() == 0 || NameOf(kernel::DB_PageMap(), kernel::DB_CurPage()) != page)
        broken.push_back(path.string() + ": does not open on page " + page);
    ForEachKey(kernel::DB_SymbMap(), [&](kernel::Key key) {
        kernel::SymbolHeaderRec rec;
        if (kernel::S_ReadSymbol(key, rec) == 0)
            broken.push_back(path.string() + ": symbol " + std::to_string(key) + " does not read");
    });
    ForEachKey(kernel::DB_DeviceMap(), [&](kernel::Key key) {
        kernel::DeviceRec rec;
        if (kernel::D_ReadDevice(key, rec) == 0)
            broken.push_back(path.string() + ": part " + std::to_string(key) + " does not read");
    });
}

}  // namespace

std::vector<std::string> BrokenDatabases(const fs::path& folder, const std::string& hierarchy,
                                         const std::string& page, int& checked) {
    std::vector<std::string> broken;
    std::error_code ec;
    for (const auto& entry : fs::recursive_directory_iterator(folder, ec)) {
        if (!entry.is_regular_file(ec) || UpperExtension(entry.path()) != ".QPB") continue;
        // Counted before the load, so a database that fails is among those checked. The count is
        // added to what the caller passed in.
        ++checked;
        if (kernel::DB_LoadDataBase(entry.path()) == 0) {
            broken.push_back(entry.path().string() + ": does not load");
            continue;
        }
        CheckDesign(entry.path(), hierarchy, page, broken);
    }
    return broken;
}

std::vector<std::string> BrokenLibraries(const fs::path& folder, int& checked) {
    std::vector<std::string> broken;
    std::error_code ec;
    // A folder that cannot be opened gives no entries and so no lines; an empty result means
    // something only together with the count.
    for (const auto& entry : fs::recursive_directory_iterator(folder, ec)) {
        if (!entry.is_regular_file(ec)) continue;
        const std::string_view tag = ClaimedTag(entry.path());
        if (tag.empty()) {
            // A missing tag is a fault only in a file named like a library; it is reported but
            // left out of the count, and other files are passed over.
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
    for (const auto& kindAndMap : maps) {
        const std::string kind = kindAndMap.first;
        const kernel::Map map = kindAndMap.second;
        ForEachKey(map, [&](kernel::Key key) {
            // The range takes in kCheckId, -98, so an object left by the entry check would show
            // here too; -100 is already outside.
            if (key < 0 && key > -100)
                left.push_back(kind + " " + std::to_string(key) + " \"" + NameOf(map, key) + "\"");
        });
    }
    return left;
}

}  // namespace walk
