#include "platform/legacy16/legacy_kernel.h"

#include <vector>

namespace kvxkern16to32 {
namespace {

// The text form keeps a name on one line of at most this many bytes.
constexpr std::size_t kMaxName = 255;

bool IsStorableName(std::string_view name) {
    return name.size() <= kMaxName && name.find_first_of("\r\n") == std::string_view::npos;
}

}  // namespace

struct LegacyKernel::Hierarchy {
    LegacyObject Self;
    std::map<Id16, std::unique_ptr<LegacyObject>> Pages;
    ObjectMap PageIndex;
    Handle PageMapHandle = 0;
    Id16 CurrentPage = 0;
};

struct LegacyKernel::Database {
    LegacyObject Self;
    std::map<Id16, std::unique_ptr<Hierarchy>> Hierarchies;
    ObjectMap HierarchyIndex;
    Handle HierarchyMapHandle = 0;
    std::array<LegacyObject, kLegacyLayerCount> Layers;
    ObjectMap LayerIndex;  // keyed 1 to 32, so the array walks as a map does
    Handle LayerArrayHandle = 0;
    Id16 CurrentHier = 0;
};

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
    objects_[object.Self] = &object;
    return object.Self;
}

Id16 LegacyKernel::DB_CreateDataBase(std::string_view name, std::string_view hierarchy,
                                     std::string_view page) {
    if (!IsStorableName(name) || !IsStorableName(hierarchy) || !IsStorableName(page)) return 0;
    DB_DiscardDataBase();
    auto database = std::make_unique<Database>();
    database->Self.Name = name;
    Register(database->Self);
    auto hier = std::make_unique<Hierarchy>();
    hier->Self.Name = hierarchy;
    Register(hier->Self);
    auto firstPage = std::make_unique<LegacyObject>();
    firstPage->Name = page;
    Register(*firstPage);
    hier->PageIndex[1] = firstPage.get();
    hier->Pages[1] = std::move(firstPage);
    hier->CurrentPage = 1;
    hier->PageMapHandle = nextHandle_++;
    maps_[hier->PageMapHandle] = &hier->PageIndex;
    database->HierarchyIndex[1] = &hier->Self;
    database->Hierarchies[1] = std::move(hier);
    database->CurrentHier = 1;
    database->HierarchyMapHandle = nextHandle_++;
    maps_[database->HierarchyMapHandle] = &database->HierarchyIndex;
    for (Id16 i = 0; i < kLegacyLayerCount; ++i) {
        LegacyObject& layer = database->Layers[static_cast<std::size_t>(i)];
        Register(layer);
        database->LayerIndex[static_cast<Id16>(i + 1)] = &layer;
    }
    database->LayerArrayHandle = nextHandle_++;
    maps_[database->LayerArrayHandle] = &database->LayerIndex;
    database_ = std::move(database);
    return 1;
}

void LegacyKernel::DB_DiscardDataBase() {
    objects_.clear();
    maps_.clear();
    database_.reset();
}

Handle LegacyKernel::DB_DataBase() const {
    return database_ ? database_->Self.Self : 0;
}

Handle LegacyKernel::DB_HierarchyMap() const {
    return database_ ? database_->HierarchyMapHandle : 0;
}

Handle LegacyKernel::DB_PageMap() const {
    const Hierarchy* hier = CurrentHierarchy();
    return hier ? hier->PageMapHandle : 0;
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
    return 1;
}

Id16 LegacyKernel::DB_CurPage() const {
    const Hierarchy* hier = CurrentHierarchy();
    return hier ? hier->CurrentPage : 0;
}

Id16 LegacyKernel::DB_SetCurPage(Id16 id) {
    Hierarchy* hier = CurrentHierarchy();
    if (!hier || id == 0 || !hier->Pages.contains(id)) return 0;
    hier->CurrentPage = id;
    return 1;
}

const LegacyKernel::ObjectMap* LegacyKernel::FindMap(Handle map) const {
    const auto found = maps_.find(map);
    return found == maps_.end() ? nullptr : found->second;
}

LegacyObject* LegacyKernel::Find(Handle object) const {
    const auto found = objects_.find(object);
    return found == objects_.end() ? nullptr : found->second;
}

LegacyCursor LegacyKernel::OM_GetFirst(Handle map) const {
    return FindMap(map) ? LegacyCursor{map, 0, false} : LegacyCursor{};
}

Id16 LegacyKernel::OM_SearchMask(Handle map, LegacyCursor& cursor, Id16 value, Id16 mask) const {
    const ObjectMap* objects = FindMap(map);
    if (!objects || cursor.Map != map) return 0;
    // Positive ids ascending, then the others from -1 downwards.
    std::vector<Id16> order;
    for (const auto& [id, object] : *objects)
        if (id > 0) order.push_back(id);
    for (auto it = objects->rbegin(); it != objects->rend(); ++it)
        if (it->first < 0) order.push_back(it->first);
    std::size_t next = 0;
    if (cursor.Started) {
        while (next < order.size() && order[next] != cursor.LastKey) ++next;
        if (next < order.size()) ++next;
    }
    for (; next < order.size(); ++next) {
        const LegacyObject* object = objects->at(order[next]);
        cursor.Started = true;
        cursor.LastKey = order[next];
        if ((object->Status & mask) == value) return order[next];
    }
    cursor.Started = true;
    cursor.LastKey = 0;
    return 0;
}

Id16 LegacyKernel::OM_FindName(Handle map, std::string_view name) const {
    const ObjectMap* objects = FindMap(map);
    if (!objects) return 0;
    for (const auto& [id, object] : *objects)
        if (object->Name == name) return id;
    return 0;
}

Handle LegacyKernel::OM_Object(Handle map, Id16 id) const {
    const ObjectMap* objects = FindMap(map);
    if (!objects) return 0;
    const auto found = objects->find(id);
    return found == objects->end() ? 0 : found->second->Self;
}

Id16 LegacyKernel::OA_GetCount(Handle array) const {
    const ObjectMap* objects = database_ && array == database_->LayerArrayHandle ? FindMap(array) : nullptr;
    return objects ? static_cast<Id16>(objects->size()) : 0;
}

Handle LegacyKernel::OA_Object(Handle array, Id16 i) const {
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

}  // namespace kvxkern16to32
