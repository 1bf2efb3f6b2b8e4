// The DUVARO ASCII library imports: packages (.TSL), schematic symbols (.TSS) and parts (.TDV),
// each element built as a work object of the 32-bit database, saved into a 32-bit library and
// dropped again.
#pragma once

#include <filesystem>
#include <string>

#include "converter/duvaro_progress.h"
#include "converter/engine.h"

namespace converter {

/// The DUVARO tab as an import sees it.
class ImportPanel {
  public:
    virtual ~ImportPanel() = default;
    /// Shows a progress or result text at once.
    virtual void ShowMessage(const std::string& text) = 0;
    /// Shows the progress text of the element begun; a panel that draws at a pace may put the text
    /// together only when it draws it.
    virtual void ShowProgress(const ElementProgress& progress) { ShowMessage(progress.Text()); }
    /// Lets the window repaint, once a line or record.
    virtual void Yield() = 0;
    /// Locks the type, input and output pickers and hides Convert while busy.
    virtual void LockQWTControls(bool busy) = 0;
};

struct ImportPaths {
    std::filesystem::path InputFile;
    std::filesystem::path Library;
};

/// Each returns the number of elements saved; failures are shown as they happen.
int ImportQWTPackages(ConversionEngine& engine, ImportPanel& panel, const ImportPaths& paths);
int ImportQWTSymbols(ConversionEngine& engine, ImportPanel& panel, const ImportPaths& paths);
int ImportQWTParts(ConversionEngine& engine, ImportPanel& panel, const ImportPaths& paths);

/// Deletes the work symbol -1 or work part -1 when there is one.
void DropWorkSymbol32(Q32_kvxKernel::KernelRoot& k32);
void DropWorkDevice32(Q32_kvxKernel::KernelRoot& k32);

}  // namespace converter
