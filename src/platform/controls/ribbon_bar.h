// The buttons of a ribbon. They mirror its model, report the pointer over them and take no focus.
#pragma once

#include <QWidget>
#include <vector>

#include "platform/controls/picture_strip.h"
#include "platform/controls/ribbon_model.h"

class QToolButton;

namespace controls {

class RibbonBar : public QWidget {
    Q_OBJECT
  public:
    /// The buttons are named "<name>(0)" to "<name>(count - 1)".
    RibbonBar(const QString& name, int count, Qt::Orientation orientation, QWidget* parent = nullptr);

    RibbonModel& Model() { return model_; }
    void SetPictures(const PictureStrip* strip);
    QToolButton* Button(int index) const;

  signals:
    /// The user pressed or released a button (or a group released it).
    void Changed(int index, bool pressed);
    void Hovered(int index);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void Mirror(int index);
    RibbonModel model_;
    std::vector<QToolButton*> buttons_;
    const PictureStrip* pictures_ = nullptr;
};

}  // namespace controls
