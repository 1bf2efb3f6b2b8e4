// Printing the object under edit over the pages the print scale dialog chooses, with a Cancel.
#pragma once

#include <QWidget>

#include "editor/workspace/editor_state.h"
#include "platform/controls/printer.h"

namespace editor {

class ViewPrinter {
  public:
    ViewPrinter(EditorState& state, controls::Prompts& prompts) : state_(state), printer_(prompts) {}

    /// The printer dialog; a cancel keeps the settings.
    void Setup(QWidget* owner) { printer_.Setup(owner, settings_); }

    /// Prints the object under edit; the number of pages printed (0 when nothing was).
    int Print(QWidget* owner);

  private:
    EditorState& state_;
    controls::Printer printer_;
    controls::PrintSettings settings_;
};

}  // namespace editor
