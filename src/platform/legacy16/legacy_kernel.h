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
#include <utility>
#include <vector>

#include "platform/legacy16/legacy_drawing.h"
#include "platform/legacy16/legacy_files.h"
#include "platform/legacy16/legacy_handles.h"
#include "platform/legacy16/legacy_library.h"
#include "platform/legacy16/legacy_objects.h"
#include "platform/legacy16/legacy_tables.h"

namespace kvxkern16to32 {

inline constexpr int kLegacyLayerCount = 32;

/// A position in a map walk.
struct LegacyCursor {
    Handle Map = 0;
    std::int32_t LastKey = 0;
    bool Started = false;
    /// The entry of LastKey, trusted only while no entry has left any map since it was taken.
    LegacyObjectMap::const_iterator At{};
    std::uint32_t AtRemovals = 0;
    bool HasAt = false;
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

    /// Reads a database file of the text form (see docs/file-formats.md) in place of the open
    /// database, with its first hierarchy and that hierarchy's first page current. Non-zero when
    /// read; a file that is missing, of another form or faulty anywhere leaves the open database
    /// as it was.
    Id16 DB_LoadDataBase(const std::string& path);
    /// The same from the file's text; on a fault, the line number where reading stopped.
    Id16 DB_ReadDataBase(std::string_view text, std::size_t* faultLine = nullptr);

    // Design maps of the current hierarchy. Junctions, schematic components and branches hold the
    // objects of all its pages, each with its page.
    [[nodiscard]] Handle DB_NetMap() const;
    [[nodiscard]] Handle DB_BusMap() const;
    [[nodiscard]] Handle DB_ViaMap() const;
    [[nodiscard]] Handle DB_BendPointMap() const;
    [[nodiscard]] Handle DB_TraceMap() const;
    [[nodiscard]] Handle DB_JunctMap() const;
    [[nodiscard]] Handle DB_BranchMap() const;
    /// The free layout texts of the current hierarchy, an item array.
    [[nodiscard]] Handle DB_LayoutTextArray() const;
    /// The database's via padstacks, by key.
    [[nodiscard]] Handle DB_PadStackMap() const;

    /// Replaces the open database by one without hierarchies, as a loader starts. Non-zero when
    /// made.
    Id16 DB_CreateEmptyDataBase(std::string_view name);

    // Building a database, as its loader does. Each refuses (gives 0) an id of 0 or one in use, a
    // missing owner and a name the text form could not hold; otherwise it gives the id.
    /// A hierarchy without pages; the current one stays current.
    Id16 DB_CreateHierarchy(Id16 id, std::string_view name, Id16 status);
    /// A page of the current hierarchy; the current page stays current, or this becomes it when
    /// there is none.
    Id16 DB_CreatePage(Id16 id, std::string_view name, Id16 status);
    Id16 S_AddSymbol(Id16 id, std::unique_ptr<LegacySymbol> symbol);
    Id16 D_AddDevice(Id16 id, std::unique_ptr<LegacyDevice> device);
    /// A via padstack under key.
    Id16 S_AddPadStack(Id16 key, std::unique_ptr<LegacyPadStack> padstack);
    Id16 N_AddNet(Id16 id, const LegacyNetRec& rec);
    Id16 N_AddNode(Id16 net, Id16 node, const LegacyNodeRec& rec);
    Id16 N_AddBus(Id16 id, const LegacyBusRec& rec);
    /// Member numbers run from 0 to the bus's count.
    Id16 N_SetBusMember(Id16 bus, Id16 member, Id16 net);
    Id16 V_AddVia(Id16 id, const LegacyViaRec& rec);
    Id16 T_AddBendPoint(Id16 id, const LegacyViaRec& rec);
    Id16 T_AddTrace(Id16 id, const LegacyTraceRec& rec);
    /// Record numbers run from 1 to the trace's record count.
    Id16 T_AddRecord(Id16 trace, Id16 n, const LegacyTraceSegRec& rec);
    /// Appends an item to the free layout texts; its number there.
    Id16 T_AddLayoutText(const LegacyItemRec& rec);
    /// The link count follows from the links added.
    Id16 L_AddComponent(Id16 id, const LegacyLayCompRec& rec);
    /// Appends a link; 0 is kept as a link that names no component. The link's number.
    Id16 L_AddSchCompId(Id16 id, Id16 schComp);
    Id16 L_AddText(Id16 id, const LegacyItemRec& rec);
    Id16 J_AddJunction(Id16 id, const LegacyJunctionRec& rec);
    Id16 C_AddComponent(Id16 id, const LegacySchCompRec& rec);
    Id16 C_AddText(Id16 id, const LegacyItemRec& rec);
    Id16 B_AddBranch(Id16 id, const LegacyBranchRec& rec);
    Id16 B_AddRecord(Id16 branch, Id16 n, const LegacyBranchSegRec& rec);
    Id16 B_AddText(Id16 id, const LegacyItemRec& rec);

