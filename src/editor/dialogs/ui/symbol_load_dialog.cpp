#include "editor/dialogs/ui/symbol_load_dialog.h"

#include <algorithm>

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/file_service.h"
#include "common/library_access.h"
#include "common/ui/localise_form.h"
#include "editor/dialogs/design_symbols.h"
#include "editor/dialogs/symbol_loading.h"
#include "editor/dialogs/ui/library_browser.h"
#include "editor/dialogs/ui/preview_picture.h"
#include "editor/workspace/padstack_services.h"
#include "kernel/objects.h"
#include "kernel/symbols.h"
#include "platform/controls/prompts.h"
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

SymbolLoadDialog::SymbolLoadDialog(const SymbolLoadRequest& request, EditorPrompts& prompts,
                                   controls::Prompts& boxes, QWidget* parent)
    : QDialog(parent),
      request_(request),
      kind_(request.LoadSaveKind == kLoadPackages ? kPackageLibraries : kSymbolLibraries),
      prompts_(prompts),
      boxes_(boxes),
      entries_(kind_, prompts) {
    setObjectName("LIBSLOAD");
    setWindowTitle("Zuzud32 - Load Symbol(s)");
    common::ui::SetTag(this, "1156");
    const bool packages = request.LoadSaveKind == kLoadPackages;

    auto* select = Frame(this, "F_SelFrame", "Select Library: ", "991181");
    browser_ = new LibraryBrowser(boxes, true, select);
    (new QVBoxLayout(select))->addWidget(browser_);

    auto* findFrame = Frame(this, "F_SymbolFrame", "Find symbol: ", "1165");
    findBox_ = new QLineEdit(findFrame);
    findBox_->setObjectName("F_NewName");
    findBox_->installEventFilter(this);
    auto* find = Button(findFrame, "F_NewEdit", "Find", "99687");
    auto* findLayout = new QHBoxLayout(findFrame);
    findLayout->addWidget(findBox_, 1);
    findLayout->addWidget(find);

    auto* browse = Frame(this, "F_BrowseFrame", "Select Symbol: ", "991194");
    list_ = new controls::SortedList(false, browse);
    list_->setObjectName("F_BrowseList");
    count_ = new QLabel(browse);
    count_->setObjectName("F_Count");
    auto* browseLayout = new QVBoxLayout(browse);
    browseLayout->addWidget(list_, 1);
    browseLayout->addWidget(count_);

    symbolFrame_ = Frame(this, "F_SmbFrame", "Package: ", "99803");
    selectedLabel_ = new QLabel(symbolFrame_);
    selectedLabel_->setObjectName("F_Slibname");
    selectedLabel_->setTextFormat(Qt::PlainText);
    preview_ = new PreviewPicture(PreviewKind::Symbol, {packages ? 4 : 0, -1, -1}, symbolFrame_);
    preview_->setFixedSize(kPreviewSize);
    preview_->SetBackgroundColour(request.BackgroundIndex, request.Background);
    auto* load = Button(symbolFrame_, "F_Load", "Load", "99844");
    auto* copy = Button(symbolFrame_, "F_Move", "Copy", "99491");
    auto* remove = Button(symbolFrame_, "F_Delete", "Delete", "99521");
    auto* symbolLayout = new QGridLayout(symbolFrame_);
    symbolLayout->addWidget(selectedLabel_, 0, 0, 1, 3);
    symbolLayout->addWidget(preview_, 1, 0, 1, 3, Qt::AlignCenter);
    symbolLayout->addWidget(load, 2, 0);
    symbolLayout->addWidget(copy, 2, 1);
    symbolLayout->addWidget(remove, 2, 2);
    auto* close = Button(this, "F_Return", "Close", "99422");

    auto* right = new QVBoxLayout;
    right->addWidget(findFrame);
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
    browse->setTitle(
        controls::ToQt(packages ? prompts_.Local("Package", "99816") : prompts_.Local("Symbol", "991150")));
    findFrame->setTitle(controls::ToQt(packages ? prompts_.Local("Find Package", "11306")
                                                : prompts_.Local("Find Symbol", "1165")));

    connect(browser_, &LibraryBrowser::LibraryChosen, this, &SymbolLoadDialog::ListLibrary);
    connect(list_, &controls::SortedList::Chosen, this, &SymbolLoadDialog::Choose);
    connect(find, &QPushButton::clicked, this, &SymbolLoadDialog::Find);
    connect(load, &QPushButton::clicked, this, &SymbolLoadDialog::Load);
    connect(copy, &QPushButton::clicked, this, &SymbolLoadDialog::CopyEntry);
    connect(remove, &QPushButton::clicked, this, &SymbolLoadDialog::DeleteEntry);
    connect(close, &QPushButton::clicked, this, &SymbolLoadDialog::reject);

    browser_->SetPattern(LibraryPattern(kind_));
    browser_->SetFolder(request.LibDirPath);
    Captions();
}

