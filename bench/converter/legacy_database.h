// The legacy design database of the database conversion benchmarks, made once in a form of calls
// that either the legacy kernel takes or the text of a .QDB file records, so that the conversion in
// memory and the one of a file that the window loads start from the same database; and the panel
// of a conversion that shows nothing.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "converter/database_steps.h"
#include "harness.h"
#include "platform/legacy16/legacy_objects.h"

namespace bench::converter {

/// Ten objects of as many kinds per round, a thousand rounds to a hierarchy of eight pages, so that
/// a database of ten times the objects has ten times of each: a net with two nodes, a bus, a via, a
/// bend point, a trace of three records, a layout component with its text, a schematic component
/// with its text, a junction and a branch. `k` is the legacy kernel or a DatabaseText.
template <class Kernel>
void FillLegacyDatabase(Kernel& k, int objects) {
    using kvxkern16to32::Id16;
    constexpr int kPages = 8;
    constexpr int kPerHierarchy = 1000;
    k.DB_CreateDataBase("BENCH", "MAINHIER", "MAINPAGE");
    const int rounds = objects / 10;
    for (int r = 0; r < rounds; ++r) {
        const int h = r / kPerHierarchy + 1;
        if (r % kPerHierarchy == 0) {
            if (h > 1) k.DB_CreateHierarchy(static_cast<Id16>(h), Numbered("H", h), 0);
            k.DB_SetCurHier(static_cast<Id16>(h));
            for (int p = 1; p <= kPages; ++p)
                if (h > 1 || p > 1) k.DB_CreatePage(static_cast<Id16>(p), Numbered("P", p), 0);
        }
        const auto id = static_cast<Id16>(r % kPerHierarchy + 1);
        const auto page = static_cast<Id16>(r % kPages + 1);
        const std::int32_t x = r % 1000;
        k.N_AddNet(id, {.Status = 1, .Name = Numbered("N", id), .Count = 2});
        k.N_AddNode(id, 1, {.Flags = 2, .X = x, .Y = 1});
        k.N_AddNode(id, 2, {.Flags = 0, .X = x, .Y = 2});
        k.N_AddBus(id, {.Status = 1, .Name = Numbered("B", id), .Count = 1});
        k.N_SetBusMember(id, 0, id);
        k.V_AddVia(id, {.Status = 1, .X = x, .Y = 3, .Value1 = 1, .Value2 = 2});
        k.T_AddBendPoint(id, {.Status = 1, .X = x, .Y = 4});
        k.T_AddTrace(id, {.Status = 1, .Value1 = 0, .RecordCount = 3});
        k.T_AddRecord(id, 1, {.Kind = 0, .Width = 10, .Gap = 2, .X = x, .Y = 5});
        k.T_AddRecord(id, 2, {.Kind = 0x10, .VectorX = 5, .VectorY = 5, .ArcValue = 5, .X = x, .Y = 6});
        k.T_AddRecord(id, 3, {.Kind = 0, .Width = 10, .X = x, .Y = 7});
        // The kernel counts the links itself; a file states their count in the component's line.
        k.L_AddComponent(id, {.Status = 1,
                              .Name = Numbered("U", id),
                              .X = x,
                              .Angle = 9000,
                              .Value1 = 1,
                              .Value2 = 1,
                              .LinkCount = 1});
        k.L_AddSchCompId(id, id);
        k.L_AddText(id, {.ItemType = 6, .Status = 2, .X = x, .P1 = 60, .P2 = 40, .Text = "U"});
        k.C_AddComponent(id, {.Status = 1,
                              .Name = Numbered("U", id),
                              .X = x,
                              .Value1 = 1,
                              .Value2 = 1,
                              .Page = page,
                              .Angle = 9000});
        k.C_AddText(id, {.ItemType = 6, .Status = 2, .X = x, .P1 = 60, .P2 = 40, .Text = "U"});
        k.J_AddJunction(id, {.Status = 1, .Page = page, .X = x, .Y = 8});
        k.B_AddBranch(id, {.Status = 1, .Value1 = 0, .Page = page, .RecordCount = 2});
        k.B_AddRecord(id, 1, {.X = x, .Y = 9});
        k.B_AddRecord(id, 2, {.X = x, .Y = 10});
    }
    k.DB_SetCurHier(1);
}

/// The lines of a .QDB file that the legacy kernel's loader reads into the database that the same
/// calls make in the kernel. Members follow their owner's line, as the calls come.
class DatabaseText {
  public:
    using Id16 = kvxkern16to32::Id16;

