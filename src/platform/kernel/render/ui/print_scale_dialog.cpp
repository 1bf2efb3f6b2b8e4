/*
 * Offers a choice between fitting a frame to the page and printing it at a percentage, and shows
 * the page count for the current choice. Result computes the record afresh from the widgets and
 * the stored request, and ShowPages displays that same record, so the count shown and the value
 * handed back agree. User changes lead to ShowPages through the signals connected in the
 * constructor.
 */
#include "platform/kernel/render/ui/print_scale_dialog.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace kernel::impl {

PrintScaleDialog::PrintScaleDialog(const PrintScaleRequest& request, const PrintScaleRec& in, QWidget* owner)
    : QDialog(owner), request_(request), in_(in) {
    setObjectName("PrintScaleDialog");
    setWindowTitle(tr("Print Scale"));
    fit_ = new QRadioButton(tr("&Fit to page"), this);
    fit_->setObjectName("FitToPage");
    scaled_ = new QRadioButton(tr("&Scale:"), this);
    scaled_->setObjectName("ScaleChoice");
    percent_ = new QSpinBox(this);
    percent_->setObjectName("ScalePercent");
    percent_->setRange(1, 10000);
    // Set before valueChanged is connected; afterwards a change of value here would select the
    // scale choice.
    percent_->setValue(100);
    percent_->setSuffix(tr(" %"));
    pages_ = new QLabel(this);
    pages_->setObjectName("PageCount");
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setObjectName("Buttons");
    for (auto* button : buttons->buttons()) {
        // Push buttons in a QDialog are auto-default, so the focused one would take the Enter key.
        if (auto* push = qobject_cast<QPushButton*>(button)) push->setAutoDefault(false);
    }

    auto* grid = new QGridLayout;
    grid->addWidget(fit_, 0, 0, 1, 2);
    grid->addWidget(scaled_, 1, 0);
    grid->addWidget(percent_, 1, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(pages_);
    layout->addWidget(buttons);

    fit_->setChecked(true);
    // clicked is not emitted by setChecked, so selecting a button from code needs its own
    // ShowPages call, as below and at the end of the constructor.
    connect(fit_, &QRadioButton::clicked, this, &PrintScaleDialog::ShowPages);
    connect(scaled_, &QRadioButton::clicked, this, &PrintScaleDialog::ShowPages);
    connect(percent_, &QSpinBox::valueChanged, this, [this] {
        // Editing the percentage implies the scale choice; both radio buttons share a parent, so
        // Qt unchecks the other.
        scaled_->setChecked(true);
        ShowPages();
    });
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    ShowPages();
}

// Computed even after a cancel, so the caller has to check how the dialog ended.
PrintScaleRec PrintScaleDialog::Result() const {
    return fit_->isChecked() ? FitToPage(request_, in_) : AtPercent(request_, percent_->value(), in_);
}

void PrintScaleDialog::ShowPages() {
    const PrintScaleRec r = Result();
    pages_->setText(tr("%1 page(s) across, %2 down").arg(r.PagesAcross).arg(r.PagesDown));
}

}  // namespace kernel::impl
