// The wizard's last page: the generated package in a picture that zooms, with the options of how
// it is drawn. On this page the keys zoom the picture; no control takes them.
#pragma once

#include <QGroupBox>

#include "editor/wizards/package/preview_state.h"
#include "editor/workspace/editor_settings.h"
#include "kernel/types.h"

class QCheckBox;

namespace editor::wizards::ui {

class PackagePreview;

class PreviewPage : public QGroupBox {
    Q_OBJECT
  public:
    PreviewPage(const EditorSettings& settings, QWidget* parent);

    /// Shows and fits a package; 0 shows none.
    void ShowPackage(kernel::SymbolId package);
    void FocusPicture();
    /// Every option off and the view afresh.
    void Reset();
    /// Every option off; the zoom is kept.
    void ClearOptions();
    /// A key pressed on the page; true when it is taken.
    bool Key(int key, Qt::KeyboardModifiers modifiers);

  private:
    void OptionClicked();
    void ZoomAboutCentre(ZoomStep step);
    [[nodiscard]] QCheckBox* Option(QWidget* group, const char* name, const char* text, const char* id);

    PreviewState view_;  // before the picture, which draws at it
    PackagePreview* picture_ = nullptr;
    QCheckBox* trueSize_ = nullptr;
    QCheckBox* padNumbers_ = nullptr;
    QCheckBox* airGap_ = nullptr;
    QCheckBox* padFrames_ = nullptr;
};

}  // namespace editor::wizards::ui