    // N_, V_, T_: nets, buses, vias, bend points and traces of the current hierarchy. Each read
    // gives non-zero when it filled the record.
    Id16 N_ReadNet(Id16 id, LegacyNetRec& rec) const;
    [[nodiscard]] Handle N_NodeMap(Id16 net) const;
    Id16 N_ReadNode(Id16 net, Id16 node, LegacyNodeRec& rec) const;
    Id16 N_ReadBus(Id16 id, LegacyBusRec& rec) const;
    /// The net of that member number, 0 for none.
    [[nodiscard]] Id16 N_ReadBusMember(Id16 bus, Id16 member) const;
    /// 0 schematic, 1 layout: which nodes the drawing shows.
    void N_SetNodeView(Id16 view);
    [[nodiscard]] Id16 N_NodeView() const { return nodeView_; }
    Id16 V_ReadVia(Id16 id, LegacyViaRec& rec) const;
    Id16 T_ReadBendPoint(Id16 id, LegacyViaRec& rec) const;
    Id16 T_ReadTrace(Id16 id, LegacyTraceRec& rec) const;
    Id16 T_ReadRecord(Id16 trace, Id16 n, LegacyTraceSegRec& rec) const;

    // L_, J_, C_, B_: components, junctions and branches of the current hierarchy.
    Id16 L_ReadComponent(Id16 id, LegacyLayCompRec& rec) const;
    /// The schematic component of link n from 1, 0 for none.
    [[nodiscard]] Id16 L_GetSchCompId(Id16 id, Id16 n) const;
    [[nodiscard]] Handle L_CompTextArray(Id16 id) const;
    Id16 J_ReadJunction(Id16 id, LegacyJunctionRec& rec) const;
    Id16 C_ReadComponent(Id16 id, LegacySchCompRec& rec) const;
    [[nodiscard]] Handle C_CompTextArray(Id16 id) const;
    Id16 B_ReadBranch(Id16 id, LegacyBranchRec& rec) const;
    Id16 B_ReadRecord(Id16 branch, Id16 n, LegacyBranchSegRec& rec) const;
    [[nodiscard]] Handle B_BranchTextArray(Id16 id) const;

