// kvxkern16to32: the legacy kernel. A state of its own, apart from the 32-bit kernel: one open
// legacy database with 16-bit ids, counts and status words, its own string store and its own
// system tables. Coordinates are 32-bit legacy units; angles are hundredths of a degree.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/legacy16/legacy_tables.h"

namespace kvxkern16to32 {

using Id16 = std::int16_t;
/// Handles of maps, arrays and objects; 0 is none.
using Handle = std::int32_t;

inline constexpr int kLegacyLayerCount = 32;

/// What every legacy object has.
struct LegacyObject {
    std::string Name;
    Id16 Status = 0;
    Handle Self = 0;
};

/// A position in a map walk.
struct LegacyCursor {
    Handle Map = 0;
    std::int32_t LastKey = 0;
    bool Started = false;
};

class LegacyKernel {
  public:
    LegacyKernel();
    ~LegacyKernel();
    LegacyKernel(const LegacyKernel&) = delete;
    LegacyKernel& operator=(const LegacyKernel&) = delete;

    // E_: the string store and the system tables, which need no database.
    void E_SetString(std::string_view key, std::string_view value);
    [[nodiscard]] std::optional<std::string> E_GetString(std::string_view key) const;
    LegacyTables& Tables() { return tables_; }
    const LegacyTables& Tables() const { return tables_; }

    // DB_: the open database.
    /// Replaces the open database by an empty one whose hierarchy and page get id 1 and are
    /// current. Non-zero when made; a name that the text form could not hold is refused.
    Id16 DB_CreateDataBase(std::string_view name, std::string_view hierarchy, std::string_view page);
    void DB_DiscardDataBase();
    [[nodiscard]] Handle DB_DataBase() const;
    [[nodiscard]] Handle DB_HierarchyMap() const;
    /// The page map of the current hierarchy.
    [[nodiscard]] Handle DB_PageMap() const;
    [[nodiscard]] Handle DB_LayerArray() const;
    [[nodiscard]] Id16 DB_CurHier() const;
    /// Non-zero when the hierarchy exists and is now current; id 0 is refused.
    Id16 DB_SetCurHier(Id16 id);
    [[nodiscard]] Id16 DB_CurPage() const;
    Id16 DB_SetCurPage(Id16 id);

    // OM_, OA_, O_: maps, arrays and objects.
    [[nodiscard]] LegacyCursor OM_GetFirst(Handle map) const;
    /// The next id whose (status & mask) == value, positive ids first; 0 at the end.
    Id16 OM_SearchMask(Handle map, LegacyCursor& cursor, Id16 value, Id16 mask) const;
    [[nodiscard]] Id16 OM_FindName(Handle map, std::string_view name) const;
    [[nodiscard]] Handle OM_Object(Handle map, Id16 id) const;
    [[nodiscard]] Id16 OA_GetCount(Handle array) const;
    /// Element i, counted from 1.
    [[nodiscard]] Handle OA_Object(Handle array, Id16 i) const;
    [[nodiscard]] std::string O_GetName(Handle object) const;
    void O_Rename(Handle object, std::string_view name);
    [[nodiscard]] Id16 O_GetStatus(Handle object) const;
    Id16 O_Mask(Handle object, Id16 value, Id16 mask);

  private:
    struct Hierarchy;
    struct Database;
    using ObjectMap = std::map<Id16, LegacyObject*>;

    Handle Register(LegacyObject& object);
    [[nodiscard]] LegacyObject* Find(Handle object) const;
    [[nodiscard]] const ObjectMap* FindMap(Handle map) const;
    [[nodiscard]] Hierarchy* CurrentHierarchy() const;

    LegacyTables tables_;
    std::map<std::string, std::string, std::less<>> strings_;
    std::unique_ptr<Database> database_;
    // Handles are never reused, so one kept past a discard finds nothing.
    std::unordered_map<Handle, LegacyObject*> objects_;
    std::unordered_map<Handle, const ObjectMap*> maps_;
    Handle nextHandle_ = 1;
};

}  // namespace kvxkern16to32
