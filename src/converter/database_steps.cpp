/*
 * Rebuilds the legacy kernel's open database in the new kernel, keeping the legacy ids.
 * CreateDbase32 drives the work: it creates the database, then runs devices, symbols, via
 * padstacks, hierarchies and file maps in that order, stopping at the first step that returns 0.
 * Within a hierarchy its own objects come first and its pages after them. The converters work on
 * the current hierarchy and page of both kernels, so these are selected before each group runs and
 * set back to the main ones at the end. Failures inside a hierarchy travel as StepFailed and end
 * in a message box.
 */
#include "converter/database_steps.h"

#include <array>

#include "base/text_1252.h"
#include "common/localisation.h"
#include "converter/conv_errors.h"
#include "converter/dbase_info.h"
#include "converter/design_objects.h"
#include "converter/lib_access32.h"
#include "converter/part_content.h"
#include "converter/symbol_content.h"
#include "converter/sys_tables.h"

namespace converter {
namespace {

using common::GetLocalMessage;
using common::Msg;
using kvxkern16to32::Handle;
using kvxkern16to32::Id16;
using kvxkern16to32::LegacyCursor;

// A failure that ends the step with its code.
struct StepFailed {
    // A code of the table behind ShowConvError, which the catching function passes on.
    std::int32_t Code;
};

// Calls f for each id the search yields. The cursor carries the position from one search to the
// next, and id 0 marks the end, so 0 can't be a valid id here.
template <class F>
void ForEachId(const kvxkern16to32::LegacyKernel& k16, Handle map, F&& f) {
    LegacyCursor cursor = k16.OM_GetFirst(map);
    for (Id16 id = k16.OM_SearchMask(map, cursor, 0, 0); id != 0; id = k16.OM_SearchMask(map, cursor, 0, 0))
        f(id);
}

// The hierarchy's own objects, in their order, and the code each raises when it stops.
struct HierarchyConverter {
    Msg Status;
    // Returns 1 on failure, unlike the database steps, which return 0 on failure and -1 on
    // success.
    std::int32_t (*Convert)(ConversionEngine&);
    std::int32_t Code;
};

const std::array<HierarchyConverter, 7> kHierarchyConverters{{
    {{"Reading/Converting Nets", 4555}, ConvertNets, 17},
    {{"Reading/Converting Buses", 4556}, ConvertBuses, 18},
    {{"Reading/Converting Vias", 4557}, ConvertVias, 19},
    {{"Reading/Converting Bending Points", 4558}, ConvertBendPoints, 20},
    {{"Reading/Converting Layout Components", 4559}, ConvertLayComps, 21},
    {{"Reading/Converting Traces", 4560}, ConvertTraces, 22},
    {{"Reading/Converting Layout Texts", 4561}, ConvertLayoutTexts, 23},
}};

struct PageConverter {
    Msg Status;
    // Also returns 1 on failure; the page index is made once per hierarchy and shared by its
    // pages.
    std::int32_t (*Convert)(ConversionEngine&, Id16, const PageObjects&);
    std::int32_t Code;
};

const std::array<PageConverter, 3> kPageConverters{{
    {{"Reading/Converting Junctions", 4563}, ConvertJunctions, 26},
    {{"Reading/Converting Schematic Components", 4564}, ConvertSchComps, 27},
    {{"Reading/Converting Branches", 4565}, ConvertBranches, 28},
}};

// Finds the hierarchy or page by name, or makes it under the legacy id; either way it must have that
// id, else the code.
void MatchOrCreate(ConversionEngine& engine, std::int32_t map, std::int32_t id, const std::string& name,
                   std::int32_t code, bool hierarchy) {
    auto& k32 = engine.K32;
    // The main hierarchy and page can already exist, since CreateDataBase is given their names. If
    // legacy page 3 is found here under id 4, the step ends with the code, because the ids must
    // agree.
    if (const auto found = FindMapName32(k32, map, name)) {
        if (*found != id) throw StepFailed{code};
        return;
    }
    const std::int32_t made =
        hierarchy ? k32.Database.CreateHierarchy(id, name) : k32.Database.CreatePage(id, name);
    if (made != id) throw StepFailed{code};
    // Only a newly made hierarchy gets the unit flag here; one found by name has already returned.
    if (hierarchy) k32.Objects.Mask(k32.Maps.Object(map, id), engine.Units.UnitFlag, 2);
}

void ConvertPage(ConversionEngine& engine, DatabasePanel& panel, Id16 page, const PageObjects& objects) {
    auto& k16 = engine.K16;
    auto& k32 = engine.K32;
    // The page becomes current in the legacy kernel here and in the new one further down, once it
    // is sure to exist there.
    k16.DB_SetCurPage(page);
    const std::string name = k16.O_GetName(k16.OM_Object(k16.DB_PageMap(), page));
    MatchOrCreate(engine, k32.Database.PageMap(), page, name, 24, false);
    if (k32.Database.SetCurPage(page) == 0) throw StepFailed{25};
    for (const PageConverter& step : kPageConverters) {
        panel.ShowStatus(GetLocalMessage(step.Status));
        if (step.Convert(engine, page, objects) == 1) throw StepFailed{step.Code};
    }
    panel.ShowStatus(GetLocalMessage(Msg{"Reading/Converting Tables", 4528}));
    // Tables report code 15, the same one as a hierarchy that could not be matched or created.
    if (!ConvertTables32(engine)) throw StepFailed{15};
}

void ConvertHierarchy(ConversionEngine& engine, DatabasePanel& panel, Id16 hier) {
    auto& k16 = engine.K16;
    auto& k32 = engine.K32;
    k16.DB_SetCurHier(hier);
    // Read back from the kernel, so that the shared info holds the hierarchy that is really
    // current.
    engine.Info16.CurHier16 = k16.DB_CurHier();
    const std::string name = k16.O_GetName(k16.OM_Object(k16.DB_HierarchyMap(), hier));
    MatchOrCreate(engine, k32.Database.HierarchyMap(), hier, name, 15, true);
    if (k32.Database.SetCurHier(hier) == 0) throw StepFailed{16};
    for (const HierarchyConverter& step : kHierarchyConverters) {
        panel.ShowStatus(GetLocalMessage(step.Status));
        // Convert is given no hierarchy, which is why both kernels had to be switched to this one
        // first.
        if (step.Convert(engine) == 1) throw StepFailed{step.Code};
    }
    panel.ShowStatus(GetLocalMessage(Msg{"Reading/Converting Schematic Pages", 4562}));
    // Indexed after the hierarchy is current and before its pages are walked, so that each page
    // can use the same index.
    const PageObjects objects = IndexPageObjects(k16);
    ForEachId(k16, k16.DB_PageMap(), [&](Id16 page) { ConvertPage(engine, panel, page, objects); });
}

// The member pointer lets one function serve both the hierarchy and the page setter. A name that
// is not found passes 0 to the setter.
void Select(std::int32_t (Q32_kvxKernel::KernelDatabase::*set)(std::int32_t), Q32_kvxKernel::KernelRoot& k32,
            std::int32_t map, const char* name) {
    (k32.Database.*set)(FindMapName32(k32, map, name).value_or(0));
}

}  // namespace

// A device that can't be read is skipped, and one that can't be made is reported by name while the
// walk goes on. The step therefore returns -1 even then, and only an exception can stop it.
std::int16_t ConvertDbaseDevices(ConversionEngine& engine) {
    auto& k16 = engine.K16;
    ForEachId(k16, k16.DB_DeviceMap(), [&](Id16 id) {
        kvxkern16to32::LegacyDeviceRec rec;
        if (k16.D_ReadDevice(id, rec) == 0) return;
        // A part that reads but is not made would be missing from the result without a word.
        if (!ConvertDevice32(engine, id, id, false)) ShowConvError(engine.Boxes, 34, rec.Name);
    });
    return -1;
}

std::int16_t ConvertDbaseSymbols(ConversionEngine& engine) {
    auto& k16 = engine.K16;
    auto& k32 = engine.K32;
    const Handle map = k16.DB_SymbMap();
    LegacyCursor cursor = k16.OM_GetFirst(map);
    for (Id16 id = k16.OM_SearchMask(map, cursor, 0, 0); id != 0; id = k16.OM_SearchMask(map, cursor, 0, 0)) {
        kvxkern16to32::LegacySymbolRec sym;
        if (k16.S_ReadSymbol(id, sym) == 0) continue;
        const std::int32_t index = k32.Symbols.CreateSymbol(id, sym.Name);
        // The symbol must get its legacy id; a symbol made under another id is a failure just as 0
        // is. The box names the symbol, and the 0 returned makes CreateDbase32 show code 11 after
        // it.
        if (index == 0 || index != id) {
            ShowConvError(engine.Boxes, 49, sym.Name);
            return 0;
        }
        // Bit 2 of the status marks a layout symbol. A schematic symbol takes over its simulation
        // code and all its status bits, while a layout symbol gets only bit 2 before its content
        // is converted.
        if ((sym.Status & 2) != 2) {
            k32.Symbols.ChangeSimCode(index, sym.SimCode);
            k32.Objects.Mask(k32.Symbols.Symbol(index), sym.Status, sym.Status);
            ConvertSchematicContent(engine, id, sym, index, false);
        } else {
            k32.Objects.Mask(k32.Symbols.Symbol(index), 2, 2);
            ConvertLayoutContent(engine, id, sym, index);
        }
    }
    return -1;
}

std::int16_t ConvertViaPadstacks(ConversionEngine& engine) {
    auto& k16 = engine.K16;
    auto& k32 = engine.K32;
    const Handle map = k16.DB_PadStackMap();
    LegacyCursor cursor = k16.OM_GetFirst(map);
    for (Id16 key = k16.OM_SearchMask(map, cursor, 0, 0); key != 0;
         key = k16.OM_SearchMask(map, cursor, 0, 0)) {
        const Handle legacy = k16.OM_Object(map, key);
        kvxkern16to32::LegacyPadStackRec rec;
        if (k16.S_ReadPadStack(legacy, rec) == 0) continue;
        // Without a new padstack the step ends at once and shows nothing itself; CreateDbase32
        // reports it with code 12.
        const std::int32_t padstack = k32.Symbols.MakePadStack();
        if (padstack == 0) return 0;
        // Entered under the legacy key, so that the padstack is found in the new map by the same
        // number.
        k32.Maps.Add(k32.Database.PadStackMap(), padstack, key);
        KernelPadstackData data;
        CopyPadstack(data, rec);
        // The hole is scaled before it is stored; the other copied values are used as CopyPadstack
        // leaves them.
        data.HoleDiameter = Scaled(data.HoleDiameter, engine.Units.LayFactor);
        k32.Symbols.ChangePadStackHole(padstack, data.HoleDiameter, data.HoleCategory);
        k32.Objects.Mask(padstack, data.Status, data.Status);
        const Handle shapes = k16.S_PadStackItemArray(legacy);
        // The index starts at 1. The j > 0 test ends the loop should the index wrap at the top of
        // its type, where the count test alone could go on holding.
        for (Id16 j = 1; j <= k16.OA_GetCount(shapes) && j > 0; ++j)
            AddLayItem32(engine, 0, k16.OA_Object(shapes, j), padstack);
    }
    return -1;
}

// Handles its own exceptions so that the user first sees the precise cause. If the nets fail, for
// instance, code 17 is shown here, then the 0 returned brings up code 13 from CreateDbase32. An
// overflow shows the default text with code 0 in the same way.
std::int16_t ConvertHierarchies(ConversionEngine& engine, DatabasePanel& panel) {
    auto& k16 = engine.K16;
    try {
        ForEachId(k16, k16.DB_HierarchyMap(), [&](Id16 hier) { ConvertHierarchy(engine, panel, hier); });
    } catch (const StepFailed& failed) {
        ShowConvError(engine.Boxes, failed.Code, "");
        return 0;
    } catch (const ConversionOverflow&) {
        ShowConvError(engine.Boxes, 0, "");
        return 0;
    }
    return -1;
}

// The hierarchy is set before the page map is asked for, the same order in which ConvertHierarchy
// reaches its pages.
void SelectMain32(ConversionEngine& engine) {
    auto& k32 = engine.K32;
    Select(&Q32_kvxKernel::KernelDatabase::SetCurHier, k32, k32.Database.HierarchyMap(), kMainHier);
    Select(&Q32_kvxKernel::KernelDatabase::SetCurPage, k32, k32.Database.PageMap(), kMainPage);
}

void SelectMain16(ConversionEngine& engine) {
    auto& k16 = engine.K16;
    k16.DB_SetCurHier(k16.OM_FindName(k16.DB_HierarchyMap(), kMainHier));
    k16.DB_SetCurPage(k16.OM_FindName(k16.DB_PageMap(), kMainPage));
}

// Returns nothing, so a failure shows only as a message box and as a "Done" status that never
// appears. An empty fileMaps is allowed: its status is shown and the step is passed over.
void CreateDbase32(ConversionEngine& engine, DatabasePanel& panel, const DatabaseStep& fileMaps) {
    auto& k16 = engine.K16;
    auto& k32 = engine.K32;
    struct Step {
        Msg Status;
        DatabaseStep Run;
        std::int32_t Code;
    };
    const std::array<Step, 5> steps{{
        {{"Reading/Converting Devices", 4523}, ConvertDbaseDevices, 10},
        {{"Reading/Converting Symbols", 4524}, ConvertDbaseSymbols, 11},
        {{"Reading/Converting Via Padstacks", 4525}, ConvertViaPadstacks, 12},
        {{"Reading/Converting Hierarchies", 4526},
         [&panel](ConversionEngine& e) { return ConvertHierarchies(e, panel); },
         13},
        {{"Reading/Converting Filemaps", 4527}, fileMaps, 14},
    }};
    try {
        const std::string name(base::TrimBlanks(k16.O_GetName(k16.DB_DataBase())));
        k32.Database.CreateDataBase(name, kMainHier, kMainPage);
        // The steps start from the main hierarchy and page of the legacy database, whatever was
        // current before.
        SelectMain16(engine);
        for (const Step& step : steps) {
            panel.ShowStatus(GetLocalMessage(step.Status));
            // Only 0 counts as failure here. The throw leaves the loop, so that later steps and
            // the closing selection do not run.
            if (step.Run && step.Run(engine) == 0) throw StepFailed{step.Code};
        }
        GetDbaseInfo32(engine);
        panel.ShowStatus(GetLocalMessage(Msg{"Done", 4522}));
        // Walking the hierarchies has left the last one visited current in both kernels, so the
        // main hierarchy and page are selected again.
        SelectMain16(engine);
        SelectMain32(engine);
    } catch (const StepFailed& failed) {
        ShowConvError(engine.Boxes, failed.Code, "");
    } catch (const ConversionOverflow&) {
        ShowConvError(engine.Boxes, 0, "");
    }
}

}  // namespace converter