SymbolLoadDialog::~SymbolLoadDialog() {
    DropWorkSymbol();
}

void SymbolLoadDialog::DropWorkSymbol() {
    // The preview lets go of the work symbol before it is deleted.
    preview_->Clear();
    dialogs::DropWorkSymbol();
    shown_ = false;
    selectedName_.clear();
}

void SymbolLoadDialog::Captions() {
    symbolFrame_->setTitle(controls::ToQt(selectionCaption_));
    const bool loaded = !selectedName_.empty() && FindSymbolInDatabase(request_.LoadSaveKind == kLoadPackages
                                                                           ? SymbolKindFilter::Package
                                                                           : SymbolKindFilter::Schematic,
                                                                       selectedName_);
    selectedLabel_->setText(controls::ToQt((loaded ? "*" : "") + selectedName_));
    std::string title =
        prompts_.Local(request_.LoadSaveKind == kLoadPackages ? "Load Package: " : "Load Symbol: ", "1181") +
        selectedName_;
    if (request_.LoadSaveKind != kLoadPackages && request_.SimModels != nullptr && shown_)
        title += " " + common::GetSimCodeText(*request_.SimModels, kLoadWorkSymbol);
    setWindowTitle(controls::ToQt(title));
}

void SymbolLoadDialog::ShowCount() {
    count_->setText(
        controls::ToQt(ItemCountText(static_cast<std::size_t>(list_->Names().Count()), prompts_)));
}

void SymbolLoadDialog::ListLibrary(const std::filesystem::path& library) {
    DropWorkSymbol();
    Captions();
    list_->ClearNames();
    libraryPath_.clear();
    ShowCount();
    const auto names = library.empty() ? std::nullopt : ListLibraryNames(library, kind_);
    if (names) {
        const bool found = std::find(names->begin(), names->end(), listFirstName_) != names->end();
        list_->Assign(*names);
        list_->Pin(found ? listFirstName_ : std::string());
        libraryPath_ = library;
    }
    ShowCount();
    listFirstName_.clear();
    if (list_->Names().Count() > 0) {
        list_->SetCurrentRow(0);
        Choose(0);
    }
}

void SymbolLoadDialog::Choose(int row) {
    DropWorkSymbol();
    Captions();
    if (row < 0 || row >= list_->Names().Count() || libraryPath_.empty()) return;
    const std::string name = list_->Names().At(row);
    if (name.find_first_not_of(' ') == std::string::npos) return;
    if (!LoadWorkSymbol(libraryPath_, name)) {
        prompts_.ShowEditorMessage(5, name);
        return Captions();
    }
    shown_ = true;
    selectedName_ = name;
    Captions();
    if (request_.LoadSaveKind == kLoadPackages && request_.ShowLayersOf)
        request_.ShowLayersOf(kLoadWorkSymbol);
    preview_->ShowSymbol(kLoadWorkSymbol);
}

