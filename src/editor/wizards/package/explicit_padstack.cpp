/*
 * Turns the wizard's layer-by-layer pad description into kernel items. Each used slot becomes a
 * circle, line or rectangle centred on the origin and tagged with its layer. If arcs are
 * requested, the finished items on the inner layers are measured and four arcs are laid round
 * their common frame, so the arcs have to come last.
 */
#include "editor/wizards/package/explicit_padstack.h"

#include <algorithm>
#include <cctype>
#include <numbers>
#include <optional>
#include <string>
#include <utility>

#include "editor/wizards/package/package_layout.h"

namespace editor::wizards {
namespace {

constexpr std::int32_t kFilled = 0x10;

// Trims blanks at both ends and ignores case, so " Round " matches "ROUND". A blank name gives an
// empty key, which LayerItem draws as a rectangle, like any other name it does not know.
std::string ShapeKey(const std::string& name) {
    const auto first = name.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    std::string key = name.substr(first, name.find_last_not_of(' ') - first + 1);
    // The unsigned char parameter matters: std::toupper is undefined for negative char values.
    std::transform(key.begin(), key.end(), key.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return key;
}

std::int32_t Half(std::int64_t v) {
    return static_cast<std::int32_t>(RoundWhole(static_cast<double>(v) / 2));
}

kernel::ItemRec LayerItem(const std::string& shape, std::int32_t x, std::int32_t y, std::int32_t airgap) {
    kernel::ItemRec item;
    item.Stat = 1;
    item.Gap = airgap;
    item.Flags = kFilled;
    const std::string key = ShapeKey(shape);
    if (key == "ROUND") {
        item.Type = kernel::kItemCircle;
        // P1 is the radius, taken from x alone; y plays no part in a round pad.
        item.P1 = Half(x);
    } else if (key == "LINE") {
        // A line of width y whose round ends make the pad x long; a square one gets a short line.
        if (x == y) x += 2;
        if (x < y) std::swap(x, y);
        item.Type = kernel::kItemLine;
        item.Flags = 0;
        item.P1 = x - y;
        item.X = -Half(x - y);
        item.Width = y;
    } else {
        item.Type = kernel::kItemRectangle;
        item.P1 = x;
        item.P2 = y;
        item.X = -Half(x);
        item.Y = -Half(y);
    }
    return item;
}

struct Box {
    double XMin, YMin, XMax, YMax;
};

// P1 and P2 are extents from X and Y that may be negative, hence the min and max; for a circle P1
// is the radius. A line is widened by half its width all round.
Box ItemBox(const kernel::ItemRec& item) {
    switch (item.Type) {
        case kernel::kItemCircle:
            return {item.X - 1.0 * item.P1, item.Y - 1.0 * item.P1, item.X + 1.0 * item.P1,
                    item.Y + 1.0 * item.P1};
        case kernel::kItemLine: {
            const double w = item.Width / 2.0;
            return {std::min(item.X, item.X + item.P1) - w, std::min(item.Y, item.Y + item.P2) - w,
                    std::max(item.X, item.X + item.P1) + w, std::max(item.Y, item.Y + item.P2) + w};
        }
        default:
            return {std::min(item.X, item.X + item.P1) * 1.0, std::min(item.Y, item.Y + item.P2) * 1.0,
                    std::max(item.X, item.X + item.P1) * 1.0, std::max(item.Y, item.Y + item.P2) * 1.0};
    }
}

// The frame of the pads on inner layers (2 to 29).
std::optional<Box> InnerFrame(const std::vector<kernel::ItemRec>& items) {
    std::optional<Box> frame;
    for (const kernel::ItemRec& item : items) {
        // The low five bits are the layer number: 0x62 is layer 2. The arcs' own byte, 0xBF, gives
        // 31 and falls outside the range.
        const int layer = item.Layer & 0x1F;
        if (layer < 2 || layer > 29) continue;
        const Box box = ItemBox(item);
        frame = frame ? Box{std::min(frame->XMin, box.XMin), std::min(frame->YMin, box.YMin),
                            std::max(frame->XMax, box.XMax), std::max(frame->YMax, box.YMax)}
                      : box;
    }
    return frame;
}

// Four arcs centred on 0, 90, 180 and 270 degrees; each gap between them is a + size/4 long
// along the circle.
void AddHrfArcs(ExplicitPadstack& padstack, std::int32_t airgap) {
    const std::optional<Box> frame = InnerFrame(padstack.Items);
    if (!frame) return;
    const double w = frame->XMax - frame->XMin;
    const double h = frame->YMax - frame->YMin;
    // The smaller side of the frame counts, but a zero width gives way to the height.
    double size = w == 0 ? h : w;
    if (h < size) size = h;
    if (size <= 0) return;
    const double a = airgap;
    // The arc is drawn with width a, so this radius puts its inner edge on the circle of diameter
    // size.
    const double r = a / 2 + size / 2;
    if (r <= 0) return;
    // With size = 60 and a = 10, r is 35 and the gap 10 + 15 = 25, about 40.9 degrees, which
    // leaves a sweep of about 49.1.
    const double sweep = 90 - (a + size / 4) * 180 / (r * std::numbers::pi);
    // A wide airgap can use up the whole quarter: size = 10 and a = 30 give a gap of about 93
    // degrees, and no arcs are added.
    if (sweep <= 0) return;
    for (const double centre : {360.0, 90.0, 180.0, 270.0}) {
        kernel::ItemRec arc;
        arc.Type = kernel::kItemArc;
        arc.Layer = kHrfLayerByte;
        arc.Width = airgap;
        arc.P1 = static_cast<std::int32_t>(RoundWhole(r));
        // Angles are in thousandths of a degree. Starting from 360 instead of 0 keeps the first
        // start positive: a sweep of 49.074 starts at 335.463, stored as 335463.
        arc.P2 = static_cast<std::int32_t>(RoundWhole((centre - sweep / 2) * 1000));
        arc.P3 = static_cast<std::int32_t>(RoundWhole(sweep * 1000));
        padstack.Items.push_back(arc);
    }
}

}  // namespace

ExplicitPadstack DescribeExplicitPadstack(const WizardPadRec& pad) {
    ExplicitPadstack padstack{pad.HoleDiameter, pad.HoleCategory, {}};
    // The clamp keeps a row count from the pad record within the layer slots before it is used as
    // an index.
    const int rows = std::clamp(pad.LayerRows, 0, kLayerSlots);
    for (int slot = 1; slot <= rows; ++slot) {
        const WizardLayerShape& shape = pad.PadLayers[static_cast<std::size_t>(slot - 1)];
        const std::int32_t x = shape.SizeX;
        const std::int32_t y = pad.SeparateSizes != 0 ? shape.SizeY : x;
        if (x == 0 || y == 0) continue;
        kernel::ItemRec item = LayerItem(shape.ShapeName, x, y, pad.PadAirgap);
        // The slot goes into the low five bits, where InnerFrame reads it back: slot 2 gives 0x62.
        item.Layer = static_cast<std::uint8_t>(slot | 0x60);
        padstack.Items.push_back(item);
    }
    if (pad.HrfItems != 0) AddHrfArcs(padstack, pad.PadAirgap);
    return padstack;
}

}  // namespace editor::wizards