    // G_ and the draws: a drawing context on a canvas, and what is drawn into it. Schematic draws
    // show the current page, layout draws the current hierarchy. Draw mode bit 8 paints by
    // exclusive-or; bit 4 leaves out layers that system table 11 hides. Style 2 fills.
    /// Opens a context with that view; a null canvas converts points only. Non-zero when open.
    Id16 G_OpenDC(LegacyCanvas* canvas, const LegacyViewRec& view);
    void G_CloseDC();
    /// A pixel position into legacy units through the open context; 0 when none is open.
    Id16 G_DPtoLP(LegacyPoint& point) const;
    void G_SetStyle(Id16 style);
    /// A colour index: 0-31 a colour code; 0x20 | i schematic category i, 0x40 | i layout category
    /// i, 0x60 | i layer i (bit 0x80 is ignored).
    void G_SetColor(Id16 colour);
    void G_SetDrawMode(Id16 mode);
    /// The pen width in pixels.
    void G_SetWidth(Id16 width);
    /// A rectangle from its corner (x, y), turned about it by angle.
    void G_Rectangle(Id16 x, Id16 y, std::int32_t width, std::int32_t height, std::int32_t angle);
    /// A branch's lines in the current colour; flag 0 draws nothing.
    void B_DrawAllRecords(Id16 branch, Id16 flag);
    /// The branches of the current page whose (status & mask) == value, with their texts.
    void B_DrawAllBranchMask(Id16 value, Id16 mask, Id16 flag);
    /// The extent of a branch's points whose first value lies within mask (-1: all). Non-zero when
    /// the branch has two points or more.
    Id16 B_FrameBranchLines(Id16 branch, Id16 mask, LegacyFrameRect& rect) const;
    /// The same for a trace's record points, by record kind.
    Id16 T_FrameTraceLines(Id16 trace, Id16 mask, LegacyFrameRect& rect) const;
    void C_DrawAllComponents(Id16 flag);
    void J_DrawAllJunctions(Id16 flag);
    /// The nodes of the node view: layout nodes, or schematic ones whose component (value 1) is on
    /// the current page.
    void N_DrawAllNodes(Id16 flag);
    /// Where S_DrawSymbol places a symbol: offset, angle and mirror.
    void S_SetCompLocation(std::int32_t x, std::int32_t y, std::int32_t angle, Id16 mirror);
    /// A database symbol with its items (itemFlag) and pads (entryFlag); nothing for an absent id.
    void S_DrawSymbol(Id16 id, Id16 itemFlag, Id16 entryFlag);
    /// A trace's records in the current colour.
    void T_DrawAllRecords(Id16 trace, Id16 flag);
    /// The traces whose (status & mask) == value, each in its layer's colour.
    void T_DrawAllTraceMask(Id16 value, Id16 mask);
    void L_DrawAllComponents(Id16 flag);
    void T_DrawLayoutAllTexts(Id16 flag);
    /// A via as the shapes of its padstack (value 1), or a ring without one.
    void V_DrawVia(Id16 id);

    // OM_, OA_, O_: maps, arrays and objects.
    [[nodiscard]] LegacyCursor OM_GetFirst(Handle map) const;
    /// The next id whose (status & mask) == value, positive ids first; 0 at the end.
    Id16 OM_SearchMask(Handle map, LegacyCursor& cursor, Id16 value, Id16 mask) const;
    [[nodiscard]] Id16 OM_FindName(Handle map, std::string_view name) const;
    /// The first id of that exact name whose (status & mask) == value; 0 for none.
    [[nodiscard]] Id16 OM_FindNameMask(Handle map, std::string_view name, Id16 value, Id16 mask) const;
    [[nodiscard]] Handle OM_Object(Handle map, Id16 id) const;
    [[nodiscard]] Id16 OA_GetCount(Handle array) const;
    /// Element i, counted from 1.
    [[nodiscard]] Handle OA_Object(Handle array, Id16 i) const;
    [[nodiscard]] std::string O_GetName(Handle object) const;
    void O_Rename(Handle object, std::string_view name);
    [[nodiscard]] Id16 O_GetStatus(Handle object) const;
    Id16 O_Mask(Handle object, Id16 value, Id16 mask);
    /// The next id after the cursor whose name is exactly that; 0 at the end.
    Id16 OM_SearchName(Handle map, LegacyCursor& cursor, std::string_view name) const;
    /// Removes a symbol or part with everything it holds; non-zero when removed.
    Id16 OM_Delete(Handle map, Id16 id);
    void OM_DeleteAll(Handle map);

    // S_, I_: symbols, their entries, items and padstacks.
    [[nodiscard]] Handle DB_SymbMap() const;
    [[nodiscard]] Handle S_Symbol(Id16 id) const;
    Id16 S_ReadSymbol(Id16 id, LegacySymbolRec& rec) const;
    /// Entry n from 1, when it is a pin, or a pad.
    Id16 S_ReadEntry(Id16 id, Id16 n, LegacyEntryRec& rec) const;
    Id16 S_ReadEntry(Id16 id, Id16 n, LegacyPadEntryRec& rec) const;
    [[nodiscard]] Handle S_SymbolItemArray(Id16 id) const;
    [[nodiscard]] Handle S_SymbolItem(Id16 id, Id16 n) const;
    [[nodiscard]] Handle S_SymbolPadStackMap(Id16 id) const;
    Id16 S_ReadPadStack(Handle padstack, LegacyPadStackRec& rec) const;
    [[nodiscard]] Handle S_PadStackItemArray(Handle padstack) const;
    /// The item's type, its record filled; 0 for no item.
    Id16 I_ReadItem(Handle item, LegacyItemRec& rec) const;
    /// Loads the entry a reader opened as symbol id, replacing one there; the id, 0 when not loaded.
    Id16 S_LoadSymbol(Id16 id, Handle reader);

