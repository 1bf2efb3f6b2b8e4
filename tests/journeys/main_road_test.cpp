// The main road through the editor and the list generator, in one process and through their real
// windows: a sample symbol is loaded, a line is drawn into it with the mouse and it is saved into a
// new library; after a restart it is loaded from there with its line; the package wizard makes a
// DIP, a part binds both with its pinout and is saved, and the listing of the folder names it.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QListWidget>
#include <QTest>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "common/ui/server_frame.h"
#include "editor/module/assembled_lib_main.h"
#include "editor/parts/ui/pinout_window.h"
#include "editor/workspace/padstack_services.h"
#include "kernel/env.h"
#include "kernel/kernel.h"
#include "listgen/ui/ldc_main_window.h"
#include "platform/controls/drawing_surface.h"
#include "support/assembled_editor.h"

namespace {

using editor::SymbolKindFilter;
using editor::module::AssembledLibMain;
using support::ClickButton;
using support::WhenShown;

std::vector<kernel::ItemRec> Items(kernel::SymbolId symbol) {
    std::vector<kernel::ItemRec> items;
    const kernel::Array array = kernel::S_SymbolItemArray(symbol);
    for (std::int32_t n = 1; n <= kernel::OA_GetCount(array); ++n) {
        kernel::ItemRec rec;
        if (kernel::I_ReadItem(kernel::OA_Object(array, n), rec) != 0) items.push_back(rec);
    }
    return items;
}

bool SameLine(const kernel::ItemRec& a, const kernel::ItemRec& b) {
    return a.Type == b.Type && a.X == b.X && a.Y == b.Y && a.P1 == b.P1 && a.P2 == b.P2;
}

std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

/// The lines of a listing split at its tabs, each cell without its padding.
std::vector<std::vector<std::string>> Rows(const std::string& listing) {
    std::vector<std::vector<std::string>> rows;
    std::istringstream lines(listing);
    for (std::string line; std::getline(lines, line);) {
        std::vector<std::string> cells;
        std::istringstream split(line);
        for (std::string cell; std::getline(split, cell, '\t');) {
            const auto first = cell.find_first_not_of(" \r");
            cells.push_back(first == std::string::npos
                                ? ""
                                : cell.substr(first, cell.find_last_not_of(" \r") - first + 1));
        }
        if (cells.empty()) cells.emplace_back();
        rows.push_back(std::move(cells));
    }
    return rows;
}

/// Clicks the library file of that name in a load window's file list, ignoring case.
void ChooseLibraryFile(QWidget& dialog, const char* file) {
    auto* files = dialog.findChild<QListWidget*>("F_Files");
    ASSERT_NE(files, nullptr);
    const auto rows = files->findItems(file, Qt::MatchFixedString);
    ASSERT_EQ(rows.size(), 1) << file;
    QTest::mouseClick(files->viewport(), Qt::LeftButton, {}, files->visualItemRect(rows.front()).center());
}

class MainRoadTest : public support::AssembledEditorTest {
  protected:
    /// The settings file that names the journey's folder as the library and job folders.
    void WriteSettings() {
        const auto ini = folder_ / "zuzud32.ini";
        std::ofstream{ini} << "[Zuzud32]\r\nLibDir=" << folder_.string() << "\r\nJobDir=" << folder_.string()
                           << "\r\nSysDir=" << folder_.string() << "\r\n";
        kernel::E_SetString("IniFile", ini.string());
    }

    /// The editor window over the journey's library folder, as the user sees it.
    std::unique_ptr<AssembledLibMain> OpenEditor() {
        WriteSettings();
        auto window = std::make_unique<AssembledLibMain>(*context_);
        EXPECT_TRUE(window->LoadWindow());
        EXPECT_EQ(window->State().Settings.LibDirPath, folder_.string());
        window->resize(900, 600);
        QApplication::processEvents();
        return window;
    }

    /// File > Load Symbol(s): the symbol `name` of the library `file` into the design.
    static void LoadSymbol(AssembledLibMain& window, const char* file, const char* name) {
        WhenShown("LIBSLOAD", [file, name](QWidget& dialog) {
            ChooseLibraryFile(dialog, file);
            support::ChooseListEntry(dialog, "F_BrowseList", name);
            ClickButton(dialog, "F_Load");
            ClickButton(dialog, "F_Return");
        });
        support::Trigger(window, "M_LoadSmbS");
    }

