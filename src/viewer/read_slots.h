// The viewer's scratch objects in the design and what its windows share. The viewer never touches
// the editor's work ids (-1, -2), so nothing it reads deletes the editor's unsaved work.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "common/design_services.h"
#include "kernel/types.h"

namespace viewer {

/// The panes' previews and the part grid.
inline constexpr kernel::SymbolId kSymbolSlot = -10;
inline constexpr kernel::SymbolId kPackageSlot = -20;
inline constexpr kernel::DeviceId kPartSlot = -30;
/// The update windows' own scratch objects, apart from the panes'.
inline constexpr kernel::SymbolId kUpdateSymbolSlot = -11;
inline constexpr kernel::SymbolId kUpdatePackageSlot = -21;
inline constexpr kernel::DeviceId kUpdatePartSlot = -31;
/// The pinout windows' group symbol, and the package the pinout viewer names the pins by.
inline constexpr kernel::SymbolId kPinoutSymbolSlot = -12;
inline constexpr kernel::SymbolId kPinoutPackageSlot = -22;
/// The group symbol the part update window shows, beside its package under kUpdatePackageSlot.
inline constexpr kernel::SymbolId kUpdateGroupSymbolSlot = -23;

/// Deletes the objects under the panes' work ids.
void ClearReadSlots();

/// What the main window hands to the viewer's other windows.
struct ViewerShared {
    /// The part shown in the part grid, the library it came from and its package.
    std::string CurPartName;
    std::string PartLibPath;
    std::string GroupPackageName;
    std::string GroupSymbolName;
    /// The work id of the element last read for the viewer: -30, -10, -20, or 0.
    std::int32_t CurElementSlot = 0;
    /// The element an update window opens: its library file, name and folder.
    std::string EditLibName;
    std::string EditElementName;
    std::string EditLibFolder;
    /// True while the mass update window was opened to write templates.
    bool TemplateMode = false;
    /// 1 while a schematic symbol is drawn by the update windows, 0 for layout.
    std::int32_t SchematicViewFlag = 0;
    /// The display unit of every length the viewer shows: 0 inch, 1 millimetre.
    std::int32_t UnitIndex = 0;
    /// The pad window is shown.
    bool PadInfoShown = false;
    /// The simulation models of the symbol pane's folder.
    common::SimModelTable SimModels;

    /// Asks the host to show a finished text file in the text viewer; false when it could not.
    std::function<bool(std::string_view file)> OpenInViewer;
    /// The part libraries of the part pane, in its list order.
    std::function<std::vector<std::filesystem::path>()> PartLibraryFiles;

    /// The windows of the part library mass update (it reads TemplateMode) and of the external
    /// index codes, when the module has them; their File menu commands stay disabled without.
    std::function<void()> ShowMassUpdate;
    std::function<void()> ShowIndexUpdate;
    /// The update window of the symbol named by EditLibName, EditElementName and EditLibFolder,
    /// when the module has it; the symbol pane's Edit stays disabled without.
    std::function<void()> ShowSymbolUpdate;
    /// The update window of the part the viewer holds under kPartSlot, named by EditElementName
    /// in EditLibName; the part pane's Edit stays disabled without.
    std::function<void()> ShowPartUpdate;
    /// The read-only pinout viewer of the part in the part grid, when the module has it; View
    /// stays disabled without.
    std::function<void()> ShowPinoutView;
    /// Closes the external index window and those it opened; the viewer's unload calls it.
    std::function<void()> CloseIndexUpdate;
};

}  // namespace viewer
