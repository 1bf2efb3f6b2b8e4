// The conversion of a legacy design database of 100,000 objects, against that of one of 10,000 of
// the same make-up: the steps must take time in proportion to the objects.
#include <cstdlib>
#include <memory>
#include <string>

#include "converter/database_steps.h"
#include "converter/dbase_info.h"
#include "converter/sys_tables.h"
#include "converter/work_databases.h"
#include "harness.h"
#include "kernel/kernel.h"
#include "kernel/kernel_state.h"

namespace {

using kvxkern16to32::Id16;

constexpr int kPages = 8;

class NoBoxes final : public common::MessageBoxes {
  public:
    common::BoxAnswer Show(std::string_view, std::string_view, std::int32_t) override {
        ++Shown;
        return common::kAnswerOk;
    }
    int Shown = 0;
};

class NoStatus final : public converter::DatabasePanel {
  public:
    void ShowStatus(const std::string&) override {}
};

// Ten objects of as many kinds per round, a thousand rounds to a hierarchy of eight pages, so that
// the larger database is ten times the smaller one: a net with two nodes, a bus, a via, a bend point, a trace
// of three records, a layout component with its text, a schematic component with its text, a junction and a
// branch.
void Fill(kvxkern16to32::LegacyKernel& k16, int objects) {
    k16.DB_CreateDataBase("BENCH", "MAINHIER", "MAINPAGE");
    constexpr int kPerHierarchy = 1000;
    const int rounds = objects / 10;
    for (int r = 0; r < rounds; ++r) {
        const int h = r / kPerHierarchy + 1;
        if (r % kPerHierarchy == 0) {
            if (h > 1) k16.DB_CreateHierarchy(static_cast<Id16>(h), "H" + std::to_string(h), 0);
            k16.DB_SetCurHier(static_cast<Id16>(h));
            for (int p = 1; p <= kPages; ++p)
                if (h > 1 || p > 1) k16.DB_CreatePage(static_cast<Id16>(p), "P" + std::to_string(p), 0);
        }
        const auto id = static_cast<Id16>(r % kPerHierarchy + 1);
        const auto page = static_cast<Id16>(r % kPages + 1);
        const std::int32_t x = r % 1000;
        k16.N_AddNet(id, {.Status = 1, .Name = "N" + std::to_string(id), .Count = 2});
        k16.N_AddNode(id, 1, {.Flags = 2, .X = x, .Y = 1});
        k16.N_AddNode(id, 2, {.Flags = 0, .X = x, .Y = 2});
        k16.N_AddBus(id, {.Status = 1, .Name = "B" + std::to_string(id), .Count = 1});
        k16.N_SetBusMember(id, 0, id);
        k16.V_AddVia(id, {.Status = 1, .X = x, .Y = 3, .Value1 = 1, .Value2 = 2});
        k16.T_AddBendPoint(id, {.Status = 1, .X = x, .Y = 4});
        k16.T_AddTrace(id, {.Status = 1, .Value1 = 0, .RecordCount = 3});
        k16.T_AddRecord(id, 1, {.Kind = 0, .Width = 10, .Gap = 2, .X = x, .Y = 5});
        k16.T_AddRecord(id, 2, {.Kind = 0x10, .VectorX = 5, .VectorY = 5, .ArcValue = 5, .X = x, .Y = 6});
        k16.T_AddRecord(id, 3, {.Kind = 0, .Width = 10, .X = x, .Y = 7});
        k16.L_AddComponent(
            id,
            {.Status = 1, .Name = "U" + std::to_string(id), .X = x, .Angle = 9000, .Value1 = 1, .Value2 = 1});
        k16.L_AddSchCompId(id, id);
        k16.L_AddText(id, {.ItemType = 6, .Status = 2, .X = x, .P1 = 60, .P2 = 40, .Text = "U"});
        k16.C_AddComponent(id, {.Status = 1,
                                .Name = "U" + std::to_string(id),
                                .X = x,
                                .Value1 = 1,
                                .Value2 = 1,
                                .Page = page,
                                .Angle = 9000});
        k16.C_AddText(id, {.ItemType = 6, .Status = 2, .X = x, .P1 = 60, .P2 = 40, .Text = "U"});
        k16.J_AddJunction(id, {.Status = 1, .Page = page, .X = x, .Y = 8});
        k16.B_AddBranch(id, {.Status = 1, .Value1 = 0, .Page = page, .RecordCount = 2});
        k16.B_AddRecord(id, 1, {.X = x, .Y = 9});
        k16.B_AddRecord(id, 2, {.X = x, .Y = 10});
    }
    k16.DB_SetCurHier(1);
}

}  // namespace

int main() {
    kernel::KernelState state;
    Q32_kvxKernel::KernelRoot k32;
    NoBoxes boxes;
    NoStatus panel;
    kvxkern16to32::LegacyKernel large16, small16;
    converter::ConversionEngine large{large16, k32, boxes, {}, {}, {}, {}};
    converter::ConversionEngine small{small16, k32, boxes, {}, {}, {}, {}};
    converter::NewWorkDbase32(large);
    Fill(large16, 100000);
    Fill(small16, 10000);
    converter::GetDbaseInfo16(large);
    converter::GetDbaseInfo16(small);

    const auto convert = [&](converter::ConversionEngine& engine) {
        converter::CreateDbase32(engine, panel, {});
        if (boxes.Shown != 0) std::abort();
    };
    bench::Case c{"convert-database", 12, [&] { convert(large); }, [&] { convert(small); }, 9};
    // A conversion starts from the untitled work database, as after a load: dropping the previous
    // round's result is not part of it and is done before the clock starts, for both sizes.
    c.BeforeWork = [&] { converter::NewWorkDbase32(large); };
    c.BeforeFloor = [&] { converter::NewWorkDbase32(small); };
    return bench::Run(c);
}
