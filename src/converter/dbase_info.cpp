/*
 * Fills the engine's records of the current hierarchy and page of each kernel, giving up with
 * message 46 when there is no database. The legacy reader also sets the unit factors by which the
 * design object converters scale.
 */
#include "converter/dbase_info.h"

#include "converter/conv_errors.h"

namespace converter {

using kvxkern16to32::Handle;
using kvxkern16to32::Id16;

Handle GetDbaseInfo16(ConversionEngine& engine) {
    auto& k16 = engine.K16;
    const Handle database = k16.DB_DataBase();
    if (database == 0) {
        ShowConvError(engine.Boxes, 46, "");
        return 0;
    }
    DbaseInfo16& info = engine.Info16;
    info.DbaseName16 = k16.O_GetName(database);
    info.CurHier16 = k16.DB_CurHier();
    const Handle hierarchy = k16.OM_Object(k16.DB_HierarchyMap(), info.CurHier16);
    info.HierName16 = k16.O_GetName(hierarchy);
    info.CurPage16 = k16.DB_CurPage();
    info.PageName16 = k16.O_GetName(k16.OM_Object(k16.DB_PageMap(), info.CurPage16));
    // The frame id is negative and derived from the page id: page 3 gives -103.
    info.PageFrameId16 = static_cast<Id16>(-info.CurPage16 - 100);
    // The status bit of value 2 selects metric: the second and third unit values become 1000 and 2
    // instead of 2540 and 0.
    const bool metric = (k16.O_GetStatus(hierarchy) & 2) != 0;
    engine.Units = {5080, metric ? 1000 : 2540, static_cast<std::int16_t>(metric ? 2 : 0)};
    return database;
}

std::int32_t GetDbaseInfo32(ConversionEngine& engine) {
    auto& k32 = engine.K32;
    const std::int32_t database = k32.Database.DataBase();
    if (database == 0) {
        ShowConvError(engine.Boxes, 46, "");
        return 0;
    }
    DbaseInfo32& info = engine.Info32;
    info.DbaseName32 = k32.Objects.GetName(database);
    // The setter's answer is what gets stored, and the hierarchy is set before the page and its
    // map are read.
    info.CurHier32 = k32.Database.SetCurHier(k32.Database.CurHier());
    info.HierName32 = k32.Objects.GetName(k32.Maps.Object(k32.Database.HierarchyMap(), info.CurHier32));
    info.CurPage32 = k32.Database.SetCurPage(k32.Database.CurPage());
    info.PageName32 = k32.Objects.GetName(k32.Maps.Object(k32.Database.PageMap(), info.CurPage32));
    info.PageFrameId32 = -info.CurPage32 - 100;
    return database;
}

std::optional<Id16> FindMapName16(const kvxkern16to32::LegacyKernel& k16, Handle map, std::string_view name) {
    const Id16 id = k16.OM_FindName(map, name);
    if (id == 0) return std::nullopt;
    return id;
}

}  // namespace converter
