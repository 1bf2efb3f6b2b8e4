// A row of equal square pictures in one SVG drawing; cell n is handed out as an icon, sharp at any scale.
#pragma once

#include <QIcon>
#include <QString>
#include <memory>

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
    int Cells() const { return cells_; }
    /// Cell n, or an empty icon outside the strip.
    QIcon Cell(int n) const;

  private:
    std::unique_ptr<QSvgRenderer> renderer_;
    int cells_ = 0;
};

}  // namespace controls
