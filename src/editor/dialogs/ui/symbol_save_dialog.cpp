#include "editor/dialogs/ui/symbol_save_dialog.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/ui/localise_form.h"
#include "editor/dialogs/design_symbols.h"
#include "editor/dialogs/symbol_loading.h"
#include "editor/dialogs/symbol_saving.h"
#include "editor/dialogs/ui/library_browser.h"
#include "editor/dialogs/ui/preview_picture.h"
#include "editor/workspace/edit_session.h"
#include "platform/controls/sorted_list.h"
#include "platform/controls/text_bridge.h"

namespace editor::dialogs::ui {
namespace {

constexpr QSize kPreviewSize{173, 123};

QPushButton* Button(QWidget* parent, const char* name, const char* caption, const char* tag) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setAutoDefault(false);
    common::ui::SetTag(button, tag);
    return button;
}

QGroupBox* Frame(QWidget* parent, const char* name, const char* caption, const char* tag) {
    auto* frame = new QGroupBox(caption, parent);
    frame->setObjectName(name);
    common::ui::SetTag(frame, tag);
    return frame;
}

}  // namespace

SymbolSaveDialog::SymbolSaveDialog(const SymbolSaveRequest& request, EditorPrompts& prompts,
                                   controls::Prompts& boxes, QWidget* parent)
    : QDialog(parent), request_(request), prompts_(prompts) {
    setObjectName("LIBSSAVE");
    setWindowTitle("Zuzud32 - Save Symbol(s)");
    common::ui::SetTag(this, "1158");
    const bool packages = request.LoadSaveKind == kLoadPackages;
    extension_ = packages ? ".PACKAGE" : ".SYMBOL";

    auto* select = Frame(this, "F_SelFrame", "Select Library: ", "991181");
    browser_ = new LibraryBrowser(boxes, false, select);
    libBox_ = new QLineEdit(select);
    libBox_->setObjectName("F_Lib");
    libBox_->installEventFilter(this);
    auto* selectLayout = new QVBoxLayout(select);
    selectLayout->addWidget(browser_, 1);
    selectLayout->addWidget(libBox_);

    auto* browse = Frame(this, "F_BrowseFrame", "Select Symbol: ", "991194");
    list_ = new controls::SortedList(true, browse);
    list_->setObjectName("F_BrowseList");
    count_ = new QLabel(browse);
    count_->setObjectName("F_Count");
    auto* saveSel = Button(browse, "F_SaveSel", "Save Sel.", "991133");
    auto* saveAll = Button(browse, "F_SaveAll", "Save All", "991129");
    auto* browseLayout = new QGridLayout(browse);
    browseLayout->addWidget(list_, 0, 0, 1, 2);
    browseLayout->addWidget(count_, 1, 0, 1, 2);
    browseLayout->addWidget(saveSel, 2, 0);
    browseLayout->addWidget(saveAll, 2, 1);

    symbolFrame_ = Frame(this, "F_SmbFrame", "Package: ", "99803");
    selectedLabel_ = new QLabel(symbolFrame_);
    selectedLabel_->setObjectName("F_Slibname");
    selectedLabel_->setTextFormat(Qt::PlainText);
    preview_ = new PreviewPicture(PreviewKind::Symbol, {packages ? 4 : 0, -1, -1}, symbolFrame_);
    preview_->setFixedSize(kPreviewSize);
    preview_->SetBackgroundColour(request.BackgroundIndex, request.Background);
    auto* symbolLayout = new QVBoxLayout(symbolFrame_);
    symbolLayout->addWidget(selectedLabel_);
    symbolLayout->addWidget(preview_, 0, Qt::AlignCenter);
    auto* close = Button(this, "F_Return", "Close", "99422");

    auto* right = new QVBoxLayout;
    right->addWidget(symbolFrame_);
    right->addStretch(1);
    right->addWidget(close);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(select, 1);
    layout->addWidget(browse, 1);
    layout->addLayout(right);

    common::ui::LocaliseForm(this, common::ui::SelectUIFont());
    selectionCaption_ =
        packages ? prompts_.Local("Package: ", "99804") : prompts_.Local("Symbol: ", "991153");
    browse->setTitle(controls::ToQt(packages ? prompts_.Local("Select Package", "11307")
                                             : prompts_.Local("Select Symbol", "991194")));

    connect(browser_, &LibraryBrowser::LibraryChosen, this, [this](const std::filesystem::path& library) {
        libName_ = library.filename().string();
        libBox_->setText(controls::PathToQt(library.filename()));
    });
    connect(list_, &controls::SortedList::Chosen, this, &SymbolSaveDialog::Choose);
    connect(saveSel, &QPushButton::clicked, this, [this] { Save(false); });
    connect(saveAll, &QPushButton::clicked, this, [this] { Save(true); });
    connect(close, &QPushButton::clicked, this, &SymbolSaveDialog::reject);

    browser_->SetPattern(packages ? "*.PACKAGE" : "*.SYMBOL");
    browser_->SetFolder(request.LibDirPath);
    FillList();
}

