/*
 * Gives the object model its calls on the kernel's database, maps, symbols, devices, libraries and
 * design objects. Callers deal in plain 32-bit numbers: a handle is wrapped in its kernel type on
 * the way in and unwrapped through Value on the way out, and the data itself stays in the kernel.
 * Most methods only pass their arguments on; a few check them first, join several kernel calls or
 * reshape the result. KernelParts also keeps a list of its own, pins_, which turns a pin handle
 * from AddPin or AddSupplyPin back into a place in a pin array for ChangePin.
 */
#include "platform/q32/kernel_root.h"

#include <cmath>

#include "base/rounding.h"
#include "kernel/kernel.h"

namespace Q32_kvxKernel {
namespace {

using kernel::Array;
using kernel::Map;
using kernel::Object;

// Copies the text behind a reference into a string of its own, so the result doesn't depend on the
// kernel's storage afterwards.
std::string Text(kernel::TextRef ref) {
    return std::string(kernel::E_Text(ref));
}

}  // namespace

// KernelDatabase

std::int32_t KernelDatabase::CreateDataBase(std::string_view name, std::string_view hierarchy,
                                            std::string_view page) {
    return kernel::DB_CreateDataBase(name, hierarchy, page);
}
void KernelDatabase::DiscardDataBase() {
    kernel::DB_DiscardDataBase();
}
std::int32_t KernelDatabase::DataBase() const {
    return kernel::DB_DataBase().Value;
}
std::int32_t KernelDatabase::SaveDataBase(const std::filesystem::path& path) {
    return kernel::DB_SaveDataBase(path);
}
std::int32_t KernelDatabase::HierarchyMap() const {
    return kernel::DB_HierarchyMap().Value;
}
std::int32_t KernelDatabase::CreateHierarchy(std::int32_t id, std::string_view name) {
    return kernel::DB_AddHierarchy(id, name);
}
// The page goes into the hierarchy that is current at the time of the call, so a caller who wants
// it elsewhere calls SetCurHier first.
std::int32_t KernelDatabase::CreatePage(std::int32_t id, std::string_view name) {
    return kernel::DB_AddPage(kernel::DB_CurHier(), id, name);
}
std::int32_t KernelDatabase::CurHier() const {
    return kernel::DB_CurHier();
}
// Answers with the id itself instead of the kernel's result: SetCurHier(3) gives 3 when the kernel
// accepts it and 0 when it doesn't. An id of 0 gives 0 either way, so it can't be told from a
// refusal.
std::int32_t KernelDatabase::SetCurHier(std::int32_t id) {
    return kernel::DB_SetCurHier(id) != 0 ? id : 0;
}
std::int32_t KernelDatabase::PageMap() const {
    return kernel::DB_PageMap().Value;
}
std::int32_t KernelDatabase::CurPage() const {
    return kernel::DB_CurPage();
}
// Same answer as SetCurHier: the id when the kernel takes it, otherwise 0.
std::int32_t KernelDatabase::SetCurPage(std::int32_t id) {
    return kernel::DB_SetCurPage(id) != 0 ? id : 0;
}
std::int32_t KernelDatabase::SymbMap() const {
    return kernel::DB_SymbMap().Value;
}
std::int32_t KernelDatabase::DeviceMap() const {
    return kernel::DB_DeviceMap().Value;
}
std::int32_t KernelDatabase::PadStackMap() const {
    return kernel::DB_PadStackMap().Value;
}
std::int32_t KernelDatabase::SchCompMap() const {
    return kernel::DB_SchCompMap().Value;
}
std::int32_t KernelDatabase::LayCompMap() const {
    return kernel::DB_LayCompMap().Value;
}
std::int32_t KernelDatabase::LayoutTextArray() const {
    return kernel::DB_LayoutTextArray().Value;
}
std::int32_t KernelDatabase::LayerArray() const {
    return kernel::DB_LayerArray().Value;
}
// Unlike the map and array calls above, this gives an Address and not an object handle, so the
// result doesn't belong in the calls of KernelMaps or KernelArrays.
Address KernelDatabase::TextSizeTable() const {
    return kernel::DB_TextSizeTable();
}

// KernelMaps

MapCursor KernelMaps::GetFirst(std::int32_t map) const {
    return kernel::OM_GetFirst(Map{map});
}
// The cursor goes by reference, so the kernel works on the caller's own one. Take it from GetFirst
// for the same map before the first search.
std::int32_t KernelMaps::SearchMask(std::int32_t map, MapCursor& cursor, std::int32_t value,
                                    std::int32_t mask) const {
    return kernel::OM_SearchMask(Map{map}, cursor, value, mask);
}
// Takes an id within the map and gives the object's handle. The two are different numbers of the
// same C++ type, so the compiler won't notice one passed for the other; the calls of KernelObjects
// want the handle.
std::int32_t KernelMaps::Object(std::int32_t map, std::int32_t id) const {
    return kernel::OM_Object(Map{map}, id).Value;
}
// Starts a new cursor on each call and drops it afterwards. The search therefore begins at the
// front of the map every time, and a caller can't go on from the match to a second object of the
// same name.
std::int32_t KernelMaps::FindName(std::int32_t map, std::string_view name) const {
    MapCursor cursor = kernel::OM_GetFirst(Map{map});
    return kernel::OM_SearchName(Map{map}, cursor, name);
}
std::int32_t KernelMaps::Add(std::int32_t map, std::int32_t object, std::int32_t key) {
    // The type is spelled kernel::Object because this class has a method named Object, which hides
    // the short name inside its members. KernelArrays needs the same.
    return kernel::OM_Add(Map{map}, kernel::Object{object}, key);
}
std::int32_t KernelMaps::Delete(std::int32_t map, std::int32_t id) {
    return kernel::OM_Delete(Map{map}, id);
}

// KernelArrays, KernelObjects

std::int32_t KernelArrays::Add(std::int32_t array, std::int32_t item) {
    return kernel::OA_Add(Array{array}, kernel::Object{item});
}
std::int32_t KernelArrays::Object(std::int32_t array, std::int32_t i) const {
    return kernel::OA_Object(Array{array}, i).Value;
}

std::int32_t KernelObjects::Mask(std::int32_t object, std::int32_t value, std::int32_t mask) {
    return kernel::O_Mask(kernel::Object{object}, value, mask);
}
void KernelObjects::Rename(std::int32_t object, std::string_view name) {
    kernel::O_Rename(kernel::Object{object}, name);
}
std::string KernelObjects::GetName(std::int32_t object) const {
    // A name asked for is copied, not kept: a run asks for thousands that are never asked again.
    return std::string(kernel::O_NameOf(kernel::Object{object}));
}
void KernelObjects::ChangePosition(std::int32_t object, std::int32_t x, std::int32_t y) {
    kernel::O_ChangePosition(kernel::Object{object}, x, y);
}
void KernelObjects::ChangePage(std::int32_t object, std::int32_t page) {
    kernel::O_ChangePage(kernel::Object{object}, page);
}

// KernelSymbols

std::int32_t KernelSymbols::CreateSymbol(std::int32_t id, std::string_view name) {
    return kernel::S_CreateSymbol(id, name);
}
std::int32_t KernelSymbols::Symbol(std::int32_t id) const {
    return kernel::S_Symbol(id).Value;
}
// Puts the data together from two places: the entry count and SimCode come from the symbol's
// header record, the status and name from the symbol's object. The result is 1 when data was
// filled and 0 when the header could not be read.
std::int32_t KernelSymbols::ReadSymbol(std::int32_t id, KernelSymbolData& data) const {
    kernel::SymbolHeaderRec rec;
    // Leaves before the first assignment, so after a 0 the caller's data still holds what it held
    // before, perhaps the previous symbol of a loop. Test the result before using it.
    if (kernel::S_ReadSymbol(id, rec) == 0) return 0;
    const Object symbol = kernel::S_Symbol(id);
    data.Status = kernel::O_GetStatus(symbol);
    data.EntryCount = rec.EntryCount;
    data.Name = kernel::O_NameOf(symbol);
    data.SimCode = rec.SimCode;
    return 1;
}
void KernelSymbols::ChangeSimCode(std::int32_t id, std::int32_t code) {
    kernel::S_ChangeSimCode(id, code);
}
std::int32_t KernelSymbols::InsertEntry(std::int32_t id, std::int32_t wantedNo, std::int32_t x,
                                        std::int32_t y) {
    return kernel::S_InsertEntry(id, wantedNo, x, y);
}
std::int32_t KernelSymbols::Entry(std::int32_t id, std::int32_t n) const {
    return kernel::S_Entry(id, n).Value;
}
void KernelSymbols::ChangeEntryAttrib(std::int32_t id, std::int32_t n, std::string_view name,
                                      std::int32_t swapLevel) {
    kernel::S_ChangeEntryAttrib(id, n, name, swapLevel);
}
void KernelSymbols::ChangeEntryPA(std::int32_t id, std::int32_t n, std::int32_t dx, std::int32_t dy,
                                  std::int32_t angle) {
    kernel::S_ChangeEntryPA(id, n, dx, dy, angle);
}
void KernelSymbols::ChangeEntrySimName(std::int32_t id, std::int32_t n, std::string_view text) {
    kernel::S_ChangeEntrySimName(id, n, text);
}
void KernelSymbols::ChangePadRotation(std::int32_t id, std::int32_t n, std::int32_t angle) {
    kernel::S_ChangePadRotation(id, n, angle);
}
// The key is passed as a plain number, while ChangePadStackHole and PadStackItemArray below take a
// padstack's object handle.
void KernelSymbols::ChangePadPadStack(std::int32_t id, std::int32_t n, std::int32_t key) {
    kernel::S_ChangePadPadStack(id, n, key);
}
std::int32_t KernelSymbols::InsertPad(std::int32_t id, std::int32_t wantedNo, std::int32_t x, std::int32_t y,
                                      std::int32_t rotation, std::int32_t key, std::int32_t status) {
    return kernel::S_InsertPad(id, wantedNo, x, y, rotation, key, status);
}
std::int32_t KernelSymbols::InsertPin(std::int32_t id, std::int32_t wantedNo, std::int32_t x, std::int32_t y,
                                      const kernel::PinFields& fields) {
    return kernel::S_InsertPin(id, wantedNo, x, y, fields);
}
// Takes the kernel's record directly. A caller holding a KernelGraphicItemData converts it with
// ToItemRec first, and the type check of KernelItems::MakeItem doesn't apply on this way.
std::int32_t KernelSymbols::AppendItem(std::int32_t id, const kernel::ItemRec& rec, std::string_view text) {
    return kernel::S_AppendItem(id, rec, text);
}
std::int32_t KernelSymbols::SymbolItemArray(std::int32_t id) const {
    return kernel::S_SymbolItemArray(id).Value;
}
std::int32_t KernelSymbols::SymbolPadStackMap(std::int32_t id) const {
    return kernel::S_SymbolPadStackMap(id).Value;
}
// Returns the handle of the new padstack, the number that ChangePadStackHole and PadStackItemArray
// expect.
std::int32_t KernelSymbols::MakePadStack() {
    return kernel::S_MakePadStack().Value;
}
void KernelSymbols::ChangePadStackHole(std::int32_t padstack, std::int32_t diameter, std::int32_t category) {
    kernel::S_ChangePadStackHole(kernel::Object{padstack}, diameter, category);
}
std::int32_t KernelSymbols::PadStackItemArray(std::int32_t padstack) const {
    return kernel::S_PadStackItemArray(kernel::Object{padstack}).Value;
}
// The symbol goes by its id, the writer by the number of a kernel::LibWriter; a library's number
// in its place would compile just as well.
std::int32_t KernelSymbols::SaveSymbol(std::int32_t id, std::int32_t writer) {
    return kernel::S_SaveSymbol(id, kernel::LibWriter{writer});
}

// KernelItems, KernelAngles

std::int32_t KernelItems::MakeItem(const KernelGraphicItemData& data) {
    // Types outside 1 to 6 are refused before the kernel sees them. A KernelGraphicItemData whose
    // ItemType was never set still has 0 there and so gives 0, not an item.
    if (data.ItemType < 1 || data.ItemType > 6) return 0;
    return kernel::I_MakeItem(data.ToItemRec()).Value;
}
std::int32_t KernelItems::MakeText(std::int32_t x, std::int32_t y, std::int32_t angle, std::int32_t charW,
                                   std::int32_t charH, std::string_view text, std::int32_t status,
                                   std::int32_t layer, std::int32_t flags, std::int32_t width) {
    // I_MakeText has no parameter for the flags, so they are set by a second call. That call takes
    // status, layer, flags and width together, which is why three values already given here are
    // passed again: anything else there would replace them.
    const Object item = kernel::I_MakeText(x, y, angle, charW, charH, text, status, layer, width);
    // When no item was made there is nothing to change, and the 0 goes back to the caller.
    if (item) kernel::I_ChangeItemAttr(item, status, layer, flags, width);
    return item.Value;
}
void KernelItems::ChangeItemLink(std::int32_t item, std::int32_t link) {
    kernel::I_ChangeItemLink(kernel::Object{item}, link);
}
void KernelItems::ChangeItemGap(std::int32_t item, std::int32_t gap) {
    kernel::I_ChangeItemGap(kernel::Object{item}, gap);
}

std::int32_t KernelAngles::AngleAdj(std::int32_t angle) const {
    return kernel::G_AngleAdj(angle);
}
// Takes an angle that need not be whole or within the 32-bit range. For example 3600000090000.0 is
// ten million full turns and 90000, so fmod leaves 90000.0, which fits an int32. The sign is kept:
// -450000.0 becomes -90000.0, and G_AngleAdj gets the negative value.
std::optional<std::int32_t> KernelAngles::AngleAdj(double angle) const {
    // Must come before fmod, which turns an infinity into a NaN; neither has an angle to round to.
    if (!std::isfinite(angle)) return std::nullopt;
    // Full turns go first, so that any finite angle rounds within one turn.
    const auto rounded = base::RoundToInt32(std::fmod(angle, 360000.0));
    if (!rounded) return std::nullopt;
    return kernel::G_AngleAdj(*rounded);
}

// KernelParts: a pin handle names a pin array and a position in it.

std::int32_t KernelParts::CreateDevice(std::int32_t id, std::string_view name, std::string_view prefix,
                                       std::string_view partText) {
    return kernel::D_CreateDevice(id, name, prefix, partText);
}
std::int32_t KernelParts::Device(std::int32_t id) const {
    return kernel::D_Device(id).Value;
}
// Works like KernelSymbols::ReadSymbol: 0 leaves data untouched, 1 means every field was set.
// Prefix and part text are only references in the record, so Text copies them out, while the
// status and name are read from the device's object.
std::int32_t KernelParts::ReadDevice(std::int32_t id, KernelDeviceData& data) const {
    kernel::DeviceRec rec;
    if (kernel::D_ReadDevice(id, rec) == 0) return 0;
    const Object device = kernel::D_Device(id);
    data.Status = kernel::O_GetStatus(device);
    data.Name = kernel::O_NameOf(device);
    data.Prefix = Text(rec.Prefix);
    data.PartText = Text(rec.Text);
    data.SupplyPinCount = rec.SupplyPinCount;
    data.GroupCount = rec.GroupCount;
    return 1;
}
std::int32_t KernelParts::AddGroup(std::int32_t id, std::string_view groupName, std::string_view symbolName) {
    return kernel::D_AddGroup(id, groupName, symbolName);
}
// Returns a pin handle for ChangePin, not the pin's number, which is still 0 at this point.
std::int32_t KernelParts::AddSupplyPin(std::int32_t id) {
    return AppendBlankPin(kernel::D_SupplyPinArray(id).Value);
}
// Groups count from 1 here. Group 0, which AppendPin takes as the supply pins, is refused, since
// AddSupplyPin serves those.
std::int32_t KernelParts::AddPin(std::int32_t id, std::int32_t group) {
    return group < 1 ? 0 : AppendBlankPin(kernel::D_GroupPinArray(id, group).Value);
}
// Adds a pin with number 0 and no name, to be filled in later through ChangePin. A pin array of 0
// means the device or group had none, and gives 0.
std::int32_t KernelParts::AppendBlankPin(std::int32_t pinArray) {
    if (pinArray == 0 || kernel::D_AddPin(Array{pinArray}, 0, "") == 0) return 0;
    // Takes the new pin to be the last one, so the count after the add is its index: an array of 4
    // pins has 5 now, and the handle stands for index 5. Asking for the count before the add would
    // point at the pin ahead of it.
    return Remember(pinArray, kernel::OA_GetCount(Array{pinArray}));
}
// The handle is looked up as an array and an index, so it names a place and not the pin itself: if
// the pins of that array were moved, it would reach another one. A handle that PinOf doesn't know
// gives 0.
std::int32_t KernelParts::ChangePin(std::int32_t pin, std::int32_t number, std::string_view entryName) {
    const auto slot = PinOf(pin);
    return slot ? kernel::D_ChangePin(Array{slot->PinArray}, slot->Index, number, entryName) : 0;
}
// Adds a finished pin in one step, without the way through AddPin and ChangePin. Nothing is put
// into pins_, so the result is the kernel's own and must not be used as a pin handle.
std::int32_t KernelParts::AppendPin(std::int32_t id, std::int32_t group, std::int32_t number,
                                    std::string_view entryName) {
    if (group < 0) return 0;
    // Group 0 stands for the device's supply pins, 1 and up for its groups.
    const Array pins = group == 0 ? kernel::D_SupplyPinArray(id) : kernel::D_GroupPinArray(id, group);
    return pins.Value == 0 ? 0 : kernel::D_AddPin(pins, number, entryName);
}
// Only negative groups are stopped here; 0 and up go to the kernel together with the whole list of
// pins.
std::int32_t KernelParts::AppendPins(std::int32_t id, std::int32_t group,
                                     std::span<const kernel::DevicePinText> pins) {
    return group < 0 ? 0 : kernel::D_AddPins(id, group, pins);
}
std::int32_t KernelParts::SaveDevice(std::int32_t id, std::int32_t writer) {
    return kernel::D_SaveDevice(id, kernel::LibWriter{writer});
}
// Takes the device's contents as arguments instead of an id. The spans own nothing, so the
// caller's arrays, and the texts they refer to, must live until the call returns.
std::int32_t KernelParts::SaveWholeDevice(std::string_view prefix, std::string_view partText,
                                          std::span<const kernel::DevicePinText> supplyPins,
                                          std::span<const kernel::DeviceGroupText> groups,
                                          std::int32_t writer) {
    return kernel::D_SaveWholeDevice(prefix, partText, supplyPins, groups, kernel::LibWriter{writer});
}
// Stores the place and returns its position in pins_ counted from 1: the first pin gets handle 1,
// the third 3. That keeps 0 free for failure. Handles are positions, so entries must not be
// removed or reordered while a caller may still hold one.
std::int32_t KernelParts::Remember(std::int32_t pinArray, std::int32_t index) {
    // Indexes start at 1, so a smaller one names no pin. The size limit keeps the new handle
    // within int32, where the cast below would otherwise change its value.
    if (index < 1 || pins_.size() >= static_cast<std::size_t>(INT32_MAX)) return 0;
    pins_.push_back({pinArray, index});
    return static_cast<std::int32_t>(pins_.size());
}
// Undoes Remember: handle 1 is element 0. Anything below 1 or above the number of stored pins
// gives nullopt. The slot is returned as a copy, so it stays good even if pins_ grows and moves
// its elements.
std::optional<KernelParts::PinSlot> KernelParts::PinOf(std::int32_t pin) const {
    if (pin < 1 || static_cast<std::size_t>(pin) > pins_.size()) return std::nullopt;
    return pins_[static_cast<std::size_t>(pin) - 1];
}

// KernelLibraries, KernelStrings, KernelSysTables

std::int32_t KernelLibraries::OpenLibrary(const std::filesystem::path& path, std::string_view tag,
                                          std::int32_t mode) {
    return kernel::E_OpenLibrary(path, tag, mode).Value;
}
std::int32_t KernelLibraries::OpenLibToRead(std::int32_t library, std::string_view name) {
    return kernel::E_OpenLibToRead(kernel::Library{library}, name).Value;
}
std::int32_t KernelLibraries::OpenLibToWrite(std::int32_t library, std::string_view name) {
    return kernel::E_OpenLibToWrite(kernel::Library{library}, name).Value;
}
// Wants the number of the library, not the one OpenLibToWrite returned for the writer. Both are
// plain integers here, so a mix-up compiles.
void KernelLibraries::CloseLibWrite(std::int32_t library) {
    kernel::E_CloseLibWrite(kernel::Library{library});
}
std::int32_t KernelLibraries::CloseLibrary(std::int32_t library) {
    return kernel::E_CloseLibrary(kernel::Library{library});
}

void KernelStrings::SetString(std::string_view key, std::string_view value) {
    kernel::E_SetString(key, value);
}
// Reference 0 becomes nullopt, which keeps it apart from a reference whose text is empty.
std::optional<std::string> KernelStrings::GetString(std::string_view key) const {
    const kernel::TextRef ref = kernel::E_GetString(key);
    if (ref == 0) return std::nullopt;
    return Text(ref);
}

Address KernelSysTables::SysTable(std::int32_t n) const {
    return kernel::E_SysTable(n);
}

// Components, branches and nets of the current hierarchy.

std::int32_t KernelSchComps::SearchDevice(MapCursor& cursor, std::int32_t part) const {
    return kernel::C_SearchDevice(cursor, part);
}
std::int32_t KernelSchComps::SearchSymbol(MapCursor& cursor, std::int32_t symbol) const {
    return kernel::C_SearchSymbol(cursor, symbol);
}
// Turns a component's id into its object handle, as the calls of KernelObjects need it.
std::int32_t KernelSchComps::Component(std::int32_t id) const {
    return kernel::C_Component(id).Value;
}
std::int32_t KernelSchComps::CompTextArray(std::int32_t id) const {
    return kernel::C_CompTextArray(id).Value;
}
std::int32_t KernelLayComps::SearchDevice(MapCursor& cursor, std::int32_t part) const {
    return kernel::L_SearchDevice(cursor, part);
}
std::int32_t KernelLayComps::SearchSymbol(MapCursor& cursor, std::int32_t symbol) const {
    return kernel::L_SearchSymbol(cursor, symbol);
}
std::int32_t KernelLayComps::Component(std::int32_t id) const {
    return kernel::L_Component(id).Value;
}
std::int32_t KernelLayComps::CompTextArray(std::int32_t id) const {
    return kernel::L_CompTextArray(id).Value;
}
// All arguments but the name are 32-bit integers, so two in the wrong order still compile; the
// order is the kernel's own. KernelLayComps::CreateComponent has a package and a side where this
// one has a symbol and a mirror value.
std::int32_t KernelSchComps::CreateComponent(std::int32_t id, std::string_view name, std::int32_t status,
                                             std::int32_t partId, std::int32_t symbolId, std::int32_t mirror,
                                             std::int32_t x, std::int32_t y, std::int32_t angle) {
    return kernel::C_CreateComponent(id, name, status, partId, symbolId, mirror, x, y, angle);
}
void KernelSchComps::ChangeCompAttr(std::int32_t id, std::int32_t value3, std::int32_t value4) {
    kernel::C_ChangeCompAttr(id, value3, value4);
}
std::int32_t KernelLayComps::CreateComponent(std::int32_t id, std::string_view name, std::int32_t status,
                                             std::int32_t partId, std::int32_t packageId, std::int32_t side,
                                             std::int32_t x, std::int32_t y, std::int32_t angle) {
    return kernel::L_CreateComponent(id, name, status, partId, packageId, side, x, y, angle);
}
std::int32_t KernelLayComps::AddSchCompId(std::int32_t id, std::int32_t schCompId) {
    return kernel::L_AddSchCompId(id, schCompId);
}

std::int32_t KernelBranches::CreateBranch(std::int32_t id, std::int32_t status, std::int32_t value1) {
    return kernel::B_CreateBranch(id, status, value1);
}
std::int32_t KernelBranches::Branch(std::int32_t id) const {
    return kernel::B_Branch(id).Value;
}
std::int32_t KernelBranches::InsertRecord(std::int32_t branch, std::int32_t no, std::int32_t value1,
                                          std::int32_t value2) {
    return kernel::B_InsertRecord(branch, no, value1, value2);
}
std::int32_t KernelBranches::BranchTextArray(std::int32_t id) const {
    return kernel::B_BranchTextArray(id).Value;
}

// Nets, vias, traces and junctions of the current hierarchy.

std::int32_t KernelNets::CreateNet(std::int32_t id, std::int32_t status, std::string_view name) {
    return kernel::N_CreateNet(id, status, name);
}
std::int32_t KernelNets::CreateNode(std::int32_t net, std::int32_t nodeId, std::int32_t v1, std::int32_t v2,
                                    std::int32_t v3, std::int32_t v4) {
    return kernel::N_CreateNode(net, nodeId, v1, v2, v3, v4);
}
std::int32_t KernelNets::Node(std::int32_t net, std::int32_t nodeNo) const {
    return kernel::N_Node(net, nodeNo).Value;
}
std::int32_t KernelNets::CreateBus(std::int32_t id, std::int32_t status, std::string_view name) {
    return kernel::N_CreateBus(id, status, name);
}
std::int32_t KernelNets::SetBusMember(std::int32_t bus, std::int32_t net, std::int32_t memberNo) {
    return kernel::N_SetBusMember(bus, net, memberNo);
}
void KernelNets::SetNodeView(std::int32_t view) {
    kernel::N_SetNodeView(view);
}

// Here value2 comes before value1, as in the kernel's call. KernelViaData declares them the other
// way round, so passing its fields in their declared order would swap the two.
std::int32_t KernelVias::CreateVia(std::int32_t id, std::int32_t status, std::int32_t x, std::int32_t y,
                                   std::int32_t value2, std::int32_t value1) {
    return kernel::V_CreateVia(id, status, x, y, value2, value1);
}

std::int32_t KernelTraces::CreateBendPoint(std::int32_t id, std::int32_t status, std::int32_t x,
                                           std::int32_t y) {
    return kernel::T_CreateBendPoint(id, status, x, y);
}
std::int32_t KernelTraces::BendPoint(std::int32_t id) const {
    return kernel::T_BendPoint(id).Value;
}
std::int32_t KernelTraces::CreateTrace(std::int32_t id, std::int32_t status, std::int32_t value1) {
    return kernel::T_CreateTrace(id, status, value1);
}
std::int32_t KernelTraces::Trace(std::int32_t id) const {
    return kernel::T_Trace(id).Value;
}
// Covers the kind, values and width of a KernelTraceSegData. Its gap has no parameter here and is
// set by ChangeRecordGap, with the same trace and the record's number.
std::int32_t KernelTraces::InsertRecord(std::int32_t trace, std::int32_t no, std::int32_t kind,
                                        std::int32_t value1, std::int32_t value2, std::int32_t width) {
    return kernel::T_InsertRecord(trace, no, kind, value1, value2, width);
}
void KernelTraces::ChangeRecordGap(std::int32_t trace, std::int32_t no, std::int32_t gap) {
    kernel::T_ChangeRecordGap(trace, no, gap);
}
void KernelTraces::ChangeRecordWidth(std::int32_t trace, std::int32_t no, std::int32_t width) {
    kernel::T_ChangeRecordWidth(trace, no, width);
}
void KernelTraces::PrepareArcRecord(std::int32_t, std::int32_t, std::int32_t) {}
// Takes the vector of a KernelArcSegData as separate x and y values; the holder's Position has no
// parameter.
std::int32_t KernelTraces::InsertArcRecord(std::int32_t trace, std::int32_t no, std::int32_t kind,
                                           std::int32_t vectorX, std::int32_t vectorY,
                                           std::int32_t arcValue) {
    return kernel::T_InsertArcRecord(trace, no, kind, vectorX, vectorY, arcValue);
}

// The page of a KernelJunctionData is not among the arguments; KernelObjects::ChangePage sets one,
// given the handle from Junction and not the id.
std::int32_t KernelJunctions::CreateJunction(std::int32_t id, std::int32_t status, std::int32_t x,
                                             std::int32_t y) {
    return kernel::J_CreateJunction(id, status, x, y);
}
std::int32_t KernelJunctions::Junction(std::int32_t id) const {
    return kernel::J_Junction(id).Value;
}

}  // namespace Q32_kvxKernel
