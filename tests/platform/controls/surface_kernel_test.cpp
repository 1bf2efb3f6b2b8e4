/*
 * Runs the kernel's drawing calls against a real drawing surface and a real print job. Drawing
 * goes between opening and closing a device context, which is created once for its target and
 * deleted at the end. On the surface, lines drawn directly land in the stored scene, while a
 * played metafile appears only in the overlay painted above it.
 */
#include <gtest/gtest.h>

#include <QPainter>
#include <QTest>

#include "kernel/graphics.h"
#include "kernel/kernel_state.h"
#include "platform/controls/drawing_surface.h"
#include "platform/controls/printer.h"
#include "platform/controls/scripted_prompts.h"
#include "support/pdf_pages.h"
#include "support/temp_folder.h"

namespace controls {
namespace {

// Counts the pixels that differ from the given colour, as a measure of how much has been drawn.
int CountNot(const QImage& image, QColor colour) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) count += image.pixelColor(x, y) != colour ? 1 : 0;
    }
    return count;
}

TEST(SurfaceWithKernel, TheKernelDrawsTheSceneAndPaintsItsOverlayAbove) {
    kernel::KernelState state;
    DrawingSurface surface;
    surface.resize(160, 120);
    surface.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&surface));
    // 16000 by 12000 units on 160 by 120 pixels is 100 units a pixel, which puts the origin at
    // pixel (80, 60).
    surface.Mapping().Fit({-8000, -6000, 8000, 6000});
    const kernel::DeviceContext dc = kernel::G_CreateDC(surface);
    ASSERT_TRUE(dc);
    // Paints the kernel's layers whenever the surface repaints; without it the metafile could not
    // show on screen.
    surface.SetOverlayPainter([dc](QPainter& painter) { kernel::G_PaintLayers(dc, painter); });

    kernel::G_OpenDC(dc, surface.ViewPort(0));
    kernel::G_Line(-8000, 0, 8000, 0);  // across the middle row of the view
    kernel::G_CloseDC();
    const QImage scene = surface.Scene();
    const QColor background = scene.pixelColor(0, 0);
    // Row 60 is logical; the image holds device pixels, so it is scaled by the ratio.
    const int middle = static_cast<int>(60 * scene.devicePixelRatio());
    EXPECT_NE(scene.pixelColor(scene.width() / 2, middle), background);
    EXPECT_GT(CountNot(scene, background), 100);

    kernel::G_OpenDC(dc, surface.ViewPort(0));
    const kernel::Metafile metafile = kernel::G_OpenMF(dc);
    kernel::G_Line(0, -6000, 0, 6000);
    kernel::G_CloseMF();
    kernel::G_PlayEnhMetaFile(dc, metafile);
    kernel::G_CloseDC();
    const QImage shown = surface.grab().toImage();
    EXPECT_EQ(CountNot(surface.Scene(), background), CountNot(scene, background));  // not in the scene
    // Column 80 is world X 0, on the vertical line, and row 20 is well clear of the horizontal
    // one, so only the overlay can colour this pixel.
    EXPECT_NE(shown.pixelColor((QPointF(80, 20) * shown.devicePixelRatio()).toPoint()),
              background);  // on screen
    kernel::G_DeleteEnhMetaFile(metafile);
    kernel::G_DeleteDC(dc);
}

TEST(PrintJobWithKernel, PagesAreDrawnWithTheJobsOnePainter) {
    kernel::KernelState state;
    support::TempFolder folder;
    ScriptedPrompts prompts;
    Printer printer(prompts, PrintDestination::Pdf);
    // Queued before Begin, so the job gets its file name with no dialog.
    prompts.PickFile(folder.Path() / "pages.pdf");
    auto job = printer.Begin(nullptr, "Symbol Printout", {});
    ASSERT_TRUE(job);
    const kernel::DeviceContext dc = kernel::G_CreateDC(*job);
    const QRect page = job->PageRect();
    // Begin already provides the first page, so two pages take one NewPage call.
    for (int p = 0; p < 2; ++p) {
        if (p > 0) {
            ASSERT_TRUE(job->NewPage());
        }
        kernel::G_OpenDC(dc, {100, page.width(), page.height(), 0, 0, 0});
        kernel::G_Circle(0, 0, 20000);
        kernel::G_CloseDC();
    }
    kernel::G_DeleteDC(dc);
    ASSERT_TRUE(job->Finish());
    EXPECT_EQ(support::PdfPages(folder.Path() / "pages.pdf"), 2);
}

}  // namespace
}  // namespace controls