bool SymbolLoadDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == findBox_) {
        if (event->type() == QEvent::KeyPress) {
            const auto key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                CheckFindName();
                return true;
            }
            findTyped_ = true;
        } else if (event->type() == QEvent::FocusOut && findTyped_) {
            const auto reason = static_cast<QFocusEvent*>(event)->reason();
            if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason) CheckFindName();
        }
    }
    return QDialog::eventFilter(watched, event);
}

void SymbolLoadDialog::CheckFindName() {
    findTyped_ = false;
    const std::string candidate = common::FirstWord(controls::FromQt(findBox_->text()));
    if (candidate.empty()) {
        prompts_.Beep();
        findBox_->setText(controls::ToQt(findName_));
        return;
    }
    findName_ = candidate;
    const bool packages = request_.LoadSaveKind == kLoadPackages;
    if (FindSymbolInDatabase(packages ? SymbolKindFilter::Package : SymbolKindFilter::Schematic, candidate))
        prompts_.ShowEditorMessage(packages ? 150 : 7, candidate);
    Find();
    findBox_->setText(controls::ToQt(findName_));
}

void SymbolLoadDialog::Find() {
    if (findName_.empty()) return;
    const auto files = browser_->Files();
    const auto found = FindInLibraries(files, kind_, findName_);
    if (!found) return prompts_.ShowEditorMessage(16, findName_);
    listFirstName_ = findName_;
    browser_->ChooseRow(static_cast<int>(*found));
}

void SymbolLoadDialog::Load() {
    if (!shown_) return;
    (void)LoadIntoDesign(prompts_, request_.LoadSaveKind, selectedName_);
    Captions();
}

void SymbolLoadDialog::CopyEntry() {
    if (!shown_) return;
    const bool packages = request_.LoadSaveKind == kLoadPackages;
    controls::FileRequest request;
    request.Title = "Zuzud32" + prompts_.Local(packages ? " - Select Target Package Library"
                                                        : " - Select Target Symbol Library",
                                               "1118");
    request.Filter =
        packages ? "Package Libraries (*.PACKAGE)|*.PACKAGE" : "Symbol Libraries (*.SYMBOL)|*.SYMBOL";
    request.Folder = request_.LibDirPath;
    request.DefaultSuffix = std::string(kind_.Extension);
    request.Save = true;
    request.ConfirmOverwrite = false;  // an existing library takes the entry; the entry is asked about
    const auto chosen = boxes_.File(this, request);
    if (!chosen) return;  // cancelled
    const auto target = TargetLibrary(*chosen, kind_);
    if (!target) return prompts_.Beep();
    const std::string name = selectedName_;
    const SaveEntryFn save = [](const std::filesystem::path& library, std::string_view entry) {
        kernel::O_Rename(kernel::S_Symbol(kLoadWorkSymbol), entry);
        const bool saved = common::SaveSymToLib(library, kLoadWorkSymbol, entry);
        kernel::O_Rename(kernel::S_Symbol(kLoadWorkSymbol), "");
        return saved;
    };
    (void)entries_.CopyTo(*target, name, SymbolEntryExists, save);
}

void SymbolLoadDialog::DeleteEntry() {
    if (selectedName_.empty()) return;
    const std::string name = selectedName_;
    int row = list_->currentRow();
    if (entries_.DeleteFrom(libraryPath_, name, DeleteSymbolEntry)) {
        if (const auto at = list_->Names().Find(name)) (void)list_->RemoveAt(*at);
        row = std::min(row, list_->Names().Count() - 1);
        DropWorkSymbol();
        Captions();
        if (row >= 0) {
            list_->SetCurrentRow(row);
            Choose(row);
        }
    }
    ShowCount();
}

void SymbolLoadDialog::reject() {
    DropWorkSymbol();
    QDialog::reject();
}

}  // namespace editor::dialogs::ui
