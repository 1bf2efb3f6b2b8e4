/*
 * Loads symbols and parts from legacy libraries into the work database, and searches its
 * hierarchies for the first component using one. Loading goes from library to reader to kernel
 * load, then renames the item, and closes what it opened. Searching makes one hierarchy after
 * another current, because the component searches take no hierarchy argument, and puts the
 * remembered one back at the end. Both searches share WalkHierarchies and differ in the visit they
 * pass to it.
 */
#include "converter/lib_access16.h"

namespace converter {

using kvxkern16to32::Handle;
using kvxkern16to32::Id16;
using kvxkern16to32::LegacyCursor;
using kvxkern16to32::LegacyKernel;

namespace {

// Loads the named symbol through a reader of the open library and names it as asked.
Id16 LoadSymbolFrom(LegacyKernel& k16, Handle library, const std::string& name, Id16 id) {
    const Handle reader = k16.E_OpenLibToRead(library, name);
    if (reader <= 0) return 0;
    const Id16 loaded = k16.S_LoadSymbol(id, reader);
    if (loaded != 0) k16.O_Rename(k16.S_Symbol(loaded), name);
    // The reader is closed here, also after a failed load, since LegacySymbolSource keeps the
    // library open for further loads.
    k16.E_CloseLibToRead(reader);
    return loaded;
}

template <class Load>
Id16 LoadFromLibrary(LegacyKernel& k16, const std::string& path, const std::string& name,
                     std::string_view tag, Load load) {
    const Handle library = k16.E_OpenLibrary(path, tag, 0);
    if (library < 1) return 0;
    Id16 loaded = 0;
    if (const Handle reader = k16.E_OpenLibToRead(library, name); reader > 0) loaded = load(reader);
    k16.E_CloseLibrary(library);
    return loaded;
}

// Makes each hierarchy current in turn until the visit says it found what it looked for; the
// hierarchy that was current is current again afterwards.
template <class Visit>
void WalkHierarchies(LegacyKernel& k16, UseFound16& found, Visit visit) {
    const Id16 remembered = k16.DB_CurHier();
    const Handle map = k16.DB_HierarchyMap();
    LegacyCursor cursor = k16.OM_GetFirst(map);
    for (Id16 id = k16.OM_SearchMask(map, cursor, 0, 0); id != 0; id = k16.OM_SearchMask(map, cursor, 0, 0)) {
        // Negative ids and hierarchies that cannot be made current are passed over. After a walk
        // without a hit, `found` still names the last hierarchy visited, so callers must go by
        // Component.
        if (id < 0 || k16.DB_SetCurHier(id) == 0) continue;
        found.Hierarchy = id;
        found.HierarchyName = k16.O_GetName(k16.OM_Object(map, id));
        if (visit(id)) break;
    }
    if (remembered != 0) k16.DB_SetCurHier(remembered);
}

}  // namespace

Id16 LoadLibSymbol16(LegacyKernel& k16, const std::string& path, const std::string& name, Id16 id) {
    const Handle library = k16.E_OpenLibrary(path, kvxkern16to32::kSymbolLibraryTag, 0);
    if (library < 1) return 0;
    const Id16 loaded = LoadSymbolFrom(k16, library, name, id);
    k16.E_CloseLibrary(library);
    return loaded;
}

LegacySymbolSource::~LegacySymbolSource() {
    if (library_ > 0) k16_.E_CloseLibrary(library_);
}

Id16 LegacySymbolSource::Load(const std::string& path, const std::string& name, Id16 id) {
    // The old library is closed before another path is opened. Paths are compared as text, so
    // another spelling of the same file reopens it.
    if (library_ <= 0 || path != path_) {
        if (library_ > 0) k16_.E_CloseLibrary(library_);
        library_ = k16_.E_OpenLibrary(path, kvxkern16to32::kSymbolLibraryTag, 0);
        path_ = path;
    }
    return library_ > 0 ? LoadSymbolFrom(k16_, library_, name, id) : 0;
}

Id16 LoadDevFromLib16(LegacyKernel& k16, const std::string& path, const std::string& name, Id16 id) {
    // The rename runs inside the callback, while the library is still open, and is skipped when
    // the load gives 0.
    return LoadFromLibrary(k16, path, name, kvxkern16to32::kPartLibraryTag, [&](Handle reader) {
        const Id16 loaded = k16.D_LoadDevice(id, reader);
        if (loaded != 0) k16.O_Rename(k16.D_Device(loaded), name);
        return loaded;
    });
}

UseFound16 FindSymbolUse16(LegacyKernel& k16, Id16 kind, Id16 symbol) {
    UseFound16 found;
    const std::string symbolName = k16.O_GetName(k16.OM_Object(k16.DB_SymbMap(), symbol));
    Id16 sameName = 0;
    std::string sameNameText;
    WalkHierarchies(k16, found, [&](Id16 hier) {
        LegacyCursor cursor;
        found.Component = kind == 1 ? k16.C_SearchSymbol(cursor, symbol) : k16.L_SearchSymbol(cursor, symbol);
        if (found.Component != 0) return true;
        // A name match is only noted and the walk goes on, so a real component in a later
        // hierarchy outranks it.
        if (kind == 1 && found.HierarchyName == symbolName) {
            sameName = hier;
            sameNameText = found.HierarchyName;
        }
        return false;
    });
    if (found.Component != 0) {
        // The name is read in the component's own hierarchy.
        const Id16 remembered = k16.DB_CurHier();
        // The walk has already put the remembered hierarchy back, so the one with the hit is made
        // current a second time.
        k16.DB_SetCurHier(found.Hierarchy);
        found.ComponentName =
            k16.O_GetName(kind == 1 ? k16.C_Component(found.Component) : k16.L_Component(found.Component));
        if (remembered != 0) k16.DB_SetCurHier(remembered);
    } else if (sameName != 0) {
        // Hierarchy and name are both overwritten, as the walk left those of the last hierarchy
        // visited.
        found.Component = -1;
        found.Hierarchy = sameName;
        found.HierarchyName = sameNameText;
    }
    return found;
}

UseFound16 FindDeviceUse16(LegacyKernel& k16, Id16 part) {
    UseFound16 found;
    WalkHierarchies(k16, found, [&](Id16) {
        // Both cursors are new for each hierarchy, so no position carries over from the one
        // before. ComponentName stays empty in this search.
        LegacyCursor layout;
        found.Component = k16.L_SearchDevice(layout, part);
        if (found.Component != 0) return true;
        LegacyCursor schematic;
        found.Component = k16.C_SearchDevice(schematic, part);
        return found.Component != 0;
    });
    return found;
}

}  // namespace converter
