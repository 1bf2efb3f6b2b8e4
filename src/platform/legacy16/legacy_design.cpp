// The design objects of the legacy kernel: hierarchies, pages and what they hold.
#include <limits>

#include "platform/legacy16/legacy_kernel.h"
#include "platform/legacy16/legacy_kernel_state.h"

namespace kvxkern16to32 {
namespace {

// The longest name or item text accepted, in bytes; 255 itself still passes.
constexpr std::size_t kMaxName = 255;
// Positions and counts are returned as Id16, so lists stop at its largest value.
constexpr std::size_t kMaxCount = std::numeric_limits<Id16>::max();

// A line break is refused because the database text is read line by line and a name has to fit on
// one. An empty name passes.
bool IsStorableName(std::string_view name) {
    return name.size() <= kMaxName && name.find_first_of("\r\n") == std::string_view::npos;
}

}  // namespace

// The handle keeps the address of the index and no copy, so the index must stay where it is for as
// long as the handle is in use.
Handle LegacyKernel::NewMap(const ObjectMap& index) {
    const Handle handle = nextHandle_++;
    handles_.At(handle).Map = &index;
    return handle;
}

// The list remembers its own handle, which AppendItem uses to find the matching array. A list
// therefore has to pass through here before its first item.
Handle LegacyKernel::NewArray(LegacyItemList& list) {
    list.ArrayHandle = nextHandle_++;
    handles_.ArrayAt(list.ArrayHandle);
    return list.ArrayHandle;
}

// Returns the new item's position counted from 1, which is also the new length, or 0 when it was
// refused.
Id16 LegacyKernel::AppendItem(LegacyItemList& list, const LegacyItemRec& rec) {
    // The length is checked first, so that the cast in the return below cannot overflow.
    if (list.Items.size() >= kMaxCount || rec.ItemType < 1 || rec.ItemType > 6 || rec.Text.size() > kMaxName)
        return 0;
    auto item = std::make_unique<LegacyItem>();
    item->Rec = rec;
    item->Status = rec.Status;
    Register(*item);
    // The handle's array gets a plain pointer while the list keeps ownership, so the pointer must
    // be taken before the move below.
    handles_.ArrayAt(list.ArrayHandle).push_back(item.get());
    list.Items.push_back(std::move(item));
    return static_cast<Id16>(list.Items.size());
}

// The common way in for objects held in an OwnedMap. An id of 0 or one already in use is refused,
// and the object is then destroyed with its pointer. Callers therefore need no such check of their
// own.
template <class T>
Id16 LegacyKernel::Adopt(OwnedMap<T>& map, Id16 id, std::unique_ptr<T> object) {
    if (id == 0 || map.Objects.contains(id)) return 0;
    Register(*object);
    // Index and Objects must hold the same ids. The hint makes adding cheap when ids come in
    // rising order; ids in another order still land in the right place.
    map.Index.emplace_hint(map.Index.end(), id, object.get());
    map.Objects.emplace_hint(map.Objects.end(), id, std::move(object));
    return id;
}

// Null stands for an unknown map handle as well as for an unknown id.
LegacyObject* LegacyKernel::FindIn(Handle map, Id16 id) const {
    const ObjectMap* objects = FindMap(map);
    if (!objects) return nullptr;
    const auto found = objects->find(id);
    return found == objects->end() ? nullptr : found->second;
}

Id16 LegacyKernel::DB_CreateHierarchy(Id16 id, std::string_view name, Id16 status) {
    if (!database_ || id == 0 || !IsStorableName(name) || database_->Hierarchies.contains(id)) return 0;
    auto hier = std::make_unique<Hierarchy>();
    hier->Self.Name = name;
    hier->Self.Status = status;
    Register(hier->Self);
    // These three maps are separate members of the hierarchy, so they get their handles through
    // NewMap. The others keep handle and index together.
    hier->PageMapHandle = NewMap(hier->PageIndex);
    hier->SchCompMapHandle = NewMap(hier->SchCompIndex);
    hier->LayCompMapHandle = NewMap(hier->LayCompIndex);
    // Handles are numbered in the order of this list: if Nets gets 40, Buses gets 41 and Branches
    // 46. Reordering it would change the numbers given out.
    for (auto* map :
         {&hier->Nets.MapHandle, &hier->Buses.MapHandle, &hier->Vias.MapHandle, &hier->BendPoints.MapHandle,
          &hier->Traces.MapHandle, &hier->Junctions.MapHandle, &hier->Branches.MapHandle})
        *map = nextHandle_++;
    // The numbers alone lead nowhere; each has to be tied to its index before FindIn can use it.
    handles_.At(hier->Nets.MapHandle).Map = &hier->Nets.Index;
    handles_.At(hier->Buses.MapHandle).Map = &hier->Buses.Index;
    handles_.At(hier->Vias.MapHandle).Map = &hier->Vias.Index;
    handles_.At(hier->BendPoints.MapHandle).Map = &hier->BendPoints.Index;
    handles_.At(hier->Traces.MapHandle).Map = &hier->Traces.Index;
    handles_.At(hier->Junctions.MapHandle).Map = &hier->Junctions.Index;
    handles_.At(hier->Branches.MapHandle).Map = &hier->Branches.Index;
    // T_AddLayoutText appends to this list, so its array handle has to exist first.
    NewArray(hier->LayoutTexts);
    // The index points at Self inside the hierarchy. The object stays at its address when its
    // owner pointer is moved on the next line.
    database_->HierarchyIndex[id] = &hier->Self;
    database_->Hierarchies[id] = std::move(hier);
    // Only the first hierarchy becomes current by itself; for a later one DB_SetCurHier must be
    // called.
    if (database_->CurrentHier == 0) database_->CurrentHier = id;
    return id;
}

Id16 LegacyKernel::DB_CreatePage(Id16 id, std::string_view name, Id16 status) {
    Hierarchy* hier = CurrentHierarchy();
    // Page ids need to be unique within their hierarchy only, so two hierarchies may both have a
    // page 1.
    if (!hier || id == 0 || !IsStorableName(name) || hier->Pages.contains(id)) return 0;
    auto page = std::make_unique<LegacyObject>();
    page->Name = name;
    page->Status = status;
    Register(*page);
    hier->PageIndex[id] = page.get();
    hier->Pages[id] = std::move(page);
    // The first page of a hierarchy becomes its current page.
    if (hier->CurrentPage == 0) hier->CurrentPage = id;
    return id;
}

Id16 LegacyKernel::S_AddSymbol(Id16 id, std::unique_ptr<LegacySymbol> symbol) {
    // The null test comes before the name is looked at. On any refusal the symbol is destroyed
    // with the argument.
    if (!database_ || !symbol || id == 0 || database_->Symbols.contains(id) || !IsStorableName(symbol->Name))
        return 0;
    RegisterSymbol(*symbol);
    // The plain pointer is stored before ownership moves into Symbols.
    database_->SymbolIndex[id] = symbol.get();
    database_->Symbols[id] = std::move(symbol);
    return id;
}

Id16 LegacyKernel::D_AddDevice(Id16 id, std::unique_ptr<LegacyDevice> device) {
    if (!database_ || !device || id == 0 || database_->Devices.contains(id) || !IsStorableName(device->Name))
        return 0;
    // Registered only after all the checks, so a refused device takes no handles.
    RegisterDevice(*device);
    database_->DeviceIndex[id] = device.get();
    database_->Devices[id] = std::move(device);
    return id;
}

Id16 LegacyKernel::S_AddPadStack(Id16 key, std::unique_ptr<LegacyPadStack> padstack) {
    // Adopt would refuse a bad key too, but by then the shapes would be registered and about to be
    // destroyed.
    if (!database_ || !padstack || key == 0 || database_->PadStacks.Objects.contains(key)) return 0;
    RegisterItems(padstack->Shapes);
    return Adopt(database_->PadStacks, key, std::move(padstack));
}

// This and the map getters below answer for the current hierarchy, so the same call can give
// another handle after DB_SetCurHier. The add and read methods go through them and so see the
// current hierarchy's objects alone.
Handle LegacyKernel::DB_NetMap() const {
    return HandleIn(CurrentHierarchy(), [](const auto& h) { return h.Nets.MapHandle; });
}

Handle LegacyKernel::DB_BusMap() const {
    return HandleIn(CurrentHierarchy(), [](const auto& h) { return h.Buses.MapHandle; });
}

Handle LegacyKernel::DB_ViaMap() const {
    return HandleIn(CurrentHierarchy(), [](const auto& h) { return h.Vias.MapHandle; });
}

Handle LegacyKernel::DB_BendPointMap() const {
    return HandleIn(CurrentHierarchy(), [](const auto& h) { return h.BendPoints.MapHandle; });
}

Handle LegacyKernel::DB_TraceMap() const {
    return HandleIn(CurrentHierarchy(), [](const auto& h) { return h.Traces.MapHandle; });
}

Handle LegacyKernel::DB_JunctMap() const {
    return HandleIn(CurrentHierarchy(), [](const auto& h) { return h.Junctions.MapHandle; });
}

Handle LegacyKernel::DB_BranchMap() const {
    return HandleIn(CurrentHierarchy(), [](const auto& h) { return h.Branches.MapHandle; });
}

Handle LegacyKernel::DB_LayoutTextArray() const {
    return HandleIn(CurrentHierarchy(), [](const auto& h) { return h.LayoutTexts.ArrayHandle; });
}

Handle LegacyKernel::DB_PadStackMap() const {
    // Pad stacks belong to the database as a whole, so no current hierarchy is needed.
    return database_ ? database_->PadStacks.MapHandle : 0;
}

// Nets and buses.

Id16 LegacyKernel::N_AddNet(Id16 id, const LegacyNetRec& rec) {
    Hierarchy* hier = CurrentHierarchy();
    if (!hier || !IsStorableName(rec.Name)) return 0;
    auto net = std::make_unique<LegacyNet>();
    net->Name = rec.Name;
    net->Status = rec.Status;
    net->Count = rec.Count;
    // Taken before the move: the net stays at its address once the map owns it, so the reference
    // is still good after Adopt.
    LegacyNet& added = *net;
    if (Adopt(hier->Nets, id, std::move(net)) == 0) return 0;
    // Made only after Adopt has accepted the net. Otherwise a refused net would leave a handle
    // pointing at an index that is gone.
    added.NodeMapHandle = NewMap(added.NodeIndex);
    return id;
}

Id16 LegacyKernel::N_AddNode(Id16 net, Id16 node, const LegacyNodeRec& rec) {
    // The net must already be in the current hierarchy. Nodes are numbered per net, and node 0 is
    // refused.
    auto* owner = Design<LegacyNet>(DB_NetMap(), net);
    if (!owner || node == 0 || owner->Nodes.contains(node)) return 0;
    auto added = std::make_unique<LegacyNode>();
    added->Rec = rec;
    // A node's flags serve as its object status, and N_ReadNode puts that status back into Flags.
    added->Status = rec.Flags;
    Register(*added);
    owner->NodeIndex.emplace_hint(owner->NodeIndex.end(), node, added.get());
    owner->Nodes.emplace_hint(owner->Nodes.end(), node, std::move(added));
    return node;
}

Id16 LegacyKernel::N_AddBus(Id16 id, const LegacyBusRec& rec) {
    Hierarchy* hier = CurrentHierarchy();
    // The count later serves as the upper limit for member numbers, so it may not be negative.
    if (!hier || !IsStorableName(rec.Name) || rec.Count < 0) return 0;
    auto bus = std::make_unique<LegacyBus>();
    bus->Name = rec.Name;
    bus->Status = rec.Status;
    bus->Count = rec.Count;
    return Adopt(hier->Buses, id, std::move(bus));
}

Id16 LegacyKernel::N_SetBusMember(Id16 bus, Id16 member, Id16 net) {
    auto* owner = Design<LegacyBus>(DB_BusMap(), bus);
    // Member numbers run from 0 to Count inclusive, so a bus with Count 4 accepts 0 to 4, and a
    // number once set is not replaced. Net 0 is refused because N_ReadBusMember returns 0 for a
    // missing member.
    if (!owner || member < 0 || member > owner->Count || net == 0 || owner->Members.contains(member))
        return 0;
    // The net's id is stored without looking the net up, so a bus may be read before its nets.
    owner->Members.emplace(member, net);
    return bus;
}

Id16 LegacyKernel::N_ReadNet(Id16 id, LegacyNetRec& rec) const {
    const auto* net = Design<LegacyNet>(DB_NetMap(), id);
    // An unknown id leaves rec as it was. Success is 1 here, not the id that the add methods
    // return.
    if (!net) return 0;
    rec.Status = net->Status;
    rec.Name = net->Name;
    rec.Count = net->Count;
    return 1;
}

Handle LegacyKernel::N_NodeMap(Id16 net) const {
    const auto* found = Design<LegacyNet>(DB_NetMap(), net);
    return found ? found->NodeMapHandle : 0;
}

Id16 LegacyKernel::N_ReadNode(Id16 net, Id16 node, LegacyNodeRec& rec) const {
    const auto* owner = Design<LegacyNet>(DB_NetMap(), net);
    if (!owner) return 0;
    const auto found = owner->Nodes.find(node);
    if (found == owner->Nodes.end()) return 0;
    rec = found->second->Rec;
    // The status held by the object wins over the one in the stored record, which may be older.
    rec.Flags = found->second->Status;
    return 1;
}

Id16 LegacyKernel::N_ReadBus(Id16 id, LegacyBusRec& rec) const {
    const auto* bus = Design<LegacyBus>(DB_BusMap(), id);
    if (!bus) return 0;
    rec.Status = bus->Status;
    rec.Name = bus->Name;
    rec.Count = bus->Count;
    return 1;
}

Id16 LegacyKernel::N_ReadBusMember(Id16 bus, Id16 member) const {
    // Returns the net's id, or 0 if either the bus or the member is unknown.
    const auto* owner = Design<LegacyBus>(DB_BusMap(), bus);
    if (!owner) return 0;
    const auto found = owner->Members.find(member);
    return found == owner->Members.end() ? Id16{0} : found->second;
}

void LegacyKernel::N_SetNodeView(Id16 view) {
    nodeView_ = view;
}

// Vias, bend points and traces.

Id16 LegacyKernel::V_AddVia(Id16 id, const LegacyViaRec& rec) {
    Hierarchy* hier = CurrentHierarchy();
    if (!hier) return 0;
    auto via = std::make_unique<LegacyVia>();
    via->Rec = rec;
    via->Status = rec.Status;
    // Adopt refuses id 0 and duplicates, so they are not tested above.
    return Adopt(hier->Vias, id, std::move(via));
}

Id16 LegacyKernel::T_AddBendPoint(Id16 id, const LegacyViaRec& rec) {
    Hierarchy* hier = CurrentHierarchy();
    if (!hier) return 0;
    auto point = std::make_unique<LegacyVia>();
    point->Rec = rec;
    point->Status = rec.Status;
    // Bend points share the via's class and record but have their own map, so one id can name both
    // a via and a bend point.
    return Adopt(hier->BendPoints, id, std::move(point));
}

Id16 LegacyKernel::V_ReadVia(Id16 id, LegacyViaRec& rec) const {
    const auto* via = Design<LegacyVia>(DB_ViaMap(), id);
    if (!via) return 0;
    rec = via->Rec;
    // Copied after the whole record, or the record's own status would overwrite it.
    rec.Status = via->Status;
    return 1;
}

Id16 LegacyKernel::T_ReadBendPoint(Id16 id, LegacyViaRec& rec) const {
    const auto* point = Design<LegacyVia>(DB_BendPointMap(), id);
    if (!point) return 0;
    rec = point->Rec;
    rec.Status = point->Status;
    return 1;
}

Id16 LegacyKernel::T_AddTrace(Id16 id, const LegacyTraceRec& rec) {
    Hierarchy* hier = CurrentHierarchy();
    // RecordCount limits the record numbers later on. With 0 the trace is accepted but can take no
    // records.
    if (!hier || rec.RecordCount < 0) return 0;
    auto trace = std::make_unique<LegacyTrace>();
    trace->Rec = rec;
    trace->Status = rec.Status;
    return Adopt(hier->Traces, id, std::move(trace));
}

Id16 LegacyKernel::T_AddRecord(Id16 trace, Id16 n, const LegacyTraceSegRec& rec) {
    auto* owner = Design<LegacyTrace>(DB_TraceMap(), trace);
    // Record numbers run from 1 to RecordCount and may come in any order, each once. With a count
    // of 3, record 4 is refused, as is a second record 1.
    if (!owner || n < 1 || n > owner->Rec.RecordCount || owner->Records.contains(n)) return 0;
    owner->Records.emplace_hint(owner->Records.end(), n, rec);
    return n;
}

Id16 LegacyKernel::T_ReadTrace(Id16 id, LegacyTraceRec& rec) const {
    const auto* trace = Design<LegacyTrace>(DB_TraceMap(), id);
    if (!trace) return 0;
    rec = trace->Rec;
    rec.Status = trace->Status;
    return 1;
}

Id16 LegacyKernel::T_ReadRecord(Id16 trace, Id16 n, LegacyTraceSegRec& rec) const {
    const auto* owner = Design<LegacyTrace>(DB_TraceMap(), trace);
    if (!owner) return 0;
    // A number within the count may still have no record, and that reads as 0 too.
    const auto found = owner->Records.find(n);
    if (found == owner->Records.end()) return 0;
    rec = found->second;
    return 1;
}

Id16 LegacyKernel::T_AddLayoutText(const LegacyItemRec& rec) {
    Hierarchy* hier = CurrentHierarchy();
    // Returns the text's position within the hierarchy, counted from 1.
    return hier ? AppendItem(hier->LayoutTexts, rec) : Id16{0};
}

// Layout components.

Id16 LegacyKernel::L_AddComponent(Id16 id, const LegacyLayCompRec& rec) {
    Hierarchy* hier = CurrentHierarchy();
    if (!hier || id == 0 || hier->LayComps.contains(id) || !IsStorableName(rec.Name)) return 0;
    auto component = std::make_unique<LegacyLayComp>();
    component->Rec = rec;
    // The stated count is dropped and built up again by L_AddSchCompId. Were it kept, a component
    // stating 2 links would report 2 before it had any.
    component->Rec.LinkCount = 0;
    component->Name = rec.Name;
    component->Status = rec.Status;
    // The part comes from Value2 and the symbol from Value1; C_AddComponent does the same.
    component->PartId = rec.Value2;
    component->SymbolId = rec.Value1;
    Register(*component);
    // L_AddText finds its array through this handle, so it must be made before the first text.
    NewArray(component->Texts);
    hier->LayCompIndex.emplace_hint(hier->LayCompIndex.end(), id, component.get());
    hier->LayComps.emplace_hint(hier->LayComps.end(), id, std::move(component));
    return id;
}

Id16 LegacyKernel::L_AddSchCompId(Id16 id, Id16 schComp) {
    auto* component = Design<LegacyLayComp>(DB_LayCompMap(), id);
    if (!component || component->SchCompIds.size() >= kMaxCount) return 0;
    component->SchCompIds.push_back(schComp);
    // The count follows the list, so L_ReadComponent reports the links really held. The result is
    // the new link's position from 1, and a repeated id is kept as another link.
    component->Rec.LinkCount = static_cast<Id16>(component->SchCompIds.size());
    return component->Rec.LinkCount;
}

Id16 LegacyKernel::L_AddText(Id16 id, const LegacyItemRec& rec) {
    auto* component = Design<LegacyLayComp>(DB_LayCompMap(), id);
    return component ? AppendItem(component->Texts, rec) : Id16{0};
}

Id16 LegacyKernel::L_ReadComponent(Id16 id, LegacyLayCompRec& rec) const {
    const auto* component = Design<LegacyLayComp>(DB_LayCompMap(), id);
    if (!component) return 0;
    // The whole record is copied first, then status and name are taken from the object, where
    // later changes such as a rename would be made.
    rec = component->Rec;
    rec.Status = component->Status;
    rec.Name = component->Name;
    return 1;
}

Id16 LegacyKernel::L_GetSchCompId(Id16 id, Id16 n) const {
    const auto* component = Design<LegacyLayComp>(DB_LayCompMap(), id);
    if (!component || n < 1 || static_cast<std::size_t>(n) > component->SchCompIds.size()) return 0;
    // Links are counted from 1 outside and from 0 in the list: n = 1 reads element 0.
    return component->SchCompIds[static_cast<std::size_t>(n - 1)];
}

Handle LegacyKernel::L_CompTextArray(Id16 id) const {
    const auto* component = Design<LegacyLayComp>(DB_LayCompMap(), id);
    return component ? component->Texts.ArrayHandle : 0;
}

// Junctions, schematic components and branches.

Id16 LegacyKernel::J_AddJunction(Id16 id, const LegacyJunctionRec& rec) {
    Hierarchy* hier = CurrentHierarchy();
    if (!hier) return 0;
    auto junction = std::make_unique<LegacyJunction>();
    junction->Rec = rec;
    junction->Status = rec.Status;
    // Returns 0 for an id of 0 or one in use, and the new junction is then destroyed.
    return Adopt(hier->Junctions, id, std::move(junction));
}

Id16 LegacyKernel::J_ReadJunction(Id16 id, LegacyJunctionRec& rec) const {
    const auto* junction = Design<LegacyJunction>(DB_JunctMap(), id);
    if (!junction) return 0;
    rec = junction->Rec;
    rec.Status = junction->Status;
    return 1;
}

Id16 LegacyKernel::C_AddComponent(Id16 id, const LegacySchCompRec& rec) {
    Hierarchy* hier = CurrentHierarchy();
    // Schematic components have an id range of their own, so an id used by a layout component is
    // still free here.
    if (!hier || id == 0 || hier->SchComps.contains(id) || !IsStorableName(rec.Name)) return 0;
    auto component = std::make_unique<LegacySchComp>();
    component->Rec = rec;
    component->Name = rec.Name;
    component->Status = rec.Status;
    component->PartId = rec.Value2;
    component->SymbolId = rec.Value1;
    Register(*component);
    // The array handle comes right after the component is registered, and C_AddText depends on it.
    NewArray(component->Texts);
    hier->SchCompIndex.emplace_hint(hier->SchCompIndex.end(), id, component.get());
    hier->SchComps.emplace_hint(hier->SchComps.end(), id, std::move(component));
    return id;
}

Id16 LegacyKernel::C_AddText(Id16 id, const LegacyItemRec& rec) {
    auto* component = Design<LegacySchComp>(DB_SchCompMap(), id);
    return component ? AppendItem(component->Texts, rec) : Id16{0};
}

Id16 LegacyKernel::C_ReadComponent(Id16 id, LegacySchCompRec& rec) const {
    const auto* component = Design<LegacySchComp>(DB_SchCompMap(), id);
    if (!component) return 0;
    rec = component->Rec;
    // Status and name come from the object and must follow the copy of the record.
    rec.Status = component->Status;
    rec.Name = component->Name;
    return 1;
}

Handle LegacyKernel::C_CompTextArray(Id16 id) const {
    const auto* component = Design<LegacySchComp>(DB_SchCompMap(), id);
    return component ? component->Texts.ArrayHandle : 0;
}

Id16 LegacyKernel::B_AddBranch(Id16 id, const LegacyBranchRec& rec) {
    Hierarchy* hier = CurrentHierarchy();
    // A negative count is refused because B_AddRecord uses it as the highest record number.
    if (!hier || rec.RecordCount < 0) return 0;
    auto branch = std::make_unique<LegacyBranch>();
    branch->Rec = rec;
    branch->Status = rec.Status;
    LegacyBranch& added = *branch;
    if (Adopt(hier->Branches, id, std::move(branch)) == 0) return 0;
    // As with a net's node map, the handle is taken only once the branch has been accepted. The
    // reference is still good because the move left the branch at its address.
    NewArray(added.Texts);
    return id;
}

Id16 LegacyKernel::B_AddRecord(Id16 branch, Id16 n, const LegacyBranchSegRec& rec) {
    auto* owner = Design<LegacyBranch>(DB_BranchMap(), branch);
    // The same rule as for trace records: numbers from 1 to RecordCount, in any order, none twice.
    if (!owner || n < 1 || n > owner->Rec.RecordCount || owner->Records.contains(n)) return 0;
    owner->Records.emplace_hint(owner->Records.end(), n, rec);
    return n;
}

Id16 LegacyKernel::B_AddText(Id16 id, const LegacyItemRec& rec) {
    auto* branch = Design<LegacyBranch>(DB_BranchMap(), id);
    // The position returned counts this branch's texts alone, starting at 1.
    return branch ? AppendItem(branch->Texts, rec) : Id16{0};
}

Id16 LegacyKernel::B_ReadBranch(Id16 id, LegacyBranchRec& rec) const {
    const auto* branch = Design<LegacyBranch>(DB_BranchMap(), id);
    if (!branch) return 0;
    rec = branch->Rec;
    // Set last, so that the object's status replaces the one copied with the record.
    rec.Status = branch->Status;
    return 1;
}

Id16 LegacyKernel::B_ReadRecord(Id16 branch, Id16 n, LegacyBranchSegRec& rec) const {
    const auto* owner = Design<LegacyBranch>(DB_BranchMap(), branch);
    if (!owner) return 0;
    const auto found = owner->Records.find(n);
    // Gaps are possible, since nothing here requires all the numbers up to RecordCount to be
    // filled.
    if (found == owner->Records.end()) return 0;
    rec = found->second;
    return 1;
}

Handle LegacyKernel::B_BranchTextArray(Id16 id) const {
    const auto* branch = Design<LegacyBranch>(DB_BranchMap(), id);
    // A handle of 0 means the branch is unknown. A branch with no texts still has a handle,
    // because B_AddBranch makes one for it.
    return branch ? branch->Texts.ArrayHandle : 0;
}

}  // namespace kvxkern16to32
