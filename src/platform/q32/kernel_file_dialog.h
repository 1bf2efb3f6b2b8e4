// KernelFileDialog: the object model's Save As dialog, shown through the shared prompts.
#pragma once

#include <cstdint>
#include <string>

class QWidget;

namespace controls {
class Prompts;
}

namespace Q32_kvxKernel {

class KernelFileDialog {
  public:
    /// Flag: ask before replacing an existing file.
    static constexpr std::int32_t kOverwritePrompt = 2;

    std::string DefaultExt;
    std::string DialogTitle;
    /// Pairs of a label and its patterns, split by "|".
    std::string Filter;
    std::int32_t Flags = 0;
    std::string InitDir;
    /// The proposed name in, the chosen path out (UTF-8).
    std::string FileName;
    /// Whether a cancel counts as an error for the caller.
    bool CancelError = false;

    /// Shows the dialog in Save As mode. True with FileName set to the chosen path; false when
    /// cancelled, which the caller reports when CancelError is set.
    bool ShowSave(controls::Prompts& prompts, QWidget* owner);
};

}  // namespace Q32_kvxKernel
