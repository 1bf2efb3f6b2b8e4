// The database tab's preview of the legacy database: the Schematic and Layout options, the page
// list, the magnify buttons, Redraw and the picture the legacy kernel draws into.
#pragma once

#include <QImage>
#include <QWidget>
#include <array>
#include <string>

#include "converter/engine.h"
#include "converter/preview_view.h"

class QComboBox;
class QPushButton;
class QRadioButton;

namespace converter::ui {

/// The picture: keeps the drawing between paints and passes the user's clicks and keys on.
class PreviewPicture final : public QWidget {
    Q_OBJECT
  public:
    explicit PreviewPicture(QWidget* parent);
    /// Draws the image anew through draw, on a ground of that colour (0x00BBGGRR).
    void Redraw(std::uint32_t background, const std::function<void(QPainter&)>& draw);
    [[nodiscard]] PictureSize Size() const { return {width(), height()}; }
    [[nodiscard]] const QImage& Image() const { return image_; }

  signals:
    void RightClicked(QPointF pixel);
    /// Shift+U (0, in) and Shift+D (1, out).
    void ZoomKey(int direction);
    void Resized();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    QImage image_;
};

/// Use: place it in the database tab; after a database is loaded or converted call FillPageList and
/// then SelectPageNamed("MAINPAGE") (the page list's Click), and call RedrawToCentre when the tab is
/// chosen. A new work database calls FillPageList and Repaint.
class DatabasePreview final : public QWidget {
    Q_OBJECT
  public:
    DatabasePreview(ConversionEngine& engine, QWidget* parent);

    /// The page list from the current legacy hierarchy.
    void FillPageList();
    /// Chooses each entry of that name, as a click in the page list would; false when none is.
    bool SelectPageNamed(const std::string& name);
    /// Switches to the schematic (0) or layout (1) view, as the options do.
    void SetViewMode(int mode);
    /// Fits zoom and centre to the current view and repaints.
    void RedrawToCentre();
    /// One magnify step (0 in, 1 out) and a repaint.
    void ZoomUpDwn(int direction);
    /// Draws the picture anew with the view as it stands.
    void Repaint();

    [[nodiscard]] const PreviewView& View() const { return view_; }
    [[nodiscard]] PreviewPicture* Picture() const { return ViewPicture_; }

  private:
    void ClickOptmode(int index);
    void ClickPage();
    [[nodiscard]] std::uint32_t Background() const;

    ConversionEngine& engine_;
    PreviewView view_;
    std::array<QRadioButton*, 2> Optmode_{};
    QComboBox* cmbPage_ = nullptr;
    std::array<QPushButton*, 2> cmdMagnify_{};
    QPushButton* cmdRedraw_ = nullptr;
    PreviewPicture* ViewPicture_ = nullptr;
    /// A fit asked for while the picture had no size, made once it has one.
    bool fitPending_ = false;
};

}  // namespace converter::ui
