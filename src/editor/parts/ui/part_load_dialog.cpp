#include "editor/parts/ui/part_load_dialog.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/qt_text.h"
#include "common/design_services.h"
#include "common/file_service.h"
#include "common/kernel_text.h"
#include "common/library_access.h"
#include "common/part_tables.h"
#include "editor/dialogs/ui/preview_picture.h"
#include "editor/parts/part_library.h"
#include "editor/parts/part_store.h"
#include "kernel/kernel.h"
#include "platform/controls/folder_lists.h"
#include "platform/controls/sorted_list.h"

namespace editor::parts::ui {

namespace {

QString Q(std::string_view text) {
    return base::ToQString(text);
}

void DeleteSymbolIfPresent(kernel::SymbolId id) {
    kernel::SymbolHeaderRec rec{};
    if (kernel::S_ReadSymbol(id, rec)) kernel::OM_Delete(kernel::DB_SymbMap(), id);
}

QPushButton* Button(const QString& text, const char* name, QWidget* parent) {
    auto* b = new QPushButton(text, parent);
    b->setObjectName(name);
    b->setAutoDefault(false);
    return b;
}

}  // namespace

PartLoadDialog::PartLoadDialog(PartLoadRequest request, EditorPrompts& prompts, QWidget* parent)
    : QDialog(parent), request_(std::move(request)), prompts_(prompts) {
    setObjectName("LIBDLOAD");
    setWindowTitle(L("Zuzud32 - Load Part(s)", "1155"));
    auto* find = new QGroupBox(L("Find Part: ", "1164"), this);
    F_NewName = new QLineEdit(find);
    F_NewName->setObjectName("F_NewName");
    auto* findButton = Button(L("Find", "99687"), "F_NewEdit", find);
    auto* findLayout = new QHBoxLayout(find);
    findLayout->addWidget(F_NewName);
    findLayout->addWidget(findButton);

    auto* select = new QGroupBox(L("Select Library: ", "991181"), this);
    select->setObjectName("F_SelFrame");
    F_Drive = new controls::DriveList(select);
    F_Drive->setObjectName("F_Drive");
    F_Dir = new controls::FolderList(select);
    F_Dir->setObjectName("F_Dir");
    F_Lib = new QLabel(select);
    F_Lib->setObjectName("F_Lib");
    F_Lib->setTextFormat(Qt::PlainText);
    F_Lib->setStyleSheet("QLabel { background: #000080; color: #FFFF00; border: 1px solid black; }");
    F_Files = new controls::FileList(select);
    F_Files->setObjectName("F_Files");
    F_Files->SetPattern("*.PART");
    auto* selectLayout = new QVBoxLayout(select);
    for (QWidget* w : std::initializer_list<QWidget*>{F_Drive, F_Dir, F_Lib, F_Files})
        selectLayout->addWidget(w);

    auto* browse = new QGroupBox(L("Select Part: ", "11118"), this);
    browse->setObjectName("F_BrowseFrame");
    F_Count = new QLabel(browse);
    F_Count->setObjectName("F_Count");
    F_BrowseList = new controls::SortedList(false, browse);
    F_BrowseList->setObjectName("F_BrowseList");
    auto* browseLayout = new QVBoxLayout(browse);
    browseLayout->addWidget(F_Count);
    browseLayout->addWidget(F_BrowseList);

    F_DevFrame = new QGroupBox(L("Part: ", "99562"), this);
    F_DevFrame->setObjectName("F_DevFrame");
    auto* sch = new QGroupBox(L("Groups: ", "99736"), F_DevFrame);
    sch->setObjectName("F_SchFrame");
    F_Groups = new QComboBox(sch);
    F_Groups->setObjectName("F_Groups");
    ViewPicture[1] = new dialogs::ui::PreviewPicture(dialogs::PreviewKind::Symbol, {0, 1, 1}, sch);
    ViewPicture[1]->setObjectName("ViewPicture(1)");
    auto* schLayout = new QVBoxLayout(sch);
    schLayout->addWidget(F_Groups);
    schLayout->addWidget(ViewPicture[1], 1);
    auto* lay = new QGroupBox(L("Package: ", "99803"), F_DevFrame);
    lay->setObjectName("F_LayFrame");
    F_Slay = new QLabel(lay);
    F_Slay->setObjectName("F_Slay");
    F_Slay->setTextFormat(Qt::PlainText);
    ViewPicture[0] = new dialogs::ui::PreviewPicture(dialogs::PreviewKind::Symbol, {4, 1, 1}, lay);
    ViewPicture[0]->setObjectName("ViewPicture(0)");
    auto* layLayout = new QVBoxLayout(lay);
    layLayout->addWidget(F_Slay);
    layLayout->addWidget(ViewPicture[0], 1);
    for (auto* picture : ViewPicture) picture->setMinimumSize(180, 130);
    auto* loadButton = Button(L("Load", "99844"), "F_Load", F_DevFrame);
    auto* moveButton = Button(L("Copy", "99491"), "F_Move", F_DevFrame);
    auto* deleteButton = Button(L("Delete", "99521"), "F_Delete", F_DevFrame);
    auto* closeButton = Button(L("Close", "99422"), "F_Return", F_DevFrame);
    auto* dev = new QGridLayout(F_DevFrame);
    dev->addWidget(sch, 0, 0);
    dev->addWidget(lay, 0, 1);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {loadButton, moveButton, deleteButton, closeButton}) buttons->addWidget(b);
    dev->addLayout(buttons, 1, 0, 1, 2);

