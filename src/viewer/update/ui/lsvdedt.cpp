/*
 * Runs the window in which a user edits one library part: its name, package symbol, supply pins,
 * groups and optional info. PartUpdate holds the part and decides whether an edit is taken; the
 * widgets only mirror its State(). A click or committed box calls PartUpdate first, and the Show
 * and Fill methods then redraw what can have changed. Open brings in the viewer's part and Restore
 * fetches it again. Save and Cancel both empty the window and leave through Hide, which ends in
 * done().
 */
#include "viewer/update/ui/lsvdedt.h"

#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <filesystem>

#include "common/file_service.h"
#include "common/help_context.h"
#include "common/localisation.h"
#include "common/part_tables.h"
#include "common/ui/dialog_runner.h"
#include "common/ui/help_keys.h"
#include "common/ui/input_box.h"
#include "common/ui/localise_form.h"
#include "common/ui/preview_picture.h"
#include "platform/controls/grid.h"
#include "platform/controls/text_bridge.h"
#include "platform/controls/value_field.h"
#include "platform/controls/widget_setup.h"

namespace viewer::update::ui {
namespace {

// Each index is used twice in the constructor, as the colour index given to the preview and as the
// position in request_.Tables.ViewColourMap, so it must lie within that table.
constexpr int kLayoutBackground = 63;
constexpr int kSchematicBackground = 31;

/// The update window's form: the groups beside the part name, the package preview below the supply
/// pins, fixed previews and the group buttons in a column.
constexpr common::ui::PartFormLayout kLayout{.NameOverBoth = false,
                                             .PackagePreviewFirst = false,
                                             .PreviewSize = {QSize(300, 220), QSize(240, 170)},
                                             .PreviewsGrow = false,
                                             .VisiblePinRows = 6,
                                             .GroupButtonsBeside = true,
                                             .MatchAbovePins = true};

QString Q(std::string_view text) {
    return controls::ToQt(text);
}

// Handed to the form as a callback for its list texts, which go by string ids; the member Text
// serves the numeric ids.
std::string LocalMessage(std::string_view text, std::string_view id) {
    return common::GetLocalMessage(text, id);
}

/// The frame's title up to its first colon.
QString TitleHead(const QGroupBox* frame) {
    // Dropping what follows the colon lets a new count be appended at each refill: "Pins: (4)"
    // gives "Pins:", ready for the next number. A title without a colon comes back whole.
    const QString title = frame->title();
    const auto colon = title.indexOf(':');
    return colon < 0 ? title : title.left(colon + 1);
}

}  // namespace

/// The user's side of the update: the viewer's message boxes and questions.
class LSVDEDT::Prompts final : public PartUpdatePrompts {
  public:
    // Keeps references only, so the context and the runner must outlive this object.
    Prompts(common::ui::ServerContext& context, common::ui::DialogRunner& runner)
        : context_(context), runner_(runner) {}
    void ShowLibError(std::int32_t code, std::string_view text) override {
        context_.FileIo.ShowLibError(code, text);
    }
    void Beep() override { context_.Prompts->Beep(); }
    // The caption is put together at each call and so follows the titles held in Files at that
    // moment. The answer is dropped, since OK is the only button.
    void Warning(std::string_view text) override {
        (void)context_.Boxes.Show(common::TextToDisplay(text),
                                  context_.Files.ProgramTitle + "(" + context_.Files.DialogTitle + ")",
                                  common::kBoxOk + common::kBoxExclamation);
    }
    bool ConfirmYesNo(std::string_view question) override { return runner_.ConfirmYesNo(question); }