    /// Draws a line with the mouse in the view of the symbol under edit: a click starts it, the
    /// next drops it, the third fixes its far end.
    static void DrawLine(AssembledLibMain& window) {
        auto* surface = window.findChild<controls::DrawingSurface*>("ViewSurface");
        ASSERT_NE(surface, nullptr);
        surface->setFocus();
        const QPoint centre = surface->rect().center();
        for (const QPoint at : {centre, centre + QPoint(40, 30), centre + QPoint(160, 30)}) {
            QTest::mouseMove(surface, at);
            QTest::mouseClick(surface, Qt::LeftButton, {}, at);
        }
        QTest::mouseMove(surface, centre + QPoint(165, 35));
        EXPECT_FALSE(window.State().Operation.Busy());
    }

    /// The listing of every part library of the folder, written by the list generator's window.
    std::string ListParts() {
        WriteSettings();
        kernel::E_SetString("MW_KVXSPCVR", "0");
        auto setup = common::ui::KernelServerSetup("KVXLIBDC");
        controls::ScriptedPrompts* prompts = nullptr;
        setup.MakePrompts = [&prompts] {
            auto made = std::make_unique<controls::ScriptedPrompts>();
            prompts = made.get();
            return made;
        };
        auto frame = std::make_unique<common::ui::ServerFrame>(
            setup, [](common::ui::ServerContext& context) { return new listgen::ui::LDCMAIN(context); });
        frame->SetNotifyServer([](const std::string&, const std::string&) {});
        frame->SetSeverPath(folder_.string());
        EXPECT_TRUE(frame->Load(0));
        auto* window = dynamic_cast<listgen::ui::LDCMAIN*>(frame->MainWindow());
        EXPECT_NE(window, nullptr);
        if (window == nullptr || prompts == nullptr) return {};
        const auto output = folder_ / "PartList.Txt";
        prompts->PickFile(output);
        prompts->Reply(controls::Answer::Ok);
        window->ClickMode(0);
        window->ClickStart();
        frame.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        return ReadText(output);
    }
};

TEST_F(MainRoadTest, FromASampleSymbolToAListedPart) {
    for (const auto& file :
         std::filesystem::directory_iterator(std::filesystem::path(ZUZ_PROGRAM_DIR) / "LIB"))
        std::filesystem::copy_file(file.path(), folder_ / file.path().filename());

    // A sample symbol, a line added with the mouse, End Edit, and the design saved as a library.
    kernel::ItemRec drawn;
    {
        auto window = OpenEditor();
        LoadSymbol(*window, "SYMBOLS.SYMBOL", "R");
        const auto loaded = editor::FindSymbolInDatabase(SymbolKindFilter::Schematic, "R");
        ASSERT_TRUE(loaded) << "the sample symbol R is in the design";
        const std::size_t before = Items(*loaded).size();

        support::EditWhenChosen("R");
        support::Trigger(*window, "M_FSI(2)");
        ASSERT_TRUE(window->State().Session.EditOpen);
        ASSERT_EQ(window->State().Session.CurSymbolId, *loaded);
        DrawLine(*window);
        support::Trigger(*window, "M_EndEdit");
        ASSERT_FALSE(window->State().Session.EditOpen);
        const auto items = Items(*loaded);
        ASSERT_EQ(items.size(), before + 1) << "End Edit kept the new line";
        drawn = items.back();
        ASSERT_EQ(drawn.Type, kernel::kItemLine);

        support::SaveAllWhenShown("LIBSSAVE", "NEWLIB");
        support::Trigger(*window, "M_SaveSmbS");
        ASSERT_TRUE(std::filesystem::exists(folder_ / "NEWLIB.SYMBOL"));
        EXPECT_EQ(Prompts().Count(controls::PromptKind::Message), 0) << "no box on the way";
        window->Unload();
    }

    // A restart: nothing but the files. The new library holds R with its line.
    Restart();
    auto window = OpenEditor();
    ASSERT_FALSE(editor::FindSymbolInDatabase(SymbolKindFilter::Schematic, "R"));
    LoadSymbol(*window, "NEWLIB.SYMBOL", "R");
    const auto symbol = editor::FindSymbolInDatabase(SymbolKindFilter::Schematic, "R");
    ASSERT_TRUE(symbol);
    const auto items = Items(*symbol);
    EXPECT_EQ(
        std::count_if(items.begin(), items.end(), [&](const auto& item) { return SameLine(item, drawn); }), 1)
        << "the line drawn before the restart";

    // Edit > Package, Auto: the wizard makes an eight-pin DIP with pads of its own.
    WhenShown("LIBSSEL", [](QWidget& dialog) {
        support::TypeInto(dialog, "F_NewName", "DIP8");
        auto* library = dialog.findChild<QCheckBox*>("F_NewPad");
        ASSERT_NE(library, nullptr);
        library->setChecked(false);
        emit library->clicked(false);
        WhenShown("LIBWIZLT", [](QWidget& wizard) {
            support::TypeInto(wizard, "F_nPins", "8");
            ClickButton(wizard, "F_Next");
            WhenShown("LIBCPSTK", [](QWidget& padstack) { ClickButton(padstack, "F_Accept"); });
            ClickButton(wizard, "F_GridSetUp");
            ClickButton(wizard, "F_Preview");
            ClickButton(wizard, "F_Finish");
        });
        ClickButton(dialog, "cmdAuto");
    });
    support::Trigger(*window, "M_FSI(3)");
    ASSERT_TRUE(window->State().Session.EditOpen);
    EXPECT_EQ(window->State().Session.CurSymbolName, "DIP8");
    support::Trigger(*window, "M_EndEdit");
    ASSERT_FALSE(window->State().Session.EditOpen);
    const auto package = editor::FindSymbolInDatabase(SymbolKindFilter::Package, "DIP8");
    ASSERT_TRUE(package);
    EXPECT_EQ(kernel::OA_GetCount(kernel::S_SymbolEntryArray(*package)), 8);

    // Edit > Part: a new part on R and DIP8, R's pins on pads 1 and 2 through the pinout window.
    kernel::EntryRec entries[2];
    for (int n = 0; n < 2; ++n) ASSERT_NE(kernel::S_ReadEntry(*symbol, n + 1, entries[n]), 0);
    Prompts().Type("RNET8,R,DIP8,1,R");
    bool pinoutShown = false;
    WhenShown("LIBDEDT", [&](QWidget& editor) {
        support::Trigger(editor, "F_NewEdit");
        WhenShown("LIBDPIN", [&](QWidget& pinout) {
            pinoutShown = true;
            auto& pins = static_cast<editor::parts::ui::PinoutWindow&>(pinout);
            for (int n = 0; n < 2; ++n) {
                pins.PickEntry(entries[n].X, entries[n].Y);
                pins.ChooseRow(n + 1);
            }
            ClickButton(pinout, "F_Close");
        });
        ClickButton(editor, "F_Pinout");
        support::Trigger(editor, "F_Accept");
        QTest::keyClick(&editor, Qt::Key_Escape);
    });
    support::Trigger(*window, "M_FSI(1)");
    ASSERT_TRUE(pinoutShown);
    const auto part = support::StoredPart("RNET8");
    ASSERT_TRUE(part);
    EXPECT_EQ(part->PartPackageName, "DIP8");
    EXPECT_EQ(part->PartPins[1].EntryName, "1");
    EXPECT_EQ(part->PartPins[2].EntryName, "2");

    support::SaveAllWhenShown("LIBDSAVE", "MYPARTS");
    support::Trigger(*window, "M_SaveDevice");
    ASSERT_TRUE(std::filesystem::exists(folder_ / "MYPARTS.PART"));
    EXPECT_EQ(Prompts().Count(controls::PromptKind::Message), 0) << "no box on the way";
    window->Unload();
    window.reset();

    // The list generator lists the folder's parts; the new one stands with its package and symbol.
    // A part is listed as its name line, then its package, group count and symbol.
    const std::string listing = ListParts();
    const auto rows = Rows(listing);
    const auto at = std::find_if(rows.begin(), rows.end(), [](const auto& row) { return row[0] == "RNET8"; });
    ASSERT_TRUE(at != rows.end() && at + 1 != rows.end()) << listing;
    EXPECT_EQ(*(at + 1), (std::vector<std::string>{"", "DIP8", "1", "R"})) << listing;
    EXPECT_NE(listing.find("R-0805"), std::string::npos) << "the sample parts are listed beside it";
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
