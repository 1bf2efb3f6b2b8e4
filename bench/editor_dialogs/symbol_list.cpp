// Choosing a library of 10,000 entries in the load dialog until its list and first preview are
// painted, against filling a bare list of the same settings with the same sorted names.
#include <QApplication>
#include <QListWidget>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "common/library_access.h"
#include "editor/dialogs/library_entries.h"
#include "editor/dialogs/ui/symbol_load_dialog.h"
#include "editor/workspace/editor_prompts.h"
#include "harness.h"
#include "kernel/kernel.h"
#include "platform/controls/folder_lists.h"
#include "platform/controls/prompts.h"
#include "support/silent_prompts.h"

namespace {

// Writes a library file into a scratch folder, opens the load dialog on that folder and times a
// click on its first file. The floor sorts the same names and fills a plain list widget with them.
// Both sides end in a direct repaint, so painting falls inside the measured time. The entry count
// ties the parts together: it sizes the library and the floor's names, and the dialog's list is
// checked against it at the end.
constexpr int kEntries = 10000;

std::string EntryName(int n) {
    // 7919 shares no factor with 10000, so the remainders are a permutation and no name repeats: n
    // = 1 gives SYM7919, n = 2 gives SYM5838. The names therefore arrive unsorted.
    return "SYM" + std::to_string((n * 7919) % kEntries);
}

/// One library of many small symbols, written once with one open library.
void MakeLibrary(const std::filesystem::path& path) {
    const kernel::SymbolId symbol = kernel::S_CreateSymbol(0, "S");
    kernel::ItemRec line;
    line.Type = 1;
    line.Stat = 1;
    line.P1 = 254000;
    line.Width = 25400;
    kernel::OA_Add(kernel::S_SymbolItemArray(symbol), kernel::I_MakeItem(line));
    kernel::S_InsertEntry(symbol, -1, 0, 0);
    // A local, so the library object is gone before the dialog reads the file.
    const common::KernelLibrary library(path, kernel::kSymbolLibTag, kernel::kLibWrite);
    for (int n = 0; n < kEntries; ++n) {
        const auto writer = kernel::E_OpenLibToWrite(library.Handle(), EntryName(n));
        (void)kernel::S_SaveSymbol(symbol, writer);
        kernel::E_CloseLibWrite(library.Handle());
    }
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    kernel::KernelState state;
    kernel::DB_CreateDataBase("BENCH", "MAIN", "1");
    const bench::ScratchFolder scratch;
    const auto& folder = scratch.Path();
    MakeLibrary(folder / "MANY.SYMBOL");

    support::SilentPrompts prompts;
    controls::DesktopPrompts boxes;
    editor::dialogs::ui::SymbolLoadDialog dialog({.LoadSaveKind = 0, .LibDirPath = folder}, prompts, boxes);
    dialog.show();
    auto* files = dialog.findChild<controls::FileList*>("F_Files");
    const auto work = [&] {
        emit files->Clicked(0);
        dialog.repaint();
    };

    std::vector<std::string> names;
    for (int n = 0; n < kEntries; ++n) names.push_back(EntryName(n));
    QListWidget bare;
    bare.setUniformItemSizes(true);
    bare.show();
    const auto floor = [&] {
        // Sorts a copy, since sorting the shared names in place would give later rounds sorted
        // input.
        std::vector<std::string> sorted = names;
        std::sort(sorted.begin(), sorted.end());
        QStringList items;
        items.reserve(static_cast<int>(sorted.size()));
        for (const auto& name : sorted)
            items.push_back(QString::fromLatin1(name.data(), static_cast<int>(name.size())));
        bare.clear();
        bare.addItems(items);
        bare.setCurrentRow(0);
        bare.repaint();
    };
    const int status = bench::Run({"symbol-list", 2.0, work, floor});
    const auto* list = dialog.findChild<QListWidget*>("F_BrowseList");
    bench::Note("listed " + std::to_string(list->count()) + ", shown " + dialog.SelectedName());
    // A list that is short of entries fails the run even when the ratio is within its limit.
    return list->count() == kEntries ? status : 1;
}