    auto* left = new QVBoxLayout;
    left->addWidget(find);
    left->addWidget(select, 1);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left);
    layout->addWidget(browse);
    layout->addWidget(F_DevFrame, 1);
    resize(9030 * 2 / 15, 4200 * 2 / 15);

    connect(F_Dir, &controls::FolderList::Changed, this, [this](const std::filesystem::path& folder) {
        ClearPreview();
        F_BrowseList->ClearNames();
        F_Lib->clear();
        libraryPath_.clear();
        (void)F_Files->SetPath(folder);
    });
    connect(F_Files, &controls::FileList::Clicked, this, [this](int row) {
        ClearPreview();
        F_Lib->setText(QString::fromStdString(F_Files->FileAt(row).filename().string()));
        ListLibraryParts();
    });
    connect(F_BrowseList, &controls::SortedList::Chosen, this, &PartLoadDialog::PreviewEntry);
    connect(F_Groups, &QComboBox::activated, this, &PartLoadDialog::PreviewGroup);
    connect(findButton, &QPushButton::clicked, this, &PartLoadDialog::Find);
    connect(F_NewName, &QLineEdit::returnPressed, this, &PartLoadDialog::Find);
    connect(loadButton, &QPushButton::clicked, this, &PartLoadDialog::Load);
    connect(moveButton, &QPushButton::clicked, this, &PartLoadDialog::Copy);
    connect(deleteButton, &QPushButton::clicked, this, &PartLoadDialog::Delete);
    connect(closeButton, &QPushButton::clicked, this, &PartLoadDialog::reject);
}

PartLoadDialog::~PartLoadDialog() {
    ClearPreview();
}

QString PartLoadDialog::L(std::string_view text, std::string_view id) const {
    return Q(prompts_.Local(text, id));
}

void PartLoadDialog::ShowLibraryFolder() {
    (void)F_Dir->SetPath(request_.LibDirPath);
    (void)F_Files->SetPath(request_.LibDirPath);
    if (F_Files->count() > 0) {
        F_Files->setCurrentRow(0);
        ClearPreview();
        F_Lib->setText(QString::fromStdString(F_Files->FileAt(0).filename().string()));
        ListLibraryParts();
    }
}

void PartLoadDialog::ListLibraryParts() {
    F_BrowseList->ClearNames();
    F_Count->setText(Q(common::WithBlank(0) + prompts_.Local(" item(s)", "99791")));
    if (F_Lib->text().trimmed().isEmpty()) return;
    const std::filesystem::path path = F_Files->Path() / base::FromQString(F_Lib->text());
    std::vector<std::string> names = parts::ListLibraryParts(path);
    const std::size_t count = names.size();
    if (!pinnedName_.empty()) F_BrowseList->Pin(pinnedName_);
    F_BrowseList->Assign(std::move(names));
    F_Count->setText(
        Q(common::WithBlank(static_cast<std::int32_t>(count)) + prompts_.Local(" item(s)", "99791")));
    libraryPath_ = path;
    pinnedName_.clear();
    if (F_BrowseList->count() > 0) {
        F_BrowseList->SetCurrentRow(0);
        PreviewEntry(0);
    }
}

void PartLoadDialog::ClearPreview() {
    for (auto* picture : ViewPicture) picture->Clear();
    DeleteSymbolIfPresent(-1);
    DeleteSymbolIfPresent(-2);
    DeletePartIfPresent(kWorkPartId);
    previewLoaded_ = false;
    previewName_.clear();
    F_Groups->clear();
    F_Slay->clear();
    ShowPartCaption();
}

void PartLoadDialog::ShowPartCaption() {
    const bool inDesign = !previewName_.empty() && common::FindDeviceId(previewName_).has_value();
    F_DevFrame->setTitle(Q(prompts_.Local("Part: ", "99562") + (inDesign ? "*" : "") + previewName_ + "(" +
                           libraryPath_.string() + ")"));
}

