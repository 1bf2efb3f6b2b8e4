// A package of 2,000 pads drawn into a 1600 x 1000 view, against a bare QPainter loop over the same
// visible shapes.
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstring>

#include "harness.h"
#include "kernel/graphics.h"
#include "platform/kernel/renderer.h"

using namespace kernel;
using namespace kernel::impl;

namespace {

constexpr int kWidth = 1600, kHeight = 1000, kScale = 2540;  // a mil a pixel
constexpr int kColumns = 50, kRows = 40, kPitch = 50 * 2540;

class ImageTarget : public DrawTarget {
  public:
    QImage Image{kWidth, kHeight, QImage::Format_RGB32};
    QPaintDevice* SceneDevice() override { return &Image; }
    std::uint32_t Background() const override { return 0; }
    void Repaint() override {}
};

std::unique_ptr<Item> PadItem(std::int32_t type, std::int32_t x, std::int32_t y, std::int32_t p1,
                              std::int32_t p2, std::uint8_t layer) {
    auto item = std::make_unique<Item>();
    item->Status = item->Rec.Stat = 1;
    item->Rec.Type = type;
    item->Rec.X = x, item->Rec.Y = y, item->Rec.P1 = p1, item->Rec.P2 = p2;
    item->Rec.Layer = layer;
    item->Rec.Flags = kStyleFilled;
    return item;
}

/// A grid of pads, each a 30 x 20 mil rectangle with a 10 mil disc on another layer.
std::unique_ptr<Symbol> MakePackage() {
    auto package = std::make_unique<Symbol>();
    package->Status = kSymSchematic | kSymLayout;
    auto stack = std::make_unique<PadStack>();
    stack->Items.Elements.push_back(
        PadItem(kItemRectangle, -15 * 2540, -10 * 2540, 30 * 2540, 20 * 2540, 98));
    stack->Items.Elements.push_back(PadItem(kItemCircle, 0, 0, 5 * 2540, 0, 96));
    package->PadStacks.Elements.emplace(1, std::move(stack));
    for (int r = 0; r < kRows; ++r) {
        for (int c = 0; c < kColumns; ++c) {
            auto pad = std::make_unique<Entry>();
            pad->Status = 1;
            pad->X = (c - kColumns / 2) * kPitch / 2;
            pad->Y = (r - kRows / 2) * kPitch / 2;
            pad->PadStackKey = 1;
            package->Entries.Elements.push_back(std::move(pad));
        }
    }
    return package;
}

SystemTables Tables() {
    SystemTables t;
    t.Bytes[0].assign(1024, std::byte{0x80});
    t.Bytes[1].assign(64, std::byte{7});
    t.Bytes[2].assign(32, std::byte{12});
    t.Bytes[11].assign(4, std::byte{0xFF});
    return t;
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const SystemTables tables = Tables();
    Renderer renderer(tables);
    ImageTarget target;
    const DeviceContext dc = renderer.CreateDC(target);
    const auto package = MakePackage();
    const ViewPortRec view{kScale, kWidth, kHeight, 0, 0, kModeLayout};

    auto work = [&] {
        renderer.Open(dc, view);
        renderer.DrawSymbol(*package, -1, -1, {});
        renderer.Close();
    };
    QImage floorImage(kWidth, kHeight, QImage::Format_RGB32);
    auto floor = [&] {
        QPainter painter(&floorImage);
        const QColor a(128, 128, 128), b(255, 0, 0);
        for (const auto& pad : package->Entries.Elements) {
            const double x = pad->X / double(kScale) + kWidth / 2.0,
                         y = kHeight / 2.0 - pad->Y / double(kScale);
            painter.setPen(QPen(a, 1));
            painter.setBrush(a);
            const QPointF corners[4] = {
                {x - 15, y + 10}, {x + 15, y + 10}, {x + 15, y - 10}, {x - 15, y - 10}};
            painter.drawPolygon(corners, 4);
            painter.setPen(QPen(b, 1));
            painter.setBrush(b);
            painter.drawEllipse(QPointF(x, y), 5.0, 5.0);
        }
    };
    return bench::Run({"draw-package", 2.0, work, floor});
}
