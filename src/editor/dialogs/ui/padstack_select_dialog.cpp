#include "editor/dialogs/ui/padstack_select_dialog.h"
#include "base/paths.h"
#include "editor/dialogs/ui/entry_dialog_parts.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "base/number_format.h"
#include "base/rounding.h"
#include "common/library_access.h"
#include "common/padstack_description.h"
#include "common/ui/help_keys.h"
#include "common/ui/localise_form.h"
#include "common/ui/preview_picture.h"
#include "editor/dialogs/design_symbols.h"
#include "editor/dialogs/padstack_choice.h"
#include "editor/dialogs/symbol_loading.h"
#include "editor/dialogs/ui/library_browser.h"
#include "editor/dialogs/ui/padstack_create_dialog.h"
#include "editor/workspace/padstack_services.h"
#include "editor/workspace/units.h"
#include "kernel/graphics.h"
#include "kernel/objects.h"
#include "kernel/symbols.h"
#include "platform/controls/list_keys.h"
#include "platform/controls/prompts.h"
#include "platform/controls/sorted_list.h"
#include "platform/controls/text_bridge.h"
#include "platform/controls/widget_setup.h"

namespace editor::dialogs::ui {
namespace {

using controls::Button;

constexpr QSize kPreviewSize{129, 141};
constexpr std::size_t kNameLength = 15;
constexpr std::int32_t kLayoutBackground = 95;

}  // namespace

PadstackSelectDialog::PadstackSelectDialog(const PadstackSelectRequest& request,
                                           const EditorSettings& settings, EditorPrompts& prompts,
                                           controls::Prompts& boxes, QWidget* parent)
    : QDialog(parent),
      request_(request),
      settings_(settings),
      prompts_(prompts),
      boxes_(boxes),
      entries_(kPadstackLibraries, prompts) {
    setObjectName("LIBPSEL");
    setWindowTitle("Zuzud32 - Create / Select Padstack");
    common::ui::SetTag(this, "99630");
    result_.PadstackLibPath = request.PadstackLibPath;

    auto* current = controls::NameWidget(new QLabel("Current Library:", this), "Label2", "1139");
    libLabel_ = controls::NameWidget(new QLabel(this), "F_Lib");
    libLabel_->setTextFormat(Qt::PlainText);
    selFrame_ = controls::NameWidget(new QGroupBox("Select Library: ", this), "F_SelFrame", "991181");
    browser_ = new LibraryBrowser(boxes, {}, selFrame_);
    (new QVBoxLayout(selFrame_))->addWidget(browser_);
    auto* modeFrame = BuildModeFrame();
    auto* padFrame = BuildPadstackFrame();
    auto* smbFrame = BuildPreviewFrame();
    auto* buttons = BuildButtons();

    auto* head = new QHBoxLayout;
    head->addWidget(current);
    head->addWidget(libLabel_, 1);
    auto* lists = new QHBoxLayout;
    lists->addWidget(selFrame_, 1);
    lists->addWidget(modeFrame, 1);
    lists->addWidget(padFrame, 1);
    lists->addWidget(smbFrame);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(head);
    layout->addLayout(lists, 1);
    layout->addLayout(buttons);
    common::ui::LocaliseForm(this, common::ui::SelectUIFont());

    ConnectLists();
    ShowLibrary();
    ConnectBrowser();
    ShowMode();
}

QGroupBox* PadstackSelectDialog::BuildModeFrame() {
    auto* frame = controls::NameWidget(new QGroupBox("Select Mode: ", this), "F_BrowseFrame", "991182");
    sources_[0] = controls::NameWidget(new QRadioButton("Padstack Library", frame), "F_LibSel(0)", "991004");
    sources_[1] = controls::NameWidget(new QRadioButton("Package", frame), "F_LibSel(1)", "991283");
    packages_ = controls::NameWidget(new controls::SortedList(false, frame), "F_BrowseList");
    auto* layout = new QVBoxLayout(frame);
    layout->addWidget(sources_[0]);
    layout->addWidget(sources_[1]);
    layout->addWidget(packages_, 1);
    return frame;
}

QGroupBox* PadstackSelectDialog::BuildPadstackFrame() {
    auto* frame = controls::NameWidget(new QGroupBox("Select Padstack: ", this), "F_BrowseFrameP", "991188");
    count_ = controls::NameWidget(new QLabel(frame), "F_Count");
    padstacks_ = controls::NameWidget(new controls::SortedList(false, frame), "F_BrowseListP");
    auto* layout = new QVBoxLayout(frame);
    layout->addWidget(count_);
    layout->addWidget(padstacks_, 1);
    return frame;
}

QGroupBox* PadstackSelectDialog::BuildPreviewFrame() {
    auto* frame = controls::NameWidget(new QGroupBox("Padstack: ", this), "F_SmbFrame", "991005");
    selectedLabel_ = controls::NameWidget(new QLabel(frame), "F_Slibname");
    selectedLabel_->setTextFormat(Qt::PlainText);
    preview_ = new PreviewPicture(common::PreviewKind::Padstack, {0, 1, 1}, frame);
    preview_->setFixedSize(kPreviewSize);
    preview_->SetBackgroundColour(kLayoutBackground, request_.Background);
    preview_->SetMarks([this] { DrawMarks(); });
    hole_ = controls::NameWidget(new QLabel(frame), "F_Hdiam");
    category_ = controls::NameWidget(new QLabel(frame), "F_Hcat");
    auto* layout = new QGridLayout(frame);
    layout->addWidget(selectedLabel_, 0, 0, 1, 2);
    layout->addWidget(preview_, 1, 0, 1, 2, Qt::AlignCenter);
    layout->addWidget(controls::NameWidget(new QLabel("Hole Diam:", frame), "Label1", "99755"), 2, 0);
    layout->addWidget(hole_, 2, 1);
    layout->addWidget(controls::NameWidget(new QLabel("Hole Cat:", frame), "Label3", "99753"), 3, 0);
    layout->addWidget(category_, 3, 1);
    return frame;
}

QHBoxLayout* PadstackSelectDialog::BuildButtons() {
    edit_ = Button(this, "F_Edit", "Edit", "99594");
    select_ = Button(this, "F_Select", "Select", "991166");
    auto* info = Button(this, "F_Info", "Info", "99774");
    save_ = Button(this, "F_Save", "Save", "991128");
    copy_ = Button(this, "F_Move", "Copy", "99491");
    delete_ = Button(this, "F_Delete", "Delete", "99521");
    editNew_ = Button(this, "F_NewEdit", "Edit New", "1151");
    deleteUnused_ = Button(this, "F_DeleteUn", "Delete Unused", "99533");
    auto* cancel = Button(this, "F_Cancel", "Cancel", "99388");
    // One row: the buttons each mode hides leave no holes between the others.
    auto* buttons = new QHBoxLayout;
    for (auto* button : {edit_, select_, info, save_, copy_, delete_, editNew_, deleteUnused_, cancel})
        buttons->addWidget(button);
    connect(edit_, &QPushButton::clicked, this, &PadstackSelectDialog::Edit);
    connect(select_, &QPushButton::clicked, this, &PadstackSelectDialog::Select);
    connect(info, &QPushButton::clicked, this, &PadstackSelectDialog::Info);
    connect(save_, &QPushButton::clicked, this, &PadstackSelectDialog::SaveEntry);
    connect(copy_, &QPushButton::clicked, this, &PadstackSelectDialog::CopyEntry);
    connect(delete_, &QPushButton::clicked, this, &PadstackSelectDialog::DeleteEntry);
    connect(editNew_, &QPushButton::clicked, this, &PadstackSelectDialog::EditNew);
    connect(deleteUnused_, &QPushButton::clicked, this, [this] {
        DeleteUnusedPadstacks(0, result_.PadstackPackageId);
        FillPadstackList(ListPackagePadstacks(result_.PadstackPackageId));
    });
    connect(cancel, &QPushButton::clicked, this, &PadstackSelectDialog::reject);
    return buttons;
}

void PadstackSelectDialog::ConnectLists() {
    connect(sources_[0], &QRadioButton::clicked, this, [this] { SwitchSource(0); });
    connect(sources_[1], &QRadioButton::clicked, this, [this] { SwitchSource(1); });
    connect(packages_, &controls::SortedList::Chosen, this, &PadstackSelectDialog::ChoosePackage);
    connect(padstacks_, &controls::SortedList::Chosen, this, &PadstackSelectDialog::ChoosePadstack);
    controls::ChooseOnKeys(packages_, [this](int row) { ChoosePackage(row); });
    controls::ChooseOnKeys(padstacks_, [this](int row) { ChoosePadstack(row); });
}

void PadstackSelectDialog::ShowLibrary() {
    libLabel_->setText(controls::PathToQt(request_.PadstackLibPath));
    browser_->SetPattern("*.PADSTACK");
    browser_->SetFolder(request_.LibDirPath);
}

void PadstackSelectDialog::ConnectBrowser() {
    // Connected once the request's folder is shown: only the user's choice of a file changes the
    // library in use.
    connect(browser_, &LibraryBrowser::LibraryChosen, this, [this](const std::filesystem::path& library) {
        if (library.empty() || library == result_.PadstackLibPath) return;
        ClearSelection();
        libLabel_->setText(controls::PathToQt(library));
        result_.PadstackLibPath = library;
        if (result_.PadstackSourceMode == 0) SwitchSource(0);
    });
}

void PadstackSelectDialog::ShowMode() {
    const bool selectMode = request_.PadstackSelectMode == 1;
    FillPackageList();
    const bool hasPackage = packages_->Names().Count() > 0;
    edit_->setVisible(!selectMode);
    editNew_->setVisible(!selectMode);
    select_->setVisible(selectMode);
    for (auto* button : {delete_, copy_, save_}) button->setVisible(!selectMode);
    sources_[1]->setEnabled(hasPackage);
    const int source = selectMode && hasPackage ? 1 : 0;
    sources_[static_cast<std::size_t>(source)]->setChecked(true);
    SwitchSource(source);
}

void PadstackSelectDialog::ClearSelection() {
    preview_->Clear();
    DropWorkSymbol();
    selected_ = false;
    selectedName_.clear();
    hole_->clear();
    category_->clear();
    Caption();
}

void PadstackSelectDialog::Caption() {
    selectedLabel_->setText(selected_ ? controls::ToQt(selectedName_ + "/" + sourceName_) : QString());
}

void PadstackSelectDialog::ShowCount(std::size_t count) {
    count_->setText(controls::ToQt(ItemCountText(count, prompts_)));
}

void PadstackSelectDialog::SwitchSource(int index) {
    ClearSelection();
    result_.PadstackSourceMode = index;
    const bool normal = request_.PadstackSelectMode != 1;
    const bool package = index == 1;
    if (normal) {
        for (auto* button : {editNew_, delete_, copy_}) button->setVisible(!package);
        save_->setVisible(package);
    } else {
        editNew_->setVisible(false);
    }
    deleteUnused_->setVisible(package && normal);
    packages_->setEnabled(package);
    selFrame_->setEnabled(!package);
    if (package) return ChoosePackage(packages_->currentRow());
    sourceName_ = "library";
    result_.PadstackPackageId = 0;
    FillPadstackList(
        ListLibraryNames(result_.PadstackLibPath, kPadstackLibraries).value_or(std::vector<std::string>{}));
}

void PadstackSelectDialog::FillPackageList() {
    const auto names = ListPackages();
    packages_->ClearNames();
    packages_->Assign(names);
    ShowCount(names.size());
    if (!names.empty()) packages_->SetCurrentRow(0);
}

void PadstackSelectDialog::ChoosePackage(int row) {
    if (result_.PadstackSourceMode != 1) return;
    sourceName_.clear();
    ClearSelection();
    result_.PadstackPackageId = 0;
    if (row < 0 || row >= packages_->Names().Count()) return;
    const std::string name = packages_->Names().At(row);
    const auto id = FindSymbolInDatabase(SymbolKindFilter::Package, name);
    if (!id) return prompts_.ShowEditorMessage(6, name);
    result_.PadstackPackageId = *id;
    sourceName_ = "Smb:" + name;
    FillPadstackList(ListPackagePadstacks(*id));
}

void PadstackSelectDialog::FillPadstackList(std::vector<std::string> names) {
    selectedName_.clear();
    selected_ = false;
    padstacks_->ClearNames();
    ShowCount(names.size());
    padstacks_->Assign(std::move(names));
    if (padstacks_->Names().Count() == 0) return preview_->Clear();
    padstacks_->SetCurrentRow(0);
    ChoosePadstack(0);
}

void PadstackSelectDialog::ChoosePadstack(int row) {
    ClearSelection();
    if (row < 0 || row >= padstacks_->Names().Count()) return;
    const std::string text = padstacks_->Names().At(row);
    if (text.find_first_not_of(' ') == std::string::npos) return;
    bool loaded = false;
    if (result_.PadstackSourceMode == 0) {
        loaded = LoadWorkSymbol(result_.PadstackLibPath, text);
        if (!loaded) prompts_.ShowEditorMessage(78, text);
    } else if (result_.PadstackPackageId != 0) {
        padstackKey_ = KeyOfPadstackText(text);
        loaded = padstackKey_ != 0 && PadstackToTempSymbol(prompts_, kLoadWorkSymbol, text,
                                                           result_.PadstackPackageId, padstackKey_);
    }
    if (loaded) {
        selected_ = true;
        selectedName_ = text;
        kernel::O_Rename(kernel::S_Symbol(kLoadWorkSymbol), text);
        ShowSelection();
    } else {
        Caption();
    }
    result_.PadstackChoiceName = result_.PadstackSourceMode == 1 ? "XXX" : selectedName_;
    result_.PadstackChoiceText = selectedName_ + "/" + sourceName_;
}

void PadstackSelectDialog::ShowSelection() {
    if (const auto hole = FirstPadstackHole(kLoadWorkSymbol)) {
        hole_->setText(controls::ToQt(HoleInBothUnits(hole->HoleDiameter, settings_)));
        category_->setText(controls::ToQt(base::WholeNumberText(hole->HoleCategory)));
        result_.PadstackChoiceHole = hole->HoleDiameter;
        result_.PadstackChoiceHoleCat = hole->HoleCategory;
    }
    Caption();
    if (request_.ShowLayersOf) request_.ShowLayersOf(kLoadWorkSymbol);
    preview_->ShowSymbol(kLoadWorkSymbol);
}

void PadstackSelectDialog::DrawMarks() {
    const auto& frame = preview_->Frame();
    common::DrawReliefItems(kLoadWorkSymbol);
    kernel::G_SetDrawMode(4);
    kernel::G_SetWidth(1);
    if (const auto hole = FirstPadstackHole(kLoadWorkSymbol)) {
        const std::int32_t r = base::RoundToInt32(hole->HoleDiameter / 2.0).value_or(0);
        if (r > 0) {
            kernel::G_SetStyle(16);
            kernel::G_SetColor(kLayoutBackground);
            kernel::G_Circle(frame.PreviewX, frame.PreviewY, r);
            kernel::G_SetStyle(0);
            kernel::G_SetColor(request_.DrawColor);
            kernel::G_Circle(frame.PreviewX, frame.PreviewY, r);
        }
    }
    const auto& box = frame.PreviewBox;
    const std::int32_t e = std::max(box.Xmax, box.Ymax) - std::min(box.Xmin, box.Ymin);
    kernel::G_SetDrawMode(4);
    kernel::G_SetStyle(2);
    kernel::G_SetColor(request_.DrawColor);
    kernel::G_SetWidth(1);
    kernel::G_Line(-e, frame.PreviewY, e, frame.PreviewY);
    kernel::G_Line(frame.PreviewX, -e, frame.PreviewX, e);
}

void PadstackSelectDialog::Restore() {
    if (request_.RestoreLayers) request_.RestoreLayers();
}

void PadstackSelectDialog::Edit() {
    if (!selected_) return prompts_.Beep();
    result_.CurSymbolId = kLoadWorkSymbol;
    result_.CurSymbolName = selectedName_;
    result_.CurPadstackSource = sourceName_;
    result_.DialogChoice = 0;
    Restore();
    accept();
}

void PadstackSelectDialog::EditNew() {
    const int row = padstacks_->currentRow();
    ClearSelection();
    Restore();
    const auto answer = prompts_.InputBox(prompts_.Local("Padstack Name: ", "1195"), "");
    if (!answer || answer->empty() || answer->size() > kNameLength) {
        prompts_.Beep();
        return ChoosePadstack(row);
    }
    // A new padstack of a name the library holds would replace that entry when saved.
    if (common::SymEntryExists(result_.PadstackLibPath, *answer) &&
        !prompts_.AskYesNo(prompts_.Local("Overwrite Padstack: ", "1189") + *answer +
                           prompts_.Local(" in library: ", "99766") + result_.PadstackLibPath.string()))
        return ChoosePadstack(row);
    result_.PadstackSourceMode = 0;
    sourceName_ = "library";
    selectedName_ = *answer;
    if (kernel::S_CreateSymbol(kLoadWorkSymbol, *answer) != kLoadWorkSymbol) {
        prompts_.ShowEditorMessage(83, *answer);
        return ChoosePadstack(row);
    }
    kernel::O_Mask(kernel::S_Symbol(kLoadWorkSymbol), 2, 2);
    PadstackCreateDialog create({kLoadWorkSymbol, true, 0, request_.LayerNames}, settings_, prompts_, this);
    if (request_.Help != nullptr) common::ui::InstallHelpKeys(&create, *request_.Help);
    create.exec();
    if (create.Result().DialogChoice != 0) {
        result_.DialogChoice = -1;
        result_.LastPadstackNumber = create.Result().LastPadstackNumber;
        result_.CurSymbolId = kLoadWorkSymbol;
        result_.CurSymbolName = *answer;
        result_.CurPadstackSource = "library";
        return accept();
    }
    result_.CurSymbolId = 0;
    ChoosePadstack(row);
}

void PadstackSelectDialog::Select() {
    if (!selected_) return prompts_.Beep();
    result_.DialogChoice = -1;
    Restore();
    result_.PadstackChoiceLibrary = result_.PadstackLibPath.string();
    if (request_.PackageWizardOpen && result_.PadstackChoiceName.empty())
        return prompts_.ShowEditorMessage(124, "");
    result_.PadstackChoiceSource = result_.PadstackSourceMode == 1 ? 3 : 2;
    accept();
}

void PadstackSelectDialog::CopyEntry() {
    if (!selected_) return;
    controls::FileRequest request;
    request.Title = "Zuzud32" + prompts_.Local(" - Select Target Padstack Library", "1117");
    request.Filter = "Padstacks Libs (*.PADSTACK)|*.PADSTACK";
    request.Folder = request_.LibDirPath;
    request.DefaultSuffix = "PADSTACK";
    request.Save = true;
    request.ConfirmOverwrite = false;
    const auto chosen = boxes_.File(this, request);
    if (!chosen) return;  // cancelled
    const auto target = TargetLibrary(*chosen, kPadstackLibraries);
    if (!target) return prompts_.Beep();
    const std::string name = selectedName_;
    const SaveEntryFn save = [](const std::filesystem::path& library, std::string_view entry) {
        kernel::O_Rename(kernel::S_Symbol(kLoadWorkSymbol), entry);
        return common::SaveSymToLib(library, kLoadWorkSymbol, entry);
    };
    (void)entries_.CopyTo(*target, name, SymbolEntryExists, save);
    browser_->RefreshFiles();
}

void PadstackSelectDialog::SaveEntry() {
    if (!selected_) return;
    const auto answer = prompts_.InputBox(prompts_.Local("Padstack Name: ", "1195"), "");
    if (!answer || answer->empty() || answer->size() > kNameLength) return prompts_.Beep();
    const auto& library = result_.PadstackLibPath;
    if (common::SymEntryExists(library, *answer) &&
        !prompts_.AskYesNo(prompts_.Local("Overwrite Padstack: ", "1189") + *answer +
                           prompts_.Local(" in library: ", "99766") + base::PathForMessage(library)))
        return;
    kernel::O_Rename(kernel::S_Symbol(kLoadWorkSymbol), *answer);
    if (!common::SaveSymToLib(library, kLoadWorkSymbol, *answer))
        prompts_.ShowEditorMessage(
            82, selectedName_ + prompts_.Local(" in lib: ", "99765") + base::PathForMessage(library));
    // Callers in select mode read the padstack's number from the work symbol's "#" name.
    kernel::O_Rename(kernel::S_Symbol(kLoadWorkSymbol), selectedName_);
}

void PadstackSelectDialog::DeleteEntry() {
    if (!selected_) return;
    const std::string name = selectedName_;
    const std::string question =
        prompts_.Local("Delete Padstack:", "1144") + name + prompts_.Local(" from library ?", "1167");
    if (!prompts_.AskYesNo(question)) return;
    if (!DeleteSymbolEntry(result_.PadstackLibPath, name)) return prompts_.ShowEditorMessage(81, name);
    int row = padstacks_->currentRow();
    if (const auto at = padstacks_->Names().Find(name)) (void)padstacks_->RemoveAt(*at);
    row = std::min(row, padstacks_->Names().Count() - 1);
    ShowCount(static_cast<std::size_t>(padstacks_->Names().Count()));
    ClearSelection();
    if (row >= 0) {
        padstacks_->SetCurrentRow(row);
        ChoosePadstack(row);
    }
}

void PadstackSelectDialog::Info() {
    if (!selected_ || !request_.ShowInfo) return;
    const auto items = common::ReadSymbolItems(kLoadWorkSymbol);
    common::PadstackInfoRequest info;
    info.SelectedName = selectedName_;
    info.SourceName = sourceName_;
    info.PreviewBox = preview_->Frame().PreviewBox;
    if (result_.PadstackSourceMode != 0)
        info.UsedByPads = common::PadsUsingPadstack(result_.PadstackPackageId, padstackKey_);
    info.Items = items;
    info.LayerNames = request_.LayerNames;
    const common::Units units = SharedUnits(settings_);
    request_.ShowInfo(common::DescribePadstack(info, {units, settings_.UnitIndex}));
}

void PadstackSelectDialog::reject() {
    ClearSelection();
    result_.DialogChoice = 0;
    result_.Cancelled = true;
    result_.PadstackLibPath = request_.PadstackLibPath;
    result_.PadstackChoiceCancelled = 1;
    result_.PadstackChoiceName.clear();
    result_.PadstackChoiceText.clear();
    result_.PadstackChoiceHole = 0;
    result_.PadstackChoiceHoleCat = 0;
    Restore();
    QDialog::reject();
}

}  // namespace editor::dialogs::ui
