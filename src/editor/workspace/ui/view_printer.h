// Printing the object under edit over the pages the print scale dialog chooses, with a Cancel.
#pragma once

#include <QWidget>
#include <functional>

#include "editor/workspace/editor_messages.h"
#include "editor/workspace/editor_state.h"
#include "kernel/kernel.h"
#include "platform/controls/printer.h"

namespace controls {
class ProgressBox;
}

namespace editor {

/// Chooses how a frame goes onto the pages of a job; false when the user cancelled.
using PrintScaleChooser =
    std::function<bool(kernel::DeviceContext job, const kernel::ExtentRec& frame, std::int32_t unitsPerInch,
                       kernel::PrintScaleRec& scale, QWidget* owner)>;

/// The kernel's print scale dialog.
[[nodiscard]] bool AskPrintScale(kernel::DeviceContext job, const kernel::ExtentRec& frame,
                                 std::int32_t unitsPerInch, kernel::PrintScaleRec& scale, QWidget* owner);

/// Gives the progress box the looks and names of the editor's print cancel box: light cyan in
/// every theme, so its message is always dark.
void DressAsPrintCancelBox(controls::ProgressBox& box);

class ViewPrinter {
  public:
    ViewPrinter(EditorState& state, controls::Prompts& prompts, PrintScaleChooser chooseScale = AskPrintScale,
                controls::PrintDestination destination = controls::PrintDestination::Desktop)
        : state_(state), printer_(prompts, destination), chooseScale_(std::move(chooseScale)) {}

    /// The printer dialog; a cancel keeps the settings.
    void Setup(QWidget* owner) { printer_.Setup(owner, settings_); }

    /// Where the print's titles are localised and its state is told.
    void SetMessages(LocalMessage local, std::function<void(const std::string&)> msgLine) {
        local_ = std::move(local);
        msgLine_ = std::move(msgLine);
    }

    /// Prints the object under edit; the number of pages printed (0 when nothing was).
    int Print(QWidget* owner);

  private:
    EditorState& state_;
    controls::Printer printer_;
    controls::PrintSettings settings_;
    PrintScaleChooser chooseScale_;
    LocalMessage local_ = [](std::string_view text, std::string_view) { return std::string(text); };
    std::function<void(const std::string&)> msgLine_ = [](const std::string&) {};
};

}  // namespace editor
