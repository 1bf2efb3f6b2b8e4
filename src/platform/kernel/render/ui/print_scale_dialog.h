// Lets the user print a frame fitted to one page or at a scale, showing the pages that takes.
#pragma once

#include <QDialog>

#include "platform/kernel/render/print_scale.h"

class QLabel;
class QRadioButton;
class QSpinBox;

namespace kernel::impl {

class PrintScaleDialog : public QDialog {
    Q_OBJECT
  public:
    PrintScaleDialog(const PrintScaleRequest& request, const PrintScaleRec& in, QWidget* owner);

    PrintScaleRec Result() const;
    QRadioButton* FitButton() const { return fit_; }
    QSpinBox* PercentBox() const { return percent_; }

  private:
    void ShowPages();

    PrintScaleRequest request_;
    PrintScaleRec in_;
    QRadioButton* fit_;
    QRadioButton* scaled_;
    QSpinBox* percent_;
    QLabel* pages_;
};

}  // namespace kernel::impl
