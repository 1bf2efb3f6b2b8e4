/*
 * Cuts one SVG drawing into equal cells side by side and hands each out as an icon that is
 * rendered on demand. Load reads and recolours the file, Adopt takes over the renderer if it is
 * usable, and Cell wraps one part of the view box in an engine. All the icons of a strip draw
 * through its one renderer.
 */
#include "platform/controls/picture_strip.h"

#include <QIconEngine>
#include <QPainter>
#include <QSvgRenderer>

#include "base/regular_file.h"

namespace controls {
namespace {

// Renders one cell of the strip at whatever size and ratio the icon is asked for.
class CellEngine : public QIconEngine {
  public:
    // The engine borrows the renderer, which the strip owns, so an icon can be drawn only while
    // the strip keeps that renderer.
    CellEngine(QSvgRenderer& renderer, QRectF box) : renderer_(renderer), box_(box) {}
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override {
        // The view box is shared state: left changed, it would make Cell divide a single cell
        // instead of the whole drawing.
        const QRectF old = renderer_.viewBoxF();
        renderer_.setViewBox(box_);
        painter->save();
        if (mode == QIcon::Disabled) painter->setOpacity(0.35);
        renderer_.render(painter, rect);
        painter->restore();
        renderer_.setViewBox(old);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        QPixmap pixmap(size);
        // A new pixmap is uninitialised, so it is cleared before the cell is drawn over it.
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        paint(&painter, QRect(QPoint(0, 0), size), mode, state);
        return pixmap;
    }
    QIconEngine* clone() const override { return new CellEngine(renderer_, box_); }

  private:
    QSvgRenderer& renderer_;
    QRectF box_;
};

}  // namespace

// Defined here, where QSvgRenderer is a complete type, as the unique_ptr needs to delete it.
PictureStrip::PictureStrip() = default;
PictureStrip::~PictureStrip() = default;
PictureStrip::PictureStrip(PictureStrip&&) noexcept = default;
PictureStrip& PictureStrip::operator=(PictureStrip&&) noexcept = default;

bool PictureStrip::Load(const QString& svgFile, int cells) {
    return Load(svgFile, cells, {});
}

bool PictureStrip::Load(const QString& svgFile, int cells,
                        const std::vector<std::pair<QString, QString>>& recolour) {
    std::error_code error;
    const auto bytes = base::ReadRegularFile(std::filesystem::path(svgFile.toStdString()), error);
    if (!bytes) return Adopt(nullptr, cells);
    QString drawing = QString::fromUtf8(bytes->data(), static_cast<qsizetype>(bytes->size()));
    // Colours are replaced as whole attribute values, so "#fff" never touches "#fff000".
    for (const auto& [from, to] : recolour)
        drawing.replace('"' + from + '"', '"' + to + '"', Qt::CaseInsensitive);
    return Adopt(std::make_unique<QSvgRenderer>(drawing.toUtf8()), cells);
}

bool PictureStrip::Adopt(std::unique_ptr<QSvgRenderer> renderer, int cells) {
    // A failed load also drops the previous drawing, so no old icons are handed out under the new
    // name.
    if (!renderer || !renderer->isValid() || cells <= 0) {
        renderer_.reset();
        cells_ = 0;
        return false;
    }
    renderer_ = std::move(renderer);
    cells_ = cells;
    return true;
}

QIcon PictureStrip::Cell(int n) const {
    if (!renderer_ || n < 0 || n >= cells_) return {};
    const QRectF whole = renderer_->viewBoxF();
    // A view box 320 wide with 10 cells gives a width of 32, and cell 3 starts 96 from the left.
    const double width = whole.width() / cells_;
    return QIcon(
        new CellEngine(*renderer_, QRectF(whole.left() + n * width, whole.top(), width, whole.height())));
}

}  // namespace controls