    // D_: parts, their groups and pins.
    [[nodiscard]] Handle DB_DeviceMap() const;
    [[nodiscard]] Handle D_Device(Id16 id) const;
    Id16 D_ReadDevice(Id16 id, LegacyDeviceRec& rec) const;
    Id16 D_ReadGroup(Id16 id, Id16 group, LegacyGroupRec& rec) const;
    [[nodiscard]] Handle D_SupplyPinArray(Id16 id) const;
    [[nodiscard]] Handle D_GroupPinArray(Id16 id, Id16 group) const;
    Id16 D_ReadPin(Handle pinArray, Id16 n, LegacyPinRec& rec) const;
    Id16 D_LoadDevice(Id16 id, Handle reader);

    // C_, L_: schematic and layout components of the current hierarchy.
    [[nodiscard]] Handle DB_SchCompMap() const;
    [[nodiscard]] Handle DB_LayCompMap() const;
    [[nodiscard]] Handle C_Component(Id16 id) const;
    [[nodiscard]] Handle L_Component(Id16 id) const;
    /// The next component after the cursor that places the symbol or part; 0 when none is left.
    Id16 C_SearchSymbol(LegacyCursor& cursor, Id16 symbol) const;
    Id16 L_SearchSymbol(LegacyCursor& cursor, Id16 symbol) const;
    Id16 C_SearchDevice(LegacyCursor& cursor, Id16 part) const;
    Id16 L_SearchDevice(LegacyCursor& cursor, Id16 part) const;

    // F_: the database's file map (legacy_files.cpp). Entries go by their id in the map.
    [[nodiscard]] Handle DB_FileMap() const;
    /// A new entry holding the bytes; its id, 0 when the id is 0 or taken or there is no database.
    Id16 F_CreateFile(Id16 id, std::string_view name, Id16 status, std::vector<std::byte> bytes);
    [[nodiscard]] Handle F_File(Id16 id) const;
    /// Moves the read position: origin 0 from the start, 1 from the position, 2 from the end. Non-zero
    /// when the entry exists and the position lies within it.
    Id16 F_Seek(Id16 id, std::int32_t offset, Id16 origin);
    /// The length as the 16-bit length word gives it, unsigned; an entry of more than 65535 bytes
    /// gives 65535, and F_GetLengthBMP its whole length.
    [[nodiscard]] std::uint16_t F_GetLength(Id16 id) const;
    [[nodiscard]] std::int32_t F_GetLengthBMP(Id16 id) const;
    /// Reads up to buffer.size() bytes (at most 32767) from the position and advances it; the
    /// number delivered, fewer at the entry's end.
    Id16 F_Read(Id16 id, std::span<std::byte> buffer);

    // E_: libraries, read only.
    /// A library of that tag in the legacy text form; 0 when it is missing, of another form or tag,
    /// or a write mode is asked for.
    Handle E_OpenLibrary(const std::string& path, std::string_view tag, Id16 mode);
    /// The name of entry i from 0; nothing past the last.
    [[nodiscard]] std::optional<std::string> E_GetLibDirName(Handle library, Id16 i) const;
    /// A reader of the named entry, 0 when the library has none.
    Handle E_OpenLibToRead(Handle library, std::string_view name);
    /// Ends a reader of E_OpenLibToRead and leaves its library open; closing the library ends all
    /// of them.
    void E_CloseLibToRead(Handle reader);
    void E_CloseLibrary(Handle library);

  private:
    struct Hierarchy;
    struct Database;
    using EntryList = std::vector<LegacyLibraryEntry>;
    /// A library's entries with their names indexed once, so that reading item after item by name
    /// costs no walk through the directory. A name given twice finds its first entry.
    struct LibraryContent {
        explicit LibraryContent(EntryList entries);
        LibraryContent(const LibraryContent&) = delete;  // the index points into the entries' names
        LibraryContent& operator=(const LibraryContent&) = delete;
        EntryList Entries;
        std::unordered_map<std::string_view, std::size_t> ByName;
        /// Whether each entry is the first of its name.
        std::vector<bool> First;
    };
    struct Library {
        std::string Tag;
        std::shared_ptr<const LibraryContent> Content;
    };
    /// The file read last, kept while it stays unchanged, so that opening it item after item
    /// reads it once; no content when it did not read as a library, which it then is not until it
    /// changes.
    /// What a look at a file's name tells: which file it is, its size and when it was written.
    struct FileLook {
        std::uint64_t Device = 0;
        std::uint64_t Inode = 0;
        std::uint64_t Size = 0;
        std::int64_t Modified = 0;
        bool operator==(const FileLook&) const = default;
    };
    struct ReadFile {
        std::string Path;
        std::string Tag;
        FileLook Look;
        std::shared_ptr<const LibraryContent> Content;
        bool Read = false;
    };
    struct Reader {
        Handle Library = 0;
        std::size_t Entry = 0;
    };
    using ObjectMap = LegacyObjectMap;

