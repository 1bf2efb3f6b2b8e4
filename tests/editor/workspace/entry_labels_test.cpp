// A gridded package is labelled by its grid's column numbers and row names, not pad by pad.
#include "editor/workspace/entry_labels.h"

#include <QImage>

#include "editor/workspace/edit_session.h"
#include "editor/workspace/kernel_fixture.h"

namespace editor {
namespace {

class ImageTarget : public kernel::DrawTarget {
  public:
    ImageTarget() : image_(400, 400, QImage::Format_RGB32) {}
    QPaintDevice* SceneDevice() override { return &image_; }
    [[nodiscard]] std::uint32_t Background() const override { return 0; }
    void Repaint() override {}
    [[nodiscard]] const QImage& Image() const { return image_; }

  private:
    QImage image_;
};

class EntryLabelsTest : public testing::KernelTest {
  protected:
    /// A 2 x 2 package, 2.54 mm apart, optionally described as a grid of rows A and B.
    kernel::SymbolId Package(bool gridded) {
        const kernel::SymbolId id =
            MakeSymbol("PGA4", 3, {{0, 254000}, {254000, 254000}, {0, 0}, {254000, 0}});
        if (gridded) {
            kernel::OA_Add(kernel::S_SymbolItemArray(id),
                           kernel::I_MakeText(0, 0, 0, 1000, 1000, "PGA,2,A,B", 4, 0, 10));
        }
        return id;
    }

    /// Pixels other than the background in the band just above the pads' top row, where only
    /// the grid's column numbers go.
    int InkAboveTheTopRow(kernel::SymbolId id) {
        ImageTarget target;
        const kernel::DeviceContext dc = kernel::G_CreateDC(target);
        kernel::G_OpenDC(dc, {2000, 400, 400, 127000, 127000, 4});
        kernel::G_ClearDC(dc, 0);
        EditorSettings settings;
        settings.TextSizeIndex = 16;
        settings.EditTextSizes[16] = {8000, 12000, 1000};
        DrawEntryLabels(id, LabelKind::Numbers, -1, {kDomainLayout, 4, 15, false}, settings);
        kernel::G_CloseDC();
        kernel::G_DeleteDC(dc);
        const QImage& image = target.Image();
        const QRgb background = image.pixel(0, 0);
        // The top row lies 63 pixels above the centre; the numbers stand 0.762 mm (38 px) above it.
        int ink = 0;
        for (int y = 0; y < 200 - 63 - 30; ++y) {
            for (int x = 100; x < 300; ++x) ink += image.pixel(x, y) != background ? 1 : 0;
        }
        return ink;
    }
};

TEST_F(EntryLabelsTest, AGriddedPackageShowsItsColumnNumbersAboveThePads) {
    EXPECT_GT(InkAboveTheTopRow(Package(true)), 0);
    EXPECT_EQ(InkAboveTheTopRow(Package(false)), 0);
}

}  // namespace
}  // namespace editor
