/*
 * Prints the object under edit by framing its items and entries, having a scale chosen for that
 * frame, and drawing the object once per page through that page's own viewport. Print drives it
 * all: a prepared job gives the kernel context, the chooser fills the scale, the job starts, and
 * DrawPage runs between G_OpenDC and G_CloseDC. Two guard objects release the context and enable
 * the owner again on each way out.
 */
#include "editor/workspace/ui/view_printer.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

#include "common/ui/localise_form.h"
#include "editor/workspace/entry_labels.h"
#include "editor/workspace/print_plan.h"
#include "kernel/kernel.h"
#include "platform/controls/progress_box.h"
#include "platform/controls/text_bridge.h"

namespace editor {

void DressAsPrintCancelBox(controls::ProgressBox& box) {
    QPalette palette = box.palette();
    palette.setColor(QPalette::Window, QColor(0x80, 0xFF, 0xFF));
    palette.setColor(QPalette::WindowText, Qt::black);
    box.setPalette(palette);
    box.setAutoFillBackground(true);
    box.TextLabel()->setObjectName(QStringLiteral("F_CancelMsg"));
    box.CancelButton()->setObjectName(QStringLiteral("F_Cancel"));
    common::ui::SetTag(box.CancelButton(), "99388");
    common::ui::LocaliseForm(&box, common::ui::SelectUIFont());
}
namespace {

constexpr std::int32_t kPrinting = 0x40;
constexpr std::int32_t kDrawAll = 8;
constexpr std::int32_t kGrowByGap = 0x100;

/// Closes the kernel's printer context and deletes it with the job, whatever path the print takes.
class PrintContext {
  public:
    explicit PrintContext(kernel::DrawTarget& job) : dc_(kernel::G_CreateDC(job)) {}
    // Runs on the early returns of Print as well, so a cancelled scale or a failed start also
    // releases the context. The context is declared after the job and therefore goes before it.
    ~PrintContext() {
        kernel::G_CloseDC();
        kernel::G_DeleteDC(dc_);
    }
    PrintContext(const PrintContext&) = delete;
    PrintContext& operator=(const PrintContext&) = delete;
    [[nodiscard]] kernel::DeviceContext Handle() const { return dc_; }

  private:
    kernel::DeviceContext dc_;
};

/// While pages are drawn only the progress box's Cancel acts: the owner is disabled, so that no
/// command can end the edit under the print, and the pointer is the hourglass.
class PrintRunGuard {
  public:
    explicit PrintRunGuard(QWidget* owner) : owner_(owner) {
        if (owner_) owner_->setEnabled(false);
        QApplication::setOverrideCursor(Qt::WaitCursor);
    }
    ~PrintRunGuard() {
        QApplication::restoreOverrideCursor();
        if (owner_) owner_->setEnabled(true);
    }
    PrintRunGuard(const PrintRunGuard&) = delete;
    PrintRunGuard& operator=(const PrintRunGuard&) = delete;

