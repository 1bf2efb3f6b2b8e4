/*
 * Lists the symbols or packages of the design, previews the chosen one and reports which to edit
 * or what new name to create. FillList reads the list anew and ends in Choose, which sets the
 * selected id and name that the Edit, Copy and Delete buttons work on. A new name goes through
 * CheckNewName before Manual or RunAuto uses it. Every way of closing writes the result first and
 * then ends the dialog, so the caller reads Result() afterwards. The preview is cleared before
 * symbols are deleted and filled again afterwards.
 */
#include "editor/dialogs/ui/symbol_select_dialog.h"
#include "editor/dialogs/ui/entry_dialog_parts.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/ui/localise_form.h"
#include "common/ui/preview_picture.h"
#include "common/ui/typed_field.h"
#include "editor/workspace/edit_session.h"
#include "platform/controls/list_keys.h"
#include "platform/controls/sorted_list.h"
#include "platform/controls/text_bridge.h"
#include "platform/controls/widget_setup.h"

namespace editor::dialogs::ui {
namespace {

using controls::NameWidget;

using controls::Button;

constexpr int kNameLength = 15;
constexpr QSize kPreviewSize{173, 123};

}  // namespace

SymbolSelectDialog::SymbolSelectDialog(const SymbolSelectRequest& request, EditorPrompts& prompts,
                                       Wizard wizard, QWidget* parent)
    : QDialog(parent),
      request_(request),
      symbols_(request.EditDomain, prompts),
      prompts_(prompts),
      wizard_(std::move(wizard)) {
    setObjectName("LIBSSEL");
    setWindowTitle("Zuzud32 - Select Symbol");
    common::ui::SetTag(this, "99631");
    // Every domain other than layout counts as symbols here; the title, the caption and the
    // padstack box all follow from this one test.
    const bool symbols = request.EditDomain != kDomainLayout;

    auto* newFrame = NameWidget(new QGroupBox("New: ", this), "Frame3D1", "1187");
    newNameBox_ = NameWidget(new QLineEdit(newFrame), "F_NewName");
    newNameBox_->setMaxLength(kNameLength);
    newNameBox_->installEventFilter(this);
    newPad_ = NameWidget(new QCheckBox("Lib. Padstack", newFrame), "F_NewPad", "1175");
    auto* manual = Button(newFrame, "F_NewEdit", "Manual", "99871");
    auto* autoButton = Button(newFrame, "cmdAuto", "Auto", "11264");
    auto* newLayout = new QGridLayout(newFrame);
    newLayout->addWidget(newNameBox_, 0, 0, 1, 2);
    newLayout->addWidget(newPad_, 1, 0, 1, 2);
    newLayout->addWidget(manual, 2, 0);
    newLayout->addWidget(autoButton, 2, 1);

    auto* browse = NameWidget(new QGroupBox("Local Symbol Library: ", this), "F_BrowseFrame", "99853");
    list_ = NameWidget(new controls::SortedList(false, browse), "F_BrowseList");
    count_ = NameWidget(new QLabel(browse), "F_Count");
    auto* deleteUnused = Button(browse, "F_DeleteUn", "Delete Unused", "99533");
    auto* browseLayout = new QVBoxLayout(browse);
    browseLayout->addWidget(list_, 1);
    browseLayout->addWidget(count_);
    browseLayout->addWidget(deleteUnused);

    symbolFrame_ = NameWidget(new QGroupBox("Package: ", this), "F_SmbFrame", "99803");
    selectedLabel_ = NameWidget(new QLabel(symbolFrame_), "F_Slibname");
    // Plain text keeps Qt from reading a name that contains markup characters as rich text.
    selectedLabel_->setTextFormat(Qt::PlainText);
    preview_ = new PreviewPicture(common::PreviewKind::Symbol, {request.DrawModeBase, -1, -1}, symbolFrame_);
    preview_->setFixedSize(kPreviewSize);
    preview_->SetBackgroundColour(request.BackgroundIndex, request.Background);
    auto* edit = Button(symbolFrame_, "F_Edit", "Edit", "99594");
    auto* copy = Button(symbolFrame_, "F_Copy", "Copy", "99491");
    auto* remove = Button(symbolFrame_, "F_Delete", "Delete", "99521");
    auto* symbolLayout = new QGridLayout(symbolFrame_);
    symbolLayout->addWidget(selectedLabel_, 0, 0, 1, 3);
    symbolLayout->addWidget(preview_, 1, 0, 1, 3, Qt::AlignCenter);
    symbolLayout->addWidget(edit, 2, 0);
    symbolLayout->addWidget(copy, 2, 1);
    symbolLayout->addWidget(remove, 2, 2);

    auto* close = Button(this, "F_Cancel", "Close", "99422");
    auto* right = new QVBoxLayout;
    right->addWidget(newFrame);
    right->addWidget(symbolFrame_);
    right->addStretch(1);
    right->addWidget(close);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(browse, 1);
    layout->addLayout(right);

    common::ui::LocaliseForm(this, common::ui::SelectUIFont());
    // This has to follow LocaliseForm, because the form has a single title tag while the title
    // needed here depends on the domain.
    setWindowTitle(controls::ToQt(symbols ? prompts_.Local("Zuzud32 - Create / Select Symbol", "11309")
                                          : prompts_.Local("Zuzud32 - Create / Select Package", "11308")));
    selectionCaption_ = symbols ? prompts_.Local("Symbol: ", "991153") : prompts_.Local("Package: ", "99804");
    newPad_->setVisible(!symbols);
    newPad_->setChecked(request.UseLibPadstack);
    // The box reports only clicks by the user, not setChecked, so the result needs its starting
    // value here.
    result_.UseLibPadstack = request.UseLibPadstack;

    connect(list_, &controls::SortedList::Chosen, this, &SymbolSelectDialog::Choose);
    controls::ChooseOnKeys(list_, [this](int row) { Choose(row); });
    connect(newPad_, &QCheckBox::clicked, this, [this](bool on) { result_.UseLibPadstack = on; });
    connect(manual, &QPushButton::clicked, this, &SymbolSelectDialog::Manual);
    connect(autoButton, &QPushButton::clicked, this, &SymbolSelectDialog::RunAuto);
    connect(edit, &QPushButton::clicked, this, &SymbolSelectDialog::Edit);
    connect(copy, &QPushButton::clicked, this, &SymbolSelectDialog::CopyEntry);
    connect(remove, &QPushButton::clicked, this, &SymbolSelectDialog::DeleteEntry);
    connect(deleteUnused, &QPushButton::clicked, this, &SymbolSelectDialog::DeleteUnusedEntries);
    connect(close, &QPushButton::clicked, this, &SymbolSelectDialog::reject);
    // Runs last because it uses the list, the preview and the caption text set up above.
    FillList();
}

QString SymbolSelectDialog::NewNameText() const {
    return newNameBox_->text().trimmed();
}

bool SymbolSelectDialog::NewPadChecked() const {
    return newPad_->isChecked();
}

// Rebuilds the list and selects its first row, so any earlier selection is lost. The pinned name
// comes apart from the others and is added to both the rows and the count: four names and a pinned
// one show as five.
void SymbolSelectDialog::FillList(const std::string& firstName) {
    preview_->Clear();
    const auto names = ListDesignSymbols(request_.EditDomain, firstName);
    list_->ClearNames();
    auto all = names.Names;
    if (!names.Pinned.empty()) all.push_back(names.Pinned);
    list_->Assign(std::move(all));
    list_->Pin(names.Pinned);
    const std::size_t count = names.Names.size() + (names.Pinned.empty() ? 0 : 1);
    count_->setText(controls::ToQt(ItemCountText(count, prompts_)));
    // With nothing to select, the id and name are reset and the frame is hidden, which takes the
    // Edit, Copy and Delete buttons out of reach.
    if (count == 0) {
        newName_.clear();
        selectedId_ = 0;
        selectedName_.clear();
        Captions();
        symbolFrame_->hide();
        return;
    }
    symbolFrame_->show();
    list_->SetCurrentRow(0);
    Choose(0);
}

// The old selection is dropped before anything is looked up, so a row out of range or a name that
// Find does not know leaves id 0, an empty name and a blank preview.
void SymbolSelectDialog::Choose(int row) {
    selectedName_.clear();
    selectedId_ = 0;
    newNameBox_->clear();
    preview_->Clear();
    if (row < 0 || row >= list_->Names().Count()) return Captions();
    const std::string name = list_->Names().At(row);
    const auto id = symbols_.Find(name);
    if (!id) return Captions();
    selectedId_ = *id;
    selectedName_ = name;
    Captions();
    // The layers must be switched on before the preview draws, or a package would be shown without
    // those that are off.
    if (request_.EditDomain == kDomainLayout && request_.ShowLayersOf) request_.ShowLayersOf(selectedId_);
    preview_->ShowSymbol(selectedId_);
}

void SymbolSelectDialog::Captions() {
    symbolFrame_->setTitle(controls::ToQt(selectionCaption_));
    selectedLabel_->setText(controls::ToQt(selectedName_));
}

// The last accepted name goes in beside the typed text, and whatever comes back replaces both the
// stored name and the text in the box, so the two agree afterwards.
void SymbolSelectDialog::CheckNewName() {
    nameTyped_ = false;
    newName_ = symbols_.CheckNewName(controls::FromQt(newNameBox_->text()), newName_);
    newNameBox_->setText(controls::ToQt(newName_));
}

bool SymbolSelectDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == newNameBox_) {
        const common::ui::FieldAction action = common::ui::ReadFieldEvent(*event, nameTyped_);
        if (action != common::ui::FieldAction::None) CheckNewName();
        // Enter is consumed here; passed on, it could reach the dialog and press its default
        // button.
        if (action == common::ui::FieldAction::Enter) return true;
    }
    return QDialog::eventFilter(watched, event);
}

