#include "editor/parts/ui/part_save_dialog.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/qt_text.h"
#include "common/command_lists.h"
#include "common/design_services.h"
#include "common/file_service.h"
#include "common/kernel_text.h"
#include "common/part_tables.h"
#include "editor/dialogs/ui/preview_picture.h"
#include "editor/parts/part_library.h"
#include "kernel/kernel.h"
#include "platform/controls/folder_lists.h"
#include "platform/controls/sorted_list.h"
#include "platform/controls/value_field.h"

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

PartSaveDialog::PartSaveDialog(PartSaveRequest request, EditorPrompts& prompts, QWidget* parent)
    : QDialog(parent), request_(std::move(request)), prompts_(prompts) {
    setObjectName("LIBDSAVE");
    setWindowTitle(L("Zuzud32 - Save Parts(s)", "1157"));
    auto* browse = new QGroupBox(L("Select Part: ", "11118"), this);
    browse->setObjectName("F_BrowseFrame");
    F_Count = new QLabel(browse);
    F_Count->setObjectName("F_Count");
    F_BrowseList = new controls::SortedList(true, browse);
    F_BrowseList->setObjectName("F_BrowseList");
    auto* saveSel = Button(L("Save Sel.", "991133"), "F_SaveSel", browse);
    auto* saveAll = Button(L("Save All", "991129"), "F_SaveAll", browse);
    auto* browseLayout = new QVBoxLayout(browse);
    browseLayout->addWidget(F_Count);
    browseLayout->addWidget(F_BrowseList, 1);
    auto* saveRow = new QHBoxLayout;
    saveRow->addWidget(saveSel);
    saveRow->addWidget(saveAll);
    browseLayout->addLayout(saveRow);

    F_DevFrame = new QGroupBox(L("Part: ", "99562"), this);
    F_DevFrame->setObjectName("F_DevFrame");
    auto* sch = new QGroupBox(L("Groups: ", "99736"), F_DevFrame);
    sch->setObjectName("F_SchFrame");
    F_Groups = new QComboBox(sch);
    F_Groups->setObjectName("F_Groups");
    ViewPicture[1] = new dialogs::ui::PreviewPicture(dialogs::PreviewKind::Symbol, {0, 1, 1}, sch);
    auto* schLayout = new QVBoxLayout(sch);
    schLayout->addWidget(F_Groups);
    schLayout->addWidget(ViewPicture[1], 1);
    auto* lay = new QGroupBox(L("Package: ", "99803"), F_DevFrame);
    lay->setObjectName("F_LayFrame");
    F_Slay = new QLabel(lay);
    F_Slay->setObjectName("F_Slay");
    F_Slay->setTextFormat(Qt::PlainText);
    ViewPicture[0] = new dialogs::ui::PreviewPicture(dialogs::PreviewKind::Symbol, {4, 1, 1}, lay);
    auto* layLayout = new QVBoxLayout(lay);
    layLayout->addWidget(F_Slay);
    layLayout->addWidget(ViewPicture[0], 1);
    for (int i = 0; i < 2; ++i) {
        ViewPicture[i]->setObjectName(QString("ViewPicture(%1)").arg(i));
        ViewPicture[i]->setMinimumSize(180, 130);
    }
    auto* dev = new QHBoxLayout(F_DevFrame);
    dev->addWidget(sch);
    dev->addWidget(lay);

    auto* select = new QGroupBox(L("Select Library: ", "991181"), this);
    select->setObjectName("F_SelFrame");
    F_Dir = new controls::FolderList(select);
    F_Dir->setObjectName("F_Dir");
    F_Lib = new controls::ValueField(controls::ValueField::Kind::Text, select);
    F_Lib->setObjectName("F_Lib");
    F_Lib->SetAcceptor([this](const std::string& typed) {
        CommitLibName(typed);
        return true;
    });
    F_Files = new controls::FileList(select);
    F_Files->setObjectName("F_Files");
    F_Files->SetPattern("*.PART");
    auto* closeButton = Button(L("Close", "99422"), "F_Return", select);
    auto* selectLayout = new QVBoxLayout(select);
    for (QWidget* w : std::initializer_list<QWidget*>{F_Dir, F_Lib, F_Files, closeButton})
        selectLayout->addWidget(w);

    auto* layout = new QHBoxLayout(this);
    layout->addWidget(browse);
    layout->addWidget(F_DevFrame, 1);
    layout->addWidget(select);
    resize(9015 * 2 / 15, 3600 * 2 / 15);

    connect(F_Dir, &controls::FolderList::Changed, this, [this](const std::filesystem::path& folder) {
        F_Lib->SetValue("");
        targetFileName_.clear();
        (void)F_Files->SetPath(folder);
    });
    connect(F_Files, &controls::FileList::Clicked, this, [this](int row) {
        targetFileName_ = F_Files->FileAt(row).filename().string();
        F_Lib->SetValue(targetFileName_);
    });
    connect(F_BrowseList, &controls::SortedList::Chosen, this, &PartSaveDialog::PreviewPart);
    connect(F_Groups, &QComboBox::activated, this, &PartSaveDialog::PreviewGroup);
    connect(saveSel, &QPushButton::clicked, this, [this] { SaveParts(false); });
    connect(saveAll, &QPushButton::clicked, this, [this] { SaveParts(true); });
    connect(closeButton, &QPushButton::clicked, this, &PartSaveDialog::reject);
}