void PartLoadDialog::PreviewEntry(int row) {
    ClearPreview();
    if (row < 0 || row >= F_BrowseList->count() || libraryPath_.empty()) return;
    const std::string name = F_BrowseList->Names().At(row);
    if (!LoadPreviewPart(libraryPath_, name)) {
        prompts_.ShowEditorMessage(15, name);
        return;
    }
    previewLoaded_ = true;
    previewName_ = name;
    ShowPartCaption();
    kernel::DeviceRec rec{};
    if (!kernel::D_ReadDevice(kWorkPartId, rec)) return;
    for (std::int32_t g = 1; g <= rec.GroupCount; ++g) {
        kernel::DeviceGroupRec group{};
        if (kernel::D_ReadGroup(kWorkPartId, g, group))
            F_Groups->addItem(Q(common::WithBlank(g) + "," + common::PtrToStr(group.Symbol)));
    }
    const std::string package = common::FirstWord(common::PtrToStr(rec.Text));
    F_Slay->setText(Q(package));
    const auto id = request_.FetchSymbol ? request_.FetchSymbol(true, package) : std::nullopt;
    ViewPicture[0]->setVisible(id.has_value());
    ViewPicture[0]->ShowSymbol(id.value_or(0));
    if (F_Groups->count() > 0) PreviewGroup(0);
    std::string caption = prompts_.Local("Load Part: ", "1178") + name;
    const common::PartInfoList info = common::SplitPartInfo(common::PtrToStr(rec.Text));
    for (int k = 1; k <= info.Count(); ++k) {
        caption += ' ';
        caption += common::FirstWord(info.Info(k));
    }
    setWindowTitle(Q(caption));
}

void PartLoadDialog::PreviewGroup(int index) {
    ViewPicture[1]->Clear();
    DeleteSymbolIfPresent(-2);
    const std::string entry = base::FromQString(F_Groups->itemText(index));
    const std::size_t comma = entry.find(',');
    if (comma == std::string::npos) return;
    const auto id =
        request_.FetchSymbol ? request_.FetchSymbol(false, entry.substr(comma + 1)) : std::nullopt;
    ViewPicture[1]->setVisible(id.has_value());
    ViewPicture[1]->ShowSymbol(id.value_or(0));
}

void PartLoadDialog::Find() {
    const std::string name = common::FirstWord(base::FromQString(F_NewName->text()));
    if (name.empty()) {
        prompts_.Beep();
        return;
    }
    if (common::FindDeviceId(name)) prompts_.ShowEditorMessage(17, name);
    std::vector<std::filesystem::path> files;
    for (int i = 0; i < F_Files->count(); ++i) files.push_back(F_Files->FileAt(i));
    const auto hit = FindPartInLibraries(files, name);
    if (!hit) {
        prompts_.ShowEditorMessage(13, name);
        return;
    }
    pinnedName_ = name;
    F_Files->setCurrentRow(static_cast<int>(*hit));
    ClearPreview();
    F_Lib->setText(QString::fromStdString(files[*hit].filename().string()));
    ListLibraryParts();
}

void PartLoadDialog::Load() {
    if (!previewLoaded_) return;
    if (LoadPartIntoDesign(prompts_, previewName_))
        F_DevFrame->setTitle(
            Q(prompts_.Local("Part: *", "1149") + previewName_ + "(" + libraryPath_.string() + ")"));
}

void PartLoadDialog::Copy() {
    if (!previewLoaded_ || !request_.ChooseTarget) return;
    const auto target = request_.ChooseTarget();
    if (!target || target->filename().empty()) return;
    (void)CopyPartToLibrary(prompts_, *target, previewName_);
}

void PartLoadDialog::Delete() {
    if (previewName_.empty()) return;
    if (!prompts_.AskYesNo(prompts_.Local("Delete:", "99539") + previewName_ +
                           prompts_.Local(" from library: ", "99710") + libraryPath_.string() + "?"))
        return;
    if (!common::DeleteDevEntry(libraryPath_, previewName_)) {
        prompts_.ShowEditorMessage(18, previewName_);
        return;
    }
    int row = F_BrowseList->CurrentRow();
    F_BrowseList->RemoveAt(row);
    while (row >= F_BrowseList->count()) --row;
    ClearPreview();
    if (row >= 0) {
        F_BrowseList->SetCurrentRow(row);
        PreviewEntry(row);
    }
    F_Count->setText(Q(common::WithBlank(F_BrowseList->count()) + prompts_.Local(" item(s)", "99791")));
}

void PartLoadDialog::reject() {
    ClearPreview();
    QDialog::reject();
}

}  // namespace editor::parts::ui
