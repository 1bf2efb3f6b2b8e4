// SRCHMAIN driven as the host drives it: loaded through its server, given commands, searched and
// picked from.
#include <QApplication>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <fstream>

#include <gtest/gtest.h>

#include "base/qt_text.h"
#include "common/ui/server_frame.h"
#include "kernel/env.h"
#include "kernel/kernel_state.h"
#include "platform/controls/grid.h"
#include "platform/controls/scripted_prompts.h"
#include "search/search_fixture.h"
#include "search/ui/srch_main_window.h"

namespace search::ui {
namespace {

using namespace search::testing;

// SetUp writes the libraries, profiles and index but keeps the settings in ini_; Start writes them
// out and loads the window. A test can therefore remove a file or change ini_ in between, and must
// call Start before it uses window_ or prompts_. Both are plain pointers to objects that go with
// frame_. Requests to the host are kept in requests_ as name|command.
class WindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        folder_ = FreshFolder("home");
        const auto lib = folder_ / "LIB";
        std::filesystem::create_directories(lib);
        // The two NAND parts share symbol and package and R1 has neither, so alias and used-by
        // searches have both something to find and something to leave out.
        WritePartLibrary(lib / "A.PART", {{"7400", PartText("DIP14", {"Quad NAND"}), {{"A", "NAND2"}}},
                                          {"74HC00", PartText("DIP14", {"Quad NAND CMOS"}), {{"A", "NAND2"}}},
                                          {"R1", PartText("R0805", {"Resistor"}), {{"A", "R"}}}});
        // R names element code R, model R and an empty variant, the same as the first profile
        // below; NAND2 has no simulator text.
        WriteSymbolLibrary(lib / "S.SYMBOL", {{"NAND2", -1, ""}, {"R", 12, "R,R,"}});
        WriteText(folder_ / "SYS" / "elements.spc",
                  "*R,Resistor,R,,2,0\r\n1,A\r\n2,B\r\n*A,Gain,GAIN,,2,0\r\n1,I\r\n2,O\r\n");
        WriteText(folder_ / "SIM" / "SUBCIR.IDX", "X|OPAMP|library|Op amp|OPAMPS|5\r\n");
        ini_ = "[Zuzud32]\r\nLibDir=" + lib.string() + "\r\nSysDir=" + (folder_ / "SYS").string() +
               "\r\nQLSsbk=" + (folder_ / "SIM").string() +
               "\r\n[DEVLIBS]\r\n1=A.PART\r\n[SCHLIBS]\r\n1=S.SYMBOL\r\n[LAYLIBS]\r\n";
    }

    bool Start() {
        const auto ini = folder_ / "zuzud32.ini";
        // The temporary stream closes at the end of the statement, so the file is complete before
        // Load.
        std::ofstream{ini, std::ios::binary} << ini_;
        kernel::E_SetString("IniFile", ini.string());
        auto setup = common::ui::KernelServerSetup("KVXLIBSC");
        setup.MakePrompts = [this] {
            auto prompts = std::make_unique<controls::ScriptedPrompts>();
            // Ownership passes to the caller with the return value; the pointer is kept to read
            // what was shown.
            prompts_ = prompts.get();
            return prompts;
        };
        frame_ = std::make_unique<common::ui::ServerFrame>(
            setup, [](common::ui::ServerContext& context) { return new SRCHMAIN(context); });
        // Set before Load, because a failing start sends its SHUTDOWN request while loading.
        frame_->SetNotifyServer([this](const std::string& aname, const std::string& command) {
            requests_.push_back(aname + "|" + command);
        });
        frame_->SetSeverPath(folder_.string());
        const bool loaded = frame_->Load(0);
        window_ = dynamic_cast<SRCHMAIN*>(frame_->MainWindow());
        return loaded && window_;
    }

