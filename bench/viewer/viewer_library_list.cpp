// Choosing a library of 200,000 symbols in the viewer's symbol pane, until its list of names is laid
// out and shown, against reading the library's directory straight from its file, sorting the names
// and showing them in a plain list of the same size.
#include <QApplication>
#include <QListWidget>
#include <algorithm>
#include <fstream>
#include <vector>

#include "common/ui/server_frame.h"
#include "harness.h"
#include "kernel/kernel_state.h"
#include "kernel/library_bench.h"
#include "platform/controls/folder_lists.h"
#include "platform/controls/scripted_prompts.h"
#include "viewer/pane_listing.h"
#include "viewer/ui/lsrvlibs.h"

namespace {

// Serves as the size of the library written and as the count both lists must reach at the end, so
// a run that lists fewer names fails instead of passing as a fast one.
constexpr int kNames = 200000;

/// A schematic symbol of two pins, the entry each of the library's names holds.
std::string SymbolEntry(const std::filesystem::path& scratch) {
    using namespace kernel;
    const SymbolId s = S_CreateSymbol(0, "SYM");
    O_Mask(S_Symbol(s), 1, -1);
    for (int e = 0; e < 2; ++e) S_InsertEntry(s, -1, e * 254000, 0);
    std::string entry = bench::PackageEntry(scratch, s);
    // The symbol was needed only for its bytes, so it leaves the kernel's map, and its scratch
    // file goes too: main expects one library in the folder and returns 2 for another count.
    OM_Delete(DB_SymbMap(), s);
    std::filesystem::remove(scratch);
    return entry;
}

/// The names of a library, read from its header and directory.
std::vector<std::string> DirectoryNames(const std::filesystem::path& path) {
    // The header's 20 bytes hold the directory's offset at 12 and the number of entries at 16. An
    // entry takes 24 bytes, so 200,000 names mean one read of 4,800,000 bytes.
    const int fd = ::open(path.c_str(), O_RDONLY);
    char header[20];
    if (fd < 0 || ::pread(fd, header, 20, 0) != 20) std::abort();
    const auto count = static_cast<std::size_t>(bench::Get32(header + 16));
    std::string dir(count * 24, '\0');
    if (::pread(fd, dir.data(), dir.size(), bench::Get32(header + 12)) != ssize_t(dir.size())) std::abort();
    ::close(fd);
    std::vector<std::string> names;
    names.reserve(count);
    // A name fills at most the first 16 bytes of its slot and has no NUL when it uses all 16, so
    // strnlen keeps it from running into the fields behind it.
    for (std::size_t i = 0; i < count; ++i)
        names.emplace_back(dir.c_str() + i * 24, ::strnlen(dir.c_str() + i * 24, 16));
    return names;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    kernel::KernelState state;
    kernel::DB_CreateDataBase("BENCH", "MAIN", "1");
    const auto folder = bench::MemoryFolder("viewer-library-list");
    const auto library = folder / "BIG.SYMBOL";
    bench::WriteLibrary(library, SymbolEntry(folder / "ONE.SYMBOL"), kNames);
    // The temporary stream closes at the end of this statement, so the file is written out before
    // the kernel is pointed at it.
    std::ofstream{folder / "zuzud32.ini"} << "[Zuzud32]\r\nLibDir=" << folder.string() << "\r\n";
    kernel::E_SetString("IniFile", (folder / "zuzud32.ini").string());

    auto setup = common::ui::KernelServerSetup("KVXLIBSV");
    setup.MakePrompts = [] { return std::make_unique<controls::ScriptedPrompts>(); };
    common::ui::ServerFrame frame(
        setup, [](common::ui::ServerContext& context) { return new ::viewer::ui::LSRVLIBS(context); });
    frame.SetSeverPath(folder.string());
    if (!frame.Load(0)) return 2;
    auto* window = dynamic_cast<::viewer::ui::LSRVLIBS*>(frame.MainWindow());
    window->show();
    auto* files = window->Files(::viewer::kSymbolPane);
    auto* names = window->BrowseList(::viewer::kSymbolPane);
    if (files->count() != 1) return 2;

    QListWidget plain;
    plain.setUniformItemSizes(true);
    plain.setFixedSize(names->size());
    plain.show();
    bench::Case c;
    c.Name = "viewer-library-list";
    c.Limit = 3;
    c.Rounds = 5;
    c.Work = [&] {
        // The event loop runs after the click so that pending layout and painting fall inside the
        // measured time.
        files->setCurrentRow(0);
        window->ClickFiles(::viewer::kSymbolPane);
        QApplication::processEvents();
    };
    c.Floor = [&] {
        std::vector<std::string> sorted = DirectoryNames(library);
        std::sort(sorted.begin(), sorted.end());
        QStringList labels;
        labels.reserve(static_cast<qsizetype>(sorted.size()));
        for (const auto& name : sorted) labels.push_back(QString::fromLatin1(name));
        // Clearing first keeps the count at 200,000 however often the floor runs; the check at the
        // end relies on it.
        plain.clear();
        plain.addItems(labels);
        plain.setCurrentRow(0);
        QApplication::processEvents();
    };
    const int code = bench::Run(c);
    bench::Note(std::to_string(names->count()) + " names listed, " + std::to_string(plain.count()) +
                " in the floor");
    // Exits with the benchmark's own code only if both lists are full, else with 1; a failed setup
    // has already returned 2.
    return names->count() == kNames && plain.count() == kNames ? code : 1;
}
