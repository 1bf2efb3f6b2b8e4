// N_ nets and buses, V_ vias, T_ bend points and traces, J_ junctions, B_ branches, and the
// components' design fields: the connectivity objects of the current hierarchy. Ids are the
// objects' keys in their maps; every call is harmless with an id that names nothing.
#pragma once

#include <string_view>

#include "kernel/records.h"

namespace kernel {

struct NetRec {
    std::int32_t Status = 0;
    TextRef Name = 0;
    std::int32_t NodeCount = 0;  // a bus: its member count
};

struct NodeRec {
    std::int32_t Id = 0;
    std::int32_t Status = 0;
    std::int32_t Values[4] = {0, 0, 0, 0};
    std::int32_t X = 0;
    std::int32_t Y = 0;
};

/// A via, bend point or junction; Page is a junction's.
struct DesignPointRec {
    std::int32_t Status = 0;
    std::int32_t X = 0;
    std::int32_t Y = 0;
    std::int32_t Value1 = 0;
    std::int32_t Value2 = 0;
    std::int32_t Page = 0;
};

/// A trace or branch; Page is a branch's. Records are numbered from 1 with gaps kept.
struct PathRec {
    std::int32_t Status = 0;
    std::int32_t Value1 = 0;
    std::int32_t Page = 0;
    std::int32_t RecordCount = 0;
    std::int32_t LastRecord = 0;  // the highest record number
};

/// One record of a trace or branch: a line (Value1, Value2, Width, Gap) or an arc (vector, value).
struct PathRecordRec {
    std::int32_t Kind = 0;
    std::int32_t X = 0;
    std::int32_t Y = 0;
    std::int32_t Value1 = 0;
    std::int32_t Value2 = 0;
    std::int32_t Width = 0;
    std::int32_t Gap = 0;
    std::int32_t Arc = 0;
    std::int32_t VectorX = 0;
    std::int32_t VectorY = 0;
    std::int32_t ArcValue = 0;
};

/// A component's design fields: schematic Attr1/Attr2 and page, layout links to schematic ones.
struct CompDesignRec {
    std::int32_t Status = 0;
    TextRef Name = 0;
    std::int32_t PartId = 0;
    std::int32_t SymbolId = 0;  // symbol or package
    std::int32_t Mirror = 0;
    std::int32_t Attr1 = 0;
    std::int32_t Attr2 = 0;
    std::int32_t Page = 0;
    std::int32_t X = 0;
    std::int32_t Y = 0;
    std::int32_t Angle = 0;
    std::int32_t LinkCount = 0;
};

// Creation: each takes the wanted id (0: a fresh one) and gives the id made, 0 when refused (no
// open hierarchy, or the id is taken).
KVX_API std::int32_t N_CreateNet(std::int32_t id, std::int32_t status, std::string_view name);
/// Appends a node; its number within the net from 1, 0 when refused.
KVX_API std::int32_t N_CreateNode(std::int32_t net, std::int32_t nodeId, std::int32_t v1, std::int32_t v2,
                                  std::int32_t v3, std::int32_t v4);
KVX_API Object N_Node(std::int32_t net, std::int32_t nodeNo);
KVX_API std::int32_t N_CreateBus(std::int32_t id, std::int32_t status, std::string_view name);
/// Sets member memberNo (from 0) of a bus to a net; non-zero when done.
KVX_API std::int32_t N_SetBusMember(std::int32_t bus, std::int32_t net, std::int32_t memberNo);
KVX_API std::int32_t V_CreateVia(std::int32_t id, std::int32_t status, std::int32_t x, std::int32_t y,
                                 std::int32_t value2, std::int32_t value1);
KVX_API std::int32_t T_CreateBendPoint(std::int32_t id, std::int32_t status, std::int32_t x, std::int32_t y);
KVX_API Object T_BendPoint(std::int32_t id);
KVX_API std::int32_t T_CreateTrace(std::int32_t id, std::int32_t status, std::int32_t value1);
KVX_API Object T_Trace(std::int32_t id);
/// A line record under its number; a taken number or one below 1 is refused (0).
KVX_API std::int32_t T_InsertRecord(std::int32_t trace, std::int32_t no, std::int32_t kind, std::int32_t v1,
                                    std::int32_t v2, std::int32_t width);
KVX_API std::int32_t T_InsertArcRecord(std::int32_t trace, std::int32_t no, std::int32_t kind,
                                       std::int32_t vectorX, std::int32_t vectorY, std::int32_t arcValue);
KVX_API void T_ChangeRecordGap(std::int32_t trace, std::int32_t no, std::int32_t gap);
KVX_API void T_ChangeRecordWidth(std::int32_t trace, std::int32_t no, std::int32_t width);
KVX_API std::int32_t J_CreateJunction(std::int32_t id, std::int32_t status, std::int32_t x, std::int32_t y);
KVX_API Object J_Junction(std::int32_t id);
KVX_API std::int32_t B_CreateBranch(std::int32_t id, std::int32_t status, std::int32_t value1);
KVX_API Object B_Branch(std::int32_t id);
KVX_API std::int32_t B_InsertRecord(std::int32_t branch, std::int32_t no, std::int32_t v1, std::int32_t v2);
/// A schematic component on the current page.
KVX_API std::int32_t C_CreateComponent(std::int32_t id, std::string_view name, std::int32_t status,
                                       std::int32_t partId, std::int32_t symbolId, std::int32_t mirror,
                                       std::int32_t x, std::int32_t y, std::int32_t angle);
KVX_API void C_ChangeCompAttr(std::int32_t id, std::int32_t attr1, std::int32_t attr2);
KVX_API std::int32_t L_CreateComponent(std::int32_t id, std::string_view name, std::int32_t status,
                                       std::int32_t partId, std::int32_t packageId, std::int32_t side,
                                       std::int32_t x, std::int32_t y, std::int32_t angle);
/// Links a schematic component that need not exist yet; non-zero when done.
KVX_API std::int32_t L_AddSchCompId(std::int32_t id, std::int32_t schCompId);
/// The page of a junction, branch or schematic component.
KVX_API void O_ChangePage(Object object, std::int32_t page);

// Reading back, for the keepers of a design: 0 when nothing is there.
KVX_API std::int32_t N_ReadNet(std::int32_t id, NetRec& rec);
KVX_API std::int32_t N_ReadNode(std::int32_t net, std::int32_t nodeNo, NodeRec& rec);
KVX_API std::int32_t N_ReadBus(std::int32_t id, NetRec& rec);
KVX_API std::int32_t N_ReadBusMember(std::int32_t bus, std::int32_t memberNo);
KVX_API std::int32_t V_ReadVia(std::int32_t id, DesignPointRec& rec);
KVX_API std::int32_t T_ReadBendPoint(std::int32_t id, DesignPointRec& rec);
KVX_API std::int32_t T_ReadTrace(std::int32_t id, PathRec& rec);
KVX_API std::int32_t T_ReadRecord(std::int32_t trace, std::int32_t no, PathRecordRec& rec);
KVX_API std::int32_t J_ReadJunction(std::int32_t id, DesignPointRec& rec);
KVX_API std::int32_t B_ReadBranch(std::int32_t id, PathRec& rec);
KVX_API std::int32_t B_ReadRecord(std::int32_t branch, std::int32_t no, PathRecordRec& rec);
KVX_API std::int32_t C_ReadCompDesign(std::int32_t id, CompDesignRec& rec);
KVX_API std::int32_t L_ReadCompDesign(std::int32_t id, CompDesignRec& rec);
/// Link n (from 1) of a layout component; 0 when none.
KVX_API std::int32_t L_GetSchCompId(std::int32_t id, std::int32_t n);
/// Whether the node view is the layout one.
KVX_API std::int32_t N_GetNodeView();

}  // namespace kernel
