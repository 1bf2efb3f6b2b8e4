// A package of 2,000 pads drawn into a 1600 x 1000 view, against a bare QPainter drawing the same
// shapes, each the fastest plain way: the rectangles filled, the discs with pen and brush set once.
// Each layer has a colour of its own, and both pictures must show as many pixels of each, so that a
// layer the renderer left out would show.
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cstring>

#include "harness.h"
#include "kernel/graphics.h"
#include "platform/kernel/renderer.h"

using namespace kernel;
using namespace kernel::impl;

namespace {

constexpr int kWidth = 1600, kHeight = 1000, kScale = 2540;  // a mil a pixel
constexpr int kColumns = 50, kRows = 40, kPitch = 50 * 2540;
constexpr std::uint8_t kPadLayer = 98, kDiscLayer = 96;
constexpr QRgb kPadColour = 0xFFC08020, kDiscColour = 0xFF20E040;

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
        PadItem(kItemRectangle, -15 * 2540, -10 * 2540, 30 * 2540, 20 * 2540, kPadLayer));
    stack->Items.Elements.push_back(PadItem(kItemCircle, 0, 0, 5 * 2540, 0, kDiscLayer));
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

// Layouts' layers take colour codes from the third table, the codes' colours from the first.
SystemTables Tables() {
    SystemTables t;
    t.Bytes[0].assign(1024, std::byte{0x80});
    t.Bytes[1].assign(64, std::byte{7});
    t.Bytes[2].assign(32, std::byte{12});
    t.Bytes[11].assign(4, std::byte{0xFF});
    const auto colour = [&](std::uint8_t layer, std::uint8_t code, QRgb rgb) {
        t.Bytes[2][layer - 96u] = std::byte{code};
        const std::size_t at = code * 4u;
        t.Bytes[0][at] = std::byte(static_cast<std::uint8_t>(qRed(rgb)));
        t.Bytes[0][at + 1] = std::byte(static_cast<std::uint8_t>(qGreen(rgb)));
        t.Bytes[0][at + 2] = std::byte(static_cast<std::uint8_t>(qBlue(rgb)));
        t.Bytes[0][at + 3] = std::byte{0};
    };
    colour(kPadLayer, 20, kPadColour);
    colour(kDiscLayer, 21, kDiscColour);
    return t;
}

long Pixels(const QImage& image, QRgb colour) {
    long count = 0;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        count += std::count(line, line + image.width(), colour);
    }
    return count;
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
        const auto centre = [](const Entry& pad) {
            return QPointF(pad.X / double(kScale) + kWidth / 2.0, kHeight / 2.0 - pad.Y / double(kScale));
        };
        // A filled rectangle with its outline is the block of pixels from corner to corner.
        const QColor pads(kPadColour);
        for (const auto& pad : package->Entries.Elements)
            painter.fillRect(QRect((centre(*pad) - QPointF(15, 10)).toPoint(), QSize(31, 21)), pads);
        painter.setPen(QColor(kDiscColour));
        painter.setBrush(QColor(kDiscColour));
        for (const auto& pad : package->Entries.Elements) painter.drawEllipse(centre(*pad), 5.0, 5.0);
    };
    const int status = bench::Run({"draw-package", 2.0, work, floor});
    target.Image.fill(0);
    floorImage.fill(0);
    work();
    floor();
    int missing = 0;
    for (const QRgb colour : {kPadColour, kDiscColour}) {
        const long drawn = Pixels(target.Image, colour), plain = Pixels(floorImage, colour);
        bench::Note("layer colour " + std::to_string(colour & 0xFFFFFF) + ": " + std::to_string(drawn) +
                    " pixels drawn, " + std::to_string(plain) + " in the floor");
        if (drawn < plain * 9 / 10 || drawn > plain * 11 / 10) ++missing;
    }
    return missing > 0 ? 1 : status;
}
