/*
 * Builds the same starting state in either kernel: discard, create, make the hierarchy current,
 * then the page. The first step that fails ends the sequence, and the public functions turn that
 * into a message and false.
 */
#include "converter/work_databases.h"

#include "converter/conv_errors.h"
#include "converter/dbase_info.h"
#include "converter/lib_access32.h"

namespace converter {
namespace {

constexpr char kUntitled[] = "Untitled";
constexpr char kMainHier[] = "MAINHIER";
constexpr char kMainPage[] = "MAINPAGE";

bool MakeLegacy(kvxkern16to32::LegacyKernel& k16) {
    // The old database goes first and is not put back, so a false return does not mean that the
    // previous one is still open.
    k16.DB_DiscardDataBase();
    if (k16.DB_CreateDataBase(kUntitled, kMainHier, kMainPage) == 0) return false;
    const auto hier = FindMapName16(k16, k16.DB_HierarchyMap(), kMainHier);
    if (!hier || k16.DB_SetCurHier(*hier) == 0) return false;
    // The page map is asked for only once the hierarchy is current; keep this order.
    const auto page = FindMapName16(k16, k16.DB_PageMap(), kMainPage);
    return page && k16.DB_SetCurPage(*page) != 0;
}

bool Make32(Q32_kvxKernel::KernelRoot& k32) {
    k32.Database.DiscardDataBase();
    if (k32.Database.CreateDataBase(kUntitled, kMainHier, kMainPage) == 0) return false;
    const auto hier = FindMapName32(k32, k32.Database.HierarchyMap(), kMainHier);
    if (!hier || k32.Database.SetCurHier(*hier) == 0) return false;
    const auto page = FindMapName32(k32, k32.Database.PageMap(), kMainPage);
    return page && k32.Database.SetCurPage(*page) != 0;
}

}  // namespace

bool NewWorkDbase16(ConversionEngine& engine) {
    if (MakeLegacy(engine.K16)) return true;
    ShowConvError(engine.Boxes, 45, "");
    return false;
}

bool NewWorkDbase32(ConversionEngine& engine) {
    if (Make32(engine.K32)) return true;
    ShowConvError(engine.Boxes, 200, "");
    return false;
}

void ResetHierStack32(ConversionEngine& engine) {
    auto& k32 = engine.K32;
    const std::int32_t map = k32.Database.FileMap();
    // An id of 0 or less counts as not found; then nothing is deleted and only the new entry is
    // created.
    if (const std::int32_t id = k32.Maps.FindName(map, "HIERSTCK"); id > 0) k32.Maps.Delete(map, id);
    k32.Files.CreateFile(0, "HIERSTCK");
}

}  // namespace converter
