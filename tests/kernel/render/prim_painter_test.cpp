// The painter's shortcuts for rectangles and shared pens must give the pixels of the primitives
// drawn one by one as general polygons; a thin-lined shape under a pixel shows as the whole pixels
// its corners lie in, where the rasteriser's rounding would leave any part of those or none.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <optional>
#include <random>

#include "platform/kernel/render/device_prim.h"

namespace kernel::impl {
namespace {

constexpr int kSide = 64;

/// The whole pixels of a thin-lined polygon inside an unscaled picture that spans less than a pixel
/// each way, or that is a rectangle along the axes less than a pixel thin.
std::optional<QRect> SubPixelBox(const QPainter& painter, const DevicePrim& prim) {
    if (prim.Shape != DevicePrim::Kind::Polygon || prim.Width > 1 ||
        painter.deviceTransform().type() != QTransform::TxNone)
        return std::nullopt;
    QPolygonF polygon;
    for (const QPointF& p : prim.Points) polygon << p;
    const QRectF bounds = polygon.boundingRect();
    bool alongAxes = prim.Points.size() == 4;
    for (std::size_t i = 0; alongAxes && i < 4; ++i) {
        const QPointF a = prim.Points[i], b = prim.Points[(i + 1) % 4];
        alongAxes = a.x() == b.x() || a.y() == b.y();
    }
    const bool small = bounds.width() < 1 && bounds.height() < 1;
    const bool thin = alongAxes && (bounds.width() < 1 || bounds.height() < 1);
    const QRectF device(0, 0, painter.device()->width(), painter.device()->height());
    if (!(small || thin) || bounds.left() < 0 || bounds.top() < 0 || bounds.right() >= device.width() ||
        bounds.bottom() >= device.height())
        return std::nullopt;
    return QRect(QPoint(static_cast<int>(bounds.left()), static_cast<int>(bounds.top())),
                 QPoint(static_cast<int>(bounds.right()), static_cast<int>(bounds.bottom())));
}

/// The primitive as the general path draws it: a fresh pen and brush, the polygon as given.
void PaintPlain(QPainter& painter, const DevicePrim& prim) {
    if (const auto box = SubPixelBox(painter, prim)) {
        painter.fillRect(*box, prim.Colour);
        return;
    }
    QPen pen(prim.Colour, prim.Width < 1 ? 1.0 : prim.Width);
    pen.setJoinStyle(Qt::RoundJoin);
    pen.setCapStyle(prim.Width <= 1 ? Qt::SquareCap : Qt::RoundCap);
    painter.setPen(pen);
    painter.setBrush(prim.Fill ? QBrush(prim.Colour) : QBrush(Qt::NoBrush));
    if (prim.Shape == DevicePrim::Kind::Ellipse && prim.Radius < 1) {
        painter.drawPoint(prim.Points[0]);
    } else if (prim.Shape == DevicePrim::Kind::Ellipse) {
        painter.drawEllipse(prim.Points[0], prim.Radius, prim.Radius);
    } else {
        painter.drawPolygon(prim.Points.data(), static_cast<int>(prim.Points.size()));
    }
}

/// A rectangle along the axes, its corners in any order and either direction; now and then a
/// turned quadrilateral or a circle, which go the general way.
DevicePrim RandomPrim(std::mt19937& rng) {
    std::uniform_real_distribution<double> at(-6, kSide + 6), size(0.2, 30);
    std::uniform_int_distribution<int> pick(0, 1 << 20);
    const int bits = pick(rng);
    const double quarter = (bits & 1) != 0 ? 4 : 1000;  // quarter pixels, or any fraction
    const auto snap = [quarter](double v) { return std::round(v * quarter) / quarter; };
    const double x = snap(at(rng)), y = snap(at(rng)), w = snap(size(rng)), h = snap(size(rng));
    DevicePrim prim;
    prim.Shape = DevicePrim::Kind::Polygon;
    prim.Colour = QColor::fromHsv((bits >> 1) % 4 * 90, 200, 255);
    constexpr double kWidths[] = {1, 0.5, 1, 2, 3.5};
    prim.Width = kWidths[(bits >> 3) % 5];
    prim.Fill = (bits >> 6) % 4 != 0;
    const QPointF corners[4] = {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}};
    const int start = (bits >> 8) % 4;
    const bool reversed = ((bits >> 10) & 1) != 0;
    for (int i = 0; i < 4; ++i) prim.Points.push_back(corners[(start + (reversed ? 4 - i : i)) % 4]);
    if ((bits >> 11) % 16 == 0) prim.Points[2] += QPointF(1.5, 0.25);
    if ((bits >> 15) % 16 == 0) {
        prim.Shape = DevicePrim::Kind::Ellipse;
        prim.Points = {QPointF(x, y)};
        prim.Radius = w / 2;
    }
    return prim;
}

QImage Blank(double ratio) {
    QImage image(static_cast<int>(kSide * ratio), static_cast<int>(kSide * ratio), QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::black);
    return image;
}

TEST(PrimPainter, RunsOfPrimitivesGiveThePixelsOfThePlainPath) {
    std::mt19937 rng(5);
    for (const double ratio : {1.0, 2.0}) {
        for (int run = 0; run < 400; ++run) {
            std::vector<DevicePrim> prims;
            for (int i = 0; i < 6; ++i) prims.push_back(RandomPrim(rng));
            QImage fast = Blank(ratio), plain = Blank(ratio);
            {
                QPainter painter(&fast);
                PrimPainter shortcuts(painter);
                for (const DevicePrim& prim : prims) shortcuts.Paint(prim);
            }
            {
                QPainter painter(&plain);
                for (const DevicePrim& prim : prims) PaintPlain(painter, prim);
            }
            ASSERT_EQ(fast, plain) << "run " << run << " at ratio " << ratio << ", first corner "
                                   << prims[0].Points[0].x() << ", " << prims[0].Points[0].y();
        }
    }
}

TEST(PrimPainter, AShapeUnderAPixelShowsAsThePixelsItsCornersLieIn) {
    struct Case {
        std::vector<QPointF> Points;
        QRect Pixels;
    };
    // The rasteriser paints nothing of the first and three pixels of the second.
    const Case cases[] = {
        {{{6.912, 9.652}, {7.207, 9.652}, {7.207, 9.919}, {6.912, 9.919}}, {6, 9, 2, 1}},
        {{{2.25, 9.0}, {2.75, 9.0}, {2.75, 9.5}, {2.25, 9.5}}, {2, 9, 1, 1}},
        {{{4.8, 3.3}, {5.2, 3.4}, {5.0, 3.9}}, {4, 3, 2, 1}},
        {{{10.25, 2.5}, {10.5, 2.5}, {10.5, 8.5}, {10.25, 8.5}}, {10, 2, 1, 7}},
    };
    for (const bool fill : {true, false}) {
        for (const Case& c : cases) {
            DevicePrim prim;
            prim.Shape = DevicePrim::Kind::Polygon;
            prim.Colour = Qt::white;
            prim.Fill = fill;
            prim.Points = c.Points;
            QImage image = Blank(1);
            {
                QPainter painter(&image);
                PrimPainter(painter).Paint(prim);
            }
            QImage want = Blank(1);
            QPainter(&want).fillRect(c.Pixels, Qt::white);
            EXPECT_EQ(image, want) << "first corner " << c.Points[0].x() << ", " << c.Points[0].y();
        }
    }
}

TEST(PrimPainter, AnOverrideColourPaintsTheWholePrimitive) {
    DevicePrim prim;
    prim.Shape = DevicePrim::Kind::Polygon;
    prim.Colour = Qt::red;
    prim.Fill = true;
    prim.Points = {{10.5, 10.5}, {20.5, 10.5}, {20.5, 20.5}, {10.5, 20.5}};
    QImage image = Blank(1);
    {
        QPainter painter(&image);
        const QColor white(Qt::white);
        PrimPainter(painter).Paint(prim, &white);
    }
    EXPECT_EQ(image.pixelColor(15, 15), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(10, 10), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(21, 21), QColor(Qt::black));
}

}  // namespace
}  // namespace kernel::impl
