// RefreshView of a 2,000-pad package whose padstack has 30 layers, drawn layer by layer, against a
// bare QPainter loop over the same visible shapes.
#include <QApplication>
#include <QImage>
#include <QPainter>

#include "editor/workspace/editor_state.h"
#include "editor/workspace/padstack_services.h"
#include "editor/workspace/symbol_services.h"
#include "editor/workspace/ui/edit_view.h"
#include "harness.h"
#include "kernel/kernel.h"
#include "platform/controls/drawing_surface.h"

namespace {

constexpr int kPads = 2000;
constexpr int kLayers = 30;
constexpr int kWidth = 1200;
constexpr int kHeight = 900;

kernel::SymbolId MakePackage() {
    const kernel::SymbolId id = kernel::S_CreateSymbol(0, "BIG");
    kernel::O_Mask(kernel::S_Symbol(id), 3, -1);
    const auto made = editor::MakeSymbolPadstack(id, 1, 1, 80000);
    for (int layer = 0; layer < kLayers; ++layer) {
        kernel::ItemRec square;
        square.Type = kernel::kItemRectangle;
        square.Stat = 1;
        square.Layer = static_cast<std::uint8_t>(0x60 | layer);
        square.Flags = 16;
        square.X = square.Y = -60000 + layer * 1000;
        square.P1 = square.P2 = 120000 - layer * 2000;
        (void)editor::AddPadstackItem(made->Padstack, square);
    }
    for (int n = 0; n < kPads; ++n) {
        kernel::EntryRec pad;
        pad.Mask = 1 | 0x400;
        pad.X = (n % 50) * 254000;
        pad.Y = (n / 50) * 254000;
        pad.PaShiftX = 1;
        (void)editor::AddPad(id, pad, editor::kAppend);
    }
    return id;
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    kernel::KernelState kernel;
    kernel::DB_CreateDataBase("BENCH", "MAIN", "1");
    editor::EditorState state;
    state.Session.CurSymbolId = MakePackage();
    state.Session.EditDomain = editor::kDomainLayout;
    state.Session.EditKind = 3;
    state.View.SymbolDrawFilter = 0x400;
    state.View.ViewDrawFlags = 0;
    state.Options.StackedLayers = 2;
    state.Options.ActiveLayerOnTop = 1;
    editor::EditView view(state.Session, state.Settings, state.View, state.Options, state.Picked);
    view.resize(kWidth, kHeight);
    view.show();
    QApplication::processEvents();
    view.FitObject();

    QImage floorImage(view.Surface().Scene().size(), QImage::Format_RGB32);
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
                                   const double x = ((n % 50) * 254000 - 60000 + layer * 1000) * scale;
                                   const double y = ((n / 50) * 254000 - 60000 + layer * 1000) * scale;
                                   painter.drawRect(QRectF(x, floorImage.height() - y - side, side, side));
                               }
                           }
                       }});
}
