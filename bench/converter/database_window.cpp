// The conversion of convert-database's legacy database of 100,000 objects, written as a .QDB file,
// loaded by a double click in the database tab of the conversion manager's window and converted by
// its Start Conversion button. Timed is what the user waits for after the press: the click, with
// the save question answered at once and not by Yes, and the drawing that it left to the window.
// Loading the file is not timed. The floor is convert-database's work on the same database made in
// memory: the engine's conversion alone, which shows no status and draws nothing. Both are saved
// once before the rounds and must give the same file.
#include <QApplication>
#include <QStatusBar>
#include <QTabWidget>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>

#include "converter/database_steps.h"
#include "converter/dbase_info.h"
#include "converter/ui/database_tab.h"
#include "converter/work_databases.h"
#include "converter_window.h"
#include "harness.h"
#include "legacy_database.h"
#include "platform/controls/folder_lists.h"

int main(int argc, char** argv) {
    namespace fs = std::filesystem;
    constexpr int kObjects = 100000;
    QApplication app(argc, argv);
    const bench::ScratchFolder scratch;
    const fs::path& folder = scratch.Path();
    {
        bench::converter::DatabaseText text;
        bench::converter::FillLegacyDatabase(text, kObjects);
        text.Write(folder / "BENCH.QDB");
    }
    bench::converter::ConverterWindow converter(folder);
    converter.window->findChild<QTabWidget*>("tbConverter")->setCurrentIndex(1);
    converter::ui::DatabaseTab* tab = converter.window->Database();
    auto* files = tab->findChild<controls::FileList*>("FileDest");
    const int row = bench::converter::RowOf(*files, "BENCH.QDB");
    files->setCurrentRow(row);
    tab->DblClickFile();
    QApplication::processEvents();
    if (!tab->DbaseLoaded() || converter.boxes.Shown != 0) std::abort();
    const auto* status = converter.window->findChild<QStatusBar*>("sbStatus");

    const auto convert = [&] {
        tab->ClickStart();
        QApplication::processEvents();
        // The save question, and no other box.
        if (status->currentMessage() != "Done" || converter.boxes.Shown != 1) {
            std::fprintf(stderr, "database-window: \"%s\", %d boxes\n",
                         status->currentMessage().toStdString().c_str(), converter.boxes.Shown);
            std::abort();
        }
    };
    kvxkern16to32::LegacyKernel floor16;
    converter::ConversionEngine floor{floor16, converter.k32, converter.boxes, {}, {}, {}, {}};
    bench::converter::FillLegacyDatabase(floor16, kObjects);
    floor.Tables = converter.engine.Tables;
    converter::GetDbaseInfo16(floor);
    bench::converter::NoStatus panel;
    bench::Case c{"database-window", 3, convert, [&] { converter::CreateDbase32(floor, panel, {}); }, 5};
    // As in convert-database, a conversion starts from the untitled work database that a load
    // leaves, and dropping the previous round's result is done before the clock starts.
    c.BeforeWork = [&] {
        converter::NewWorkDbase32(converter.engine);
        converter.boxes.Shown = 0;
    };
    c.BeforeFloor = [&] { converter::NewWorkDbase32(floor); };
    // The file holds the database that the floor makes in memory: both conversions save the same.
    const auto saved = [&](const std::function<void()>& before, const std::function<void()>& run,
                           converter::ConversionEngine& engine, const char* name) {
        before();
        run();
        converter::SelectMain32(engine);
        if (converter.k32.Database.SaveDataBase(folder / name) == 0) std::abort();
        return bench::ReadFile(folder / name);
    };
    if (saved(c.BeforeWork, c.Work, converter.engine, "WORK.QPB") !=
        saved(c.BeforeFloor, c.Floor, floor, "FLOOR.QPB")) {
        std::fprintf(stderr, "database-window: the file and the floor convert to different databases\n");
        std::abort();
    }
    return bench::Run(c);
}
