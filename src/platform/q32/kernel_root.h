// Q32_kvxKernel: the 32-bit kernel as families of calls, each a thin face over the named functions
// of the same kernel state. Handles and ids are the kernel's 32-bit values; 0 is failure, absent
// or end. A symbol, part or component goes by its id; maps, arrays, items and entries by handle.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "kernel/devices.h"
#include "kernel/symbols.h"
#include "kernel/types.h"
#include "platform/q32/kernel_files.h"
#include "platform/q32/kernel_records.h"

namespace Q32_kvxKernel {

using kernel::Address;
using kernel::MapCursor;

class KernelDatabase {
  public:
    /// A new database whose hierarchy and page get id 1 and are current; replaces an open one.
    std::int32_t CreateDataBase(std::string_view name, std::string_view hierarchy, std::string_view page);
    void DiscardDataBase();
    [[nodiscard]] std::int32_t DataBase() const;
    std::int32_t SaveDataBase(const std::filesystem::path& path);
    [[nodiscard]] std::int32_t HierarchyMap() const;
    /// A hierarchy without pages under the id (0: a fresh one); its id, 0 when refused.
    std::int32_t CreateHierarchy(std::int32_t id, std::string_view name);
    /// A page of the current hierarchy under the id; its id, 0 when refused.
    std::int32_t CreatePage(std::int32_t id, std::string_view name);
    [[nodiscard]] std::int32_t CurHier() const;
    /// The id when it is now current, 0 when refused.
    std::int32_t SetCurHier(std::int32_t id);
    [[nodiscard]] std::int32_t PageMap() const;
    [[nodiscard]] std::int32_t CurPage() const;
    std::int32_t SetCurPage(std::int32_t id);
    [[nodiscard]] std::int32_t SymbMap() const;
    [[nodiscard]] std::int32_t DeviceMap() const;
    [[nodiscard]] std::int32_t PadStackMap() const;
    [[nodiscard]] std::int32_t SchCompMap() const;
    [[nodiscard]] std::int32_t LayCompMap() const;
    [[nodiscard]] std::int32_t LayoutTextArray() const;
    [[nodiscard]] std::int32_t LayerArray() const;
    [[nodiscard]] Address TextSizeTable() const;
    /// The database's file map (kernel_files.cpp).
    [[nodiscard]] std::int32_t FileMap() const;
};

class KernelMaps {
  public:
    [[nodiscard]] MapCursor GetFirst(std::int32_t map) const;
    std::int32_t SearchMask(std::int32_t map, MapCursor& cursor, std::int32_t value, std::int32_t mask) const;
    [[nodiscard]] std::int32_t Object(std::int32_t map, std::int32_t id) const;
    /// The id of the entry of exactly that name, 0 when none.
    [[nodiscard]] std::int32_t FindName(std::int32_t map, std::string_view name) const;
    /// Takes the object under the key (0 gives a fresh one); the key given, 0 when refused.
    std::int32_t Add(std::int32_t map, std::int32_t object, std::int32_t key);
    std::int32_t Delete(std::int32_t map, std::int32_t id);
};

class KernelArrays {
  public:
    /// Appends and takes ownership; the new index from 1, 0 when refused.
    std::int32_t Add(std::int32_t array, std::int32_t item);
    [[nodiscard]] std::int32_t Object(std::int32_t array, std::int32_t i) const;
};

class KernelObjects {
  public:
    std::int32_t Mask(std::int32_t object, std::int32_t value, std::int32_t mask);
    void Rename(std::int32_t object, std::string_view name);
    /// The object's name, copied at once.
    [[nodiscard]] std::string GetName(std::int32_t object) const;
    /// A node, via, bend point or junction: its position; a trace or branch: the point of the
    /// record inserted last.
    void ChangePosition(std::int32_t object, std::int32_t x, std::int32_t y);
    /// The page of a junction, branch or schematic component.
    void ChangePage(std::int32_t object, std::int32_t page);
};

class KernelSymbols {
  public:
    /// A new symbol of status 1 under the id (0 gives a fresh one); the id, 0 when refused.
    std::int32_t CreateSymbol(std::int32_t id, std::string_view name);
    [[nodiscard]] std::int32_t Symbol(std::int32_t id) const;
    std::int32_t ReadSymbol(std::int32_t id, KernelSymbolData& data) const;
    void ChangeSimCode(std::int32_t id, std::int32_t code);
    /// Inserts at the wanted number when that is 1 to count, else appends; the number, <= 0 refused.
    std::int32_t InsertEntry(std::int32_t id, std::int32_t wantedNo, std::int32_t x, std::int32_t y);
    [[nodiscard]] std::int32_t Entry(std::int32_t id, std::int32_t n) const;
    void ChangeEntryAttrib(std::int32_t id, std::int32_t n, std::string_view name, std::int32_t swapLevel);
    void ChangeEntryPA(std::int32_t id, std::int32_t n, std::int32_t dx, std::int32_t dy, std::int32_t angle);
    void ChangeEntrySimName(std::int32_t id, std::int32_t n, std::string_view text);
    void ChangePadRotation(std::int32_t id, std::int32_t n, std::int32_t angle);
    void ChangePadPadStack(std::int32_t id, std::int32_t n, std::int32_t key);
    /// Inserts a pad as InsertEntry would, with its rotation and padstack key, and sets the bits of
    /// `status` in its status; the number, <= 0 refused.
    std::int32_t InsertPad(std::int32_t id, std::int32_t wantedNo, std::int32_t x, std::int32_t y,
                           std::int32_t rotation, std::int32_t key, std::int32_t status);
    /// Inserts a pin as InsertEntry would, with the fields the three changes of a pin give it, and
    /// sets the bits of `fields.Status` in its status; the number, <= 0 refused.
    std::int32_t InsertPin(std::int32_t id, std::int32_t wantedNo, std::int32_t x, std::int32_t y,
                           const kernel::PinFields& fields);
    /// Appends an item made of the record, with `text` as a text item's bytes, to the symbol's
    /// items; its number, 0 refused.
    std::int32_t AppendItem(std::int32_t id, const kernel::ItemRec& rec, std::string_view text);
    [[nodiscard]] std::int32_t SymbolItemArray(std::int32_t id) const;
    [[nodiscard]] std::int32_t SymbolPadStackMap(std::int32_t id) const;
    std::int32_t MakePadStack();
    void ChangePadStackHole(std::int32_t padstack, std::int32_t diameter, std::int32_t category);
    [[nodiscard]] std::int32_t PadStackItemArray(std::int32_t padstack) const;
    std::int32_t SaveSymbol(std::int32_t id, std::int32_t writer);
};

class KernelItems {
  public:
    /// An item stored as given; 0 for a type outside 1 to 6.
    std::int32_t MakeItem(const KernelGraphicItemData& data);
    /// A text item, the empty text included; 0 when not made.
    std::int32_t MakeText(std::int32_t x, std::int32_t y, std::int32_t angle, std::int32_t charW,
                          std::int32_t charH, std::string_view text, std::int32_t status, std::int32_t layer,
                          std::int32_t flags, std::int32_t width);
    void ChangeItemLink(std::int32_t item, std::int32_t link);
    void ChangeItemGap(std::int32_t item, std::int32_t gap);
};

class KernelAngles {
  public:
    /// An angle in thousandths of a degree, of any sign, within 0 to 359999.
    [[nodiscard]] std::int32_t AngleAdj(std::int32_t angle) const;
    /// The same for a fractional angle, rounded half to even after the full turns are taken off;
    /// nothing for a value that is no number.
    [[nodiscard]] std::optional<std::int32_t> AngleAdj(double angle) const;
};

class KernelParts {
  public:
    std::int32_t CreateDevice(std::int32_t id, std::string_view name, std::string_view prefix,
                              std::string_view partText);
    [[nodiscard]] std::int32_t Device(std::int32_t id) const;
    std::int32_t ReadDevice(std::int32_t id, KernelDeviceData& data) const;
    /// Appends a group; its number from 1, below 1 when refused.
    std::int32_t AddGroup(std::int32_t id, std::string_view groupName, std::string_view symbolName);
    /// Appends a blank pin to the supply pins or to a group; its handle, 0 when refused.
    std::int32_t AddSupplyPin(std::int32_t id);
    std::int32_t AddPin(std::int32_t id, std::int32_t group);
    /// Sets a pin's number and entry name; non-zero when done.
    std::int32_t ChangePin(std::int32_t pin, std::int32_t number, std::string_view entryName);
    /// Appends a pin with its number and entry name to the supply pins (group 0) or to a group, as
    /// AddSupplyPin or AddPin and then ChangePin would, for a caller that needs no handle of it;
    /// non-zero when done.
    std::int32_t AppendPin(std::int32_t id, std::int32_t group, std::int32_t number,
                           std::string_view entryName);
    /// Appends the pins in their order as AppendPin would one after another; how many it appended.
    std::int32_t AppendPins(std::int32_t id, std::int32_t group, std::span<const kernel::DevicePinText> pins);
    std::int32_t SaveDevice(std::int32_t id, std::int32_t writer);
    /// Saves a part given whole, which the design never holds, as SaveDevice would save the same.
    std::int32_t SaveWholeDevice(std::string_view prefix, std::string_view partText,
                                 std::span<const kernel::DevicePinText> supplyPins,
                                 std::span<const kernel::DeviceGroupText> groups, std::int32_t writer);