    void TearDown() override {
        frame_.reset();
        // No event loop runs between tests, so deferred deletions are delivered by hand; otherwise
        // widgets of this test could live on into the next.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }

    controls::Grid& Grid(int g) const {
        return *window_->findChild<controls::Grid*>(QString("F_BrowseList(%1)").arg(g));
    }
    // Row 0 holds the titles. A cleared grid can still have one blank row, so its column then
    // reads as one empty string.
    std::vector<std::string> Column(int g, int col) const {
        std::vector<std::string> cells;
        for (int row = 1; row < Grid(g).Model().Rows(); ++row) cells.push_back(Grid(g).cell(row, col));
        return cells;
    }
    // The scan has ended when ClickFindNow returns, so the results can be read at once.
    void Search(const std::string& text) {
        window_->findChild<QLineEdit*>("F_FindContext")->setText(base::ToQString(text));
        window_->ClickFindNow();
    }
    std::string Title() const { return base::FromQString(window_->windowTitle()); }
    std::vector<std::string> Boxes() const {
        std::vector<std::string> texts;
        for (const auto& shown : prompts_->Shown())
            if (shown.Kind == controls::PromptKind::Message) texts.push_back(shown.Text);
        return texts;
    }

    std::filesystem::path folder_;
    std::string ini_;
    controls::ScriptedPrompts* prompts_ = nullptr;
    std::vector<std::string> requests_;
    std::unique_ptr<common::ui::ServerFrame> frame_;
    SRCHMAIN* window_ = nullptr;
};

TEST_F(WindowTest, StartsOnPartsByNameWithTheReferenceGridsFilled) {
    ASSERT_TRUE(Start());
    EXPECT_EQ(window_->Kind(), SearchKind::Parts);
    EXPECT_EQ(window_->CurrentContext(), kContextName);
    EXPECT_EQ(Title(), "Zuzud32 - Library Search Engine (PARTS)");
    EXPECT_EQ(Column(1, 1), (std::vector<std::string>{"GAIN", "R"}));
    EXPECT_EQ(Column(3, 1), (std::vector<std::string>{"OPAMP"}));
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(WindowTest, WithoutElementProfilesItDoesNotStart) {
    std::filesystem::remove(folder_ / "SYS" / "elements.spc");
    // Load fails, but frame_ stays alive until TearDown, so the recorded boxes can still be read.
    EXPECT_FALSE(Start());
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_NE(Boxes()[0].find("elements.spc"), std::string::npos);
    EXPECT_NE(std::find(requests_.begin(), requests_.end(), "KVXLIBSC|SHUTDOWN"), requests_.end());
}

TEST_F(WindowTest, HostCommandsAreTakenOnlyAsWritten) {
    ASSERT_TRUE(Start());
    // Neither of these two counts: one has the name in the wrong case, the other the command. All
    // is accepted as a name as well.
    window_->AP_ExeCmd("kvxlibsc,SS");
    window_->AP_ExeCmd("KVXLIBSC,mn");
    EXPECT_EQ(window_->Kind(), SearchKind::Parts);
    EXPECT_EQ(window_->WindowState(), 0);
    window_->AP_ExeCmd("All,SS");
    EXPECT_EQ(window_->Kind(), SearchKind::Symbols);
    EXPECT_EQ(Title(), "Zuzud32 - Library Search Engine (SYMBOLS)");
    window_->AP_ExeCmd("KVXLIBSC,MN");
    EXPECT_EQ(window_->WindowState(), 1);
    window_->AP_ExeCmd("KVXLIBSC,UP");
    EXPECT_EQ(window_->Kind(), SearchKind::Parts);
    EXPECT_EQ(window_->CurrentContext(), kContextName);
}

TEST_F(WindowTest, KindSwitchesChooseTheContextsThatKindHas) {
    ASSERT_TRUE(Start());
    // Parts have the index code, so the switch keeps it; symbols do not and fall back to the name,
    // as the third kind does for the simulator code.
    window_->ClickContext(kContextIndexCode);
    window_->ClickFind(0);
    EXPECT_EQ(window_->CurrentContext(), kContextIndexCode);
    window_->ClickFind(1);
    EXPECT_EQ(window_->CurrentContext(), kContextName);
    window_->ClickContext(kContextSimCode);
    window_->ClickFind(2);
    EXPECT_EQ(window_->CurrentContext(), kContextName);
}

TEST_F(WindowTest, APickedPartGoesToTheHostAndLeadsToItsAliases) {
    ASSERT_TRUE(Start());
    Search("74*");
    EXPECT_EQ(Column(2, 0), (std::vector<std::string>{"7400", "74HC00"}));
    window_->ClickContext(kContextAlias);  // nothing picked yet
    EXPECT_EQ(Column(2, 0).size(), 2u);
    window_->DoubleClickGrid(2, 1);
    const std::string hit = "7400," + (folder_ / "LIB" / "A.PART").string();
    EXPECT_EQ(requests_.back(), "KVXLIBSC|" + hit);
    EXPECT_EQ(window_->OutputBox(SearchKind::Parts), hit);
    window_->ClickContext(kContextAlias);
    // The picked part is not listed as its own alias, and R1 is no match.
    EXPECT_EQ(Column(2, 0), (std::vector<std::string>{"74HC00"}));
    window_->DoubleClickGrid(2, 0);  // the title row sends nothing
    EXPECT_EQ(requests_.back(), "KVXLIBSC|" + hit);
}

TEST_F(WindowTest, UsedByPartEndsInThePartsKindWithTheirParts) {
    ASSERT_TRUE(Start());
    window_->ClickFind(1);
    Search("NAND2");
    window_->DoubleClickGrid(2, 1);
    // The search starts from the picked symbol and moves to the parts kind by itself. The parts
    // output box stays empty because the pick was a symbol.
    window_->ClickContext(kContextUsedBy);
    EXPECT_EQ(window_->Kind(), SearchKind::Parts);
    EXPECT_EQ(Column(2, 0), (std::vector<std::string>{"7400", "74HC00"}));
    EXPECT_EQ(Grid(2).cell(0, 0), "Part(s)");
    EXPECT_TRUE(window_->OutputBox(SearchKind::Parts).empty());
}

// Library and family names are the file system's (UTF-8): the grids and the find field show them
// so, and what goes to the host and what the searches open keeps their bytes.
TEST_F(WindowTest, NamesOutsideAsciiReadAsTheFileSystemNamesThem) {
    const std::string library = "M\u00fcll\u20ac.PART";
    WritePartLibrary(folder_ / "LIB" / library, {{"Q1", PartText("SOT23", {"Switch"}), {{"A", "R"}}},
                                                 {"Q2", PartText("SOT23", {"Switch"}), {{"A", "R"}}}});
    // Must come before Start, which writes ini_ out. The 8 is the length of 1=A.PART, so the old
    // entry is put back with the second one after it.
    ini_.replace(ini_.find("1=A.PART"), 8, "1=A.PART\r\n2=" + library);
    WriteText(folder_ / "SIM" / "SUBCIR.IDX",
              "X|OPAMP|library|Op amp|OPAMPS|5\r\nX|SW|library|Switch|Gr\u00fcn\u20ac|3\r\n");
    ASSERT_TRUE(Start());
    const auto family = Column(3, 1);
    // Column leaves out the title row, so position 0 in it is grid row 1.
    const int sw = static_cast<int>(std::find(family.begin(), family.end(), "SW") - family.begin()) + 1;
    EXPECT_EQ(Grid(3).ShownText(sw, 0), QString::fromUtf8("GR\u00fcN\u20ac"));

    Search("Q*");
    ASSERT_EQ(Column(2, 0), (std::vector<std::string>{"Q1", "Q2"}));
    EXPECT_EQ(Grid(2).cell(1, 1), library);
    EXPECT_EQ(Grid(2).ShownText(1, 1), QString::fromUtf8(library.c_str()));
    window_->DoubleClickGrid(2, 1);
    const std::string hit = "Q1," + (folder_ / "LIB" / library).string();
    EXPECT_EQ(requests_.back(), "KVXLIBSC|" + hit);
    window_->ClickContext(kContextAlias);
    const auto* field = window_->findChild<QLineEdit*>("F_FindContext");
    EXPECT_EQ(field->text(), QString::fromUtf8(("ALIAS," + hit).c_str()));
    EXPECT_EQ(Column(2, 0), (std::vector<std::string>{"Q2"}));
    window_->ClickFindNow();  // read back from the field, the path still opens the library
    EXPECT_EQ(Column(2, 0), (std::vector<std::string>{"Q2"}));
}

TEST_F(WindowTest, AnElementPickedFromItsGridFindsTheSymbolsAndTheirParts) {
    ASSERT_TRUE(Start());
    window_->ClickContext(kContextElement);
    // The grid is sorted, so R is in row 2 behind GAIN although the file lists it first. The parts
    // search goes from the element to symbol R and on to R1; the symbols search below stops at the
    // symbol.
    window_->DoubleClickGrid(1, 2);  // R
    EXPECT_EQ(Column(2, 0), (std::vector<std::string>{"R1"}));
    window_->ClickFind(1);
    window_->ClickContext(kContextElement);
    window_->DoubleClickGrid(1, 2);
    EXPECT_EQ(Column(2, 0), (std::vector<std::string>{"R"}));
}

TEST_F(WindowTest, ExDuringAScanCancelsItAndClosesOnceItHasUnwound) {
    ASSERT_TRUE(Start());
    // Runs when the scan lets events through, inside the Search call below. The switch to symbols
    // has to wait, while EX cancels the scan but leaves the window loaded until the scan has
    // returned.
    QTimer::singleShot(0, window_, [this] {
        window_->AP_ExeCmd("KVXLIBSC,SS");  // waits for the scan's end
        window_->AP_ExeCmd("KVXLIBSC,EX");
        EXPECT_TRUE(window_->Scanning());
        EXPECT_TRUE(window_->IsLoaded());
    });
    Search("74*");
    // The kind switch ran once the scan had ended, and the window goes after it.
    EXPECT_EQ(window_->Kind(), SearchKind::Symbols);
    EXPECT_TRUE(Column(2, 0) == std::vector<std::string>{""});
    // Closing needs further event rounds; the limit of 20 keeps a window that stays open from
    // hanging the test.
    for (int i = 0; i < 20 && window_ && window_->IsLoaded(); ++i) QCoreApplication::processEvents();
    EXPECT_EQ(std::count(requests_.begin(), requests_.end(), "KVXLIBSC|SHUTDOWN"), 1);
}

}  // namespace
}  // namespace search::ui

// The application must exist before any widget, and the kernel state before the tests, since Start
// stores IniFile through the kernel. Both outlive the run.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    kernel::KernelState state;
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
