// RefreshView of a 2,000-pad package whose padstack has 30 layers, drawn layer by layer, against a
// bare QPainter loop over the same visible shapes.
#include <QImage>
#include <QPainter>

#include "harness.h"
#include "platform/controls/drawing_surface.h"
#include "refresh_package.h"

// Shows the package in an edit view, then hands the harness two callables, the view's refresh and
// a plain painter loop. The loop's image takes its size from the view's scene, so the view has to
// be built first. The exit code is the harness's verdict on the ratio.
int main(int argc, char** argv) {
    using namespace bench::refresh;
    constexpr int kPads = 2000;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    kernel::KernelState kernel;
    kernel::DB_CreateDataBase("BENCH", "MAIN", "1");
    PackageView package("BIG", kPads);
    editor::EditView& view = *package.view;
    QImage floorImage(view.Surface().Scene().size(), QImage::Format_RGB32);
    // Pixels per world unit: 50 columns of 254000 plus one pad of 120000 spread 12,820,000 units
    // over the image width.
    const double scale = static_cast<double>(floorImage.width()) / (50.0 * 254000 + 120000);
    return bench::Run({"editor-refresh", 3.0, [&] { view.RefreshView(); },
                       [&] {
                           QPainter painter(&floorImage);
                           floorImage.fill(Qt::black);
                           painter.setPen(Qt::NoPen);
                           for (int layer = kLayers - 1; layer >= 0; --layer) {
                               painter.setBrush(QColor::fromHsv(layer * 12, 200, 255));
                               const double side = (120000 - layer * 2000) * scale;
                               for (int n = 0; n < kPads; ++n) {
                                   // Squares shrink about the pad's centre: layer 10 starts at
                                   // -50000 and is 100000 wide, so it ends at 50000.
                                   const double x = ((n % 50) * 254000 - 60000 + layer * 1000) * scale;
                                   const double y = ((n / 50) * 254000 - 60000 + layer * 1000) * scale;
                                   painter.drawRect(QRectF(x, floorImage.height() - y - side, side, side));
                               }
                           }
                       }});
}
