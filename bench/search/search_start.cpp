// The reference build at start-up with 2,000 circuit elements and 200 subcircuits without an index,
// with the sorted rows of their grids, against the same build of a tenth of each.
#include <fstream>

#include "common/file_service.h"
#include "harness.h"
#include "kernel/kernel_state.h"
#include "search/reference_build.h"
#include "search/reference_rows.h"
#include "search_libraries.h"

namespace {

// Writes two folders of generated reference files, one with ten times the elements and subcircuits
// of the other, and times one Build object on each. A Build reads its folder's ini path into a
// fresh configuration, builds the tables and turns them into grid rows, keeping only their number.
// The folders must be written before the first build, and the kernel database is created ahead of
// both.
class SilentBoxes final : public common::MessageBoxes {
  public:
    common::BoxAnswer Show(std::string_view, std::string_view, std::int32_t) override {
        return common::kAnswerOk;
    }
};

void WriteReferences(const std::filesystem::path& folder, int elements, int subcircuits) {
    std::filesystem::create_directories(folder / "SYS");
    std::ofstream profile(folder / "SYS" / "elements.spc", std::ios::binary);
    for (int i = 0; i < elements; ++i) {
        // Multiplying by 7919, a prime that divides neither 2000 nor 200, gives each name once but
        // out of order: with 2000 elements, i = 1 gives E1919 and i = 2 gives E1838. The row sort
        // therefore gets unsorted input.
        profile << "*E" << (i * 7919) % elements << ",Element " << i << ",M" << i << ",V,3,2\r\n";
        profile << "1,A\r\n2,B\r\n3,C\r\nP1,first\r\nP2,second\r\n";
    }
    for (int i = 0; i < subcircuits; ++i) {
        // Subcircuits spread over ten folders, 20 in each for the full set and 2 in each for the
        // tenth.
        const auto family = folder / "SIM" / ("FAMILY" + std::to_string(i % 10));
        std::filesystem::create_directories(family);
        const std::string name = "SUB" + std::to_string(i);
        std::ofstream sbc(family / (name + ".SBC"), std::ios::binary);
        sbc << ".SUBCKT " << name << " 1 2 3 4\r\n*Subcircuit " << i << ",4\r\n";
        for (int n = 1; n <= 4; ++n) sbc << "*Node " << n << ",N" << n << "\r\n";
        sbc << "R1 1 2 1K\r\nR2 3 4 1K\r\n.ENDS\r\n";
    }
    std::filesystem::create_directories(folder / "LIB");
    std::ofstream ini(folder / "zuzud32.ini", std::ios::binary);
    ini << "[Zuzud32]\r\nLibDir=" << (folder / "LIB").string() << "\r\nSysDir=" << (folder / "SYS").string()
        << "\r\nQLSsbk=" << (folder / "SIM").string() << "\r\n";
}

struct Build {
    explicit Build(std::filesystem::path folder) : Folder(std::move(folder)) {}
    std::filesystem::path Folder;
    SilentBoxes Boxes;
    common::FileState State;
    // Constructed from State and Boxes, so it must stay declared below them: members are
    // initialised in declaration order.
    common::FileService Files{State, Boxes};
    std::size_t Rows = 0;
    void operator()() {
        common::Configuration config;
        config.IniFileName = (Folder / "zuzud32.ini").string();
        search::SearchFolders folders;
        const auto built =
            search::BuildReferenceTables({Files, State, Boxes, [](const std::string&) {}}, config, folders);
        const search::SearchOptions options;
        // Assigned, not added to, so repeated rounds leave the count of one build.
        Rows = search::ElementRows(built->Elements, options).size() +
               search::SubcircuitRows(built->SubcircuitIndex, options).size() +
               search::ModelRows(built->SimModelTable, options).size();
    }
};

}  // namespace

int main() {
    kernel::KernelState state;
    kernel::DB_CreateDataBase("BENCH", "MAINHIER", "MAINPAGE");
    const auto full = bench::MemoryFolder("search-start");
    const auto tenth = bench::MemoryFolder("search-start-tenth");
    WriteReferences(full, 2000, 200);
    WriteReferences(tenth, 200, 20);
    Build work(full), floor(tenth);
    // One build ahead of the timing sets Rows for the note. The lambdas below capture by
    // reference, so the rounds run on these same two objects.
    work();
    bench::Note(std::to_string(work.Rows) + " reference rows");
    return bench::Run({"search-start", 15, [&] { work(); }, [&] { floor(); }});
}