PartSaveDialog::~PartSaveDialog() {
    ClearPreview();
}

QString PartSaveDialog::L(std::string_view text, std::string_view id) const {
    return Q(prompts_.Local(text, id));
}

void PartSaveDialog::ShowLibraryFolder() {
    (void)F_Dir->SetPath(request_.LibDirPath);
    (void)F_Files->SetPath(request_.LibDirPath);
    if (F_Files->count() > 0) {
        F_Files->setCurrentRow(0);
        targetFileName_ = F_Files->FileAt(0).filename().string();
        F_Lib->SetValue(targetFileName_);
    }
    ListDatabaseParts();
}

void PartSaveDialog::ListDatabaseParts() {
    ClearPreview();
    std::vector<std::string> names;
    kernel::MapCursor cursor = kernel::OM_GetFirst(kernel::DB_DeviceMap());
    while (const kernel::Key key = kernel::OM_SearchMask(kernel::DB_DeviceMap(), cursor, 0, 0))
        if (key > 0)
            names.push_back(
                common::PtrToStr(kernel::O_GetName(kernel::OM_Object(kernel::DB_DeviceMap(), key))));
    F_Count->setText(
        Q(common::WithBlank(static_cast<std::int32_t>(names.size())) + prompts_.Local(" item(s)", "99791")));
    F_BrowseList->Assign(std::move(names));
    if (F_BrowseList->count() > 0) {
        F_BrowseList->SetCurrentRow(0);
        F_BrowseList->SetMarked(0, true);
        PreviewPart(0);
    }
}

bool PartSaveDialog::CommitLibName(const std::string& typed) {
    const auto name = TargetLibraryName(typed);
    if (!name)
        prompts_.Beep();
    else
        targetFileName_ = *name;
    F_Lib->SetValue(targetFileName_);
    return name.has_value();
}

void PartSaveDialog::ClearPreview() {
    for (auto* picture : ViewPicture) picture->Clear();
    DeleteSymbolIfPresent(-1);
    DeleteSymbolIfPresent(-2);
    F_Groups->clear();
    F_Slay->clear();
    F_DevFrame->setTitle(L("Part: ", "99562"));
}

void PartSaveDialog::PreviewPart(int row) {
    ClearPreview();
    if (row < 0 || row >= F_BrowseList->count()) return;
    const std::string name = F_BrowseList->Names().At(row);
    const auto id = common::FindDeviceId(name);
    if (!id) {
        prompts_.ShowEditorMessage(13, name);
        return;
    }
    F_DevFrame->setTitle(Q(prompts_.Local("Part: ", "99562") + name));
    kernel::DeviceRec rec{};
    if (!kernel::D_ReadDevice(*id, rec)) return;
    for (std::int32_t g = 1; g <= rec.GroupCount; ++g) {
        kernel::DeviceGroupRec group{};
        if (kernel::D_ReadGroup(*id, g, group))
            F_Groups->addItem(Q(common::WithBlank(g) + "," + common::PtrToStr(group.Symbol)));
    }
    const std::string package = common::FirstWord(common::PtrToStr(rec.Text));
    F_Slay->setText(Q(package));
    const auto found = request_.FetchSymbol ? request_.FetchSymbol(true, package) : std::nullopt;
    if (!found) prompts_.ShowEditorMessage(6, package);
    ViewPicture[0]->ShowSymbol(found.value_or(0));
    if (F_Groups->count() > 0) PreviewGroup(0);
    std::string caption = prompts_.Local("Save Part: ", "11112") + name;
    const common::PartInfoList info = common::SplitPartInfo(common::PtrToStr(rec.Text));
    for (int k = 1; k <= info.Count(); ++k) {
        caption += ' ';
        caption += common::FirstWord(info.Info(k));
    }
    setWindowTitle(Q(caption));
}

void PartSaveDialog::PreviewGroup(int index) {
    ViewPicture[1]->Clear();
    DeleteSymbolIfPresent(-2);
    const std::string entry = base::FromQString(F_Groups->itemText(index));
    const std::size_t comma = entry.find(',');
    if (comma == std::string::npos) return;
    const std::string symbol = entry.substr(comma + 1);
    const auto id = request_.FetchSymbol ? request_.FetchSymbol(false, symbol) : std::nullopt;
    if (!id) prompts_.ShowEditorMessage(6, symbol);
    ViewPicture[1]->ShowSymbol(id.value_or(0));
}

void PartSaveDialog::SaveParts(bool all) {
    if (!F_Lib->CommitPending()) return;
    if (targetFileName_.empty()) {
        prompts_.Beep();
        return;
    }
    std::vector<std::string> names;
    for (int row = 0; row < F_BrowseList->count(); ++row)
        if (all || F_BrowseList->Marked(row)) names.push_back(F_BrowseList->Names().At(row));
    (void)SavePartsToLibrary(prompts_, F_Files->Path() / targetFileName_, names);
    F_Files->Refresh();
}

void PartSaveDialog::reject() {
    ClearPreview();
    QDialog::reject();
}

}  // namespace editor::parts::ui
