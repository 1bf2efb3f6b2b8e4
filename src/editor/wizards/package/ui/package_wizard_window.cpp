/*
 * Runs the wizard as four stacked pages over one WizardState. The first two Next buttons check
 * their page, ask the flow functions whether it may be left and prepare the following page before
 * showing it. Leaving the pads page generates a real package in the database, which the window
 * owns through package_ until Finish gives it to the caller; Back, Cancel and an early destruction
 * delete it. Finish and Cancel fill the result, reset the shared state and close the dialog, and
 * RunPackageWizard copies the result out before the window goes.
 */
#include "editor/wizards/package/ui/package_wizard_window.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "base/text_1252.h"
#include "common/ui/localise_form.h"
#include "editor/wizards/package/package_builder.h"
#include "editor/wizards/package/ui/dimensions_page.h"
#include "editor/wizards/package/ui/name_page.h"
#include "editor/wizards/package/ui/pads_page.h"
#include "editor/wizards/package/ui/preview_page.h"
#include "editor/wizards/package/ui/wizard_controls.h"
#include "kernel/database.h"
#include "kernel/objects.h"
#include "kernel/symbols.h"

namespace editor::wizards::ui {
namespace {

// The values are positions in the stack, so they must follow the order of the addWidget calls in
// the constructor.
enum PageIndex { kNamePage = 0, kDimensionsPage = 1, kPadsPage = 2, kPreviewPage = 3 };

constexpr std::int32_t kSelectedMark = 1024;

// The number belongs to the object name and is not the page's position: the dimensions page has 2
// and the pads page 1. Page connects these buttons to Cancel by their F_Cancel prefix.
QPushButton* CancelButton(QWidget* parent, int page) {
    const std::string name = "F_Cancel(" + std::to_string(page) + ")";
    return Button(parent, name.c_str(), "Cancel", "99388");
}

}  // namespace

// The request is copied, but its settings, prompts and state are references, so the caller's
// objects must outlive the window. The copy has to stay declared before units_, which is built
// from it.
PackageWizardWindow::PackageWizardWindow(const PackageWizardRequest& request, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      request_(request),
      state_(request.State),
      units_(request_.Settings) {
    setObjectName("LIBWIZLT");
    setWindowTitle(QStringLiteral("Package AutoCreate"));
    common::ui::SetTag(this, "11197");
    names_ = new NamePage(state_, request_.Prompts, this);
    dimensions_ = new DimensionsPage(state_, request_.Prompts, units_, request_.IconDir, this);
    pads_ = new PadsPage(state_, request_.Prompts, units_, request_.ChoosePadstack, this);
    preview_ = new PreviewPage(request_.Settings, this);

    auto* next = Button(this, "F_Next", "Next  >>", "11171");
    initShow_ = Button(this, "F_InitShow", "<<  Previous ", "11173");
    cancel2_ = CancelButton(this, 2);
    gridSetUp_ = Button(this, "F_GridSetUp", "Next >>", "11171");
    auto* previous = Button(this, "F_Previous", "<<   Previous", "11173");
    toPreview_ = Button(this, "F_Preview", "Next >>", "11171");
    auto* back = Button(this, "F_Back", "<<  Previous", "11173");
    auto* finish = Button(this, "F_Finish", "Finish", "11200");
    stack_ = new QStackedWidget(this);
    stack_->addWidget(Page(names_, {CancelButton(this, 0), next}));
    stack_->addWidget(Page(dimensions_, {initShow_, cancel2_, gridSetUp_}));
    stack_->addWidget(Page(pads_, {previous, CancelButton(this, 1), toPreview_}));
    stack_->addWidget(Page(preview_, {back, CancelButton(this, 3), finish}));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(stack_);

    connect(names_, &NamePage::TypeChosen, this, &PackageWizardWindow::TypeChosen);
    connect(next, &QPushButton::clicked, this, &PackageWizardWindow::NextFromName);
    connect(initShow_, &QPushButton::clicked, this, [this] { stack_->setCurrentIndex(kNamePage); });
    connect(gridSetUp_, &QPushButton::clicked, this, &PackageWizardWindow::NextFromDimensions);
    connect(pads_, &PadsPage::PadstacksChanged, toPreview_, [this] { toPreview_->setFocus(); });
    connect(previous, &QPushButton::clicked, this, &PackageWizardWindow::PreviousFromPads);
    connect(toPreview_, &QPushButton::clicked, this, &PackageWizardWindow::NextFromPads);
    connect(back, &QPushButton::clicked, this, &PackageWizardWindow::BackFromPreview);
    connect(finish, &QPushButton::clicked, this, &PackageWizardWindow::Finish);
    common::ui::LocaliseForm(this, common::ui::SelectUIFont());

    // The preview's view and the pads grid start afresh each run; the T.O values stay.
    state_.PackageName = KeptPackageName(request.NewName);
    state_.PadGridBuilt = false;
    names_->FillTypes();
    dimensions_->FillLists(request_.Settings);
    pads_->FillRotations();
    // ShowTexts reads the package name from the state, so the name had to be stored above.
    names_->ShowTexts(request_.LibraryPadstack);
    dimensions_->ShowTexts();
    preview_->Reset();
    PublishActiveLayers(request_.SavedLayers);
    TypeChosen(0);
    // TypeChosen has just passed on the pin count still in the state; this passes 0, to match the
    // pin field that ShowTexts cleared.
    TakeFirstPageValues(state_, 0, 0);
    qApp->installEventFilter(this);
    resize(840, 560);  // room for every column of the pads grid
    names_->FocusName();
}

PackageWizardWindow::~PackageWizardWindow() {
    qApp->removeEventFilter(this);
    // Covers a window destroyed without Finish or Cancel, for example by its parent. DeletePackage
    // can still use the preview page, since child widgets are destroyed after this body.
    if (!closed_) DeletePackage();
}

QWidget* PackageWizardWindow::Page(QWidget* content, std::initializer_list<QPushButton*> buttons) {
    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(content, 1);
    auto* row = new QHBoxLayout;
    row->addStretch();
    for (QPushButton* b : buttons) {
        row->addWidget(b);
        if (QString(b->objectName()).startsWith("F_Cancel"))
            connect(b, &QPushButton::clicked, this, &PackageWizardWindow::Cancel);
    }
    layout->addLayout(row);
    return page;
}

void PackageWizardWindow::TypeChosen(int type) {
    TakeFirstPageValues(state_, state_.Params.PinCount, type);
    dimensions_->ShowType(type);
}

// Runs the field checks itself instead of relying on the fields having lost the focus, then takes
// the type from the combo box before asking whether the page may be left.
void PackageWizardWindow::NextFromName() {
    names_->CheckPackageName();
    names_->CheckTypedPins();
    TakeFirstPageValues(state_, state_.Params.PinCount, names_->TypeIndex());
    const PageStep step = LeaveNamePage(state_);
    // A step that names one of these fields only moves the focus there; its message, if it has
    // one, is not shown.
    if (step.Focus == WizardField::PackageName) return names_->FocusName();
    if (step.Focus == WizardField::PinCount) return names_->FocusPins();
    if (step.Message != 0) return request_.Prompts.ShowEditorMessage(step.Message, "");
    if (state_.Params.PackageType == kToSeries) dimensions_->ProposePadAngle();
    ShowDimensionsPage();
}

void PackageWizardWindow::ShowDimensionsPage() {
    dimensions_->Arrange();
    stack_->setCurrentIndex(kDimensionsPage);
    dimensions_->FocusFirst();
}

void PackageWizardWindow::NextFromDimensions() {
    dimensions_->CheckShownFields();
    const PageStep step = LeaveDimensionsPage(state_);
    // Message and refusal are tested apart, so a step can show a message and still pass.
    if (step.Message != 0) request_.Prompts.ShowEditorMessage(step.Message, "");
    if (!step.Passed) return;
    // A padstack is asked for only when the step wants it; otherwise the rows already in the grid
    // stay as they are.
    if (step.PadstackDialog) {
        // The page's buttons are off while the dialog runs, so that a click cannot start a second
        // step or close the wizard beneath it.
        for (QPushButton* b : {initShow_, cancel2_, gridSetUp_}) b->setEnabled(false);
        const std::optional<PadstackChoice> choice =
            request_.ChoosePadstack ? request_.ChoosePadstack(state_.ExplicitPads) : std::nullopt;
        for (QPushButton* b : {initShow_, cancel2_, gridSetUp_}) b->setEnabled(true);
        // SetUpPadsGrid must return false for an empty choice, since the next line dereferences
        // it. It also has to come before Fill, which reads the pads it sets up.
        if (!SetUpPadsGrid(state_, choice)) return;  // cancelled: the page stays
        pads_->Fill(*choice);
    }
    pads_->HighlightFirst();
    stack_->setCurrentIndex(kPadsPage);
    toPreview_->setFocus();
}

void PackageWizardWindow::PreviousFromPads() {
    preview_->ClearOptions();
    stack_->setCurrentIndex(kDimensionsPage);
    initShow_->setFocus();
}

// package_ is 0 on this page, because BackFromPreview deletes the last package on the way here, so
// storing the new id loses none. The orientation is fetched from the dimensions page just before
// generating.
void PackageWizardWindow::NextFromPads() {
    QApplication::processEvents();
    state_.Params.Orientation = dimensions_->Orientation();
    const PackageBuildResult built =
        GeneratePackage(request_.Prompts, {state_.PackageName, state_.Params, state_.Pads, request_.Style,
                                           request_.TextSize, state_.Offsets, request_.Editor});
    // The grid arrays move on only with their package; the other types show the preview
    // whatever came of it, empty after a failure, where Finish hands the editor no package.
    const std::int32_t type = state_.Params.PackageType;
    if (built.Id == 0 && (type == kPinGridArray || type == kZigzagGridArray)) return;
    package_ = built.Id;
    if (package_ != 0) PublishActiveLayers(request_.ActiveLayers);
    // The preview must have its size before the package is fitted to it.
    stack_->setCurrentIndex(kPreviewPage);
    preview_->ShowPackage(package_);
    preview_->FocusPicture();
}

// The preview is told as well, so that it stops drawing an id that no longer exists. With no
// package this only clears the picture.
void PackageWizardWindow::DeletePackage() {
    if (package_ != 0) kernel::OM_Delete(kernel::DB_SymbMap(), package_);
    package_ = 0;
    preview_->ShowPackage(0);
}

void PackageWizardWindow::BackFromPreview() {
    DeletePackage();
    stack_->setCurrentIndex(kPadsPage);
}

// Cancel must call this after emptying the result, or these two values would be lost. They are the
// editor's ticks as the request brought them, not the view state of the preview.
void PackageWizardWindow::HandBackView() {
    result_.ViewDrawFlags = EditorDrawFlags(request_.ViewTicks.PadFrames, request_.ViewTicks.TrueSize);
    result_.ShowPadNumbers = request_.ViewTicks.PadNumbers;
}

// Also completes without a package: CurSymbolId is then 0 while Cancelled is false, so a caller
// has to look at both.
void PackageWizardWindow::Finish() {
    QApplication::processEvents();
    if (package_ != 0) {
        kernel::OA_MaskAll(kernel::S_SymbolItemArray(package_), kSelectedMark, kSelectedMark);
        kernel::OA_MaskAll(kernel::S_SymbolEntryArray(package_), kSelectedMark, kSelectedMark);
    }
    result_.CurSymbolId = package_;
    result_.CurSymbolName = std::string(base::TrimBlanks(state_.PackageName));
    result_.Cancelled = false;
    package_ = 0;  // the editor's now
    // The name is already copied to the result, so the state can be reset now.
    ResetWizard(state_);
    HandBackView();
    closed_ = true;
    accept();
}

void PackageWizardWindow::Cancel() {
    // A package generated for the preview goes with the wizard, so its name stays free.
    DeletePackage();
    result_ = {};
    ResetWizard(state_);
    HandBackView();
    closed_ = true;
    // The base version is named because reject() calls Cancel; a plain call would recurse without
    // end.
    QDialog::reject();
}

// Qt calls this for Escape and for closing the window, so both clean up just as the Cancel buttons
// do.
void PackageWizardWindow::reject() {
    Cancel();
}

// Installed on the application, this sees the events of other objects too and must pick out its
// own: key presses for a widget of this window while the preview page shows. Qt also delivers a
// key press to the QWindow behind the dialog, which is no QWidget and is let through.
bool PackageWizardWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress || stack_->currentIndex() != kPreviewPage) return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (widget == nullptr || widget->window() != this) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    // Tab and Shift+Tab pass, so that the keyboard can still move the focus.
    if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) return false;
    return preview_->Key(key->key(), key->modifiers());  // no control of the page takes a key
}

PackageWizardResult RunPackageWizard(const PackageWizardRequest& request, QWidget* parent) {
    // The QPointer turns null if the window is deleted while exec runs, for instance with its
    // parent; the default result then reads as cancelled.
    QPointer<PackageWizardWindow> window = new PackageWizardWindow(request, parent);
    window->exec();
    PackageWizardResult result;
    if (window) {
        result = window->Result();
        delete window;
    }
    return result;
}

}  // namespace editor::wizards::ui
