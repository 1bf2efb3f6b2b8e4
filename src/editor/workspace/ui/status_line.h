// The line below the view: the message line and the cursor's position, measured from the origin
// the user chose.
#pragma once

#include <QWidget>

#include "editor/workspace/editor_state.h"

class QLabel;

namespace editor {

class StatusLine : public QWidget {
    Q_OBJECT
  public:
    StatusLine(const EditorState& state, QWidget* parent);

    void SetMessage(const QString& text);
    /// The position in database units.
    void ShowPosition(double x, double y);

  private:
    const EditorState& state_;
    QLabel* msgLine_ = nullptr;
    QLabel* xPos_ = nullptr;
    QLabel* yPos_ = nullptr;
};

}  // namespace editor