  private:
    struct PinSlot {
        std::int32_t PinArray = 0;
        std::int32_t Index = 0;
    };
    std::int32_t Remember(std::int32_t pinArray, std::int32_t index);
    std::optional<PinSlot> PinOf(std::int32_t pin) const;
    std::int32_t AppendBlankPin(std::int32_t pinArray);
    std::vector<PinSlot> pins_;
};

class KernelLibraries {
  public:
    /// Mode kLibBatch gathers the saves into one batch that the close puts in place.
    std::int32_t OpenLibrary(const std::filesystem::path& path, std::string_view tag, std::int32_t mode);
    std::int32_t OpenLibToRead(std::int32_t library, std::string_view name);
    std::int32_t OpenLibToWrite(std::int32_t library, std::string_view name);
    void CloseLibWrite(std::int32_t library);
    /// Non-zero unless the library's batch could not be put in place; then none of it was.
    std::int32_t CloseLibrary(std::int32_t library);
};

class KernelStrings {
  public:
    void SetString(std::string_view key, std::string_view value);
    /// The value, copied at once; nothing when the key was never set.
    [[nodiscard]] std::optional<std::string> GetString(std::string_view key) const;
};

class KernelSysTables {
  public:
    [[nodiscard]] Address SysTable(std::int32_t n) const;
};

class KernelSchComps {
  public:
    /// A component on the current page under the id; the id, 0 when refused.
    std::int32_t CreateComponent(std::int32_t id, std::string_view name, std::int32_t status,
                                 std::int32_t partId, std::int32_t symbolId, std::int32_t mirror,
                                 std::int32_t x, std::int32_t y, std::int32_t angle);
    void ChangeCompAttr(std::int32_t id, std::int32_t value3, std::int32_t value4);
    std::int32_t SearchDevice(MapCursor& cursor, std::int32_t part) const;
    std::int32_t SearchSymbol(MapCursor& cursor, std::int32_t symbol) const;
    [[nodiscard]] std::int32_t Component(std::int32_t id) const;
    [[nodiscard]] std::int32_t CompTextArray(std::int32_t id) const;
};

class KernelLayComps {
  public:
    std::int32_t CreateComponent(std::int32_t id, std::string_view name, std::int32_t status,
                                 std::int32_t partId, std::int32_t packageId, std::int32_t side,
                                 std::int32_t x, std::int32_t y, std::int32_t angle);
    /// Links a schematic component by its id; it need not exist yet.
    std::int32_t AddSchCompId(std::int32_t id, std::int32_t schCompId);
    std::int32_t SearchDevice(MapCursor& cursor, std::int32_t part) const;
    std::int32_t SearchSymbol(MapCursor& cursor, std::int32_t symbol) const;
    [[nodiscard]] std::int32_t Component(std::int32_t id) const;
    [[nodiscard]] std::int32_t CompTextArray(std::int32_t id) const;
};

class KernelBranches {
  public:
    std::int32_t CreateBranch(std::int32_t id, std::int32_t status, std::int32_t value1);
    [[nodiscard]] std::int32_t Branch(std::int32_t id) const;
    /// A record under its number, gaps kept; 0 when refused.
    std::int32_t InsertRecord(std::int32_t branch, std::int32_t no, std::int32_t value1, std::int32_t value2);
    [[nodiscard]] std::int32_t BranchTextArray(std::int32_t id) const;
};

class KernelNets {
  public:
    std::int32_t CreateNet(std::int32_t id, std::int32_t status, std::string_view name);
    /// Appends a node; its number within the net, 0 when refused.
    std::int32_t CreateNode(std::int32_t net, std::int32_t nodeId, std::int32_t v1, std::int32_t v2,
                            std::int32_t v3, std::int32_t v4);
    [[nodiscard]] std::int32_t Node(std::int32_t net, std::int32_t nodeNo) const;
    std::int32_t CreateBus(std::int32_t id, std::int32_t status, std::string_view name);
    /// Member numbers count from 0 and may leave gaps.
    std::int32_t SetBusMember(std::int32_t bus, std::int32_t net, std::int32_t memberNo);
    /// 0 schematic, 1 layout.
    void SetNodeView(std::int32_t view);
};

class KernelVias {
  public:
    std::int32_t CreateVia(std::int32_t id, std::int32_t status, std::int32_t x, std::int32_t y,
                           std::int32_t value2, std::int32_t value1);
};

class KernelTraces {
  public:
    std::int32_t CreateBendPoint(std::int32_t id, std::int32_t status, std::int32_t x, std::int32_t y);
    [[nodiscard]] std::int32_t BendPoint(std::int32_t id) const;
    std::int32_t CreateTrace(std::int32_t id, std::int32_t status, std::int32_t value1);
    [[nodiscard]] std::int32_t Trace(std::int32_t id) const;
    /// A line record under its number, gaps kept; 0 when refused.
    std::int32_t InsertRecord(std::int32_t trace, std::int32_t no, std::int32_t kind, std::int32_t value1,
                              std::int32_t value2, std::int32_t width);
    void ChangeRecordGap(std::int32_t trace, std::int32_t no, std::int32_t gap);
    void ChangeRecordWidth(std::int32_t trace, std::int32_t no, std::int32_t width);
    /// Readies an arc record before its insertion. An arc's geometry lies wholly in its record,
    /// so there is nothing to ready here.
    void PrepareArcRecord(std::int32_t trace, std::int32_t no, std::int32_t arcValue);
    std::int32_t InsertArcRecord(std::int32_t trace, std::int32_t no, std::int32_t kind, std::int32_t vectorX,
                                 std::int32_t vectorY, std::int32_t arcValue);
};

class KernelJunctions {
  public:
    /// A junction on the current page.
    std::int32_t CreateJunction(std::int32_t id, std::int32_t status, std::int32_t x, std::int32_t y);
    [[nodiscard]] std::int32_t Junction(std::int32_t id) const;
};

/// The root of the object model: one object per family, over the process's kernel state.
class KernelRoot {
  public:
    KernelDatabase Database;
    KernelMaps Maps;
    KernelArrays Arrays;
    KernelObjects Objects;
    KernelSymbols Symbols;
    KernelItems Items;
    KernelAngles Angles;
    KernelParts Parts;
    KernelFiles Files;
    KernelLibraries Libraries;
    KernelStrings Strings;
    KernelSysTables SysTables;
    KernelSchComps SchComps;
    KernelLayComps LayComps;
    KernelBranches Branches;
    KernelNets Nets;
    KernelVias Vias;
    KernelTraces Traces;
    KernelJunctions Junctions;
};

}  // namespace Q32_kvxKernel
