/*
 * Draws a cross into a transparent pixmap made for the screen's ratio and returns it as a cursor
 * whose hot spot is the centre of the cross.
 */
#include "platform/controls/surface_cursors.h"

#include <QPainter>
#include <QPixmap>
#include <cmath>

namespace controls {
namespace {

// Odd, so that a middle pixel exists: 11, with 11 more on either side.
constexpr int kSide = 23;
constexpr int kBox = 3;

}  // namespace

QCursor SurfaceCursor(kernel::CursorKind kind, double devicePixelRatio) {
    const double ratio = devicePixelRatio > 0 ? devicePixelRatio : 1.0;
    // The pixmap is sized in device pixels but drawn in logical ones: at a ratio of 1.5 it is 35
    // pixels wide, while the coordinates below still run from 0 to 22.
    const int side = static_cast<int>(std::lround(kSide * ratio));
    QPixmap pixmap(side, side);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    {
        QPainter painter(&pixmap);
        const int mid = kSide / 2;
        // A light halo under a dark line stays visible on any background.
        for (const auto& [colour, width] :
             {std::pair{QColor(Qt::white), 3.0}, std::pair{QColor(Qt::black), 1.0}}) {
            painter.setPen(QPen(colour, width));
            if (kind == kernel::kCursorOperation) {
                // The arms end at 7 and begin again at 15, clear of the box from 8 to 14.
                painter.drawLine(0, mid, mid - kBox - 1, mid);
                painter.drawLine(mid + kBox + 1, mid, kSide - 1, mid);
                painter.drawLine(mid, 0, mid, mid - kBox - 1);
                painter.drawLine(mid, mid + kBox + 1, mid, kSide - 1);
                painter.drawRect(mid - kBox, mid - kBox, 2 * kBox, 2 * kBox);
            } else {
                painter.drawLine(mid - 6, mid, mid + 6, mid);
                painter.drawLine(mid, mid - 6, mid, mid + 6);
            }
        }
    }
    return QCursor(pixmap, kSide / 2, kSide / 2);
}

}  // namespace controls