  private:
    common::ui::ServerContext& context_;
    common::ui::DialogRunner& runner_;
};

// The later members are built from request_, not from the parameter, which has been moved from by
// then. C++ initialises members in the order of their declaration, so the class must declare
// request_, runner_, prompts_ and update_ in this sequence.
LSVDEDT::LSVDEDT(PartUpdateRequest request, QWidget* parent)
    : QDialog(parent),
      request_(std::move(request)),
      runner_(std::make_unique<common::ui::DialogRunner>(request_.Context, request_.Context.ServerMainForm)),
      prompts_(std::make_unique<Prompts>(request_.Context, *runner_)),
      update_(std::make_unique<PartUpdate>(*prompts_, request_.Context.Config, request_.Context.Files)) {
    setObjectName("LSVDEDT");
    // With CustomizeWindowHint only the listed decorations are asked for, so the title bar gets no
    // close button; the user leaves through the menu commands or Esc.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    BuildWindow();
    common::ui::SetTag(this, "1285");
    common::ui::LocaliseForm(this, request_.Context.Font);
    // The viewer shows the part's symbols whole: the layers the editor last showed do not hide any.
    for (auto* view : form_.ViewPicture) view->SetAllLayers(true);
    for (const auto& [view, index] : {std::pair{0, kLayoutBackground}, std::pair{1, kSchematicBackground}})
        form_.ViewPicture[view]->SetBackgroundColour(
            common::ColourMapIndex(index),
            static_cast<std::uint32_t>(request_.Tables.ViewColourMap[index].Colour));
    Connect();
    // Needs the finished form and menus, because ShowPart writes to the boxes, the frames and
    // F_Restore.
    ClearPartWindow();
    // The pinout window is supplied by the viewer; without that callback the button stays
    // disabled.
    form_.F_Pinout->setEnabled(static_cast<bool>(request_.ShowPinout));
    // ShowPart can enable Restore but does not disable it, so the starting state is set here,
    // after the first ShowPart.
    F_Restore->setEnabled(false);
    common::ui::InstallHelpKeys(this, request_.Context.Help);
    // The layout holds the window at its size hint. Centring comes last because it needs the final
    // size.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    adjustSize();
    common::ui::CentreForm(this);
}

// The body runs before the members and the child widgets are destroyed, so the previews let go of
// their symbols while update_ and the context reference are still there.
LSVDEDT::~LSVDEDT() {
    for (auto* view : form_.ViewPicture) view->Clear();
}

std::string LSVDEDT::Text(std::string_view defaultText, std::int32_t id) const {
    return common::GetLocalMessage(defaultText, id);
}

void LSVDEDT::BuildWindow() {
    auto* outer = new QVBoxLayout(this);
    auto* bar = new QMenuBar(this);
    // Keeps the menu inside the dialog on platforms that would move it to a system-wide bar.
    bar->setNativeMenuBar(false);
    outer->setMenuBar(bar);
    // The window is localised as a whole once it is built.
    auto* devFrame = new QGroupBox(this);
    form_ = common::ui::BuildPartForm(
        *devFrame, kLayout, [](std::string_view text, std::string_view) { return std::string(text); });
    for (controls::ValueField* field : form_.F_Name) field->SetPrompts(request_.Context.Prompts.get());
    outer->addWidget(devFrame);
    BuildMenus();
}

void LSVDEDT::BuildMenus() {
    // The cast relies on BuildWindow having set a QMenuBar on the layout before this call.
    auto* bar = static_cast<QMenuBar*>(layout()->menuBar());
    QMenu* add = controls::NameWidget(bar->addMenu(Q(Text("&Add", 999))), "M_Add");
    const std::array<std::pair<const char*, std::int32_t>, 4> infos{
        {{"", 0}, {"&Full Name", 9942}, {"&External Index Code", 9938}, {"&Simulation Reference", 9980}}};
    // Slot 0 of the table is a filler, so that i is the same number that ClickInfo passes on to
    // InfoValue and SetInfo.
    for (int i = 1; i <= 3; ++i) {
        M_Info[i] = controls::MenuItem(add, controls::IndexedName("M_Info", i),
                                       Q(Text(infos[i].first, infos[i].second)));
        connect(M_Info[i], &QAction::triggered, this, [this, i] { ClickInfo(i); });
    }
    F_Restore = controls::MenuItem(bar, "F_Restore", Q(Text("&Restore", 9970)));
    F_Accept = controls::MenuItem(bar, "F_Accept", Q(Text("&Save ", 9973)));
    F_Cancel = controls::MenuItem(bar, "F_Cancel", Q(Text("&Cancel ", 9915)));
    connect(F_Restore, &QAction::triggered, this, &LSVDEDT::Restore);
    connect(F_Accept, &QAction::triggered, this, &LSVDEDT::Save);
    connect(F_Cancel, &QAction::triggered, this, &LSVDEDT::CancelWindow);
}

void LSVDEDT::Connect() {
    // These four boxes act as soon as their text is committed. The acceptor answers true even for
    // a refused value, because CommitNameField itself writes the held value back. The supply and
    // group name boxes get no acceptor here: their text is read when a button is pressed.
    for (int field : {kPartNameField, kPackageField, kPrefixField, kGroupSymbolField}) {
        form_.F_Name[field]->SetAcceptor([this, field](const std::string&) {
            CommitNameField(field);
            return true;
        });
    }
    connect(form_.F_Add[0], &QPushButton::clicked, this, [this] { ClickSupply(kAdd); });
    connect(form_.F_Change[0], &QPushButton::clicked, this, [this] { ClickSupply(kChange); });
    connect(form_.F_Dlt[0], &QPushButton::clicked, this, [this] { ClickSupply(kDelete); });
    connect(form_.F_Add[1], &QPushButton::clicked, this, [this] { ClickGroup(kAdd); });
    connect(form_.F_Insert, &QPushButton::clicked, this, [this] { ClickGroup(kInsert); });
    connect(form_.F_Change[1], &QPushButton::clicked, this, [this] { ClickGroup(kChange); });
    connect(form_.F_Dlt[1], &QPushButton::clicked, this, [this] { ClickGroup(kDelete); });
    connect(form_.F_Pinout, &QPushButton::clicked, this, &LSVDEDT::ClickPinout);
    connect(form_.F_Groups, &controls::Grid::Clicked, this, [this](int row, int) { ClickGroupRow(row); });
    connect(form_.F_Pins[0], &controls::Grid::Clicked, this, [this](int row, int) { ClickSupplyRow(row); });
    // A signal pin row is only highlighted and remembered; unlike a supply row, it fills no boxes.
    connect(form_.F_Pins[1], &controls::Grid::Clicked, this, [this](int row, int) {
        auto& model = form_.F_Pins[1]->Model();
        model.SetSelection({row, 0, row, 1});
        form_.F_Pins[1]->Refresh();
        pinGridRow_[1] = row;
    });
}

// The element is whatever Shared names at this moment. ShowPart copes with a loaded and an empty
// state alike, so no result is looked at here.
void LSVDEDT::Open() {
    update_->TakeViewerPart(request_.Shared.EditElementName, request_.Shared.EditLibName);
    ShowPart();
}

void LSVDEDT::CommitNameField(int field) {
    // Must refer to the live state, not a copy, since it is read after the commit below.
    const PartUpdateState& s = update_->State();
    const bool taken = update_->CommitNameField(field, form_.F_Name[field]->Value());
    switch (field) {
        // Name and prefix are written back whether taken or not, so the box shows what the part
        // really holds.
        case kPartNameField:
            form_.F_Name[field]->SetValue(s.Tables.PartName);
            break;
        case kPrefixField:
            form_.F_Name[field]->SetValue(s.Tables.PartPrefix);
            break;
        case kPackageField:
            if (!taken) {
                form_.F_Name[field]->SetValue(s.ViewSymbolNames[kPackageView]);
                break;
            }
            ShowPackage();
            // The second column of the signal list comes from PinName, so it is refilled for the
            // new package too; ShowPackage renews only the supply list. A pending new group has an
            // empty list, which is left alone.
            if (s.CurrentGroup != 0 && !s.NewGroupPending) FillPinList(s.CurrentGroup);
            break;
        case kGroupSymbolField:
            if (taken)
                ShowGroup();
            else
                form_.F_Name[field]->SetValue(s.ViewSymbolNames[kGroupSymbolView]);
            break;
        default:
            break;
    }
}

void LSVDEDT::CommitFields() {
    for (controls::ValueField* field : form_.F_Name) (void)field->CommitPending();
}

void LSVDEDT::ClearPartWindow() {
    // The previews are emptied before the part is dropped, so that none still shows a symbol the
    // update no longer holds. Restore keeps the same order.
    for (auto* view : form_.ViewPicture) view->Clear();
    update_->Clear();
    ShowPart();
}

void LSVDEDT::ShowPart() {
    const PartUpdateState& s = update_->State();
    form_.F_DevFrame->setEnabled(s.Loaded());
    if (!s.SourcePartName.empty()) F_Restore->setEnabled(true);
    form_.F_Name[kPartNameField]->SetValue(s.Loaded() ? s.Tables.PartName : "");
    form_.F_Name[kPrefixField]->SetValue(s.Loaded() ? s.Tables.PartPrefix : "");
    // Blanking has to come before the fills: ShowPackage selects the first supply row, which
    // writes the two supply boxes, and ShowGroup writes the group name.
    for (int f : {kSupplyNameField, kSupplyPinField, kGroupNameField}) form_.F_Name[f]->SetValue("");
    FillGroupList();
    ShowPackage();
    ShowGroup();
    // FillPinList has just put a count into the pin titles; with no part they return to the bare
    // head, so this step follows the fills.
    if (!s.Loaded()) {
        form_.F_SchFrame->setTitle(Q(Text("Groups: ", 99736)));
        for (auto* frame : form_.F_PinFrame) frame->setTitle(TitleHead(frame) + " ");
    }
    setWindowTitle(Q(update_->Caption()));
}

void LSVDEDT::ShowPackage() {
    form_.F_Name[kPackageField]->SetValue(update_->State().ViewSymbolNames[kPackageView]);
    // Also selects supply row 1 and thereby replaces the text in both supply boxes.
    FillPinList(0);
    ShowView(kPackageView);
}

// Draws one of three states: a new group being entered, an existing group, or none. For a new
// group the name box is left as it is, so a name already typed survives.
void LSVDEDT::ShowGroup() {
    const PartUpdateState& s = update_->State();
    const bool filled = s.GroupShown();
    form_.F_Name[kGroupSymbolField]->SetValue(s.ViewSymbolNames[kGroupSymbolView]);
    if (s.NewGroupPending) {
        form_.F_GroupFrame->setTitle(Q(Text("New Group: ", 99934)));
        // No pin is expected to carry group -1, so this empties the signal list and sets its count
        // to 0.
        FillPinList(-1);
    } else if (filled) {
        form_.F_Name[kGroupNameField]->SetValue(
            common::FirstWord(s.Tables.PartGroups[static_cast<std::size_t>(s.CurrentGroup)].Name));
        form_.F_GroupFrame->setTitle(
            Q(Text("Group number: (", 99734) + common::WithBlank(s.CurrentGroup) + ")"));
        FillPinList(s.CurrentGroup);
        form_.SelectGroupRow(s.CurrentGroup);
    } else {
        form_.F_Name[kGroupNameField]->SetValue("");
        form_.F_GroupFrame->setTitle(Q(Text("Group: ", 99735)));
        FillPinList(-1);
    }
    // Deleting and the pinout window need an existing group, so their buttons show only then.
    form_.F_Dlt[1]->setVisible(filled);
    form_.F_Pinout->setVisible(filled);
    form_.F_Match->setVisible(s.MatchFailed);
    ShowView(kGroupSymbolView);
}

void LSVDEDT::FillGroupList() {
    const PartUpdateState& s = update_->State();
    form_.FillGroupList(s.Tables, s.Loaded() ? s.Tables.GroupCount() : 0, LocalMessage);
}

// Group 0 lists the supply pins whatever their group; a positive number lists the signal pins of
// that group. Kind is tested as a bit mask.
void LSVDEDT::FillPinList(std::int32_t group) {
    const PartUpdateState& s = update_->State();
    const int k = group == 0 ? 0 : 1;
    const std::int32_t required = group == 0 ? common::kSupplyPin : common::kSignalPin;
    auto& model = form_.F_Pins[k]->Model();
    form_.ClearPinList(k, LocalMessage);
    // Maps a grid row to its pin index. Slot 0 stands for the heading and holds 0, meaning no pin.
    // If pins 2 and 5 are supply pins the table becomes {0, 2, 5}, so row 2 is pin 5.
    if (k == 0) supplyRowPins_.assign(1, 0);
    int rows = 0;
    for (std::int32_t i = 1; i <= s.Tables.PinCount(); ++i) {
        const common::PartPinRec& pin = s.Tables.PartPins[static_cast<std::size_t>(i)];
        if ((pin.Kind & required) == 0 || (group != 0 && pin.Group != group)) continue;
        ++rows;
        model.SetRows(rows + 1);
        model.setCell(rows, 0, common::FirstWord(k == 0 ? pin.SupplyName : pin.EntryName));
        model.setCell(rows, 1, update_->PinName(i));
        if (k == 0) supplyRowPins_.push_back(i);
    }
    // An empty list keeps the heading and one blank row, so SelectSupplyRow(1) still passes its
    // range check. That row has no entry in supplyRowPins_, and ClickSupply turns it into pin 0.
    if (rows == 0) model.SetRows(2);
    form_.F_Pins[k]->Refresh();
    form_.F_PinFrame[k]->setTitle(TitleHead(form_.F_PinFrame[k]) + Q(" (" + common::WithBlank(rows) + ")"));
    if (k == 0) SelectSupplyRow(1);
}

void LSVDEDT::SelectSupplyRow(int row) {
    auto& model = form_.F_Pins[0]->Model();
    // Row 0 is the heading. A row outside the list leaves the selection and the boxes unchanged.
    if (row < 1 || row >= model.Rows()) return;
    model.SetCurrent(row, 0);
    model.SetSelection({row, 0, row, 1});
    form_.F_Pins[0]->Refresh();
    pinGridRow_[0] = row;
    form_.F_Name[kSupplyNameField]->SetValue(model.cell(row, 0));
    form_.F_Name[kSupplyPinField]->SetValue(model.cell(row, 1));
}

void LSVDEDT::ClickSupplyRow(int row) {
    SelectSupplyRow(row);
}

void LSVDEDT::ClickGroupRow(int row) {
    update_->SelectGroup(row);
    ShowGroup();
    auto& model = form_.F_Groups->Model();
    // ShowGroup selects a row only for an existing group; this highlights the clicked row in the
    // other cases as well.
    if (row >= 1 && row < model.Rows()) {
        model.SetSelection({row, 0, row, 1});
        form_.F_Groups->Refresh();
    }
}

void LSVDEDT::ShowView(int view) {
    const kernel::SymbolId id = update_->State().ViewSymbolIds[static_cast<std::size_t>(view)];
    form_.ViewPicture[view]->ShowSymbol(id);
}

void LSVDEDT::SetHelp(std::int32_t tool) {
    request_.Context.Help.SetHelpContext(9, 2, tool, 0, common::ReadAutomaticHelpFlag());
}

void LSVDEDT::ClickSupply(Command command) {
    if (!update_->State().Loaded()) return;
    const std::string net = form_.F_Name[kSupplyNameField]->Value();
    // Add takes both the pin and the net from the boxes. Change and Delete work on the selected
    // row, and Change uses only the net box.
    if (command == kAdd) {
        if (update_->AddSupplyPin(form_.F_Name[kSupplyPinField]->Value(), net)) FillPinList(0);
        return;
    }
    // Copied before the refill, because FillPinList selects row 1 and overwrites pinGridRow_[0].
    const int row = pinGridRow_[0];
    const std::int32_t pin = row >= 1 && row < static_cast<int>(supplyRowPins_.size())
                                 ? supplyRowPins_[static_cast<std::size_t>(row)]
                                 : 0;
    const bool done = command == kChange ? update_->ChangeSupplyPin(pin, net) : update_->DeleteSupplyPin(pin);
    if (!done) return;
    FillPinList(0);
    // Moves to the row above the one acted on: after row 3, row 2 is selected. After row 1 the
    // selection made by FillPinList stays.
    if (row - 1 > 0) SelectSupplyRow(row - 1);
}

void LSVDEDT::ClickGroup(Command command) {
    if (!update_->State().Loaded()) return;
    // Indexed by the Command value, so the order of that enum and of this table belong together.
    const std::array<std::int32_t, 4> tools{1, 3, 4, 2};
    SetHelp(tools[command]);
    auto& model = form_.F_Groups->Model();
    // The scroll position and both boxes are read before the edit, since refilling the list and
    // ShowGroup may change them.
    const std::int32_t top = model.TopRow();
    const std::string name = form_.F_Name[kGroupNameField]->Value();
    const std::string symbol = form_.F_Name[kGroupSymbolField]->Value();
    bool done = false;
    switch (command) {
        case kAdd:
            done = update_->AddGroup(name, symbol);
            break;
        case kInsert:
            done = update_->InsertGroup(name, symbol, top);
            break;
        case kChange:
            done = update_->ChangeGroup(name, symbol, top);
            break;
        case kDelete:
            done = update_->DeleteGroup(top);
            break;
    }
    if (!done) return;
    FillGroupList();
    ShowGroup();
    const std::int32_t current = update_->State().CurrentGroup;
    // Scrolls so that the current group has some rows above it: with group 8 current, the list
    // starts at row 5 after an add and at row 6 after an insert or delete. A change keeps the old
    // position. The lower bound of 1 covers small numbers, such as 2 - 3 = -1.
    const std::int32_t newTop = command == kAdd ? current - 3 : command == kChange ? top : current - 2;
    model.SetTopRow(std::max(1, newTop));
    form_.F_Groups->Refresh();
}

void LSVDEDT::ClickPinout() {
    SetHelp(5);
    const PartUpdateState& s = update_->State();
    if (!request_.ShowPinout || s.Tables.GroupCount() < 1 || s.Tables.PinCount() < 1) {
        request_.Context.Prompts->Beep();
        return;
    }
    // A local object, so ShowPinout must not hold on to it after returning. Its Group is read back
    // afterwards, and the group chosen there becomes the one shown here.
    PinoutHandOver handOver{update_->Tables(), s.ViewSymbolIds, s.ViewSymbolNames, s.CurrentGroup, this};
    // Set before the call, so that done() withdraws the busy state however the window is closed
    // later.
    publishedBusy_ = true;
    request_.ShowPinout(handOver);
    ClickGroupRow(handOver.Group);
}

void LSVDEDT::ClickInfo(int index) {
    if (!update_->State().Loaded() || index < 1 || index > 3) return;
    const std::array<std::pair<const char*, std::int32_t>, 4> prompts{
        {{"", 0}, {"Full Name:", 99712}, {"External Index Code:", 99677}, {"Quelsim Reference:", 99604}}};
    const std::string prompt = Text(prompts[index].first, prompts[index].second);
    const std::string title = Text("Optional Part Info", 99980);
    const std::string current = update_->InfoValue(index);
    // A callback from the request, when set, answers in place of the input box; both receive the
    // current value as the starting text.
    const std::string answer = request_.AskText
                                   ? request_.AskText(prompt, title, current)
                                   : common::ui::ShowInputBox(request_.Context, this, prompt, title, current);
    if (update_->SetInfo(index, answer)) setWindowTitle(Q(update_->Caption()));
}

void LSVDEDT::Save() {
    if (!update_->State().Loaded()) return;
    // A menu command can arrive while a box still holds uncommitted text, which has to reach the
    // part before it is written.
    CommitFields();
    const std::string folder = request_.Shared.EditLibFolder;
    // Copied beforehand, as the state may no longer hold it once the save is done.
    const std::string target = update_->State().TargetLibFile;
    const SaveResult result = update_->Save(folder);
    // Each empty box that can take the focus gets it in turn, so the last one in the list keeps
    // it.
    for (int field : result.EmptyFields)
        if (form_.F_Name[field]->isEnabled() && form_.F_Name[field]->isVisible())
            form_.F_Name[field]->setFocus();
    // The window stays open with the part still loaded. The boxes are rewritten from the state,
    // and ShowGroup also brings up the match notice if MatchFailed is set.
    if (result.Outcome != SaveOutcome::Closed) {
        const PartUpdateState& s = update_->State();
        form_.F_Name[kPartNameField]->SetValue(s.Tables.PartName);
        form_.F_Name[kPrefixField]->SetValue(s.Tables.PartPrefix);
        ShowGroup();
        return;
    }
    if (!target.empty()) request_.Shared.PartLibPath = (std::filesystem::path(folder) / target).string();
    ClearPartWindow();
    // Called after the window has let go of the part; result has its own copies of the names, so
    // clearing does not affect them. With no written name the viewer is not told, but the window
    // still closes.
    if (!result.WrittenName.empty() && request_.Saved)
        request_.Saved(result.WrittenLibrary, result.WrittenName);
    Hide();
}

void LSVDEDT::Restore() {
    for (auto* view : form_.ViewPicture) view->Clear();
    update_->Restore();
    ShowPart();
}

void LSVDEDT::CancelWindow() {
    ClearPartWindow();
    Hide();
}

void LSVDEDT::Hide() {
    // Calls done() directly because QDialog::reject() would be the wrong way round here: reject()
    // is overridden to run CancelWindow, which ends in Hide. The result is Rejected after a save
    // too, so callers learn of a save through Saved.
    done(QDialog::Rejected);
}

void LSVDEDT::reject() {
    // Esc and the window manager's close are the Cancel command.
    CancelWindow();
}

// Save, Cancel and Esc all end here. The busy state is withdrawn only if ClickPinout set the flag,
// and clearing the flag keeps a later close from publishing again.
void LSVDEDT::done(int result) {
    QDialog::done(result);
    // The viewer counts as busy to the others from the pinout window on; it is not once the
    // window closes.
    if (publishedBusy_) {
        request_.Context.Registry.AP_PublishState(true, 0);
        publishedBusy_ = false;
    }
}

}  // namespace viewer::update::ui
