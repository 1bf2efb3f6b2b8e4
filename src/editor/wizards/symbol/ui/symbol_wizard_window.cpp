/*
 * Drives a modal dialog over three stacked pages that share one model through the context. Next
 * checks the current page before the stack moves on, and a transformer skips the entry page. Going
 * back from the preview, cancelling, or destroying the window without Finish discards the
 * generated symbol. Finish and Cancel both emit Closed with the result before the dialog closes,
 * and RunSymbolWizard picks the result up there.
 */
#include "editor/wizards/symbol/ui/symbol_wizard_window.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPointer>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "base/number_format.h"
#include "common/ui/localise_form.h"
#include "editor/wizards/symbol/ui/entry_page.h"
#include "editor/wizards/symbol/ui/preview_page.h"
#include "editor/wizards/symbol/ui/symbol_page.h"
#include "editor/wizards/symbol/ui/wizard_preview.h"

namespace editor::wizard::ui {
namespace {

// These values index both pages_ and the stack, so the constructor must add the pages in this
// order.
enum PageIndex { kSymbols = 0, kEntries = 1, kPreview = 2 };

}  // namespace

// context_ refers to the model_ member, not to the request's setup, so changes made through it are
// the ones that Finish, Cancel and the destructor act on.
SymbolWizardWindow::SymbolWizardWindow(const SymbolWizardRequest& request, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      model_(request.Setup),
      context_{model_,
               request.Settings,
               request.Prompts,
               request.ControlPrompts,
               request.SymbolExists,
               request.ChooseSimCode} {
    setObjectName("LIBWIZST");
    setWindowTitle(QStringLiteral("Symbol Autocreate"));
    common::ui::SetTag(this, "11265");
    symbolPage_ = new SymbolPage(context_, this);
    entryPage_ = new EntryPage(context_, this);
    previewPage_ = new PreviewPage(context_, this);

    auto* cancel0 = Button(this, "F_Cancel(0)", "Cancel", "99388");
    auto* next = Button(this, "F_NextSetEntries", "Next >>", "11171");
    auto* previous0 = Button(this, "F_Previous(0)", "<< Previous", "11173");
    auto* cancel1 = Button(this, "F_Cancel(1)", "Cancel", "99388");
    auto* finish0 = Button(this, "F_Finish(0)", "Next >>", "11171");
    auto* previous1 = Button(this, "F_Previous(1)", "<< Previous", "11173");
    auto* cancel2 = Button(this, "F_Cancel(2)", "Cancel", "99388");
    auto* finish1 = Button(this, "F_Finish(1)", "Finish >>", "11181");

    stack_ = new QStackedWidget(this);
    pages_[kSymbols] = Page(symbolPage_, {cancel0, next});
    pages_[kEntries] = Page(entryPage_, {previous0, cancel1, finish0});
    pages_[kPreview] = Page(previewPage_, {previous1, cancel2, finish1});
    for (QWidget* page : pages_) stack_->addWidget(page);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(stack_);

    for (QPushButton* b : {cancel0, cancel1, cancel2})
        connect(b, &QPushButton::clicked, this, &SymbolWizardWindow::Cancel);
    for (QPushButton* b : {previous0, previous1})
        connect(b, &QPushButton::clicked, this, &SymbolWizardWindow::Previous);
    connect(next, &QPushButton::clicked, this, &SymbolWizardWindow::NextFromSymbols);
    connect(finish0, &QPushButton::clicked, this, &SymbolWizardWindow::NextFromEntries);
    connect(finish1, &QPushButton::clicked, this, &SymbolWizardWindow::Finish);
    connect(previewPage_, &PreviewPage::GenerationFailed, this, &SymbolWizardWindow::ReportFailure);
    // The filter sees the key presses of the whole application, so eventFilter has to narrow them
    // down itself. It reads previewPage_ and stack_, which must exist by now.
    qApp->installEventFilter(this);

    common::ui::LocaliseForm(this, common::ui::SelectUIFont());
    resize(900, 640);
    ShowSymbolPage();
}

SymbolWizardWindow::~SymbolWizardWindow() {
    qApp->removeEventFilter(this);
    // Finish leaves the id in the model, so without the flag this would delete the symbol just
    // handed over.
    if (!finished_) model_.Discard();
}

QWidget* SymbolWizardWindow::Page(QWidget* content, std::initializer_list<QPushButton*> buttons) {
    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(content, 1);
    auto* row = new QHBoxLayout;
    row->addStretch();
    for (QPushButton* b : buttons) row->addWidget(b);
    layout->addLayout(row);
    return page;
}

void SymbolWizardWindow::ShowSymbolPage() {
    stack_->setCurrentIndex(kSymbols);
    symbolPage_->Refresh();
}

void SymbolWizardWindow::ShowEntryPage() {
    stack_->setCurrentIndex(kEntries);
    entryPage_->Refresh();
}

void SymbolWizardWindow::ShowPreviewPage() {
    previewPage_->ShowFramesFor(model_.Type);
    stack_->setCurrentIndex(kPreview);
}

void SymbolWizardWindow::NextFromSymbols() {
    if (!symbolPage_->CommitFields()) return;
    if (model_.Type == kTypeTransformer) {
        ShowPreviewPage();
        previewPage_->Apply();
        return;
    }
    // A missing name or count puts the focus in its field and keeps the symbol page open.
    switch (model_.PrepareEntries()) {
        case EntryPageCheck::NameMissing:
            return symbolPage_->FocusName();
        case EntryPageCheck::CountMissing:
            return symbolPage_->FocusCount();
        case EntryPageCheck::Ready:
            break;
    }
    ShowEntryPage();
}

// Tables count from 1, so element 0 is skipped and an empty table passes. Names are checked before
// simulation names, which matter only with a nonzero SimCode. With three entries of which the
// second has no name, message 110 is shown with 2 and the check stops there.
bool SymbolWizardWindow::ValidateEntries() {
    const EntryTable& entries = model_.General.Entries;
    for (int n = 1; n <= LastIndex(entries); ++n)
        if (entries[static_cast<std::size_t>(n)].Name.empty()) {
            context_.Prompts.ShowEditorMessage(110, base::WholeNumberText(n));
            return false;
        }
    if (model_.SimCode == 0) return true;
    for (int n = 1; n <= LastIndex(entries); ++n)
        if (entries[static_cast<std::size_t>(n)].SimName.empty()) {
            context_.Prompts.ShowEditorMessage(103, "");
            return false;
        }
    return true;
}

void SymbolWizardWindow::NextFromEntries() {
    QApplication::processEvents();
    if (!ValidateEntries()) {
        context_.Prompts.ShowEditorMessage(100, "");
        return;
    }
    // The preview must have its size before the symbol is fitted to it.
    previewPage_->ShowFramesFor(model_.Type);
    stack_->setCurrentIndex(kPreview);
    if (!previewPage_->Apply()) stack_->setCurrentIndex(kEntries);
}

void SymbolWizardWindow::Previous() {
    QApplication::processEvents();
    if (stack_->currentIndex() == kEntries) return ShowSymbolPage();
    model_.Discard();
    // The preview keeps its own copy of the id, so it is set to 0 as well; a later redraw would
    // otherwise use a deleted symbol.
    previewPage_->Preview().ShowSymbol(0);
    if (model_.Type == kTypeTransformer) {
        ClearTapNames(model_.Transformer.Coils);
        return ShowSymbolPage();
    }
    ShowEntryPage();
}

void SymbolWizardWindow::Finish() {
    QApplication::processEvents();
    result_ = model_.Finish();
    finished_ = true;
    // Emitted before accept() ends exec(), so the listener has its copy of the result while the
    // window still exists.
    emit Closed(result_);
    accept();
}

void SymbolWizardWindow::Cancel() {
    result_ = model_.Cancel();
    previewPage_->Preview().ShowSymbol(0);
    emit Closed(result_);
    // The base version is named because reject() is overridden to call Cancel; an unqualified call
    // would recurse without end.
    QDialog::reject();
}

// QDialog brings Escape and the closing of the window here, so both clean up just as the Cancel
// buttons do.
void SymbolWizardWindow::reject() {
    Cancel();
}

void SymbolWizardWindow::ReportFailure(GenerateResult) {
    context_.Prompts.ShowEditorMessage(72, model_.SymbolName());
}

// One of Shift, Ctrl and Alt is enough, and it does not matter which: Ctrl+U and Shift+F3 both
// zoom in. The result is true in every case, so the filter also swallows keys that have no
// command.
bool SymbolWizardWindow::PreviewKey(QKeyEvent* key) {
    const bool modified =
        (key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) != 0;
    if (!modified) return true;
    switch (key->key()) {
        case Qt::Key_U:
        case Qt::Key_F3:
            previewPage_->Zoom(ZoomDirection::In, true);
            break;
        case Qt::Key_D:
        case Qt::Key_F4:
            previewPage_->Zoom(ZoomDirection::Out, true);
            break;
        case Qt::Key_F:
            previewPage_->Redraw();
            break;
        default:
            break;
    }
    return true;
}

bool SymbolWizardWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress || !isActiveWindow()) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) return false;
    // The preview must be both the receiver and the focus holder, so typing in a field is left
    // alone. WizardPreview takes the focus when the mouse moves over it.
    const bool onPreview = watched == &previewPage_->Preview() && QApplication::focusWidget() == watched;
    if (!onPreview || stack_->currentIndex() == kEntries) return false;
    return PreviewKey(key);
}

WizardResult RunSymbolWizard(const SymbolWizardRequest& request, QWidget* parent) {
    WizardResult result;
    // The QPointer turns null if the window is destroyed during exec(), for instance with its
    // parent, which prevents a second delete. If Closed was never emitted, the default result with
    // symbol id 0 is returned.
    QPointer<SymbolWizardWindow> window = new SymbolWizardWindow(request, parent);
    QObject::connect(window, &SymbolWizardWindow::Closed,
                     [&result](const WizardResult& left) { result = left; });
    window->exec();
    if (window) delete window;
    return result;
}

}  // namespace editor::wizard::ui
