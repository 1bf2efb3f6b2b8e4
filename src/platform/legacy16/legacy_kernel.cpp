#include "platform/legacy16/legacy_kernel.h"

#include "base/regular_file.h"
#include "platform/legacy16/legacy_kernel_state.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <iterator>
#include <vector>

namespace kvxkern16to32 {
namespace {

// The text form keeps a name on one line of at most this many bytes.
constexpr std::size_t kMaxName = 255;

bool IsStorableName(std::string_view name) {
    return name.size() <= kMaxName && name.find_first_of("\r\n") == std::string_view::npos;
}

}  // namespace

LegacyKernel::LegacyKernel() = default;
LegacyKernel::~LegacyKernel() = default;

void LegacyKernel::E_SetString(std::string_view key, std::string_view value) {
    strings_.insert_or_assign(std::string(key), std::string(value));
}

std::optional<std::string> LegacyKernel::E_GetString(std::string_view key) const {
    const auto found = strings_.find(key);
    if (found == strings_.end()) return std::nullopt;
    return found->second;
}

Handle LegacyKernel::Register(LegacyObject& object) {
    object.Self = nextHandle_++;
    handles_.At(object.Self).Object = &object;
    return object.Self;
}

Id16 LegacyKernel::DB_CreateDataBase(std::string_view name, std::string_view hierarchy,
                                     std::string_view page) {
    if (!IsStorableName(hierarchy) || !IsStorableName(page) || DB_CreateEmptyDataBase(name) == 0) return 0;
    DB_CreateHierarchy(1, hierarchy, 0);
    database_->CurrentHier = 1;
    DB_CreatePage(1, page, 0);
    return 1;
}

Id16 LegacyKernel::DB_CreateEmptyDataBase(std::string_view name) {
    if (!IsStorableName(name)) return 0;
    DB_DiscardDataBase();
    auto database = std::make_unique<Database>();
    database->Self.Name = name;
    Register(database->Self);
    database->HierarchyMapHandle = NewMap(database->HierarchyIndex);
    for (Id16 i = 0; i < kLegacyLayerCount; ++i) {
        LegacyObject& layer = database->Layers[static_cast<std::size_t>(i)];
        Register(layer);
        database->LayerIndex[static_cast<Id16>(i + 1)] = &layer;
    }
    database->LayerArrayHandle = NewMap(database->LayerIndex);
    database->SymbolMapHandle = NewMap(database->SymbolIndex);
    database->DeviceMapHandle = NewMap(database->DeviceIndex);
    database->PadStacks.MapHandle = NewMap(database->PadStacks.Index);
    database->Files.MapHandle = NewMap(database->Files.Index);
    database_ = std::move(database);
    return 1;
}

void LegacyKernel::DB_DiscardDataBase() {
    handles_.Clear();
    database_.reset();
}

Handle LegacyKernel::DB_DataBase() const {
    return database_ ? database_->Self.Self : 0;
}

Handle LegacyKernel::DB_HierarchyMap() const {
    return database_ ? database_->HierarchyMapHandle : 0;
}

Handle LegacyKernel::DB_PageMap() const {
    return HandleIn(CurrentHierarchy(), [](const auto& h) { return h.PageMapHandle; });
}

Handle LegacyKernel::DB_LayerArray() const {
    return database_ ? database_->LayerArrayHandle : 0;
}

LegacyKernel::Hierarchy* LegacyKernel::CurrentHierarchy() const {
    if (!database_) return nullptr;
    const auto found = database_->Hierarchies.find(database_->CurrentHier);
    return found == database_->Hierarchies.end() ? nullptr : found->second.get();
}

Id16 LegacyKernel::DB_CurHier() const {
    return CurrentHierarchy() ? database_->CurrentHier : 0;
}

Id16 LegacyKernel::DB_SetCurHier(Id16 id) {
    if (!database_ || id == 0 || !database_->Hierarchies.contains(id)) return 0;
    database_->CurrentHier = id;
    return id;
}

Id16 LegacyKernel::DB_CurPage() const {
    const Hierarchy* hier = CurrentHierarchy();
    return hier ? hier->CurrentPage : 0;
}

Id16 LegacyKernel::DB_SetCurPage(Id16 id) {
    Hierarchy* hier = CurrentHierarchy();
    if (!hier || id == 0 || !hier->Pages.contains(id)) return 0;
    hier->CurrentPage = id;
    return id;
}

const LegacyKernel::ObjectMap* LegacyKernel::FindMap(Handle map) const {
    const LegacyHandleSlot* slot = handles_.Find(map);
    return slot ? slot->Map : nullptr;
}

LegacyObject* LegacyKernel::Find(Handle object) const {
    const LegacyHandleSlot* slot = handles_.Find(object);
    return slot ? slot->Object : nullptr;
}

const LegacyObjectArray* LegacyKernel::FindArray(Handle array) const {
    const LegacyHandleSlot* slot = handles_.Find(array);
    return slot ? slot->Array.get() : nullptr;
}

void LegacyKernel::ForgetArray(Handle array) {
    if (LegacyHandleSlot* slot = handles_.Find(array)) slot->Array.reset();
}

LegacyCursor LegacyKernel::OM_GetFirst(Handle map) const {
    return FindMap(map) ? LegacyCursor{map, 0, false} : LegacyCursor{};
}

Id16 LegacyKernel::OM_SearchMask(Handle map, LegacyCursor& cursor, Id16 value, Id16 mask) const {
    const ObjectMap* objects = FindMap(map);
    if (!objects || cursor.Map != map) return 0;
    // Positive ids ascending, then the others from -1 downwards. A step goes on from the entry it
    // stood at while no entry was removed since; otherwise it finds its place anew, so the walk
    // survives objects added or removed behind the cursor.
    auto next = [&]() -> ObjectMap::const_iterator {
        if (cursor.Started && cursor.HasAt && cursor.AtRemovals == removals_) {
            if (cursor.LastKey < 0)
                return cursor.At == objects->begin() ? objects->end() : std::prev(cursor.At);
            if (auto it = std::next(cursor.At); cursor.LastKey > 0 && it != objects->end()) return it;
        }
        if (!cursor.Started) {
            auto it = objects->upper_bound(0);
            if (it != objects->end()) return it;
        } else if (cursor.LastKey > 0) {
            auto it = objects->upper_bound(cursor.LastKey);
            if (it != objects->end()) return it;
        } else if (cursor.LastKey == 0) {
            return objects->end();
        }
        const Id16 below = cursor.Started && cursor.LastKey < 0 ? cursor.LastKey : Id16{0};
        auto it = objects->lower_bound(below);
        if (it == objects->begin()) return objects->end();
        return std::prev(it);
    };
    for (auto it = next(); it != objects->end(); it = next()) {
        cursor.Started = true;
        cursor.LastKey = it->first;
        cursor.At = it;
        cursor.AtRemovals = removals_;
        cursor.HasAt = true;
        if ((it->second->Status & mask) == value) return it->first;
    }
    cursor.Started = true;
    cursor.LastKey = 0;
    cursor.HasAt = false;
    return 0;
}

Id16 LegacyKernel::OM_FindName(Handle map, std::string_view name) const {
    const ObjectMap* objects = FindMap(map);
    if (!objects) return 0;
    for (const auto& [id, object] : *objects)
        if (object->Name == name) return id;
    return 0;
}

Id16 LegacyKernel::OM_FindNameMask(Handle map, std::string_view name, Id16 value, Id16 mask) const {
    const ObjectMap* objects = FindMap(map);
    if (!objects) return 0;
    LegacyCursor cursor = OM_GetFirst(map);
    for (Id16 id = OM_SearchMask(map, cursor, value, mask); id != 0;
         id = OM_SearchMask(map, cursor, value, mask))
        if (objects->at(id)->Name == name) return id;
    return 0;
}

Handle LegacyKernel::OM_Object(Handle map, Id16 id) const {
    const ObjectMap* objects = FindMap(map);
    if (!objects) return 0;
    const auto found = objects->find(id);
    return found == objects->end() ? 0 : found->second->Self;
}

Id16 LegacyKernel::OA_GetCount(Handle array) const {
    if (const LegacyObjectArray* found = FindArray(array)) return static_cast<Id16>(found->size());
    const ObjectMap* objects = database_ && array == database_->LayerArrayHandle ? FindMap(array) : nullptr;
    return objects ? static_cast<Id16>(objects->size()) : 0;
}

Handle LegacyKernel::OA_Object(Handle array, Id16 i) const {
    if (const LegacyObjectArray* found = FindArray(array))
        return i >= 1 && static_cast<std::size_t>(i) <= found->size()
                   ? (*found)[static_cast<std::size_t>(i - 1)]->Self
                   : 0;
    return OA_GetCount(array) > 0 ? OM_Object(array, i) : 0;
}

std::string LegacyKernel::O_GetName(Handle object) const {
    const LegacyObject* found = Find(object);
    return found ? found->Name : std::string();
}

void LegacyKernel::O_Rename(Handle object, std::string_view name) {
    LegacyObject* found = Find(object);
    if (found && IsStorableName(name)) found->Name = name;
}

Id16 LegacyKernel::O_GetStatus(Handle object) const {
    const LegacyObject* found = Find(object);
    return found ? found->Status : 0;
}

Id16 LegacyKernel::O_Mask(Handle object, Id16 value, Id16 mask) {
    LegacyObject* found = Find(object);
    if (!found) return 0;
    found->Status = static_cast<Id16>((found->Status & ~mask) | value);
    return found->Status;
}

Id16 LegacyKernel::OM_SearchName(Handle map, LegacyCursor& cursor, std::string_view name) const {
    const ObjectMap* objects = FindMap(map);
    if (!objects) return 0;
    for (Id16 id = OM_SearchMask(map, cursor, 0, 0); id != 0; id = OM_SearchMask(map, cursor, 0, 0))
        if (objects->at(id)->Name == name) return id;
    return 0;
}

Id16 LegacyKernel::OM_Delete(Handle map, Id16 id) {
    if (!database_) return 0;
    ++removals_;
    if (map == database_->SymbolMapHandle) {
        const auto found = database_->Symbols.find(id);
        if (found == database_->Symbols.end()) return 0;
        ForgetSymbol(*found->second);
        database_->SymbolIndex.erase(id);
        database_->Symbols.erase(found);
        return 1;
    }
    if (map == database_->DeviceMapHandle) {
        const auto found = database_->Devices.find(id);
        if (found == database_->Devices.end()) return 0;
        ForgetDevice(*found->second);
        database_->DeviceIndex.erase(id);
        database_->Devices.erase(found);
        return 1;
    }
    return 0;
}

void LegacyKernel::OM_DeleteAll(Handle map) {
    const ObjectMap* objects = FindMap(map);
    while (objects && !objects->empty())
        if (OM_Delete(map, objects->begin()->first) == 0) return;
}

void LegacyKernel::Forget(const LegacyObject& object) {
    if (LegacyHandleSlot* slot = handles_.Find(object.Self)) slot->Object = nullptr;
}

Handle LegacyKernel::RegisterItems(LegacyItemList& list) {
    list.ArrayHandle = nextHandle_++;
    LegacyObjectArray& array = handles_.ArrayAt(list.ArrayHandle);
    for (const auto& item : list.Items) {
        Register(*item);
        array.push_back(item.get());
    }
    return list.ArrayHandle;
}

Handle LegacyKernel::RegisterPins(LegacyPinList& list) {
    list.ArrayHandle = nextHandle_++;
    LegacyObjectArray& array = handles_.ArrayAt(list.ArrayHandle);
    for (const auto& pin : list.Pins) {
        Register(*pin);
        array.push_back(pin.get());
    }
    return list.ArrayHandle;
}

void LegacyKernel::RegisterSymbol(LegacySymbol& symbol) {
    Register(symbol);
    RegisterItems(symbol.Items);
    ++removals_;
    symbol.PadStackIndex.clear();
    for (auto& [key, padstack] : symbol.PadStacks) {
        Register(*padstack);
        RegisterItems(padstack->Shapes);
        symbol.PadStackIndex[key] = padstack.get();
    }
    symbol.PadStackMapHandle = nextHandle_++;
    handles_.At(symbol.PadStackMapHandle).Map = &symbol.PadStackIndex;
}

void LegacyKernel::ForgetSymbol(const LegacySymbol& symbol) {
    Forget(symbol);
    for (const auto& item : symbol.Items.Items) Forget(*item);
    ForgetArray(symbol.Items.ArrayHandle);
    for (const auto& [key, padstack] : symbol.PadStacks) {
        Forget(*padstack);
        for (const auto& item : padstack->Shapes.Items) Forget(*item);
        ForgetArray(padstack->Shapes.ArrayHandle);
    }
    if (LegacyHandleSlot* slot = handles_.Find(symbol.PadStackMapHandle)) slot->Map = nullptr;
}

void LegacyKernel::RegisterDevice(LegacyDevice& device) {
    Register(device);
    RegisterPins(device.SupplyPins);
    for (LegacyGroup& group : device.Groups) RegisterPins(group.Pins);
}

void LegacyKernel::ForgetDevice(const LegacyDevice& device) {
    Forget(device);
    const auto forgetPins = [this](const LegacyPinList& list) {
        for (const auto& pin : list.Pins) Forget(*pin);
        ForgetArray(list.ArrayHandle);
    };
    forgetPins(device.SupplyPins);
    for (const LegacyGroup& group : device.Groups) forgetPins(group.Pins);
}

Handle LegacyKernel::DB_SymbMap() const {
    return database_ ? database_->SymbolMapHandle : 0;
}

LegacySymbol* LegacyKernel::FindSymbol(Id16 id) const {
    if (!database_) return nullptr;
    const auto found = database_->Symbols.find(id);
    return found == database_->Symbols.end() ? nullptr : found->second.get();
}

Handle LegacyKernel::S_Symbol(Id16 id) const {
    const LegacySymbol* symbol = FindSymbol(id);
    return symbol ? symbol->Self : 0;
}

Id16 LegacyKernel::S_ReadSymbol(Id16 id, LegacySymbolRec& rec) const {
    const LegacySymbol* symbol = FindSymbol(id);
    if (!symbol) return 0;
    rec.Status = symbol->Status;
    rec.EntryCount = static_cast<Id16>(symbol->Entries.size());
    rec.Name = symbol->Name;
    rec.SimCode = symbol->SimCode;
    return 1;
}

Id16 LegacyKernel::S_ReadEntry(Id16 id, Id16 n, LegacyEntryRec& rec) const {
    const LegacySymbol* symbol = FindSymbol(id);
    if (!symbol || n < 1 || static_cast<std::size_t>(n) > symbol->Entries.size()) return 0;
    const auto* pin = std::get_if<LegacyEntryRec>(&symbol->Entries[static_cast<std::size_t>(n - 1)]);
    if (!pin) return 0;
    rec = *pin;
    return 1;
}

Id16 LegacyKernel::S_ReadEntry(Id16 id, Id16 n, LegacyPadEntryRec& rec) const {
    const LegacySymbol* symbol = FindSymbol(id);
    if (!symbol || n < 1 || static_cast<std::size_t>(n) > symbol->Entries.size()) return 0;
    const auto* pad = std::get_if<LegacyPadEntryRec>(&symbol->Entries[static_cast<std::size_t>(n - 1)]);
    if (!pad) return 0;
    rec = *pad;
    return 1;
}

Handle LegacyKernel::S_SymbolItemArray(Id16 id) const {
    const LegacySymbol* symbol = FindSymbol(id);
    return symbol ? symbol->Items.ArrayHandle : 0;
}

Handle LegacyKernel::S_SymbolItem(Id16 id, Id16 n) const {
    return OA_Object(S_SymbolItemArray(id), n);
}

Handle LegacyKernel::S_SymbolPadStackMap(Id16 id) const {
    const LegacySymbol* symbol = FindSymbol(id);
    return symbol ? symbol->PadStackMapHandle : 0;
}

Id16 LegacyKernel::S_ReadPadStack(Handle padstack, LegacyPadStackRec& rec) const {
    const auto* found = dynamic_cast<const LegacyPadStack*>(Find(padstack));
    if (!found) return 0;
    rec = found->Rec;
    rec.Status = found->Status;
    return 1;
}

Handle LegacyKernel::S_PadStackItemArray(Handle padstack) const {
    const auto* found = dynamic_cast<const LegacyPadStack*>(Find(padstack));
    return found ? found->Shapes.ArrayHandle : 0;
}

Id16 LegacyKernel::I_ReadItem(Handle item, LegacyItemRec& rec) const {
    const auto* found = dynamic_cast<const LegacyItem*>(Find(item));
    if (!found) return 0;
    rec = found->Rec;
    rec.Status = found->Status;
    return rec.ItemType;
}

const LegacyLibraryEntry* LegacyKernel::ReaderEntry(Handle reader, std::string_view tag) const {
    const Reader* found = OpenOf(readers_, reader);
    if (!found) return nullptr;
    const Library* library = OpenOf(libraries_, found->Library);
    if (!library || (library->Tag == kPartLibraryTag) != (tag == kPartLibraryTag)) return nullptr;
    return &library->Content->Entries[found->Entry];
}

Id16 LegacyKernel::S_LoadSymbol(Id16 id, Handle reader) {
    const LegacyLibraryEntry* entry = ReaderEntry(reader, kSymbolLibraryTag);
    if (!database_ || !entry || id == 0) return 0;
    if (!entry->Symbol) return 0;
    std::unique_ptr<LegacySymbol> symbol = CopyLegacySymbol(*entry->Symbol);
    symbol->Name = entry->Name;
    OM_Delete(database_->SymbolMapHandle, id);
    RegisterSymbol(*symbol);
    database_->SymbolIndex[id] = symbol.get();
    database_->Symbols[id] = std::move(symbol);
    return id;
}

Handle LegacyKernel::DB_DeviceMap() const {
    return database_ ? database_->DeviceMapHandle : 0;
}

LegacyDevice* LegacyKernel::FindDevice(Id16 id) const {
    if (!database_) return nullptr;
    const auto found = database_->Devices.find(id);
    return found == database_->Devices.end() ? nullptr : found->second.get();
}

Handle LegacyKernel::D_Device(Id16 id) const {
    const LegacyDevice* device = FindDevice(id);
    return device ? device->Self : 0;
}

Id16 LegacyKernel::D_ReadDevice(Id16 id, LegacyDeviceRec& rec) const {
    const LegacyDevice* device = FindDevice(id);
    if (!device) return 0;
    rec.Status = device->Status;
    rec.Name = device->Name;
    rec.Prefix = device->Prefix;
    rec.PartText = device->PartText;
    rec.SupplyPinCount = static_cast<Id16>(device->SupplyPins.Pins.size());
    rec.GroupCount = static_cast<Id16>(device->Groups.size());
    return 1;
}

Id16 LegacyKernel::D_ReadGroup(Id16 id, Id16 group, LegacyGroupRec& rec) const {
    const LegacyDevice* device = FindDevice(id);
    if (!device || group < 1 || static_cast<std::size_t>(group) > device->Groups.size()) return 0;
    rec = device->Groups[static_cast<std::size_t>(group - 1)].Rec;
    return 1;
}

Handle LegacyKernel::D_SupplyPinArray(Id16 id) const {
    const LegacyDevice* device = FindDevice(id);
    return device ? device->SupplyPins.ArrayHandle : 0;
}

Handle LegacyKernel::D_GroupPinArray(Id16 id, Id16 group) const {
    const LegacyDevice* device = FindDevice(id);
    if (!device || group < 1 || static_cast<std::size_t>(group) > device->Groups.size()) return 0;
    return device->Groups[static_cast<std::size_t>(group - 1)].Pins.ArrayHandle;
}

Id16 LegacyKernel::D_ReadPin(Handle pinArray, Id16 n, LegacyPinRec& rec) const {
    const auto* pin = dynamic_cast<const LegacyPin*>(Find(OA_Object(pinArray, n)));
    if (!pin) return 0;
    rec = pin->Rec;
    return 1;
}

Id16 LegacyKernel::D_LoadDevice(Id16 id, Handle reader) {
    const LegacyLibraryEntry* entry = ReaderEntry(reader, kPartLibraryTag);
    if (!database_ || !entry || id == 0) return 0;
    if (!entry->Device) return 0;
    std::unique_ptr<LegacyDevice> device = CopyLegacyDevice(*entry->Device);
    OM_Delete(database_->DeviceMapHandle, id);
    RegisterDevice(*device);
    database_->DeviceIndex[id] = device.get();
    database_->Devices[id] = std::move(device);
    return id;
}

Handle LegacyKernel::DB_SchCompMap() const {
    return HandleIn(CurrentHierarchy(), [](const auto& h) { return h.SchCompMapHandle; });
}

Handle LegacyKernel::DB_LayCompMap() const {
    return HandleIn(CurrentHierarchy(), [](const auto& h) { return h.LayCompMapHandle; });
}

Handle LegacyKernel::C_Component(Id16 id) const {
    return OM_Object(DB_SchCompMap(), id);
}

Handle LegacyKernel::L_Component(Id16 id) const {
    return OM_Object(DB_LayCompMap(), id);
}

Id16 LegacyKernel::SearchComponent(Handle map, LegacyCursor& cursor, Id16 LegacyComponent::*field,
                                   Id16 wanted) const {
    if (cursor.Map != map) cursor = OM_GetFirst(map);
    for (Id16 id = OM_SearchMask(map, cursor, 0, 0); id != 0; id = OM_SearchMask(map, cursor, 0, 0)) {
        const auto* component = dynamic_cast<const LegacyComponent*>(Find(OM_Object(map, id)));
        if (component && component->*field == wanted) return id;
    }
    return 0;
}

Id16 LegacyKernel::C_SearchSymbol(LegacyCursor& cursor, Id16 symbol) const {
    return SearchComponent(DB_SchCompMap(), cursor, &LegacyComponent::SymbolId, symbol);
}

Id16 LegacyKernel::L_SearchSymbol(LegacyCursor& cursor, Id16 symbol) const {
    return SearchComponent(DB_LayCompMap(), cursor, &LegacyComponent::SymbolId, symbol);
}

Id16 LegacyKernel::C_SearchDevice(LegacyCursor& cursor, Id16 part) const {
    return SearchComponent(DB_SchCompMap(), cursor, &LegacyComponent::PartId, part);
}

Id16 LegacyKernel::L_SearchDevice(LegacyCursor& cursor, Id16 part) const {
    return SearchComponent(DB_LayCompMap(), cursor, &LegacyComponent::PartId, part);
}

LegacyKernel::LibraryContent::LibraryContent(EntryList entries) : Entries(std::move(entries)) {
    ByName.reserve(Entries.size());
    First.reserve(Entries.size());
    for (std::size_t i = 0; i < Entries.size(); ++i)
        First.push_back(ByName.emplace(Entries[i].Name, i).second);
}

Handle LegacyKernel::E_OpenLibrary(const std::string& path, std::string_view tag, Id16 mode) {
    // Libraries are far smaller than this; a larger file is no library of ours.
    constexpr std::size_t kMaxLibraryBytes = std::size_t{256} << 20;
    if (mode != 0 || (tag != kSymbolLibraryTag && tag != kPartLibraryTag)) return 0;
    const auto lookOf = [](const struct stat& st) {
        return FileLook{static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino),
                        static_cast<std::uint64_t>(st.st_size),
                        std::int64_t{st.st_mtim.tv_sec} * 1'000'000'000 + st.st_mtim.tv_nsec};
    };
    // A run opens its library once for every item: while the name still leads to the file read
    // last, of the same size and time, one look at the name is all it costs.
    struct stat st {};
    const bool known = lastRead_.Read && lastRead_.Path == path && lastRead_.Tag == tag &&
                       ::stat(path.c_str(), &st) == 0 && lookOf(st) == lastRead_.Look;
    if (!known) {
        std::error_code error;
        const int fd = base::OpenRegularFile(path, O_RDONLY, error);
        if (fd < 0) return 0;
        const bool looked = ::fstat(fd, &st) == 0;
        const auto text = looked ? base::ReadOpenFile(fd, error, kMaxLibraryBytes) : std::nullopt;
        ::close(fd);
        if (!text) return 0;
        auto entries = ParseLegacyLibrary(*text, tag);
        // A file that does not parse is remembered as such: a run opens it again for every item.
        lastRead_ =
            ReadFile{path, std::string(tag), lookOf(st),
                     entries ? std::make_shared<const LibraryContent>(std::move(*entries)) : nullptr, true};
    }
    if (!lastRead_.Content) return 0;
    const Handle handle = nextHandle_++;
    libraries_.emplace_back(handle, Library{std::string(tag), lastRead_.Content});
    return handle;
}

std::optional<std::string> LegacyKernel::E_GetLibDirName(Handle library, Id16 i) const {
    const Library* found = OpenOf(libraries_, library);
    if (!found || i < 0 || static_cast<std::size_t>(i) >= found->Content->Entries.size()) return std::nullopt;
    return found->Content->Entries[static_cast<std::size_t>(i)].Name;
}

Handle LegacyKernel::E_OpenLibToRead(Handle library, std::string_view name) {
    const Library* found = OpenOf(libraries_, library);
    if (!found) return 0;
    const LibraryContent& content = *found->Content;
    // A run reads the entries in the order of the directory, as its list shows them.
    std::size_t at = readNext_;
    if (at >= content.Entries.size() || !content.First[at] || content.Entries[at].Name != name) {
        const auto entry = content.ByName.find(name);
        if (entry == content.ByName.end()) return 0;
        at = entry->second;
    }
    readNext_ = at + 1;
    const Handle reader = nextHandle_++;
    readers_.emplace_back(reader, Reader{library, at});
    return reader;
}

void LegacyKernel::E_CloseLibToRead(Handle reader) {
    std::erase_if(readers_, [reader](const auto& open) { return open.first == reader; });
}

void LegacyKernel::E_CloseLibrary(Handle library) {
    std::erase_if(libraries_, [library](const auto& open) { return open.first == library; });
    std::erase_if(readers_, [library](const auto& reader) { return reader.second.Library == library; });
}

}  // namespace kvxkern16to32
