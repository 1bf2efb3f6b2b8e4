#include "converter/lib_access32.h"

#include <utility>

#include "base/paths.h"
#include "converter/conv_errors.h"
#include "kernel/types.h"

namespace converter {
namespace {

bool FindEntry(KernelRoot& k32, const std::filesystem::path& path, std::string_view tag,
               std::string_view name) {
    const std::int32_t library = k32.Libraries.OpenLibrary(path, tag, kernel::kLibRead);
    if (library <= 0) return false;
    const std::int32_t found = k32.Libraries.OpenLibToRead(library, name);
    k32.Libraries.CloseLibrary(library);
    return found > 0;
}

// Walks the hierarchies, each made current in turn, until `search` finds a component there; the
// current hierarchy is restored.
template <class Search>
UseFound WalkHierarchies(KernelRoot& k32, Search search) {
    UseFound use;
    const std::int32_t remembered = k32.Database.CurHier();
    const std::int32_t map = k32.Database.HierarchyMap();
    kernel::MapCursor cursor = k32.Maps.GetFirst(map);
    while ((use.Hierarchy = k32.Maps.SearchMask(map, cursor, 0, 0)) != 0) {
        if (use.Hierarchy <= 0 || k32.Database.SetCurHier(use.Hierarchy) == 0) continue;
        use.HierarchyName = k32.Objects.GetName(k32.Maps.Object(map, use.Hierarchy));
        use.Component = search(use);
        if (use.Component != 0) break;
    }
    k32.Database.SetCurHier(remembered);
    return use;
}

}  // namespace

bool FindLibSymbol32(KernelRoot& k32, const std::filesystem::path& path, std::string_view name) {
    return FindEntry(k32, path, kernel::kSymbolLibTag, name);
}
bool FindLibDevice32(KernelRoot& k32, const std::filesystem::path& path, std::string_view name) {
    return FindEntry(k32, path, kernel::kPartLibTag, name);
}

LibraryWriter32::LibraryWriter32(KernelRoot& k32, std::filesystem::path path, std::string_view tag)
    : k32_(k32), path_(std::move(path)), tag_(tag) {}

LibraryWriter32::~LibraryWriter32() {
    // Every run closes its writer and tells how that went; this close is for an exception that
    // left the run, and keeps what was saved, as a close would.
    if (library_ > 0) k32_.Libraries.CloseLibrary(library_);
}

bool LibraryWriter32::Has(std::string_view name) {
    // Before the first save the file stands as it was, and a look at it leaves no library behind.
    if (library_ <= 0) return FindEntry(k32_, path_, tag_, name);
    return k32_.Libraries.OpenLibToRead(library_, name) > 0;
}

bool LibraryWriter32::Close() {
    const std::int32_t library = std::exchange(library_, 0);
    durable_ = true;
    saved_.clear();
    if (library <= 0) return true;
    const std::int32_t closed = k32_.Libraries.CloseLibrary(library);
    durable_ = closed != kernel::kLibNotDurable;
    return closed != 0;
}

bool LibraryWriter32::CloseTelling(common::MessageBoxes& boxes, std::int32_t lostError, bool tellLost) {
    // The names are wanted only when the close fails: taken rather than copied, a run saves thousands.
    const std::vector<std::string> lost = std::exchange(saved_, {});
    if (Close()) {
        if (!durable_) ShowNotDurable(boxes, base::PathForMessage(path_));
        return true;
    }
    if (tellLost)
        ShowConvError(boxes, lostError, LostNames(lost) + " in lib: " + base::PathForMessage(path_));
    return false;
}

template <class Save>
bool LibraryWriter32::SaveEntry(std::string_view name, Save save) {
    // The library would keep a name only up to a NUL: such a name is refused, as an empty one is.
    if (name.find('\0') != std::string_view::npos) return false;
    // Opened at the first save, as each save would open it; a refusal is the save's failure.
    if (library_ <= 0) library_ = k32_.Libraries.OpenLibrary(path_, tag_, kernel::kLibBatch);
    if (library_ <= 0) return false;
    const std::int32_t writer = k32_.Libraries.OpenLibToWrite(library_, name);
    if (writer <= 0) return false;
    const bool written = save(writer) != 0;
    k32_.Libraries.CloseLibWrite(library_);
    if (written) saved_.emplace_back(name);
    return written;
}

bool LibraryWriter32::SaveSymbol(std::string_view name, std::int32_t symbol) {
    return SaveEntry(name, [&](std::int32_t writer) { return k32_.Symbols.SaveSymbol(symbol, writer); });
}

bool LibraryWriter32::SaveDevice(std::string_view name, std::int32_t part) {
    return SaveEntry(name, [&](std::int32_t writer) { return k32_.Parts.SaveDevice(part, writer); });
}

bool LibraryWriter32::SaveDevice(std::string_view name, std::string_view prefix, std::string_view partText,
                                 std::span<const kernel::DevicePinText> supplyPins,
                                 std::span<const kernel::DeviceGroupText> groups) {
    return SaveEntry(name, [&](std::int32_t writer) {
        return k32_.Parts.SaveWholeDevice(prefix, partText, supplyPins, groups, writer);
    });
}

UseFound FindDeviceUse32(KernelRoot& k32, std::int32_t part) {
    return WalkHierarchies(k32, [&](const UseFound&) {
        kernel::MapCursor lay = k32.Maps.GetFirst(k32.Database.LayCompMap());
        if (const std::int32_t found = k32.LayComps.SearchDevice(lay, part)) return found;
        kernel::MapCursor sch = k32.Maps.GetFirst(k32.Database.SchCompMap());
        return k32.SchComps.SearchDevice(sch, part);
    });
}

UseFound FindSymbolUse32(KernelRoot& k32, std::int32_t kind, std::int32_t symbol) {
    const std::string symbolName = k32.Objects.GetName(k32.Maps.Object(k32.Database.SymbMap(), symbol));
    std::int32_t namesake = 0;
    std::string namesakeName;
    std::string componentName;
    UseFound use = WalkHierarchies(k32, [&](const UseFound& at) {
        std::int32_t found = 0;
        if (kind != 0) {
            kernel::MapCursor sch = k32.Maps.GetFirst(k32.Database.SchCompMap());
            found = k32.SchComps.SearchSymbol(sch, symbol);
        } else {
            kernel::MapCursor lay = k32.Maps.GetFirst(k32.Database.LayCompMap());
            found = k32.LayComps.SearchSymbol(lay, symbol);
        }
        if (found == 0 && kind == 1 && at.HierarchyName == symbolName && namesake == 0) {
            namesake = at.Hierarchy;
            namesakeName = at.HierarchyName;
        }
        // The component is named while its hierarchy is still current.
        if (found > 0)
            componentName = k32.Objects.GetName(kind == 0 ? k32.LayComps.Component(found)
                                                          : k32.SchComps.Component(found));
        return found;
    });
    if (use.Component > 0) {
        use.ComponentName = componentName;
    } else if (namesake != 0) {
        use.Component = -1;
        use.Hierarchy = namesake;
        use.HierarchyName = namesakeName;
    }
    return use;
}

std::optional<std::int32_t> FindMapName32(KernelRoot& k32, std::int32_t map, std::string_view name) {
    const std::int32_t id = k32.Maps.FindName(map, name);
    if (id == 0) return std::nullopt;
    return id;
}

}  // namespace converter