    void DB_CreateDataBase(std::string_view name, std::string_view hierarchy, std::string_view page) {
        text_ = "ZUZ16DB\nDATABASE";
        Quoted(name);
        text_ += '\n';
        DB_CreateHierarchy(1, hierarchy, 0);
        DB_CreatePage(1, page, 0);
    }
    void DB_CreateHierarchy(Id16 id, std::string_view name, Id16 status) {
        Line("HIER", id, status);
        Quoted(name);
        text_ += '\n';
    }
    // The lines of a file belong to the hierarchy of the last HIER line before them.
    void DB_SetCurHier(Id16) {}
    void DB_CreatePage(Id16 id, std::string_view name, Id16 status) {
        Line("PAGE", id, status);
        Quoted(name);
        text_ += '\n';
    }
    void N_AddNet(Id16 id, const kvxkern16to32::LegacyNetRec& r) { Named("NET", id, r); }
    void N_AddNode(Id16, Id16 node, const kvxkern16to32::LegacyNodeRec& r) {
        Line("NODE", node, r.Flags, r.Value1, r.Value2, r.Value3, r.Value4, r.X, r.Y);
        text_ += '\n';
    }
    void N_AddBus(Id16 id, const kvxkern16to32::LegacyBusRec& r) { Named("BUS", id, r); }
    void N_SetBusMember(Id16, Id16 member, Id16 net) {
        Line("MEMBER", member, net);
        text_ += '\n';
    }
    void V_AddVia(Id16 id, const kvxkern16to32::LegacyViaRec& r) { Via("VIA", id, r); }
    void T_AddBendPoint(Id16 id, const kvxkern16to32::LegacyViaRec& r) { Via("BEND", id, r); }
    void T_AddTrace(Id16 id, const kvxkern16to32::LegacyTraceRec& r) {
        Line("TRACE", id, r.Status, r.Value1, r.RecordCount);
        text_ += '\n';
    }
    void T_AddRecord(Id16, Id16 n, const kvxkern16to32::LegacyTraceSegRec& r) {
        if (r.IsArc())
            Line("ARC", n, r.Kind, r.VectorX, r.VectorY, r.ArcValue, r.X, r.Y);
        else
            Line("LINE", n, r.Kind, r.Value1, r.Value2, r.Width, r.Gap, r.X, r.Y);
        text_ += '\n';
    }
    void L_AddComponent(Id16 id, const kvxkern16to32::LegacyLayCompRec& r) {
        Line("LAYCOMP", id, r.Status);
        Quoted(r.Name);
        Numbers(r.X, r.Y, r.Angle, r.Value1, r.Value2, r.Value3, r.LinkCount);
        text_ += '\n';
    }
    void L_AddSchCompId(Id16, Id16 schComp) {
        Line("LINK", schComp);
        text_ += '\n';
    }
    void L_AddText(Id16, const kvxkern16to32::LegacyItemRec& r) { Item(r); }
    void C_AddComponent(Id16 id, const kvxkern16to32::LegacySchCompRec& r) {
        Line("SCHCOMP", id, r.Status);
        Quoted(r.Name);
        Numbers(r.X, r.Y, r.Value1, r.Value2, r.Value3, r.Value4, r.Page, r.Value5, r.Angle, r.Value6);
        text_ += '\n';
    }
    void C_AddText(Id16, const kvxkern16to32::LegacyItemRec& r) { Item(r); }
    void J_AddJunction(Id16 id, const kvxkern16to32::LegacyJunctionRec& r) {
        Line("JUNCTION", id, r.Status, r.Page, r.X, r.Y);
        text_ += '\n';
    }
    void B_AddBranch(Id16 id, const kvxkern16to32::LegacyBranchRec& r) {
        Line("BRANCH", id, r.Status, r.Value1, r.Page, r.RecordCount);
        text_ += '\n';
    }
    void B_AddRecord(Id16, Id16 n, const kvxkern16to32::LegacyBranchSegRec& r) {
        Line("POINT", n, r.Value1, r.Value2, r.X, r.Y);
        text_ += '\n';
    }

    /// The whole file, ended.
    void Write(const std::filesystem::path& path) const {
        std::ofstream(path, std::ios::binary) << text_ << "END\n";
    }

  private:
    template <class... Values>
    void Line(const char* word, Values... values) {
        text_ += word;
        Numbers(values...);
    }
    template <class... Values>
    void Numbers(Values... values) {
        ((text_ += ' ', text_ += std::to_string(static_cast<std::int64_t>(values))), ...);
    }
    void Quoted(std::string_view text) {
        text_ += " \"";
        for (const char c : text) {
            if (c == '"' || c == '\\') text_ += '\\';
            text_ += c;
        }
        text_ += '"';
    }
    void Named(const char* word, Id16 id, const kvxkern16to32::LegacyNetRec& r) {
        Line(word, id, r.Status);
        Quoted(r.Name);
        Numbers(r.Count);
        text_ += '\n';
    }
    void Via(const char* word, Id16 id, const kvxkern16to32::LegacyViaRec& r) {
        Line(word, id, r.Status, r.X, r.Y, r.Value1, r.Value2);
        text_ += '\n';
    }
    // A text's line ends in its text, an item's in its four further numbers.
    void Item(const kvxkern16to32::LegacyItemRec& r) {
        const bool text = r.ItemType == 6;
        if (text)
            Line("TEXT", r.Status);
        else
            Line("ITEM", r.ItemType, r.Status);
        Numbers(r.Link, r.X, r.Y, r.Layer, r.Flags, r.Width, r.Gap, r.Angle, r.P1, r.P2);
        if (text)
            Quoted(r.Text);
        else
            Numbers(r.P3, r.P4);
        text_ += '\n';
    }

    std::string text_;
};

/// Where the engine's conversion alone reports: nowhere.
class NoStatus final : public ::converter::DatabasePanel {
  public:
    void ShowStatus(const std::string&) override {}
};

}  // namespace bench::converter
