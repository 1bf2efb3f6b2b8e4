// Clicking through 200 parts of a 20,000-part library, with 50 symbol and 50 package libraries
// beside it: the part's groups, the panes following it to their libraries and both previews,
// against reading the same part entry straight from its file, whose directory is read once as the
// window holds it, and looking for its symbol and its package library by library in the panes'
// order, each of those libraries' directories read from its file.
#include <QApplication>
#include <QListWidget>
#include <fstream>
#include <vector>

#include "common/ui/server_frame.h"
#include "harness.h"
#include "kernel/kernel_state.h"
#include "platform/controls/folder_lists.h"
#include "platform/controls/scripted_prompts.h"
#include "viewer/pane_listing.h"
#include "viewer/ui/lsrvlibs.h"
#include "viewer_libraries.h"

namespace {

constexpr int kParts = 20000;
constexpr int kLibraries = 50;
constexpr int kPerLibrary = 20;
constexpr int kClicks = 200;

int SymbolLibrary(int part) {
    return part % kLibraries;
}
int SymbolIndex(int part) {
    return SymbolLibrary(part) * kPerLibrary + (part / kLibraries) % kPerLibrary;
}
int PackageLibrary(int part) {
    return (part / 3) % kLibraries;
}
int PackageIndex(int part) {
    return PackageLibrary(part) * kPerLibrary + (part / 7) % kPerLibrary;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace bench::viewer;
    QApplication app(argc, argv);
    kernel::KernelState state;
    kernel::DB_CreateDataBase("BENCH", "MAIN", "1");
    const auto folder = bench::MemoryFolder("viewer-part-click");
    WriteParts(
        folder / "PARTS.PART", 0, kParts, [](int i) { return Numbered("PKG", PackageIndex(i)); },
        [](int i, int) { return Numbered("SYM", SymbolIndex(i)); });
    std::ofstream ini{folder / "zuzud32.ini"};
    ini << "[Zuzud32]\r\nLibDir=" << folder.string() << "\r\n[SCHLIBS]\r\n";
    for (int l = 0; l < kLibraries; ++l) {
        WriteSymbols(folder / Numbered("S", l + 100).append(".SYMBOL"), "SYM", l * kPerLibrary, kPerLibrary,
                     1);
        WriteSymbols(folder / Numbered("K", l + 100).append(".PACKAGE"), "PKG", l * kPerLibrary, kPerLibrary,
                     2);
        ini << l + 1 << "=" << Numbered("S", l + 100) << ".SYMBOL\r\n";
    }
    ini << "[LAYLIBS]\r\n";
    for (int l = 0; l < kLibraries; ++l) ini << l + 1 << "=" << Numbered("K", l + 100) << ".PACKAGE\r\n";
    ini.close();
    kernel::E_SetString("IniFile", (folder / "zuzud32.ini").string());

    auto setup = common::ui::KernelServerSetup("KVXLIBSV");
    setup.MakePrompts = [] { return std::make_unique<controls::ScriptedPrompts>(); };
    common::ui::ServerFrame frame(
        setup, [](common::ui::ServerContext& context) { return new ::viewer::ui::LSRVLIBS(context); });
    frame.SetSeverPath(folder.string());
    if (!frame.Load(0)) return 2;
    auto* window = dynamic_cast<::viewer::ui::LSRVLIBS*>(frame.MainWindow());
    window->Files(::viewer::kPartPane)->setCurrentRow(0);
    window->ClickFiles(::viewer::kPartPane);
    auto* parts = window->BrowseList(::viewer::kPartPane);
    std::vector<int> rows;
    for (int k = 0; k < kClicks; ++k) rows.push_back((k * 97) % parts->count());

    std::vector<std::string> clicked;
    for (const int row : rows) clicked.push_back(parts->item(row)->text().toStdString());
    std::size_t bytes = 0;
    const RawLibrary partLibrary(folder / "PARTS.PART");
    bench::Case c;
    c.Name = "viewer-part-click";
    c.Limit = 10;
    c.Rounds = 3;
    c.Work = [&] {
        for (const int row : rows) {
            parts->setCurrentRow(row);
            window->ClickElement(::viewer::kPartPane);
        }
    };
    c.Floor = [&] {
        // The libraries that follow the part are found as the panes find them: the first in order
        // that holds the name.
        const auto first = [&](const char* stem, const char* extension, const std::string& entry) {
            for (int l = 0; l < kLibraries; ++l)
                if (const auto data =
                        ReadEntryRaw(folder / Numbered(stem, l + 100).append(extension), entry)) {
                    bytes += data->size();
                    return;
                }
            std::abort();
        };
        for (const auto& name : clicked) {
            const int part = std::stoi(name.substr(1));
            bytes += partLibrary.Read(name).size();
            first("K", ".PACKAGE", Numbered("PKG", PackageIndex(part)));
            first("S", ".SYMBOL", Numbered("SYM", SymbolIndex(part)));
        }
    };
    const int code = bench::Run(c);
    bench::Note("bytes read raw: " + std::to_string(bytes));
    return code;
}