    [[nodiscard]] LegacySymbol* FindSymbol(Id16 id) const;
    Id16 SearchComponent(Handle map, LegacyCursor& cursor, Id16 LegacyComponent::*field, Id16 wanted) const;
    [[nodiscard]] LegacyDevice* FindDevice(Id16 id) const;
    [[nodiscard]] const LegacyLibraryEntry* ReaderEntry(Handle reader, std::string_view tag) const;
    Handle RegisterItems(LegacyItemList& list);
    Handle RegisterPins(LegacyPinList& list);
    void RegisterSymbol(LegacySymbol& symbol);
    void RegisterDevice(LegacyDevice& device);
    void Forget(const LegacyObject& object);
    void ForgetSymbol(const LegacySymbol& symbol);
    void ForgetDevice(const LegacyDevice& device);

    Handle Register(LegacyObject& object);
    [[nodiscard]] LegacyObject* Find(Handle object) const;
    [[nodiscard]] const ObjectMap* FindMap(Handle map) const;
    [[nodiscard]] const LegacyObjectArray* FindArray(Handle array) const;
    void ForgetArray(Handle array);
    [[nodiscard]] Hierarchy* CurrentHierarchy() const;
    struct Placement;
    void DrawItem(const LegacyItemRec& item, const Placement& at);
    void DrawItems(const LegacyItemList& items, const Placement& at);
    [[nodiscard]] std::uint32_t ColourOf(int index) const;
    [[nodiscard]] LegacyPen PenOf(int colour, double width, bool fill) const;
    void DrawSymbolAt(const LegacySymbol& symbol, const Placement& at, bool items, bool pads);
    void DrawTrace(const LegacyTrace& trace, bool ownColour);
    [[nodiscard]] bool LayerShown(int layer) const;
    [[nodiscard]] LegacyFileEntry* FindFile(Id16 id) const;
    template <class T>
    struct OwnedMap;
    template <class T>
    Id16 Adopt(OwnedMap<T>& map, Id16 id, std::unique_ptr<T> object);
    Handle NewMap(const ObjectMap& index);
    Handle NewArray(LegacyItemList& list);
    Id16 AppendItem(LegacyItemList& list, const LegacyItemRec& rec);
    [[nodiscard]] LegacyObject* FindIn(Handle map, Id16 id) const;
    template <class T>
    [[nodiscard]] T* Design(Handle map, Id16 id) const {
        return dynamic_cast<T*>(FindIn(map, id));
    }

    LegacyTables tables_;
    std::map<std::string, std::string, std::less<>> strings_;
    std::unique_ptr<Database> database_;
    // Handles are never reused, so one kept past a discard finds nothing.
    LegacyHandles handles_;
    // What is open, by handle: few at once, so that a look along them costs less than a table.
    template <class Open>
    static auto OpenOf(Open& open, Handle handle) -> decltype(&open.front().second) {
        for (auto& [at, value] : open)
            if (at == handle) return &value;
        return nullptr;
    }
    std::vector<std::pair<Handle, Library>> libraries_;
    ReadFile lastRead_;
    std::vector<std::pair<Handle, Reader>> readers_;
    // The entry after the one read last, looked at first by the next read.
    std::size_t readNext_ = 0;
    Handle nextHandle_ = 1;
    // Counts the removals of map entries, so that a walk knows when its place may be gone.
    std::uint32_t removals_ = 0;
    Id16 nodeView_ = 0;
    struct DrawContext;
    std::unique_ptr<DrawContext> dc_;
};

}  // namespace kvxkern16to32
