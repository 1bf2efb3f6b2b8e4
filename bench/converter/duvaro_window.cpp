// The DUVARO package import of duvaro-import's input, run by the Convert button of the DUVARO tab
// in the conversion manager's window, against the same floor as that benchmark. Given a DUVARO
// file (.TDV, .TSS or .TSL), it imports that one instead, against the same floor for that file.
#include <QApplication>
#include <QLabel>
#include <cstdio>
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
    const bench::ScratchFolder scratch;
    const fs::path& folder = scratch.Path();
    const fs::path given = argc > 1 ? fs::path(argv[1]) : fs::path();
    int type = 2;
    std::string input = "BENCH.TSL";
    if (given.empty()) {
        bench::converter::WritePackages(folder / input, 5000, 20);
    } else {
        const std::string extension = given.extension().string();
        type = extension == ".TDV" ? 0 : extension == ".TSS" ? 1 : 2;
        input = "BENCH" + extension;
        fs::copy_file(given, folder / input);
    }
    bench::converter::ConverterWindow converter(folder);
    converter::ui::DuvaroTab* tab = converter.window->Duvaro();
    tab->ClickLibType(type);
    auto* files = tab->findChild<controls::FileList*>("F_Files");
    int row = -1;
    for (int r = 0; r < files->count(); ++r)
        if (files->FileAt(r).filename() == input) row = r;
    if (row < 0) std::abort();
    tab->ClickFile(row);
    const fs::path library = folder / tab->QWTOutLib();
    const auto* message = tab->findChild<QLabel*>("F_Msg");

    const auto import = [&] {
        tab->ClickConvert();
        if (!message->text().startsWith("Converted ") || converter.boxes.Shown != 0) {
            std::fprintf(stderr, "duvaro-window: %s, %d boxes\n", message->text().toStdString().c_str(),
                         converter.boxes.Shown);
            std::abort();
        }
    };
    bench::Case c{"duvaro-window", 3, import, [] {}, 5};
    c.BeforeWork = [&] { fs::remove(library); };
    c.BeforeWork();
    import();
    const auto librarySize = fs::file_size(library);
    c.Floor = [&] { bench::converter::DuvaroFloor(folder / input, librarySize, folder / "FLOOR.LIB"); };
    return bench::Run(c);
}