// The name may be a reference to newName_ or selectedName_, as it is when Manual or Edit calls
// this. It must therefore be copied into the result before those members are cleared below.
void SymbolSelectDialog::Finish(kernel::SymbolId id, const std::string& name, std::int32_t choice) {
    result_.CurSymbolId = id;
    result_.CurSymbolName = name;
    result_.DialogChoice = choice;
    result_.SelDialogClosed = -1;
    newName_.clear();
    selectedId_ = 0;
    selectedName_.clear();
}

// The name is checked again here, so the text in the box counts even if no field event has handled
// it yet. A name of blanks only beeps and leaves the dialog open.
void SymbolSelectDialog::Manual() {
    CheckNewName();
    if (newName_.find_first_not_of(' ') == std::string::npos) return prompts_.Beep();
    Finish(0, newName_, -1);
    accept();
}

// Does not go through Finish, so the selection and the new name are still in place while the
// wizard runs. The wizard gets the result by reference and may change it; the dialog is marked
// closed and accepted only after it returns.
void SymbolSelectDialog::RunAuto() {
    CheckNewName();
    if (newName_.find_first_not_of(' ') == std::string::npos) return;
    const std::string name = newName_;
    result_.CurSymbolId = 0;
    result_.CurSymbolName = name;
    result_.DialogChoice = -1;
    result_.Auto = true;
    if (wizard_) wizard_(result_);
    result_.SelDialogClosed = -1;
    accept();
}

