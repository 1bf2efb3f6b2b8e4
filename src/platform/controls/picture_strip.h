// A row of equal square pictures in one SVG drawing; cell n is handed out as an icon, sharp at any scale.
#pragma once

#include <QIcon>
#include <QString>
#include <memory>
#include <utility>
#include <vector>

class QSvgRenderer;

namespace controls {

class PictureStrip {
  public:
    PictureStrip();
    ~PictureStrip();
    PictureStrip(PictureStrip&&) noexcept;
    PictureStrip& operator=(PictureStrip&&) noexcept;

    /// False when the file is missing or not a drawing; the strip then hands out empty icons.
    [[nodiscard]] bool Load(const QString& svgFile, int cells);
    /// As Load, with each colour of the drawing that a pair names first (such as "#22303c") drawn in
    /// the pair's second, so that one drawing reads on a light and on a dark palette.
    [[nodiscard]] bool Load(const QString& svgFile, int cells,
                            const std::vector<std::pair<QString, QString>>& recolour);
    int Cells() const { return cells_; }
    /// Cell n, or an empty icon outside the strip.
    QIcon Cell(int n) const;

  private:
    bool Adopt(std::unique_ptr<QSvgRenderer> renderer, int cells);

    std::unique_ptr<QSvgRenderer> renderer_;
    int cells_ = 0;
};

}  // namespace controls