void SymbolSaveDialog::FillList() {
    const auto names =
        ListDesignSymbols(request_.LoadSaveKind == kLoadPackages ? kDomainLayout : kDomainSchematic, "");
    list_->ClearNames();
    list_->Assign(names.Names);
    count_->setText(controls::ToQt(ItemCountText(names.Names.size(), prompts_)));
    if (names.Names.empty()) {
        Choose(-1);
        return;
    }
    list_->SetCurrentRow(0);
    list_->SetMarked(0, true);
    Choose(0);
}

void SymbolSaveDialog::Captions() {
    symbolFrame_->setTitle(controls::ToQt(selectionCaption_));
    selectedLabel_->setText(controls::ToQt(selectedName_));
    const bool packages = request_.LoadSaveKind == kLoadPackages;
    std::string title =
        prompts_.Local(packages ? "Save Package: " : "Save Symbol: ", "11115") + selectedName_;
    if (!packages && request_.SimModels != nullptr && shownId_ != 0)
        title += " " + common::GetSimCodeText(*request_.SimModels, shownId_);
    setWindowTitle(controls::ToQt(title));
}

void SymbolSaveDialog::Choose(int row) {
    selectedName_.clear();
    shownId_ = 0;
    preview_->Clear();
    Captions();
    if (row < 0 || row >= list_->Names().Count()) return;
    const std::string name = list_->Names().At(row);
    if (name.empty()) return;
    const auto id = FindSymbolInDatabase(
        request_.LoadSaveKind == kLoadPackages ? SymbolKindFilter::Package : SymbolKindFilter::Schematic,
        name);
    if (!id) {
        prompts_.ShowEditorMessage(6, name);
        return Captions();
    }
    selectedName_ = name;
    shownId_ = *id;
    Captions();
    if (request_.LoadSaveKind == kLoadPackages && request_.ShowLayersOf) request_.ShowLayersOf(shownId_);
    preview_->ShowSymbol(shownId_);
}

bool SymbolSaveDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == libBox_) {
        if (event->type() == QEvent::KeyPress) {
            const auto key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                CheckLibName();
                return true;
            }
            nameTyped_ = true;
        } else if (event->type() == QEvent::FocusOut && nameTyped_) {
            const auto reason = static_cast<QFocusEvent*>(event)->reason();
            if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason) CheckLibName();
        }
    }
    return QDialog::eventFilter(watched, event);
}

void SymbolSaveDialog::CheckLibName() {
    nameTyped_ = false;
    libName_ = dialogs::CheckLibName(prompts_, controls::FromQt(libBox_->text()), libName_, extension_);
    libBox_->setText(controls::ToQt(libName_));
}

void SymbolSaveDialog::Save(bool all) {
    if (nameTyped_) CheckLibName();
    if (libName_.empty()) return prompts_.Beep();
    std::vector<std::string> names;
    for (int row = 0; row < list_->Names().Count(); ++row)
        if (all || list_->Marked(row)) names.push_back(list_->Names().At(row));
    (void)SaveDesignSymbols(prompts_, request_.LoadSaveKind, browser_->Folder() / libName_, names);
    browser_->RefreshFiles();
}

}  // namespace editor::dialogs::ui