  private:
    // Turns null if the owner is destroyed while pages are drawn; the destructor then only
    // restores the pointer shape.
    QPointer<QWidget> owner_;
};

// Print turns away kinds below 2, so the last title serves kind 4 and whatever lies above.
std::string PrintoutTitle(std::int32_t kind, const LocalMessage& local) {
    if (kind == 2) return local("Symbol Printout", "11117");
    if (kind == 3) return local("Package Printout", "1174");
    return local("Padstack Printout", "1196");
}

void DrawPage(const EditorState& state) {
    const ViewState& view = state.View;
    const std::int32_t mode = view.ViewDrawFlags | view.DrawModeBase | kPrinting;
    kernel::G_SetDrawMode(mode);
    kernel::S_SetCompLocation(0, 0, 0, 0);
    // With the airgap view a layout object is drawn twice: first with kGrowByGap in colour 15,
    // then over it without that flag in colour 0. The second pass is the common draw call below
    // the block; the reverse order would cover the plain shape with the grown one.
    if (state.Session.EditDomain == kDomainLayout && state.Options.AirgapView) {
        kernel::G_SetDrawMode(mode | kDrawAll | kGrowByGap);
        kernel::G_SetColor(15);
        kernel::S_DrawSymbol(state.Session.CurSymbolId, kernel::kMarkShown, view.SymbolDrawFilter);
        kernel::G_SetDrawMode(mode | kDrawAll);
        kernel::G_SetColor(0);
    }
    kernel::S_DrawSymbol(state.Session.CurSymbolId, kernel::kMarkShown, view.SymbolDrawFilter);
    const LabelStyle style{state.Session.EditDomain, view.DrawModeBase, view.DrawColor,
                           state.Options.MonoSchematic};
    if (state.Session.EditDomain == kDomainSchematic && state.Options.ShowPaText) {
        DrawEntryLabels(state.Session.CurSymbolId, LabelKind::PinTextMarkers, kernel::kMarkShown, style,
                        state.Settings);
    }
    if (state.Options.ShowNumbers)
        DrawEntryLabels(state.Session.CurSymbolId, LabelKind::Numbers, kernel::kMarkShown, style,
                        state.Settings);
}

}  // namespace

bool AskPrintScale(kernel::DeviceContext job, const kernel::ExtentRec& frame, std::int32_t unitsPerInch,
                   kernel::PrintScaleRec& scale, QWidget* owner) {
    return kernel::E_PrintScaleSetupDialog(job, frame.Xmin, frame.Ymin, frame.Xmax, frame.Ymax, unitsPerInch,
                                           scale, owner) != 0;
}

int ViewPrinter::Print(QWidget* owner) {
    const EditSession& session = state_.Session;
    if (session.CurSymbolId == 0 || session.EditKind < 2) return 0;
    kernel::S_SetCompLocation(0, 0, 0, 0);
    kernel::ExtentRec items{}, entries{};
    const bool hasItems = kernel::S_FrameSymbolItems(session.CurSymbolId, -1, items) != 0;
    const bool hasEntries = kernel::S_FrameSymbolEntries(session.CurSymbolId, -1, entries) != 0;
    // With the values of ResetEditDefaults this is 100000 units per mm times 12.7 mm, about
    // 1270000 units.
    const auto margin = static_cast<std::int32_t>(state_.Settings.CoordScale * state_.Settings.DefaultBoxMm);
    // A frame call that returned 0 goes in as nullopt, so its zeroed rectangle is not taken for a
    // real extent.
    const kernel::ExtentRec frame = PrintFrame(hasItems ? std::optional(items) : std::nullopt,
                                               hasEntries ? std::optional(entries) : std::nullopt, margin);
    // The scale is chosen on the prepared page; the document begins only after that, so that a
    // cancelled choice leaves no empty page or file behind.
    const std::string title = PrintoutTitle(session.EditKind, local_);
    const auto job = printer_.Prepare(title, settings_);
    const PrintContext context(*job);
    kernel::PrintScaleRec scale;
    scale.Init0 = scale.Init1 = 1;
    // Multiplying before dividing keeps the fraction: 100000 * 254 / 10 is 2540000, while 254 / 10
    // on its own would be cut to 25.
    const std::int32_t unitsPerInch = state_.Settings.PrintScaleBase * 254 / 10;
    // The owner can be destroyed while a dialog runs. A null owner is allowed too, so the tests
    // below ask both whether one was given and whether it still exists.
    QPointer<QWidget> alive(owner);
    if (!chooseScale_(context.Handle(), frame, unitsPerInch, scale, owner) || (owner != nullptr && !alive)) {
        return 0;
    }
    if (!printer_.Start(owner, *job) || (owner != nullptr && !alive)) return 0;
    const std::vector<kernel::ViewPortRec> pages = PrintPages(scale);
    // Declared after the scale choice and the start, so both run with the owner enabled, and
    // before the progress box, so the box is gone when the owner is enabled again.
    const PrintRunGuard running(owner);
    controls::ProgressBox progress(owner, "LIBCNCL");
    DressAsPrintCancelBox(progress);
    progress.SetText(controls::ToQt(title));
    msgLine_({});
    progress.SetSteps(static_cast<int>(pages.size()));
    progress.show();
    int printed = 0;
    for (const kernel::ViewPortRec& page : pages) {
        // A Cancel takes effect between pages: the page being drawn is completed, and the job is
        // still finished with the pages done so far.
        if (!progress.Pump() || (owner != nullptr && !alive)) break;
        // The first page needs no NewPage, so a print of three pages asks for it twice.
        if (printed > 0 && !job->NewPage()) break;
        kernel::G_OpenDC(context.Handle(), page);
        DrawPage(state_);
        kernel::G_CloseDC();
        progress.SetValue(++printed);
        msgLine_(local_("Printer Manager", "991080"));
    }
    (void)job->Finish();
    msgLine_({});
    return printed;
}

}  // namespace editor
