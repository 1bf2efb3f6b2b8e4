// The DUVARO package import of duvaro-import's input, run by the Convert button of the DUVARO tab
// in the conversion manager's window, against the same floor as that benchmark.
#include <QApplication>
#include <QLabel>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "converter/ui/duvaro_tab.h"
#include "converter_inputs.h"
#include "converter_window.h"
#include "harness.h"
#include "platform/controls/folder_lists.h"

int main(int argc, char** argv) {
    namespace fs = std::filesystem;
    QApplication app(argc, argv);
    const int packages = argc > 1 ? std::atoi(argv[1]) : 5000;
    const bench::ScratchFolder scratch;
    const fs::path& folder = scratch.Path();
    bench::converter::WritePackages(folder / "BENCH.TSL", packages, 20);
    bench::converter::ConverterWindow converter(folder);
    converter::ui::DuvaroTab* tab = converter.window->Duvaro();
    tab->ClickLibType(2);
    auto* files = tab->findChild<controls::FileList*>("F_Files");
    int row = -1;
    for (int r = 0; r < files->count(); ++r)
        if (files->FileAt(r).filename() == "BENCH.TSL") row = r;
    if (row < 0) std::abort();
    tab->ClickFile(row);
    if (tab->QWTOutLib() != "BENCH.PACKAGE") std::abort();
    const fs::path library = folder / "BENCH.PACKAGE";
    const std::string done = "Converted " + std::to_string(packages) + " symbol(s)";
    const auto* message = tab->findChild<QLabel*>("F_Msg");

    const auto import = [&] {
        tab->ClickConvert();
        if (message->text().toStdString() != done || converter.boxes.Shown != 0) std::abort();
    };
    bench::Case c{"duvaro-window", 3, import, [] {}, 5};
    c.BeforeWork = [&] { fs::remove(library); };
    c.BeforeWork();
    import();
    const auto librarySize = fs::file_size(library);
    c.Floor = [&] {
        bench::converter::DuvaroFloor(folder / "BENCH.TSL", librarySize, folder / "FLOOR.PACKAGE");
    };
    return bench::Run(c);
}
