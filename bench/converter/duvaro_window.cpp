// The DUVARO imports run by the Convert button of the DUVARO tab in the conversion manager's window,
// each against the floor of duvaro-import for its file: duvaro-import's own input, 5,000 packages of
// 20 pads, and 20,000 parts of two supply pins and four gates. Given a DUVARO file (.TDV, .TSS or
// .TSL), it imports that one instead, against the same floor for that file.
#include <QApplication>
#include <QLabel>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "converter/ui/duvaro_tab.h"
#include "converter_inputs.h"
#include "converter_window.h"
#include "harness.h"
#include "platform/controls/folder_lists.h"

namespace {

namespace fs = std::filesystem;

struct Input {
    std::string Case;
    std::string File;
    int Type = 0;  // the tab's library type: 0 parts, 1 symbols, 2 packages
};

int TypeOf(const fs::path& file) {
    const std::string extension = file.extension().string();
    return extension == ".TDV" ? 0 : extension == ".TSS" ? 1 : 2;
}

int Time(bench::converter::ConverterWindow& converter, const fs::path& folder, const Input& input) {
    converter::ui::DuvaroTab* tab = converter.window->Duvaro();
    tab->ClickLibType(input.Type);
    auto* files = tab->findChild<controls::FileList*>("F_Files");
    const int row = bench::converter::RowOf(*files, input.File);
    tab->ClickFile(row);
    const fs::path library = folder / tab->QWTOutLib();
    const auto* message = tab->findChild<QLabel*>("F_Msg");

    const auto import = [&] {
        tab->ClickConvert();
        if (!message->text().startsWith("Converted ") || converter.boxes.Shown != 0) {
            std::fprintf(stderr, "%s: %s, %d boxes\n", input.Case.c_str(),
                         message->text().toStdString().c_str(), converter.boxes.Shown);
            std::abort();
        }
    };
    bench::Case c{input.Case, 3, import, [] {}, 5};
    c.BeforeWork = [&] { fs::remove(library); };
    c.BeforeWork();
    import();
    const auto librarySize = fs::file_size(library);
    c.Floor = [&] { bench::converter::DuvaroFloor(folder / input.File, librarySize, folder / "FLOOR.LIB"); };
    return bench::Run(c);
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const bench::ScratchFolder scratch;
    const fs::path& folder = scratch.Path();
    std::vector<Input> inputs;
    if (argc > 1) {
        const fs::path given(argv[1]);
        inputs.push_back({"duvaro-window", "BENCH" + given.extension().string(), TypeOf(given)});
        fs::copy_file(given, folder / inputs.back().File);
    } else {
        inputs.push_back({"duvaro-window", "BENCH.TSL", 2});
        bench::converter::WritePackages(folder / inputs.back().File, 5000, 20);
        inputs.push_back({"duvaro-window-parts", "BENCH.TDV", 0});
        bench::converter::WriteParts(folder / inputs.back().File, 20000);
    }
    bench::converter::ConverterWindow converter(folder);
    int status = 0;
    for (const Input& input : inputs) status = std::max(status, Time(converter, folder, input));
    return status;
}
