/*
 * Prints to PDF files in a temporary folder and counts the pages that come out. A job is obtained
 * ready to draw from Begin, or from Prepare and later Start, and Finish completes it. Scripted
 * prompts supply the file name, so no file dialog opens. Further tests cover text printing, where
 * lines have their tabs expanded, are divided into pages and are then drawn on a job.
 */
#include <gtest/gtest.h>

#include <QPainter>

#include "platform/controls/printer.h"
#include "platform/controls/scripted_prompts.h"
#include "platform/controls/text_printout.h"
#include "support/modal_watcher.h"
#include "support/pdf_pages.h"
#include "support/temp_folder.h"

namespace controls {
namespace {

using support::PdfPages;

struct PrinterFixture : ::testing::Test {
    support::TempFolder folder;
    // Declared before the printer, which is constructed with it and is destroyed before it.
    ScriptedPrompts prompts;
    // Never the desktop's printer, whether or not the machine has one.
    Printer printer{prompts, PrintDestination::Pdf};
};

TEST_F(PrinterFixture, DrawnPagesGoToThePdfTheUserNames) {
    prompts.PickFile(folder.Path() / "listing");
    auto job = printer.Begin(nullptr, "Symbol Printout", {PrintOrientation::Landscape, 2});
    ASSERT_TRUE(job);
    EXPECT_EQ(prompts.Shown().at(0).File.Title, "Symbol Printout");
    EXPECT_GT(job->PageRect().width(), job->PageRect().height());
    for (int page = 0; page < 3; ++page) {
        // Begin already opens the first page, so NewPage is called only between pages. Calling it
        // after the last one would add a blank page.
        if (page > 0) {
            ASSERT_TRUE(job->NewPage());
        }
        job->SharedPainter()->drawRect(100, 100, 500, 500);
    }
    EXPECT_TRUE(job->Finish());
    EXPECT_EQ(printer.LastPdf(), folder.Path() / "listing.pdf");
    // Two copies were requested, but the file holds the three pages once.
    EXPECT_EQ(PdfPages(folder.Path() / "listing.pdf"), 3);  // no blank page at the end
}

TEST_F(PrinterFixture, APreparedJobMeasuresThePageAndPrintsNothingUntilStarted) {
    // A prepared job has a device to measure but no painter. NewPage and Finish fail until Start,
    // which is the step that asks for the file.
    auto job = printer.Prepare("Package Printout", {PrintOrientation::Portrait, 1});
    ASSERT_TRUE(job);
    EXPECT_GT(job->SceneDevice()->height(), job->SceneDevice()->width());
    EXPECT_GT(job->SceneDevice()->logicalDpiX(), 0);
    EXPECT_EQ(job->SharedPainter(), nullptr);
    EXPECT_FALSE(job->NewPage());
    EXPECT_FALSE(job->Finish());
    EXPECT_EQ(prompts.Count(PromptKind::File), 0);  // given up before it started: no file asked for
    prompts.PickFile(folder.Path() / "late.pdf");
    ASSERT_TRUE(printer.Start(nullptr, *job));
    EXPECT_NE(job->SharedPainter(), nullptr);
    // The failed Finish before Start did not use up the job: it still starts and yields its one
    // page.
    EXPECT_TRUE(job->Finish());
    EXPECT_EQ(PdfPages(folder.Path() / "late.pdf"), 1);
}

TEST_F(PrinterFixture, DecliningThePdfFileEndsQuietly) {
    prompts.PickFile(std::nullopt);
    EXPECT_FALSE(printer.Begin(nullptr, "x", {}));
    EXPECT_EQ(prompts.Count(PromptKind::Message), 0);
}

TEST_F(PrinterFixture, ACancelledSetupEndsQuietlyAndKeepsTheSettings) {
    support::ModalWatcher watcher;
    // Expects the setup dialog and gives it nothing to do, so it closes without being accepted.
    watcher.Expect({"PrintSetup", {}});
    PrintSettings settings{PrintOrientation::Landscape, 3};
    EXPECT_FALSE(printer.Setup(nullptr, settings));
    EXPECT_EQ(watcher.Pending(), 0u);
    EXPECT_EQ(watcher.Unexpected(), 0);  // no error box after it
    EXPECT_EQ(settings.Orientation, PrintOrientation::Landscape);
    EXPECT_EQ(settings.Copies, 3);
}

TEST_F(PrinterFixture, AnUnwritableFileFailsInsteadOfPassing) {
    prompts.PickFile(folder.Path() / "missing" / "x.pdf");
    auto job = printer.Begin(nullptr, "x", {});
    // The failure may show up when the job is opened or when it is finished. Either is accepted,
    // as long as no success is reported.
    EXPECT_TRUE(!job || !job->Finish());
}

TEST_F(PrinterFixture, TextLinesBreakAtFormFeedsAndFullPagesAndStopOnCancel) {
    prompts.PickFile(folder.Path() / "text.pdf");
    auto job = printer.Begin(nullptr, "Listing", {});
    ASSERT_TRUE(job);
    std::vector<std::string> lines(200, "R1\t10k\t0805");
    lines[3] = "\f";
    TextPrintout options;
    const int printed = PrintText(*job, lines, options);
    EXPECT_EQ(printed, job->Pages());
    EXPECT_GE(printed, 3);  // the feed's page, then 196 lines over full pages
    ASSERT_TRUE(job->Finish());
    EXPECT_EQ(PdfPages(folder.Path() / "text.pdf"), printed);

    prompts.PickFile(folder.Path() / "cancelled.pdf");
    auto cancelled = printer.Begin(nullptr, "Listing", {});
    ASSERT_TRUE(cancelled);
    // Page 1 is allowed and page 2 refused. The refusal comes before a second page is opened, so
    // the file has one page and can still be finished.
    options.Continue = [](int page) { return page < 2; };
    EXPECT_EQ(PrintText(*cancelled, lines, options), 1);
    ASSERT_TRUE(cancelled->Finish());
    EXPECT_EQ(PdfPages(folder.Path() / "cancelled.pdf"), 1);
}

TEST(TextPrintout, TabsReachTheNextStop) {
    EXPECT_EQ(ExpandTabs("R1\t10k\tx", 8), "R1      10k     x");
    // A tab standing on a stop goes on to the next one: after eight characters it adds eight
    // blanks, up to column 16.
    EXPECT_EQ(ExpandTabs("12345678\tx", 8), "12345678        x");
    // A tab width of zero has no stops, and the tab becomes a single blank.
    EXPECT_EQ(ExpandTabs("\t", 0), " ");
}

TEST(TextPrintout, PagesBreakAtFeedsAndWhenFull) {
    using Pages = std::vector<std::vector<std::string>>;
    EXPECT_EQ(PaginateLines({"a", "b", "c"}, 2), (Pages{{"a", "b"}, {"c"}}));
    EXPECT_EQ(PaginateLines({"a", "\f", "b"}, 9), (Pages{{"a"}, {"b"}}));
    // A feed inside a line splits it: "x" ends the first page and "y" starts the second.
    EXPECT_EQ(PaginateLines({"a", "x\fy"}, 9), (Pages{{"a", "x"}, {"y"}}));
    // A feed at the end opens no further page, while an empty list still gives one empty page.
    EXPECT_EQ(PaginateLines({"a", "\f"}, 9), (Pages{{"a"}}));
    EXPECT_EQ(PaginateLines({}, 9), (Pages{{}}));
}

}  // namespace
}  // namespace controls
