/*
 * Fills a FileRequest from the dialog's fields, shows it through the prompts and writes the chosen
 * path back to FileName, which a cancel leaves unchanged.
 */
#include "platform/q32/kernel_file_dialog.h"

#include "base/paths.h"
#include "platform/controls/prompts.h"

namespace Q32_kvxKernel {

bool KernelFileDialog::ShowSave(controls::Prompts& prompts, QWidget* owner) {
    controls::FileRequest request;
    request.Title = DialogTitle;
    request.Filter = Filter;
    request.Folder = base::PathFromText(InitDir);
    request.FileName = FileName;
    // One leading dot is dropped: ".txt" becomes "txt", and "txt" stays.
    request.DefaultSuffix = DefaultExt.starts_with('.') ? DefaultExt.substr(1) : DefaultExt;
    request.Save = true;
    request.ConfirmOverwrite = (Flags & kOverwritePrompt) != 0;
    const auto chosen = prompts.File(owner, request);
    if (!chosen) return false;
    FileName = base::PathText(*chosen);
    return true;
}

}  // namespace Q32_kvxKernel