// Choice 0 together with the selected id means editing; reject also gives choice 0, but with id 0
// and no name.
void SymbolSelectDialog::Edit() {
    Finish(selectedId_, selectedName_, 0);
    accept();
}

// Qt calls this for Escape and for the window's close button too, so those leave the same empty
// result as Close.
void SymbolSelectDialog::reject() {
    Finish(0, {}, 0);
    QDialog::reject();
}

void SymbolSelectDialog::CopyEntry() {
    // An empty answer means no copy was made, and the list and selection stay as they are.
    // Otherwise the copy's name is handed to FillList as the first name.
    if (const auto copy = symbols_.Copy(selectedName_)) FillList(*copy);
}

void SymbolSelectDialog::DeleteEntry() {
    const std::string name = selectedName_;
    // The preview lets go of the symbol before it can be deleted.
    preview_->Clear();
    if (symbols_.Delete(name)) return FillList();
    // Nothing was deleted, so the selection still holds and its picture is put back.
    preview_->ShowSymbol(selectedId_);
}

void SymbolSelectDialog::DeleteUnusedEntries() {
    preview_->Clear();
    // The list is read again only if something went; with a count of 0 the selected symbol is
    // simply drawn again.
    if (symbols_.DeleteUnused() > 0) return FillList();
    preview_->ShowSymbol(selectedId_);
}

}  // namespace editor::dialogs::ui
