/*
 * Copies nets, buses, vias, components, traces, junctions, branches and texts from the legacy
 * kernel into the 32-bit one. A converter reads a legacy record, copies it into a record class,
 * scales its lengths there and then creates the 32-bit object, adding what the create call does
 * not take through the handle it returned. Records that cannot be read are skipped. The page
 * converters work from an index that must be built first, while the same hierarchy is current.
 * Objects made before a converter stops stay in the database.
 */
#include "converter/design_objects.h"

#include "converter/conv_errors.h"
#include "converter/symbol_content.h"

namespace converter {
namespace {

using kvxkern16to32::Handle;
using kvxkern16to32::Id16;
using kvxkern16to32::LegacyCursor;
using kvxkern16to32::LegacyKernel;

// Every id of a legacy map, until one whose low 16 bits are 0.
template <class F>
void ForEachId(const LegacyKernel& k16, Handle map, F&& f) {
    // The cursor is local to the call, so walks can be nested, as for the nodes within a net. A
    // return inside f leaves only the current id; a converter that must stop the whole walk on
    // failure writes this loop out itself.
    LegacyCursor cursor = k16.OM_GetFirst(map);
    for (Id16 id = k16.OM_SearchMask(map, cursor, 0, 0); id != 0; id = k16.OM_SearchMask(map, cursor, 0, 0))
        f(id);
}

// The text items of a legacy array into a 32-bit array; 1 when a text was not made.
std::int32_t ConvertTexts(ConversionEngine& engine, Handle legacyArray, std::int32_t array,
                          std::int32_t factor) {
    // Factor must be the one of the object that owns the texts. Texts added before a failure stay
    // in the array.
    auto& k16 = engine.K16;
    const Id16 n = k16.OA_GetCount(legacyArray);
    // The test i > 0 ends the loop when the increment wraps. With i <= n alone, a count equal to
    // the largest Id16 would never be exceeded and the loop would not end.
    for (Id16 i = 1; i <= n && i > 0; ++i) {
        kvxkern16to32::LegacyItemRec rec;
        // Only items read as kind 6 are texts; anything else in the array, or an item that cannot
        // be read, is passed over without counting as a failure.
        if (k16.I_ReadItem(k16.OA_Object(legacyArray, i), rec) != 6) continue;
        KernelTextItemData text;
        CopyTextItem(text, rec);
        if (!AddText32(engine, array, std::move(text), factor)) return 1;
    }
    return 0;
}

// The copiers: each legacy record field by field into its record class, without scaling.

Q32_kvxKernel::KernelNodeData CopyNode(const kvxkern16to32::LegacyNodeRec& rec) {
    // The values are matched by position here and in the copiers below, so a changed field order
    // in a record class must be followed here.
    return {rec.Flags, rec.Value1, rec.Value2, rec.Value3, rec.Value4, {rec.X, rec.Y}};
}

// Serves bend points too, which are read into the same legacy record.
Q32_kvxKernel::KernelViaData CopyVia(const kvxkern16to32::LegacyViaRec& rec) {
    return {rec.Status, {rec.X, rec.Y}, rec.Value1, rec.Value2};
}

Q32_kvxKernel::KernelLayCompData CopyLayComp(const kvxkern16to32::LegacyLayCompRec& rec) {
    return {rec.Status, rec.Name,   {rec.X, rec.Y}, rec.Angle,
            rec.Value1, rec.Value2, rec.Value3,     rec.LinkCount};
}

Q32_kvxKernel::KernelTraceSegData CopyTraceSeg(const kvxkern16to32::LegacyTraceSegRec& rec) {
    return {rec.Kind, rec.Value1, rec.Value2, rec.Width, rec.Gap, {rec.X, rec.Y}};
}

// Takes the same legacy record as CopyTraceSeg but reads its vector and arc value instead of its
// width and gap. The caller decides by Kind which of the two applies.
Q32_kvxKernel::KernelArcSegData CopyArcSeg(const kvxkern16to32::LegacyTraceSegRec& rec) {
    return {rec.Kind, {rec.VectorX, rec.VectorY}, rec.ArcValue, {rec.X, rec.Y}};
}

Q32_kvxKernel::KernelJunctionData CopyJunction(const kvxkern16to32::LegacyJunctionRec& rec) {
    return {rec.Status, rec.Page, {rec.X, rec.Y}};
}

Q32_kvxKernel::KernelSchCompData CopySchComp(const kvxkern16to32::LegacySchCompRec& rec) {
    return {rec.Status, rec.Name, {rec.X, rec.Y}, rec.Value1, rec.Value2, rec.Value3,
            rec.Value4, rec.Page, rec.Value5,     rec.Angle,  rec.Value6};
}

}  // namespace

// Nets, buses, vias, bend points

std::int32_t ConvertNets(ConversionEngine& engine) {
    // The net must exist before its nodes, as they are created through its handle. A net that
    // cannot be read is skipped together with its nodes.
    auto& k16 = engine.K16;
    auto& k32 = engine.K32;
    ForEachId(k16, k16.DB_NetMap(), [&](Id16 id) {
        kvxkern16to32::LegacyNetRec rec;
        if (k16.N_ReadNet(id, rec) == 0) return;
        Q32_kvxKernel::KernelNetData net{rec.Status, rec.Name, rec.Count};
        const std::int32_t handle = k32.Nets.CreateNet(id, net.Status, net.Name);
        ForEachId(k16, k16.N_NodeMap(id), [&](Id16 nodeId) {
            kvxkern16to32::LegacyNodeRec legacy;
            if (k16.N_ReadNode(id, nodeId, legacy) == 0) return;
            Q32_kvxKernel::KernelNodeData node = CopyNode(legacy);
            // One net can hold both layout and schematic nodes, so the factor is chosen for each
            // node. Flags 0x06 have bit 0x02 set and take the layout factor; flags 0x04 take the
            // schematic one.
            const std::int32_t f = (node.Flags & 0x02) != 0 ? engine.Units.LayFactor : engine.Units.SchFactor;
            ScalePoint(node.Position, f);
            const std::int32_t no =
                k32.Nets.CreateNode(handle, nodeId, node.Value1, node.Value2, node.Value3, node.Value4);
            // CreateNode takes neither flags nor position and answers a node number. The number is
            // turned into an object here so that both can be set on it.
            const std::int32_t object = k32.Nets.Node(handle, no);
            k32.Objects.Mask(object, node.Flags, node.Flags);
            k32.Objects.ChangePosition(object, node.Position.X, node.Position.Y);
        });
    });
    return 0;
}

std::int32_t ConvertBuses(ConversionEngine& engine) {
    auto& k16 = engine.K16;
    auto& k32 = engine.K32;
    ForEachId(k16, k16.DB_BusMap(), [&](Id16 id) {
        kvxkern16to32::LegacyBusRec rec;
        if (k16.N_ReadBus(id, rec) == 0) return;
        Q32_kvxKernel::KernelNetData bus{rec.Status, rec.Name, rec.Count};
        const std::int32_t handle = k32.Nets.CreateBus(id, bus.Status, bus.Name);
        // Slots 0 up to and including Count are asked. A member keeps its slot number, so with
        // Count 3 and slot 2 empty, the member of slot 3 is still set at 3 and not moved up.
        for (std::int32_t i = 0; i <= bus.Count; ++i) {
            const Id16 member = k16.N_ReadBusMember(id, static_cast<Id16>(i));
            if (member != 0) k32.Nets.SetBusMember(handle, member, i);
        }
    });
    return 0;
}

std::int32_t ConvertVias(ConversionEngine& engine) {
    auto& k16 = engine.K16;
    ForEachId(k16, k16.DB_ViaMap(), [&](Id16 id) {
        kvxkern16to32::LegacyViaRec rec;
        if (k16.V_ReadVia(id, rec) == 0) return;
        auto via = CopyVia(rec);
        ScalePoint(via.Position, engine.Units.LayFactor);
        // Value2 is passed before Value1, the reverse of their order in the record.
        engine.K32.Vias.CreateVia(id, via.Status, via.Position.X, via.Position.Y, via.Value2, via.Value1);
    });
    return 0;
}

std::int32_t ConvertBendPoints(ConversionEngine& engine) {
    auto& k16 = engine.K16;
    auto& k32 = engine.K32;
    ForEachId(k16, k16.DB_BendPointMap(), [&](Id16 id) {
        kvxkern16to32::LegacyViaRec rec;
        if (k16.T_ReadBendPoint(id, rec) == 0) return;
        auto point = CopyVia(rec);
        ScalePoint(point.Position, engine.Units.LayFactor);
        const std::int32_t handle =
            k32.Traces.CreateBendPoint(id, point.Status, point.Position.X, point.Position.Y);
        // The status goes in twice: as an argument of the create call and, here, as bits switched
        // on in the finished object.
        k32.Objects.Mask(k32.Traces.BendPoint(handle), point.Status, point.Status);
    });
    return 0;
}

// Layout components and traces

std::int32_t ConvertLayComps(ConversionEngine& engine) {
    auto& k16 = engine.K16;
    auto& k32 = engine.K32;
    // Holds the result of the last component's texts. As 1 returns at once, the value after the
    // loop is 0, also for an empty map.
    std::int32_t status = 0;
    const Handle map = k16.DB_LayCompMap();
    LegacyCursor cursor = k16.OM_GetFirst(map);
    for (Id16 id = k16.OM_SearchMask(map, cursor, 0, 0); id != 0; id = k16.OM_SearchMask(map, cursor, 0, 0)) {
        kvxkern16to32::LegacyLayCompRec rec;
        if (k16.L_ReadComponent(id, rec) == 0) continue;
        Q32_kvxKernel::KernelLayCompData comp = CopyLayComp(rec);
        ScalePoint(comp.Position, engine.Units.LayFactor);
        // The angle is converted on its own and does not depend on the unit factors.
        comp.Angle = Turned(comp.Angle);
        const std::int32_t handle =
            k32.LayComps.CreateComponent(id, comp.Name, comp.Status, comp.Value2, comp.Value1, comp.Value3,
                                         comp.Position.X, comp.Position.Y, comp.Angle);
        // Links are numbered from 1, and a link of id 0 is left out.
        for (std::int32_t i = 1; i <= comp.LinkCount; ++i) {
            const Id16 sch = k16.L_GetSchCompId(id, static_cast<Id16>(i));
            if (sch != 0) k32.LayComps.AddSchCompId(id, sch);
        }
        status = ConvertLayCompTexts(engine, id, handle);
        if (status == 1) return 1;
    }
    return status;
}

std::int32_t ConvertTraces(ConversionEngine& engine) {
    auto& k16 = engine.K16;
    auto& k32 = engine.K32;
    const std::int32_t f = engine.Units.LayFactor;
    const Handle map = k16.DB_TraceMap();
    LegacyCursor cursor = k16.OM_GetFirst(map);
    // The node view is kernel state that outlasts this call, so it is set before any trace is
    // read. ConvertBranches sets the legacy kernel's view back to 0 for its own reads.
    k16.N_SetNodeView(1);
    k32.Nets.SetNodeView(1);
    for (Id16 id = k16.OM_SearchMask(map, cursor, 0, 0); id != 0; id = k16.OM_SearchMask(map, cursor, 0, 0)) {
        kvxkern16to32::LegacyTraceRec rec;
        if (k16.T_ReadTrace(id, rec) == 0) continue;
        const Q32_kvxKernel::KernelTraceData trace{rec.Status, rec.Value1, rec.RecordCount};
        const std::int32_t handle = k32.Traces.CreateTrace(id, trace.Status, trace.Value1);
        const std::int32_t object = k32.Traces.Trace(handle);
        for (std::int32_t i = 1; i <= trace.RecordCount; ++i) {
            kvxkern16to32::LegacyTraceSegRec seg;
            if (k16.T_ReadRecord(id, static_cast<Id16>(i), seg) == 0) continue;
            Q32_kvxKernel::KernelPoint at;
            // Either bit of 0x30 makes the record an arc: Kind 0x10 or 0x20 goes this way, Kind
            // 0x01 is a straight segment.
            if ((seg.Kind & 0x30) != 0) {
                Q32_kvxKernel::KernelArcSegData arc = CopyArcSeg(seg);
                ScalePoint(arc.Position, f);
                ScalePoint(arc.Vector, f);
                // Kept before scaling because PrepareArcRecord is given the legacy value, while
                // InsertArcRecord gets the scaled one. The preparation comes before the insertion
                // of the same record number.
                const std::int32_t unscaled = arc.ArcValue;
                arc.ArcValue = Scaled(arc.ArcValue, f);
                k32.Traces.PrepareArcRecord(handle, i, unscaled);
                if (k32.Traces.InsertArcRecord(handle, i, arc.Kind, arc.Vector.X, arc.Vector.Y,
                                               arc.ArcValue) == 0) {
                    ShowConvError(engine.Boxes, 47, "");
                    return 1;
                }
                at = arc.Position;
            } else {
                Q32_kvxKernel::KernelTraceSegData line = CopyTraceSeg(seg);
                line.Gap = Scaled(line.Gap, f);
                line.Width = Scaled(line.Width, f);
                ScalePoint(line.Position, f);
                if (k32.Traces.InsertRecord(handle, i, line.Kind, line.Value1, line.Value2, line.Width) ==
                    0) {
                    ShowConvError(engine.Boxes, 48, "");
                    return 1;
                }
                // The gap is no argument of InsertRecord, so it can be set only once the record
                // exists.
                k32.Traces.ChangeRecordGap(handle, i, line.Gap);
                k32.Traces.ChangeRecordWidth(handle, i, line.Width);
                at = line.Position;
            }
            // The point belongs to the record just inserted.
            k32.Objects.ChangePosition(object, at.X, at.Y);
        }
    }
    return 0;
}

std::int32_t ConvertLayoutTexts(ConversionEngine& engine) {
    // These texts belong to no component or branch; they go from one database-wide array to the
    // other.
    return ConvertTexts(engine, engine.K16.DB_LayoutTextArray(), engine.K32.Database.LayoutTextArray(),
                        engine.Units.LayFactor);
}

// Page objects

namespace {

const std::vector<Id16>& OnPage(const std::map<Id16, std::vector<Id16>>& byPage, Id16 page) {
    // Static, so that the reference returned for a page without objects stays valid after the
    // call.
    static const std::vector<Id16> none;
    const auto found = byPage.find(page);
    return found == byPage.end() ? none : found->second;
}

}  // namespace

PageObjects IndexPageObjects(const LegacyKernel& k16) {
    // Only ids are kept; the page converters read the records again. Junctions 4, 7 and 9 on pages
    // 2, 1 and 2 give the lists {7} for page 1 and {4, 9} for page 2. A record that cannot be read
    // gets into no list.
    PageObjects objects;
    ForEachId(k16, k16.DB_JunctMap(), [&](Id16 id) {
        kvxkern16to32::LegacyJunctionRec rec;
        if (k16.J_ReadJunction(id, rec) != 0) objects.Junctions[rec.Page].push_back(id);
    });
    ForEachId(k16, k16.DB_SchCompMap(), [&](Id16 id) {
        kvxkern16to32::LegacySchCompRec rec;
        if (k16.C_ReadComponent(id, rec) != 0) objects.SchComps[rec.Page].push_back(id);
    });
    ForEachId(k16, k16.DB_BranchMap(), [&](Id16 id) {
        kvxkern16to32::LegacyBranchRec rec;
        if (k16.B_ReadBranch(id, rec) != 0) objects.Branches[rec.Page].push_back(id);
    });
    return objects;
}

std::int32_t ConvertJunctions(ConversionEngine& engine, Id16 page, const PageObjects& objects) {
    auto& k16 = engine.K16;
    auto& k32 = engine.K32;
    for (const Id16 id : OnPage(objects.Junctions, page)) {
        kvxkern16to32::LegacyJunctionRec rec;
        // The page is compared again with the record just read, so an index that no longer matches
        // the database cannot put an object on the wrong page.
        if (k16.J_ReadJunction(id, rec) == 0 || rec.Page != page) continue;
        Q32_kvxKernel::KernelJunctionData junction = CopyJunction(rec);
        ScalePoint(junction.Position, engine.Units.SchFactor);
        const std::int32_t handle =
            k32.Junctions.CreateJunction(id, junction.Status, junction.Position.X, junction.Position.Y);
        // CreateJunction takes no page, so the page is set on the object afterwards.
        k32.Objects.ChangePage(k32.Junctions.Junction(handle), junction.Page);
    }
    return 0;
}

std::int32_t ConvertSchComps(ConversionEngine& engine, Id16 page, const PageObjects& objects) {
    auto& k16 = engine.K16;
    auto& k32 = engine.K32;
    for (const Id16 id : OnPage(objects.SchComps, page)) {
        kvxkern16to32::LegacySchCompRec rec;
        if (k16.C_ReadComponent(id, rec) == 0 || rec.Page != page) continue;
        Q32_kvxKernel::KernelSchCompData comp = CopySchComp(rec);
        ScalePoint(comp.Position, engine.Units.SchFactor);
        comp.Angle = Turned(comp.Angle);
        const std::int32_t handle =
            k32.SchComps.CreateComponent(id, comp.Name, comp.Status, comp.Value2, comp.Value1, comp.Value6,
                                         comp.Position.X, comp.Position.Y, comp.Angle);
        // Value3 and Value4 are not among the create call's arguments and follow through the
        // handle.
        k32.SchComps.ChangeCompAttr(handle, comp.Value3, comp.Value4);
        if (ConvertSchCompTexts(engine, id, handle) == 1) return 1;
    }
    return 0;
}

std::int32_t ConvertBranches(ConversionEngine& engine, Id16 page, const PageObjects& objects) {
    auto& k16 = engine.K16;
    auto& k32 = engine.K32;
    const std::int32_t f = engine.Units.SchFactor;
    // Needed because ConvertTraces leaves the legacy kernel's view at 1.
    k16.N_SetNodeView(0);
    for (const Id16 id : OnPage(objects.Branches, page)) {
        kvxkern16to32::LegacyBranchRec rec;
        if (k16.B_ReadBranch(id, rec) == 0 || rec.Page != page) continue;
        const Q32_kvxKernel::KernelBranchData branch{rec.Status, rec.Value1, rec.Page, rec.RecordCount};
        const std::int32_t handle = k32.Branches.CreateBranch(id, branch.Status, branch.Value1);
        const std::int32_t object = k32.Branches.Branch(handle);
        // The branch gets its page before its first record is inserted.
        k32.Objects.ChangePage(object, branch.Page);
        for (std::int32_t i = 1; i <= branch.RecordCount; ++i) {
            kvxkern16to32::LegacyBranchSegRec seg;
            if (k16.B_ReadRecord(id, static_cast<Id16>(i), seg) == 0) continue;
            Q32_kvxKernel::KernelBranchSegData data;
            data.Position.X = Scaled(seg.X, f);
            data.Position.Y = Scaled(seg.Y, f);
            data.Value2 = seg.Value2;
            data.Value1 = seg.Value1;
            // A refused record ends the run over the page: this branch keeps the records inserted
            // so far, but gets no texts.
            if (k32.Branches.InsertRecord(handle, i, data.Value1, data.Value2) == 0) {
                ShowConvError(engine.Boxes, 54, "");
                return 1;
            }
            // The point belongs to the record just inserted.
            k32.Objects.ChangePosition(object, data.Position.X, data.Position.Y);
        }
        if (ConvertBranchTexts(engine, id, handle) == 1) return 1;
    }
    return 0;
}

// Texts

std::int32_t ConvertSchCompTexts(ConversionEngine& engine, Id16 legacyId, std::int32_t handle) {
    // The legacy array is found by the legacy id, the new one by the handle from the create call,
    // so the component must have been created. A 1 from ConvertTexts goes on to the caller, which
    // stops.
    return ConvertTexts(engine, engine.K16.C_CompTextArray(legacyId),
                        engine.K32.SchComps.CompTextArray(handle), engine.Units.SchFactor);
}

std::int32_t ConvertLayCompTexts(ConversionEngine& engine, Id16 legacyId, std::int32_t handle) {
    // Layout components use the layout factor; the texts of schematic components and branches use
    // the schematic one.
    return ConvertTexts(engine, engine.K16.L_CompTextArray(legacyId),
                        engine.K32.LayComps.CompTextArray(handle), engine.Units.LayFactor);
}

std::int32_t ConvertBranchTexts(ConversionEngine& engine, Id16 legacyId, std::int32_t handle) {
    return ConvertTexts(engine, engine.K16.B_BranchTextArray(legacyId),
                        engine.K32.Branches.BranchTextArray(handle), engine.Units.SchFactor);
}

}  // namespace converter
