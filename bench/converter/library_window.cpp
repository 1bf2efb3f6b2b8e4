// The conversion of convert-library's 20,000 legacy schematic symbols, chosen all in the library
// tab of the conversion manager's window and run by its Convert button, against the same floor as
// that benchmark, within 3 of it as every tab's run in its window.
#include <QApplication>
#include <QListWidget>
#include <QTreeWidget>
#include <cstdlib>
#include <filesystem>

#include "converter/ui/library_tab.h"
#include "converter_inputs.h"
#include "converter_window.h"
#include "harness.h"
#include "platform/controls/folder_lists.h"

int main(int argc, char** argv) {
    namespace fs = std::filesystem;
    constexpr int kSymbols = 20000;
    QApplication app(argc, argv);
    const bench::ScratchFolder scratch;
    const fs::path& folder = scratch.Path();
    bench::converter::WriteSymbols(folder / "BENCH.QSL", kSymbols);
    bench::converter::ConverterWindow converter(folder);
    converter::ui::LibraryTab* tab = converter.window->Library();
    auto* tree = tab->findChild<QTreeWidget*>("Treeselec");
    tab->ClickNode(tree->topLevelItem(0)->child(1));
    auto* files = tab->findChild<controls::FileList*>("filKelvo16");
    const int row = bench::converter::RowOf(*files, "BENCH.QSL");
    files->setCurrentRow(row);
    tab->ClickFile(row);
    auto* items = tab->findChild<QListWidget*>("lstKelvo16");
    if (items->count() != kSymbols) std::abort();
    const fs::path library = folder / "BENCH.SYMBOL";

    const auto convert = [&] {
        items->selectAll();
        converter.prompts.PickFile(library);
        tab->ClickConvert();
        if (!fs::exists(library) || converter.boxes.Shown != 0) std::abort();
    };
    bench::Case c{"library-window", 3, convert, [] {}, 5};
    c.BeforeWork = [&] { fs::remove(library); };
    c.BeforeWork();
    convert();
    const auto librarySize = static_cast<std::size_t>(fs::file_size(library));
    c.Floor = [&] {
        bench::converter::LegacyLibraryFloor(folder / "BENCH.QSL", librarySize, folder / "FLOOR.SYMBOL");
    };
    return bench::Run(c);
}
