// N_, V_, T_, J_, B_: nets, buses, vias, bend points, traces, junctions and branches of the current
// hierarchy, and the design fields of its components.
#include "kernel/components.h"
#include "kernel/design_builder.h"
#include "kernel/design_objects.h"
#include "kernel/objects.h"
#include "platform/kernel/face/face_support.h"

namespace kernel {

using namespace face;
using impl::DesignPath;
using impl::DesignPoint;
using impl::Hierarchy;
using impl::Net;
using impl::ObjKind;
using impl::ObjMap;

namespace {

Hierarchy* CurrentHierarchy() {
    Store* store = LiveStore();
    return store && store->Open() ? store->Open()->CurrentHierarchy() : nullptr;
}

template <class T>
T* Lookup(ObjMap<T> Hierarchy::*map, std::int32_t id) {
    Hierarchy* hier = CurrentHierarchy();
    if (!hier || id == 0) return nullptr;
    const auto found = (hier->*map).Elements.find(id);
    return found == (hier->*map).Elements.end() ? nullptr : found->second.get();
}

// Puts a new object under the wanted id, or a fresh one for 0; 0 when the id is taken.
template <class T>
std::int32_t Place(ObjMap<T> Hierarchy::*map, std::int32_t id, std::unique_ptr<T> object) {
    Hierarchy* hier = CurrentHierarchy();
    if (!hier) return 0;
    auto& elements = (hier->*map).Elements;
    if (id == 0) id = impl::FreshKey(hier->*map, 1);
    if (id == 0 || !elements.emplace(id, std::move(object)).second) return 0;
    return id;
}

template <class T>
Object HandleTo(T* object) {
    return object ? LiveStore()->HandleOf(*object) : Object{};
}

std::int32_t MakeNet(ObjMap<Net> Hierarchy::*map, ObjKind kind, std::int32_t id, std::int32_t status,
                     std::string_view name) {
    auto net = std::make_unique<Net>(kind);
    net->Status = status;
    net->Name = name;
    return Place(map, id, std::move(net));
}

std::int32_t MakePoint(ObjMap<DesignPoint> Hierarchy::*map, ObjKind kind, std::int32_t id,
                       std::int32_t status, std::int32_t x, std::int32_t y) {
    auto point = std::make_unique<DesignPoint>(kind);
    point->Status = status;
    point->X = x, point->Y = y;
    return Place(map, id, std::move(point));
}

std::int32_t MakePath(ObjMap<DesignPath> Hierarchy::*map, ObjKind kind, std::int32_t id, std::int32_t status,
                      std::int32_t value1) {
    auto path = std::make_unique<DesignPath>(kind);
    path->Status = status;
    path->Value1 = value1;
    return Place(map, id, std::move(path));
}

// A new record under its number, which becomes the one inserted last; null when refused.
impl::PathRecord* NewRecord(DesignPath* path, std::int32_t no, std::int32_t kind) {
    if (!path || no < 1) return nullptr;
    const auto [at, made] = path->Records.try_emplace(no);
    if (!made) return nullptr;
    at->second.Kind = kind;
    path->LastRecord = no;
    return &at->second;
}

impl::PathRecord* RecordOf(DesignPath* path, std::int32_t no) {
    if (!path) return nullptr;
    const auto found = path->Records.find(no);
    return found == path->Records.end() ? nullptr : &found->second;
}

std::int32_t ReadPoint(DesignPoint* point, DesignPointRec& rec) {
    if (!point) return 0;
    rec = {point->Status, point->X, point->Y, point->Value1, point->Value2, point->PageId};
    return 1;
}

std::int32_t ReadPath(DesignPath* path, PathRec& rec) {
    if (!path) return 0;
    rec = {path->Status, path->Value1, path->PageId, static_cast<std::int32_t>(path->Records.size()),
           path->Records.empty() ? 0 : path->Records.rbegin()->first};
    return 1;
}

std::int32_t ReadRecord(DesignPath* path, std::int32_t no, PathRecordRec& rec) {
    const impl::PathRecord* record = RecordOf(path, no);
    if (!record) return 0;
    rec = {record->Kind,    record->X,       record->Y,       record->Value1,
           record->Value2,  record->Width,   record->Gap,     record->Arc ? 1 : 0,
           record->VectorX, record->VectorY, record->ArcValue};
    return 1;
}

std::int32_t ReadNet(Net* net, NetRec& rec) {
    if (!net) return 0;
    const std::size_t count = net->Kind == ObjKind::Bus ? net->Members.size() : net->Nodes.size();
    rec = {net->Status, Intern(net->Name.View()), static_cast<std::int32_t>(count)};
    return 1;
}

impl::Component* FindComponent(bool layout, std::int32_t id) {
    return Lookup(layout ? &Hierarchy::LayComponents : &Hierarchy::SchComponents, id);
}

// A component made by the builder's call, then given its status.
std::int32_t WithStatus(bool layout, std::int32_t made, std::int32_t status) {
    if (impl::Component* component = FindComponent(layout, made)) component->Status = status;
    return made;
}

std::int32_t ReadCompDesign(impl::Component* component, CompDesignRec& rec) {
    if (!component) return 0;
    rec = {component->Status, Intern(component->Name.View()),
           component->PartId, component->SymbolOrPackageId,
           component->Mirror, component->Attr1,
           component->Attr2,  component->PageId,
           component->X,      component->Y,
           component->Angle,  static_cast<std::int32_t>(component->SchCompIds.size())};
    return 1;
}

}  // namespace

// Nets and buses

std::int32_t N_CreateNet(std::int32_t id, std::int32_t status, std::string_view name) {
    return MakeNet(&Hierarchy::Nets, ObjKind::Net, id, status, name);
}

std::int32_t N_CreateNode(std::int32_t netId, std::int32_t nodeId, std::int32_t v1, std::int32_t v2,
                          std::int32_t v3, std::int32_t v4) {
    Net* net = Lookup(&Hierarchy::Nets, netId);
    if (!net || net->Nodes.size() >= static_cast<std::size_t>(INT32_MAX)) return 0;
    auto node = std::make_unique<impl::NetNode>();
    node->Id = nodeId;
    node->Values[0] = v1, node->Values[1] = v2, node->Values[2] = v3, node->Values[3] = v4;
    net->Nodes.push_back(std::move(node));
    return static_cast<std::int32_t>(net->Nodes.size());
}

Object N_Node(std::int32_t netId, std::int32_t nodeNo) {
    Net* net = Lookup(&Hierarchy::Nets, netId);
    if (!net || nodeNo < 1 || static_cast<std::size_t>(nodeNo) > net->Nodes.size()) return Object{};
    return HandleTo(net->Nodes[static_cast<std::size_t>(nodeNo) - 1].get());
}

std::int32_t N_CreateBus(std::int32_t id, std::int32_t status, std::string_view name) {
    return MakeNet(&Hierarchy::Buses, ObjKind::Bus, id, status, name);
}

std::int32_t N_SetBusMember(std::int32_t busId, std::int32_t net, std::int32_t memberNo) {
    Net* bus = Lookup(&Hierarchy::Buses, busId);
    if (!bus || memberNo < 0) return 0;
    bus->Members[memberNo] = net;
    return 1;
}

std::int32_t N_ReadNet(std::int32_t id, NetRec& rec) {
    return ReadNet(Lookup(&Hierarchy::Nets, id), rec);
}

std::int32_t N_ReadNode(std::int32_t netId, std::int32_t nodeNo, NodeRec& rec) {
    Net* net = Lookup(&Hierarchy::Nets, netId);
    if (!net || nodeNo < 1 || static_cast<std::size_t>(nodeNo) > net->Nodes.size()) return 0;
    const impl::NetNode& node = *net->Nodes[static_cast<std::size_t>(nodeNo) - 1];
    rec = {node.Id,
           node.Status,
           {node.Values[0], node.Values[1], node.Values[2], node.Values[3]},
           node.X,
           node.Y};
    return 1;
}

std::int32_t N_ReadBus(std::int32_t id, NetRec& rec) {
    return ReadNet(Lookup(&Hierarchy::Buses, id), rec);
}

std::int32_t N_ReadBusMember(std::int32_t busId, std::int32_t memberNo) {
    Net* bus = Lookup(&Hierarchy::Buses, busId);
    if (!bus) return 0;
    const auto found = bus->Members.find(memberNo);
    return found == bus->Members.end() ? 0 : found->second;
}

std::int32_t N_GetNodeView() {
    Store* store = LiveStore();
    return store && store->Open() && store->Open()->LayoutNodeView ? 1 : 0;
}

// Vias, bend points, junctions

std::int32_t V_CreateVia(std::int32_t id, std::int32_t status, std::int32_t x, std::int32_t y,
                         std::int32_t value2, std::int32_t value1) {
    const std::int32_t made = MakePoint(&Hierarchy::Vias, ObjKind::Via, id, status, x, y);
    if (DesignPoint* via = Lookup(&Hierarchy::Vias, made)) via->Value1 = value1, via->Value2 = value2;
    return made;
}

std::int32_t V_ReadVia(std::int32_t id, DesignPointRec& rec) {
    return ReadPoint(Lookup(&Hierarchy::Vias, id), rec);
}

std::int32_t T_CreateBendPoint(std::int32_t id, std::int32_t status, std::int32_t x, std::int32_t y) {
    return MakePoint(&Hierarchy::BendPoints, ObjKind::BendPoint, id, status, x, y);
}

Object T_BendPoint(std::int32_t id) {
    return HandleTo(Lookup(&Hierarchy::BendPoints, id));
}

std::int32_t T_ReadBendPoint(std::int32_t id, DesignPointRec& rec) {
    return ReadPoint(Lookup(&Hierarchy::BendPoints, id), rec);
}

std::int32_t J_CreateJunction(std::int32_t id, std::int32_t status, std::int32_t x, std::int32_t y) {
    const std::int32_t made = MakePoint(&Hierarchy::Junctions, ObjKind::Junction, id, status, x, y);
    Hierarchy* hier = CurrentHierarchy();
    if (DesignPoint* junction = Lookup(&Hierarchy::Junctions, made)) junction->PageId = hier->CurrentPage;
    return made;
}

Object J_Junction(std::int32_t id) {
    return HandleTo(Lookup(&Hierarchy::Junctions, id));
}

std::int32_t J_ReadJunction(std::int32_t id, DesignPointRec& rec) {
    return ReadPoint(Lookup(&Hierarchy::Junctions, id), rec);
}

// Traces and branches

std::int32_t T_CreateTrace(std::int32_t id, std::int32_t status, std::int32_t value1) {
    return MakePath(&Hierarchy::Traces, ObjKind::Trace, id, status, value1);
}

Object T_Trace(std::int32_t id) {
    return HandleTo(Lookup(&Hierarchy::Traces, id));
}

std::int32_t T_InsertRecord(std::int32_t trace, std::int32_t no, std::int32_t kind, std::int32_t v1,
                            std::int32_t v2, std::int32_t width) {
    impl::PathRecord* record = NewRecord(Lookup(&Hierarchy::Traces, trace), no, kind);
    if (!record) return 0;
    record->Value1 = v1, record->Value2 = v2, record->Width = width;
    return 1;
}

std::int32_t T_InsertArcRecord(std::int32_t trace, std::int32_t no, std::int32_t kind, std::int32_t vectorX,
                               std::int32_t vectorY, std::int32_t arcValue) {
    impl::PathRecord* record = NewRecord(Lookup(&Hierarchy::Traces, trace), no, kind);
    if (!record) return 0;
    record->Arc = true;
    record->VectorX = vectorX, record->VectorY = vectorY, record->ArcValue = arcValue;
    return 1;
}

void T_ChangeRecordGap(std::int32_t trace, std::int32_t no, std::int32_t gap) {
    if (impl::PathRecord* record = RecordOf(Lookup(&Hierarchy::Traces, trace), no)) record->Gap = gap;
}

void T_ChangeRecordWidth(std::int32_t trace, std::int32_t no, std::int32_t width) {
    if (impl::PathRecord* record = RecordOf(Lookup(&Hierarchy::Traces, trace), no)) record->Width = width;
}

std::int32_t T_ReadTrace(std::int32_t id, PathRec& rec) {
    return ReadPath(Lookup(&Hierarchy::Traces, id), rec);
}

std::int32_t T_ReadRecord(std::int32_t trace, std::int32_t no, PathRecordRec& rec) {
    return ReadRecord(Lookup(&Hierarchy::Traces, trace), no, rec);
}

std::int32_t B_CreateBranch(std::int32_t id, std::int32_t status, std::int32_t value1) {
    const std::int32_t made = MakePath(&Hierarchy::Branches, ObjKind::Branch, id, status, value1);
    Hierarchy* hier = CurrentHierarchy();
    if (DesignPath* branch = Lookup(&Hierarchy::Branches, made)) branch->PageId = hier->CurrentPage;
    return made;
}

Object B_Branch(std::int32_t id) {
    return HandleTo(Lookup(&Hierarchy::Branches, id));
}

std::int32_t B_InsertRecord(std::int32_t branch, std::int32_t no, std::int32_t v1, std::int32_t v2) {
    impl::PathRecord* record = NewRecord(Lookup(&Hierarchy::Branches, branch), no, 0);
    if (!record) return 0;
    record->Value1 = v1, record->Value2 = v2;
    return 1;
}

Array B_BranchTextArray(std::int32_t id) {
    DesignPath* branch = Lookup(&Hierarchy::Branches, id);
    return branch ? LiveStore()->HandleOf(branch->Texts) : Array{};
}

std::int32_t B_ReadBranch(std::int32_t id, PathRec& rec) {
    return ReadPath(Lookup(&Hierarchy::Branches, id), rec);
}

std::int32_t B_ReadRecord(std::int32_t branch, std::int32_t no, PathRecordRec& rec) {
    return ReadRecord(Lookup(&Hierarchy::Branches, branch), no, rec);
}

// Components

std::int32_t C_CreateComponent(std::int32_t id, std::string_view name, std::int32_t status,
                               std::int32_t partId, std::int32_t symbolId, std::int32_t mirror,
                               std::int32_t x, std::int32_t y, std::int32_t angle) {
    return WithStatus(false, C_AddComponent(id, name, {partId, symbolId, 0, x, y, angle, mirror}), status);
}

void C_ChangeCompAttr(std::int32_t id, std::int32_t attr1, std::int32_t attr2) {
    if (impl::Component* component = FindComponent(false, id))
        component->Attr1 = attr1, component->Attr2 = attr2;
}

std::int32_t L_CreateComponent(std::int32_t id, std::string_view name, std::int32_t status,
                               std::int32_t partId, std::int32_t packageId, std::int32_t side, std::int32_t x,
                               std::int32_t y, std::int32_t angle) {
    return WithStatus(true, L_AddComponent(id, name, {partId, packageId, 0, x, y, angle, side}), status);
}

std::int32_t L_AddSchCompId(std::int32_t id, std::int32_t schCompId) {
    impl::Component* component = FindComponent(true, id);
    if (!component || schCompId == 0) return 0;
    component->SchCompIds.push_back(schCompId);
    return 1;
}

std::int32_t L_GetSchCompId(std::int32_t id, std::int32_t n) {
    const impl::Component* component = FindComponent(true, id);
    if (!component || n < 1 || static_cast<std::size_t>(n) > component->SchCompIds.size()) return 0;
    return component->SchCompIds[static_cast<std::size_t>(n) - 1];
}

std::int32_t C_ReadCompDesign(std::int32_t id, CompDesignRec& rec) {
    return ReadCompDesign(FindComponent(false, id), rec);
}

std::int32_t L_ReadCompDesign(std::int32_t id, CompDesignRec& rec) {
    return ReadCompDesign(FindComponent(true, id), rec);
}

// Objects

void O_ChangePosition(Object object, std::int32_t x, std::int32_t y) {
    Store* store = LiveStore();
    impl::Obj* found = store ? store->Find(object) : nullptr;
    if (!found) return;
    switch (found->Kind) {
        case ObjKind::Entry: {
            // The pinout text is placed relative to the entry, so it follows by itself.
            auto& entry = static_cast<impl::Entry&>(*found);
            entry.X = x, entry.Y = y;
            break;
        }
        case ObjKind::Node: {
            auto& node = static_cast<impl::NetNode&>(*found);
            node.X = x, node.Y = y;
            break;
        }
        case ObjKind::Via:
        case ObjKind::BendPoint:
        case ObjKind::Junction: {
            auto& point = static_cast<DesignPoint&>(*found);
            point.X = x, point.Y = y;
            break;
        }
        case ObjKind::Trace:
        case ObjKind::Branch: {
            // A path is built record by record: the position given is that of the record just made.
            auto& path = static_cast<DesignPath&>(*found);
            if (impl::PathRecord* record = RecordOf(&path, path.LastRecord)) record->X = x, record->Y = y;
            break;
        }
        default:
            break;
    }
}

void O_ChangePage(Object object, std::int32_t page) {
    Store* store = LiveStore();
    impl::Obj* found = store ? store->Find(object) : nullptr;
    if (!found) return;
    switch (found->Kind) {
        case ObjKind::Junction:
            static_cast<DesignPoint&>(*found).PageId = page;
            break;
        case ObjKind::Branch:
            static_cast<DesignPath&>(*found).PageId = page;
            break;
        case ObjKind::SchComponent:
            static_cast<impl::Component&>(*found).PageId = page;
            break;
        default:
            break;
    }
}

}  // namespace kernel
