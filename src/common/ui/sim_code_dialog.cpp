/*
 * Lets the user pick a simulation code from a list or type one. Both ways end in code_, which
 * ShowCurrent writes back to the field with the model's name. FillList rebuilds the list when the
 * pin filter is clicked and leaves code_ alone. Typed text reaches code_ only through CheckCode,
 * which runs on Enter, on leaving the field or on Accept, with typed_ marking text still to be
 * checked.
 */
#include "common/ui/sim_code_dialog.h"

#include <QCheckBox>
#include <QFontDatabase>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/number_format.h"
#include "common/localisation.h"
#include "common/sim_code_rows.h"
#include "common/ui/localise_form.h"
#include "common/ui/typed_field.h"
#include "platform/controls/prompts.h"
#include "platform/controls/sorted_list.h"
#include "platform/controls/text_bridge.h"
#include "platform/controls/widget_setup.h"

namespace common::ui {
namespace {

using controls::NameWidget;

using controls::Button;

// Offset in a list line where the model's name starts; it must agree with the layout SimCodeLine
// produces.
constexpr int kNameColumn = 10;

}  // namespace

// The request is copied, but its SimModels member is a reference, so the table must outlive the
// dialog.
SimCodeDialog::SimCodeDialog(const SimCodeRequest& request, controls::Prompts& prompts, QWidget* parent)
    : QDialog(parent), request_(request), prompts_(prompts), code_(request.SimCode) {
    setObjectName(request.WindowName);
    setWindowTitle("Symbol Simulation Code");
    SetTag(this, "991278");
    auto* select = NameWidget(new QGroupBox("Select Simulation Code: ", this), "Frame3D1", "991193");
    match_ = NameWidget(new QCheckBox("Match No. of Pins      Codes:", select), "F_Match", "99875");
    count_ = NameWidget(new QLabel(select), "F_Count");
    list_ = NameWidget(new controls::SortedList(false, select), "F_BrowseList");
    // A fixed-width font keeps the columns of the lines aligned.
    list_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    auto* head = new QHBoxLayout;
    head->addWidget(match_);
    head->addWidget(count_, 1);
    auto* selectLayout = new QVBoxLayout(select);
    selectLayout->addLayout(head);
    selectLayout->addWidget(list_, 1);

    auto* currentFrame = NameWidget(new QGroupBox("Current: ", this), "Frame3D2", "99499");
    current_ = NameWidget(new QLineEdit(currentFrame), "F_Current");
    current_->installEventFilter(this);
    currentName_ = NameWidget(new QLabel(currentFrame), "F_CurrentName");
    currentName_->setTextFormat(Qt::PlainText);
    auto* currentLayout = new QHBoxLayout(currentFrame);
    currentLayout->addWidget(current_);
    currentLayout->addWidget(currentName_, 1);

    auto* accept = Button(this, "F_Accept", "Accept", "99177");
    auto* cancel = Button(this, "F_Cancel", "Cancel", "99388");
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(accept);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(select, 1);
    layout->addWidget(currentFrame);
    layout->addLayout(buttons);
    // Comes before the list is measured, so that its minimum height follows any font set here.
    LocaliseForm(this, SelectUIFont());
    // The list keeps a dozen codes in sight whatever the font and scale.
    list_->setMinimumHeight(12 * list_->fontMetrics().lineSpacing() + 2 * list_->frameWidth());

    connect(match_, &QCheckBox::clicked, this, &SimCodeDialog::FillList);
    connect(list_, &controls::SortedList::Chosen, this, [this](int row) {
        const std::string line = list_->Names().At(row);
        code_ = CodeOfLine(line);
        ShowCurrent();
        // Replaces the name ShowCurrent looked up with the text of the chosen line. The length
        // test matters because substr throws when the offset lies beyond the end.
        if (code_ != 0)
            currentName_->setText(controls::ToQt(line.size() > kNameColumn ? line.substr(kNameColumn) : ""));
    });
    connect(accept, &QPushButton::clicked, this, [this] {
        // Accept can be triggered while typed text is still unchecked. If that text can't be read,
        // the dialog closes with the previous code.
        if (typed_) CheckCode();
        QDialog::accept();
    });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    match_->setChecked(true);
    // setChecked doesn't emit clicked, so the first fill has to be called explicitly.
    FillList();
}

void SimCodeDialog::ShowCurrent() {
    current_->setText(code_ != 0 ? controls::ToQt(base::WholeNumberText(code_)) : QString());
    // Code 0 leaves both field and name empty; a nonzero code absent from the table keeps its
    // number and shows the "none" message.
    std::string name = code_ != 0 ? GetLocalMessage("none", 99958) : std::string();
    if (const SimModelRec* model = code_ != 0 ? FindSimModel(request_.SimModels, code_) : nullptr)
        name = model->Name;
    currentName_->setText(controls::ToQt(name));
}

void SimCodeDialog::FillList() {
    std::vector<std::string> lines;
    // Entry 0 of the table is never listed, and an empty table gives an empty list.
    for (std::size_t i = 1; i < request_.SimModels.size(); ++i) {
        const auto& model = request_.SimModels[i];
        if (match_->isChecked() && model.ItemCount != request_.EntryCount) continue;
        lines.push_back(SimCodeLine(model));
    }
    list_->ClearNames();
    list_->Assign(lines);
    std::string count = std::to_string(lines.size());
    // With three models matching an EntryCount of 14 the label reads "3(14)"; unfiltered it is the
    // bare number of lines.
    if (match_->isChecked()) count += "(" + std::to_string(request_.EntryCount) + ")";
    count_->setText(controls::ToQt(count));
    ShowCurrent();
}

void SimCodeDialog::CheckCode() {
    // Cleared first, so that a later loss of focus doesn't check the same text again. ShowCurrent
    // then rewrites the field either way, which restores the old code after a refused entry.
    typed_ = false;
    if (const auto code = ReadTypedSimCode(controls::FromQt(current_->text())))
        code_ = *code;
    else
        prompts_.Beep();
    ShowCurrent();
}

bool SimCodeDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == current_) {
        const FieldAction action = ReadFieldEvent(*event, typed_);
        if (action != FieldAction::None) CheckCode();
        // Enter is consumed here; otherwise it would reach QDialog, which could press its default
        // button. A focus loss goes on to the field, which needs it too.
        if (action == FieldAction::Enter) return true;
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace common::ui
