// Items, symbols, default colour tables and an image target for the renderer's tests.
#pragma once

#include <QImage>
#include <QPainter>
#include <cstring>
#include <memory>
#include <string>

#include "kernel/graphics.h"
#include "platform/kernel/model.h"

namespace kernel::impl::test {

// P1 to P4 depend on the type: width and height for a rectangle; radius, start angle and sweep for
// an arc. Status and Rec.Stat are both 1, since zero marks an item to leave out, like the relief
// in MakePackage.
inline std::unique_ptr<Item> MakeItem(std::int32_t type, std::int32_t x, std::int32_t y, std::int32_t p1,
                                      std::int32_t p2 = 0, std::int32_t p3 = 0, std::int32_t p4 = 0) {
    auto item = std::make_unique<Item>();
    item->Status = 1;
    item->Rec.Type = type;
    item->Rec.Stat = 1;
    item->Rec.X = x;
    item->Rec.Y = y;
    item->Rec.P1 = p1;
    item->Rec.P2 = p2;
    item->Rec.P3 = p3;
    item->Rec.P4 = p4;
    item->Rec.Layer = 4;  // red
    return item;
}

// The character cell's width and height travel as P1 and P2; the angle is in thousandths of a
// degree.
inline std::unique_ptr<Item> MakeText(std::int32_t x, std::int32_t y, std::int32_t angle, std::int32_t charW,
                                      std::int32_t charH, std::string text) {
    auto item = MakeItem(kItemText, x, y, charW, charH);
    item->Rec.Angle = angle;
    item->Text = std::move(text);
    return item;
}

// Takes the item over and hands the same one back changed, so a call can wrap MakeItem or MakeText
// directly.
template <class T>
std::unique_ptr<T> With(std::unique_ptr<T> item, std::uint8_t layer, std::uint8_t flags, std::int32_t width,
                        std::int32_t angle = 0) {
    item->Rec.Layer = layer;
    item->Rec.Flags = flags;
    item->Rec.Width = width;
    // A text keeps the angle MakeText gave it unless a non-zero one is passed; other items take
    // the angle even when it is 0.
    if (item->Rec.Type != kItemText || angle != 0) item->Rec.Angle = angle;
    return item;
}

/// A package with one padstack (key 1): a 1000 x 400 rectangle centred on the pad, and a thermal
/// relief ring that must never count.
inline std::unique_ptr<Symbol> MakePackage() {
    auto symbol = std::make_unique<Symbol>();
    symbol->Status = kSymSchematic | kSymLayout;
    auto stack = std::make_unique<PadStack>();
    stack->Items.Elements.push_back(
        With(MakeItem(kItemRectangle, -500, -200, 1000, 400), 96, kStyleFilled, 0));
    // The ring's radius of 5000 is ten times the pad's half width, so drawing it by mistake would
    // show at once in the ink box.
    auto relief = With(MakeItem(kItemCircle, 0, 0, 5000), 96, 0, 100);
    relief->Status = 0;
    relief->Rec.Stat = 0;
    stack->Items.Elements.push_back(std::move(relief));
    symbol->PadStacks.Elements.emplace(1, std::move(stack));
    return symbol;
}

// The default key is the one under which MakePackage files its padstack. An entry mask must share
// bit 0 with Status for the pad to be drawn.
inline std::unique_ptr<Entry> MakePad(std::int32_t x, std::int32_t y, std::int32_t rotation, Key key = 1) {
    auto pad = std::make_unique<Entry>();
    pad->Status = 1;
    pad->X = x;
    pad->Y = y;
    pad->Rotation = rotation;
    pad->PadStackKey = key;
    return pad;
}

/// Tables 0, 1, 2 and 11 with their defaults.
inline SystemTables DefaultTables() {
    // Red sits in the lowest byte: 0x000080 at index 4 is dark red, 0xFF0000 at index 9 full blue.
    static constexpr std::uint32_t kColours[16] = {0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080,
                                                   0x008080, 0xC0C0C0, 0x808080, 0xFF0000, 0x00FF00, 0xFFFF00,
                                                   0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};
    SystemTables t;
    t.Bytes[0].resize(1024);
    // The sixteen colours repeat through 256 entries of four bytes, so entry 20 equals entry 4.
    for (std::size_t i = 0; i < 256; ++i) std::memcpy(&t.Bytes[0][i * 4], &kColours[i % 16], 4);
    // Codes into table 0 for colour indexes from 32 on: index 33 reads byte 1, code 4; index 95
    // reads byte 63, code 0.
    t.Bytes[1].assign(64, std::byte{1});
    for (std::size_t i = 32; i < 64; ++i) t.Bytes[1][i] = std::byte{7};
    t.Bytes[1][1] = std::byte{4};
    t.Bytes[1][2] = std::byte{2};
    t.Bytes[1][6] = std::byte{5};
    t.Bytes[1][30] = std::byte{8};
    t.Bytes[1][31] = std::byte{15};
    t.Bytes[1][62] = std::byte{8};
    t.Bytes[1][63] = std::byte{0};
    // Codes for the layer indexes from 96 on: index 96 reads byte 0, code 12.
    t.Bytes[2].assign(32, std::byte{13});
    t.Bytes[2][0] = std::byte{12};
    t.Bytes[2][1] = std::byte{11};
    t.Bytes[2][2] = std::byte{9};
    t.Bytes[2][29] = std::byte{10};
    t.Bytes[2][30] = std::byte{14};
    t.Bytes[2][31] = std::byte{12};
    // One bit a layer, set while the layer is shown.
    t.Bytes[11].assign(4, std::byte{0xFF});
    return t;
}

class ImageTarget : public DrawTarget {
  public:
    ImageTarget(int width, int height, std::uint32_t background = 0xFFFFFF)
        : Image(width, height, QImage::Format_RGB32), Bg(background) {
        Image.fill(QColor(static_cast<int>(Bg & 0xFF), static_cast<int>((Bg >> 8) & 0xFF),
                          static_cast<int>((Bg >> 16) & 0xFF)));
    }
    QPaintDevice* SceneDevice() override { return &Image; }
    std::uint32_t Background() const override { return Bg; }
    void Repaint() override { ++Repaints; }

    /// The scene with grid and overlay painted above, as the surface's paint event shows it.
    template <class Renderer>
    QImage Shown(Renderer& renderer, DeviceContext dc) {
        // Painting on a copy keeps the layers out of Image, so the scene can still be checked
        // alone.
        QImage shown = Image.copy();
        QPainter painter(&shown);
        renderer.PaintLayers(dc, painter);
        return shown;
    }

    QImage Image;
    std::uint32_t Bg;
    int Repaints = 0;
};

}  // namespace kernel::impl::test
