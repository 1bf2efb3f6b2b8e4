// A print across several pages to PDF, with the scale answered by the test and a Cancel that works.
#include "editor/workspace/ui/view_printer.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <fstream>
#include <iterator>
#include <regex>

#include "editor/workspace/symbol_services.h"
#include "platform/controls/progress_box.h"
#include "platform/controls/scripted_prompts.h"
#include "platform/controls/text_bridge.h"

namespace editor {
namespace {

// Counts the page objects in the raw bytes. The [^s] keeps /Type /Pages, the node that lists the
// pages, out of the count.
int PdfPages(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), {}};
    const std::regex page(R"(/Type\s*/Page[^s])");
    return static_cast<int>(std::distance(std::sregex_iterator(bytes.begin(), bytes.end(), page), {}));
}

/// Presses the Cancel of the print's progress box once `afterPages` pages are done.
void CancelAfter(int afterPages) {
    // The call comes from the scale callback, so the search is put off until events are next
    // handled. The progress box has to be open by then; otherwise nothing is connected and the
    // print is not cancelled.
    QTimer::singleShot(0, [afterPages] {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<controls::ProgressBox*>(top);
            if (box == nullptr || box->objectName() != "LIBCNCL") continue;
            // With the box as context, the connection ends with it.
            QObject::connect(box->Bar(), &QProgressBar::valueChanged, box, [box, afterPages](int done) {
                if (done == afterPages) box->findChild<QPushButton*>("F_Cancel")->click();
            });
        }
    });
}

// Never the desktop's printer, whether or not the machine has one.
constexpr auto kToPdf = controls::PrintDestination::Pdf;

// Gives each test a database with one symbol to print and a temporary folder for the PDF. The
// scripted prompts answer the file question, and the state names the symbol as the one being
// edited.
class ViewPrinterTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The database comes first because the symbol is created in it.
        ASSERT_NE(kernel::DB_CreateDataBase("TEST", "MAIN", "1"), 0);
        const kernel::SymbolId id = kernel::S_CreateSymbol(0, "PKG");
        kernel::O_Mask(kernel::S_Symbol(id), 3, -1);
        kernel::ItemRec outline;
        outline.Type = kernel::kItemRectangle;
        outline.Stat = 1;
        outline.Layer = 0x60;
        // The rectangle runs from -400000 to 400000 both ways, with the origin in its middle.
        outline.X = outline.Y = -400000;
        outline.P1 = outline.P2 = 800000;
        outline.Width = 10000;
        ASSERT_TRUE(AddItemToOwner(OwnerKind::Symbol, id, outline, ""));
        state_.Session.CurSymbolId = id;
        state_.Session.EditKind = 3;
        state_.Session.EditDomain = kDomainLayout;
        state_.View.SymbolDrawFilter = 0x400;
        ASSERT_TRUE(dir_.isValid());
        pdf_ = controls::PathFromQt(dir_.path()) / "print.pdf";
    }

    /// Four pages, two across and two down, each showing a quarter of the outline.
    static bool FourPages(kernel::DeviceContext, const kernel::ExtentRec&, std::int32_t,
                          kernel::PrintScaleRec& scale, QWidget*) {
        scale.View = {1000, 800, 800, -200000, 200000, 0};
        scale.PagesAcross = scale.PagesDown = 2;
        // A step is half the outline's 800000, so from -200000, 200000 the pages end at 200000,
        // -200000.
        scale.StepX = 400000;
        scale.StepY = -400000;
        return true;
    }

    // Declared first, so it is built before the other members and goes after them.
    kernel::KernelState kernel_;
    controls::ScriptedPrompts prompts_;
    EditorState state_;
    QTemporaryDir dir_;
    std::filesystem::path pdf_;
};

TEST_F(ViewPrinterTest, PrintsEveryPageOfTheChosenScale) {
    ViewPrinter printer(state_, prompts_, FourPages, kToPdf);
    // The answer is laid ready before Print, which asks for the file while it runs.
    prompts_.PickFile(pdf_);
    EXPECT_EQ(printer.Print(nullptr), 4);
    EXPECT_EQ(PdfPages(pdf_), 4);
}

TEST_F(ViewPrinterTest, CancelEndsTheDocumentAfterThePagesDone) {
    ViewPrinter printer(
        state_, prompts_,
        [](auto&&... args) {
            // Print asks for the scale before it draws, which lets the test arm the Cancel from
            // inside. The arguments are forwarded so that FourPages fills the printer's own scale
            // and not a copy.
            CancelAfter(2);
            return FourPages(std::forward<decltype(args)>(args)...);
        },
        kToPdf);
    prompts_.PickFile(pdf_);
    EXPECT_EQ(printer.Print(nullptr), 2);
    EXPECT_EQ(PdfPages(pdf_), 2) << "the document is whole, with the pages printed before Cancel";
}

TEST_F(ViewPrinterTest, OnlyTheProgressBoxActsWhilePagesAreDrawn) {
    QWidget owner;
    std::vector<std::string> lines;
    std::vector<bool> ownerEnabled;
    ViewPrinter printer(state_, prompts_, FourPages, kToPdf);
    printer.SetMessages([](std::string_view text, std::string_view) { return std::string(text); },
                        [&](const std::string& text) {
                            // The owner's state is noted with each line, so the check below covers
                            // the blank lines at both ends as well as the four pages.
                            lines.push_back(text);
                            ownerEnabled.push_back(owner.isEnabled());
                        });
    prompts_.PickFile(pdf_);
    EXPECT_EQ(printer.Print(&owner), 4);
    EXPECT_EQ(lines, (std::vector<std::string>{"", "Printer Manager", "Printer Manager", "Printer Manager",
                                               "Printer Manager", ""}));
    EXPECT_EQ(std::count(ownerEnabled.begin(), ownerEnabled.end(), true), 0);
    EXPECT_TRUE(owner.isEnabled()) << "the window is given back when the document ends";
}

TEST_F(ViewPrinterTest, ACancelledScaleBeginsNoDocument) {
    ViewPrinter printer(
        state_, prompts_, [](auto...) { return false; }, kToPdf);
    // This answer stays unused: the scale is asked first, and its refusal ends the print.
    prompts_.PickFile(pdf_);
    EXPECT_EQ(printer.Print(nullptr), 0);
    EXPECT_EQ(prompts_.Count(controls::PromptKind::File), 0) << "no file is asked for";
    EXPECT_FALSE(std::filesystem::exists(pdf_));
}

}  // namespace
}  // namespace editor
