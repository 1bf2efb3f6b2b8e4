// Printing the object under edit over the pages the print scale dialog chooses, with a Cancel.
#pragma once

#include <QWidget>
#include <functional>

#include "editor/workspace/editor_state.h"
#include "kernel/kernel.h"
#include "platform/controls/printer.h"

namespace editor {

/// Chooses how a frame goes onto the pages of a job; false when the user cancelled.
using PrintScaleChooser =
    std::function<bool(kernel::DeviceContext job, const kernel::ExtentRec& frame, std::int32_t unitsPerInch,
                       kernel::PrintScaleRec& scale, QWidget* owner)>;

/// The kernel's print scale dialog.
[[nodiscard]] bool AskPrintScale(kernel::DeviceContext job, const kernel::ExtentRec& frame,
                                 std::int32_t unitsPerInch, kernel::PrintScaleRec& scale, QWidget* owner);

class ViewPrinter {
  public:
    ViewPrinter(EditorState& state, controls::Prompts& prompts, PrintScaleChooser chooseScale = AskPrintScale)
        : state_(state), printer_(prompts), chooseScale_(std::move(chooseScale)) {}

    /// The printer dialog; a cancel keeps the settings.
    void Setup(QWidget* owner) { printer_.Setup(owner, settings_); }

    /// Prints the object under edit; the number of pages printed (0 when nothing was).
    int Print(QWidget* owner);

  private:
    EditorState& state_;
    controls::Printer printer_;
    controls::PrintSettings settings_;
    PrintScaleChooser chooseScale_;
};

}  // namespace editor
